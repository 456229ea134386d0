#include "pages/text_font.h"

#include "pages/page_window.h"
#include "pages/page_windows.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"

namespace {

// Every control loses the bold it had and takes the common font's name, size
// and italic, all at once, so a label is measured once for its new font.
void ApplyTextFontTo(vb::Control& c)
{
    vb::FontSpec font = c.Font();
    font.Name = gFontName;
    font.Size = gFontSize;
    font.Bold = false;
    font.Italic = gFontItalic;
    c.SetFont(font);
    c.SetForeColor(gFontColor);
}

bool TakesTextFont(const PageWindow& page, const vb::Label& label)
{
    const bool itemPage = page.PageIndex() >= 0 && page.PageIndex() <= 4;
    if (itemPage && (label.Name() == QLatin1String("lblEach") || label.Name() == QLatin1String("lblAt")))
        return true;
    return label.Caption() == gCurrencySymbol;
}

// Clears the guard however ApplyTextFont ends: an error passing to the caller
// must not leave every page handler ignoring the user's edits.
struct FontUpdateGuard {
    FontUpdateGuard() { gFontUpdate = true; }
    ~FontUpdateGuard() { gFontUpdate = false; }
};

}  // namespace

void ApplyTextFont()
{
    FontUpdateGuard guard;
    const std::vector<PageWindow*> pages = AllPageWindows();

    for (PageWindow* page : pages) {
        page->SetFontName(QStringLiteral("Arial"));
        page->SetFontBold(false);
        page->SetFontItalic(false);
        page->SetFontName(gFontName);
        page->SetFontSize(gFontSize);
        page->SetFontItalic(gFontItalic);
    }

    for (PageWindow* page : pages) {
        for (vb::Control* c : page->Controls()) {
            if (dynamic_cast<vb::TextBox*>(c)) {
                ApplyTextFontTo(*c);
            } else if (auto* label = dynamic_cast<vb::Label*>(c)) {
                if (TakesTextFont(*page, *label))
                    ApplyTextFontTo(*c);
            }
        }
    }

    // Bold areas come back from the layout tables; page 1 also keeps the
    // open format's bold rows, and the client's copy follows page 6.
    for (PageWindow* page : pages) {
        const int p = page->PageIndex() < 0 ? 5 : page->PageIndex();
        for (int i = 0; i <= page->HighestArea(); ++i) {
            const bool bold = gTextProps(p, i).FontBold || (p == 0 && gFormatTextProps(p, i).FontBold);
            if (bold)
                page->txt(i).SetFontBold(true);
        }
    }
}

void HideNoTaxImages()
{
    for (PageWindow* page : AllPageWindows()) {
        for (vb::Control* c : page->Controls()) {
            if (dynamic_cast<vb::Image*>(c)) {
                c->SetVisible(false);
                c->SetTag(QStringLiteral("Hide"));
            }
        }
    }
}
