#include "core/frmMain.h"

#include "core/main_window_buttons.h"

#include "output/printer_fonts.h"
#include "storage/preferences.h"

frmMain::frmMain() : vb::Form(QStringLiteral("frmMain"), vb::kMdiParent)
{
    SetCaption(QStringLiteral("Ambrovel"));
    SetBackColor(vb::vbApplicationWorkspace);
    SetWidth(11265);
    SetHeight(8310);

    cmdReCalc.SetCaption(QStringLiteral("Recalculate"));
    cmdReCalc.SetToolTipText(QStringLiteral("Shortcut = F11"));
    cmdReCalc.SetVisible(false);
    cmdTaxRate.SetCaption(QStringLiteral("Sales Tax Rate"));
    cmdTaxRate.SetVisible(false);
}

void frmMain::Form_Load()
{
    // Normally the splash screen has read both already; a user who opened the
    // main window early gets them read here.
    if (!gPrefsLoaded)
        GetUserPreferences();
    if (!gFontsLoaded)
        LoadTheFonts();
}

void SetTaxRateButtonCaption(const QString& caption) { vb::Instance<frmMain>().cmdTaxRate.SetCaption(caption); }

void SetRecalculateButtonColor(long colour) { vb::Instance<frmMain>().cmdReCalc.SetBackColor(colour); }
