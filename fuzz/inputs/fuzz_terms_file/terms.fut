Arch
Roses [12.50]
Vase