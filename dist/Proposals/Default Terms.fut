Arch Rental [150.00]
Boutonniere [12.50]
Bridal Bouquet [125.00]
Centerpiece, Low Arrangement [65.00]
Centerpiece, Tall Arrangement [95.00]
Chair Covers
Delivery and Setup [75.00]
Easel Spray [175.00]
Linens, Ivory
Linens, White
Pick-up and Teardown [50.00]
Table Runner
Votive Candles