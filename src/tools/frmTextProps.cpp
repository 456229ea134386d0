/*
 * Edits the one text font the pages share, held in gFontName, gFontSize, gFontColor and
 * gFontItalic. Each control changes its global at once and redraws the sample line. The pages take
 * the font only when Apply or Default calls ApplyTextFont. Load records the opening values, so
 * Cancel, or the close box through QueryUnload, can put them back. Default also writes the font as
 * the default and saves the preferences. The size options and colour buttons are control arrays:
 * element 0 is built in the constructor and the rest are added at load.
 */
#include "tools/frmTextProps.h"

#include <cmath>

#include "document/preference_reread.h"
#include "shared/printer_state.h"
#include "pages/text_font.h"
#include "platform/units.h"
#include "platform/vbformat.h"
#include "storage/preferences.h"
#include "tools/colour_picker_link.h"
#include "tools/dialog_helpers.h"

namespace {
// These place the five size options, sizes 6 to 10: three down the left column at tops 120, 420
// and 720, then two on the right at 120 and 420.
const int kOptionLeft[5] = {120, 120, 120, 2340, 2340};
const int kOptionTop[5] = {120, 420, 720, 120, 420};
// This is the top of the lower panel; the form's inner height is this plus the panel's 3315, 4815
// in all.
constexpr double kBottomTop = 1500;
}  // namespace

void StoreTextFontAsDefault()
{
    gDefaultFontName = gFontName;
    gDefaultFontSize = gFontSize;
    gDefaultFontColor = gFontColor;
    gDefaultFontItalic = gFontItalic;
    // The size is written with single-precision formatting, the colour as a decimal number and
    // italic as True or False.
    SetPreferenceLine(29, QStringLiteral("Font Name:") + gFontName);
    SetPreferenceLine(30, QStringLiteral("Font Size:") + vb::CStrSingle(static_cast<float>(gFontSize)));
    SetPreferenceLine(31, QStringLiteral("Font Color:") + QString::number(gFontColor));
    SetPreferenceLine(32, QStringLiteral("Font Italic:") + (gFontItalic ? QStringLiteral("True") : QStringLiteral("False")));
}

frmTextProps::frmTextProps() : vb::Form(QStringLiteral("frmTextProps"))
{
    SetCaption(QStringLiteral("Common Text Properties"));
    SetBorderStyle(1);
    vb::OptionButton& size = optFontSize.Design();
    size.SetCaption(QStringLiteral("Font Size = 6"));
    size.Move(kOptionLeft[0], kOptionTop[0], 1455, 195);
    chkItalic.SetCaption(QStringLiteral("Italic"));
    chkItalic.Move(2370, 720, 1200, 195);
    txtSample.SetText(QStringLiteral("Text1"));
    txtSample.Move(60, 1080, 3915, 285);

    picBottom.SetBorderStyle(0);
    picBottom.SetBackColor(vb::vbButtonFace);
    picBottom.Move(0, kBottomTop, 3975, 3315);
    for (vb::Control* c : std::initializer_list<vb::Control*>{&lblFontName, &lblFont, &lstFont, &lblFontColor, &cmdOK,
                                                              &cmdColors, &cmdCancel, &cmdDefault})
        c->SetContainer(&picBottom);
    lblFontName.SetCaption(QStringLiteral("Current Font Name ="));
    lblFontName.SetForeColor(0xC00000);
    lblFontName.Move(120, 60, 3700, 255);
    lblFont.SetCaption(QStringLiteral("Choose Font Below"));
    lblFont.Move(120, 360, 3000, 255);
    lstFont.SetSorted(true);
    lstFont.Move(120, 600, 3675, 1230);
    lblFontColor.SetCaption(QStringLiteral("Current Font Color ="));
    lblFontColor.SetForeColor(0xC00000);
    lblFontColor.Move(300, 1980, 3500, 255);
    vb::CommandButton& colour = cmdColor.Design();
    colour.SetContainer(&picBottom);
    colour.SetBackColor(kColourButtons[0].colour);
    colour.SetToolTipText(QString::fromLatin1(kColourButtons[0].tooltip));
    colour.Move(300, 2280, 315, 255);
    cmdOK.SetCaption(QStringLiteral("Apply Changes"));
    cmdOK.Move(120, 2640, 1395, 255);
    cmdColors.SetCaption(QStringLiteral("More Colors"));
    cmdColors.Move(1560, 2640, 1215, 255);
    cmdCancel.SetCaption(QStringLiteral("Cancel"));
    cmdCancel.Move(2820, 2640, 1035, 255);
    cmdDefault.SetCaption(QStringLiteral("Set these Font Properties as Default"));
    cmdDefault.Move(120, 3000, 3735, 255);
    SetInnerSize(*this, 3975, kBottomTop + 3315);

    lstFont.Events.Click = [this](int) { lstFont_Click(); };
    optFontSize.Design().Events.Click = [this](int i) { optFontSize_Click(i); };
    chkItalic.Events.Click = [this](int) { chkItalic_Click(); };
    cmdColor.Design().Events.Click = [this](int i) { cmdColor_Click(i); };
    cmdColors.Events.Click = [this](int) { cmdColors_Click(); };
    cmdOK.Events.Click = [this](int) { cmdOK_Click(); };
    cmdDefault.Events.Click = [this](int) { cmdDefault_Click(); };
    cmdCancel.Events.Click = [this](int) { cmdCancel_Click(); };
}

