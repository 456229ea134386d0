/*
 * Shows the stored sales tax rate and replaces it with a typed one. Load marks the window loaded
 * in gTaxFormLoaded and puts the rate text into the caption. When LeadingNumber of that text is
 * not 0, it also goes into the box, selected whole. Unload clears the mark. Keys are filtered as
 * they are typed, and OK checks the whole entry with IsTaxRateEntry. It then sets gTaxRateText and
 * gTaxRate together and keeps them only when SaveTaxRate succeeds.
 */
#include "tools/frmTax.h"

#include "document/tax_rate.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/program_state.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/sales_tax.h"
#include "tools/dialog_helpers.h"
#include "tools/tax_window.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct TaxWindowState {
    bool formLoaded = false;
    bool operator==(const TaxWindowState&) const = default;
};

}  // namespace

// This is a reference into the kept state, so reading or setting it reaches that state's field.
bool& gTaxFormLoaded = vb::ProgramState<TaxWindowState>().formLoaded;

frmTax::frmTax() : vb::Form(QStringLiteral("frmTax"))
{
    SetCaption(QStringLiteral("Sales Tax Rate"));
    SetBorderStyle(1);
    SetInnerSize(*this, 4320, 2325);

    fraTaxRate.SetCaption(QStringLiteral("Sales Tax Rate"));
    fraTaxRate.Move(60, 180, 4155, 1995);
    for (vb::Control* c : std::initializer_list<vb::Control*>{&lblTaxRate, &lblNewRate, &txtTaxRate, &lblPerc,
                                                                &cmdOK, &cmdCancel})
        c->SetContainer(&fraTaxRate);

    lblTaxRate.SetWordWrap(true);
    lblTaxRate.SetCaption(QStringLiteral("The Current Tax Rate is 0.0%. You can change it by entering a new "
                                         "value in the text area below."));
    lblTaxRate.Move(240, 300, 3540, 615);
    lblNewRate.SetWordWrap(true);
    lblNewRate.SetCaption(
        QStringLiteral("Enter new Tax Rate below and click OK. Click Cancel to exit without changing"));
    lblNewRate.Move(240, 960, 3735, 435);
    txtTaxRate.Move(240, 1560, 675, 285);
    lblPerc.SetCaption(QStringLiteral("%"));
    lblPerc.Move(1020, 1620, 255, 255);
    cmdOK.SetCaption(QStringLiteral("OK"));
    cmdOK.Move(2040, 1620, 855, 255);
    cmdCancel.SetCaption(QStringLiteral("Cancel"));
    cmdCancel.Move(2940, 1620, 855, 255);

    txtTaxRate.Events.KeyPress = [this](int, int& keyAscii) { txtTaxRate_KeyPress(keyAscii); };
    cmdOK.Events.Click = [this](int) { cmdOK_Click(); };
    cmdCancel.Events.Click = [this](int) { cmdCancel_Click(); };
}

void frmTax::Form_Load()
{
    gTaxFormLoaded = true;
    ShowDesignedControls(*this);
    lblTaxRate.SetCaption(QStringLiteral("The Current Tax Rate is ") + gTaxRateText
                          + QStringLiteral("%. You can change it by entering a new value in the text area below."));
    // When LeadingNumber gives 0 the box is left as it is; otherwise the stored text goes in fully
    // selected, so typing replaces it.
    if (LeadingNumber(gTaxRateText) != 0) {
        txtTaxRate.SetText(gTaxRateText);
        txtTaxRate.SetSelStart(0);
        txtTaxRate.SetSelLength(static_cast<int>(gTaxRateText.size()));
    }
}

void frmTax::Form_Unload(int& cancel) { gTaxFormLoaded = false; }

void frmTax::txtTaxRate_KeyPress(int& keyAscii)
{
    if (keyAscii == 13) {
        keyAscii = 0;
        cmdOK_Click();
        return;
    }
    // Only digits, backspace (8), tab (9) and the point pass; any other key is dropped with a
    // beep. Several points can still be typed, so OK checks the entry again.
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (digit || keyAscii == 8 || keyAscii == 9 || keyAscii == '.')
        return;
    keyAscii = 0;
    vb::Beep();
}

bool IsTaxRateEntry(const QString& entry)
{
    // An entry needs at least one digit, only digits and points, and one point at most. "7.25"
    // passes, while ".", "7.2.5" and an empty string all fail.
    bool digits = false;
    int points = 0;
    for (QChar c : entry) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits = true;
        else if (c == QLatin1Char('.'))
            ++points;
        else
            return false;
    }
    return digits && points <= 1;
}

void frmTax::cmdOK_Click()
{
    // Trimming first keeps spaces around a number from failing the check.
    const QString entry = vb::Trim(txtTaxRate.Text());
    // An empty entry, a lone point or two points make no rate: nothing is stored.
    if (!IsTaxRateEntry(entry)) {
        vb::MsgBox(QStringLiteral("Please enter the new tax rate as a number, for example 7.25."));
        txtTaxRate.SetSelStart(0);
        txtTaxRate.SetSelLength(static_cast<int>(txtTaxRate.Text().size()));
        return;
    }
    const QString keptText = gTaxRateText;
    const double keptRate = gTaxRate;
    gTaxRateText = TaxRateTextOf(vb::CDbl(entry));
    // The number is read back from the text just made, so gTaxRate matches the text that is shown
    // and stored.
    gTaxRate = vb::CDbl(vb::Trim(gTaxRateText));
    if (!SaveTaxRate()) {
        // Nothing was stored: the rate stays as it was, and the window keeps the entry.
        gTaxRateText = keptText;
        gTaxRate = keptRate;
        return;
    }
    // The tax rate button keeps the caption the save gave it.
    Unload();
}

void frmTax::cmdCancel_Click() { Unload(); }

// Opens the one frmTax instance, modal or modeless as asked.
void ShowTaxWindow(bool modal) { vb::Instance<frmTax>().Show(modal ? vb::vbModal : vb::vbModeless); }
