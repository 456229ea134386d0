Arch
Vase