void frmTextProps::Form_Load()
{
    for (int i = 1; i < 5; ++i) {
        optFontSize.Load(i);
        optFontSize(i).SetCaption(QStringLiteral("Font Size = ") + QString::number(6 + i));
        optFontSize(i).Move(kOptionLeft[i], kOptionTop[i]);
        optFontSize(i).SetVisible(true);
    }
    for (int i = 1; i < 8; ++i) {
        cmdColor.Load(i);
        cmdColor(i).SetBackColor(kColourButtons[i].colour);
        cmdColor(i).SetToolTipText(QString::fromLatin1(kColourButtons[i].tooltip));
        // Each colour button steps 420 twips right of button 0's 300, so button 7 sits at 3240.
        cmdColor(i).SetLeft(300 + 420 * i);
        cmdColor(i).SetVisible(true);
    }
    ShowDesignedControls(*this);
    // The loop stops at gFontLast or at the end of gFontNames, whichever comes first.
    for (int i = 0; i <= gFontLast && i < gFontNames.size(); ++i)
        lstFont.AddItem(gFontNames.at(i));
    txtSample.SetFontBold(false);
    txtSample.SetFontItalic(false);
    openName_ = gFontName;
    openSize_ = gFontSize;
    openColor_ = gFontColor;
    openItalic_ = gFontItalic;
    // The size option of the common size taken to a whole number.
    const double rounded = std::nearbyint(gFontSize);
    for (int i = 0; i < 5; ++i) {
        const QString caption = optFontSize(i).Caption();
        // The size is the number after "= " in the option's caption.
        const double number = vb::Val(caption.mid(caption.indexOf(QStringLiteral("= ")) + 2));
        if (number == rounded) {
            optFontSize(i).SetValue(true);
            break;
        }
        // Options before the match are cleared and those after it are untouched; a size matching
        // none, such as 12, clears all five.
        optFontSize(i).SetValue(false);
    }
    lblFontName.SetCaption(QStringLiteral("Current Font Name = ") + gFontName);
    QString colourName = QString::number(gFontColor);
    for (int i = 0; i < 8; ++i) {
        // A colour equal to a button's is shown by that button's name; any other colour is shown
        // as its decimal value.
        if (cmdColor(i).BackColor() == gFontColor) {
            colourName = QString::fromLatin1(kColourButtons[i].name);
            break;
        }
    }
    lblFontColor.SetCaption(QStringLiteral("Current Font Color = ") + colourName);
    // The box is only ticked here; a font that is not italic leaves it as it stands.
    if (gFontItalic)
        chkItalic.SetValue(1);
    txtSample.SetFontName(gFontName);
    txtSample.SetFontSize(gFontSize);
    txtSample.SetForeColor(gFontColor);
    txtSample.SetFontItalic(gFontItalic);
    txtSample.SetText(QStringLiteral("Sampling Text with ") + gFontName + QStringLiteral(": ") + vb::CStrNum(gFontSize));
}

