/*
 * Builds the window design shared by page 6 and its client's copy, and then page 6's own window.
 * The shared part adds a hidden line template and a font routine that gives text boxes the common
 * font and labels a fixed face. Page 6 adds its hidden selection band.
 */
#include "pages/frmP6.h"

#include "shared/page_data.h"
#include "shared/text_font_state.h"

Page6Window::Page6Window(const QString& name, int pageIndex) : PageWindow(name, pageIndex, kPage6LastArea)
{
    SetBackColor(vb::vbWindowBackground);

    vb::Line& line = lne.Design();
    line.SetBorderColor(vb::vbBlack);
    line.SetVisible(false);
}

void Page6Window::SetMyFonts()
{
    // Only text boxes and labels are changed. Labels get only the font name and keep their size.
    for (vb::Control* c : Controls()) {
        if (auto* box = dynamic_cast<vb::TextBox*>(c)) {
            box->SetFontName(gFontName);
            box->SetFontSize(gFontSize);
        } else if (auto* label = dynamic_cast<vb::Label*>(c)) {
            label->SetFontName(QStringLiteral("Times New Roman"));
        }
    }
}

// Page index 5 is page 6; the client's copy is built with -1.
frmP6::frmP6() : Page6Window(QStringLiteral("frmP6"), 5)
{
    SetCaption(QStringLiteral("Page 6"));
    AutoRedraw = true;

    shpSelect.SetBorderStyle(4);
    shpSelect.SetWidth(855);
    shpSelect.SetHeight(375);
    shpSelect.SetTag(kHideTag);
    shpSelect.SetVisible(false);
}
