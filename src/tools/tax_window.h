// Opening the sales tax window from code that does not deal with windows.
#pragma once

// Shows the sales tax window frmTax, modal or modeless.
void ShowTaxWindow(bool modal);
