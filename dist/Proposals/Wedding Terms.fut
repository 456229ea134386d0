Aisle Runner [45.00]
Altar Arrangements [120.00]
Boutonniere [12.50]
Bridal Bouquet, Cascade [185.00]
Bridesmaid Bouquet [65.00]
Cake Flowers [40.00]
Corsage [18.00]
Flower Girl Petals [15.00]
Head Table Garland
Pew Bows [10.00]
Reception Centerpiece [75.00]
Unity Candle Arrangement