void frmTextProps::RefreshSample()
{
    // Resets the sample to Arial with no bold, italic or underline before the chosen name, size
    // and italic go on. The colour is not touched here, which is why cmdColor_Click sets it
    // itself.
    txtSample.SetFontName(QStringLiteral("Arial"));
    txtSample.SetFontBold(false);
    txtSample.SetFontItalic(false);
    txtSample.SetFontUnderline(false);
    txtSample.SetFontName(gFontName);
    txtSample.SetFontSize(gFontSize);
    txtSample.SetFontItalic(gFontItalic);
    txtSample.SetText(QStringLiteral("Sampling Text with ") + gFontName + QStringLiteral(": ") + vb::CStrNum(gFontSize));
}

void frmTextProps::lstFont_Click()
{
    // A ListIndex below 0 means no row is selected, so the name stays as it is.
    if (lstFont.ListIndex() < 0)
        return;
    gFontName = lstFont.List(lstFont.ListIndex());
    RefreshSample();
}

void frmTextProps::optFontSize_Click(int Index)
{
    const QString caption = optFontSize(Index).Caption();
    // This uses the same caption parse as Load: "Font Size = 9" sets 9.
    gFontSize = vb::Val(caption.mid(caption.indexOf(QStringLiteral("= ")) + 2));
    RefreshSample();
}

void frmTextProps::chkItalic_Click()
{
    // Value 1 means ticked; any other value counts as not italic.
    gFontItalic = chkItalic.Value() == 1;
    RefreshSample();
}

void frmTextProps::cmdColor_Click(int Index)
{
    gFontColor = cmdColor(Index).BackColor();
    txtSample.SetForeColor(gFontColor);
    RefreshSample();
}

void frmTextProps::cmdColors_Click() { ShowColourPicker(ColourTarget::TextFont); }

namespace {
void MendEmptyFont()
{
    if (gFontName.isEmpty())
        gFontName = QStringLiteral("Arial");
    if (gFontSize == 0)
        gFontSize = 10;
}
}  // namespace

void frmTextProps::cmdOK_Click()
{
    MendEmptyFont();
    ApplyTextFont();
    Unload();
}

void frmTextProps::cmdDefault_Click()
{
    // The defaults and preference lines are written first, then the pages take the font, then the
    // file is saved, and the window closes last.
    MendEmptyFont();
    StoreTextFontAsDefault();
    ApplyTextFont();
    SavePreferencesKeepingProposalLook();
    Unload();
}

void frmTextProps::RestoreOpeningFont()
{
    gFontName = openName_;
    gFontSize = openSize_;
    gFontColor = openColor_;
    gFontItalic = openItalic_;
}

void frmTextProps::cmdCancel_Click()
{
    RestoreOpeningFont();
    Unload();
}

void frmTextProps::Form_QueryUnload(int&, int unloadMode)
{
    // Closing with the close box is a Cancel: the pages never showed the
    // values picked so far, so they must not linger for the next apply.
    if (unloadMode == vb::vbFormControlMenu)
        RestoreOpeningFont();
}

// Whichever way the window closes, a colour picker opened for the text font is closed with it.
void frmTextProps::Form_Unload(int&) { CloseColourPickerOf(ColourTarget::TextFont); }
