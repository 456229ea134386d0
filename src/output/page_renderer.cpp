#include "output/page_renderer.h"
#include "platform/program_state.h"

#include <map>

#include "shared/error_report.h"
#include "shared/main_window_face.h"
#include "shared/main_menu.h"
#include "shared/document_state.h"
#include "document/totals.h"
#include "output/printer_fonts.h"
#include "pages/frmP1.h"
#include "shared/page_data.h"
#include "pages/page_window.h"
#include "pages/page_windows.h"
#include "pages/text_font.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "platform/system.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct PageRendererState {
    bool noPrinterOnLastPrint = false;
    bool printRunOpen = false;
    std::map<const PageWindow*, std::map<const vb::Control*, bool>> previewVisibility{};
    bool operator==(const PageRendererState&) const = default;
};
PageRendererState& ThePageRendererState() { return vb::ProgramState<PageRendererState>(); }

bool& g_noPrinterOnLastPrint = ThePageRendererState().noPrinterOnLastPrint;

// Each previewed page's controls and whether each was visible before the
// preview hid it, so that resuming gives back exactly what was shown.
std::map<const PageWindow*, std::map<const vb::Control*, bool>>& g_previewVisibility = ThePageRendererState().previewVisibility;

// Text areas whose text ends at the area's right edge: page 1's event time
// and amounts, the item pages' amounts, every total of page 6 and its copy.
bool PrintsRightAligned(const PageWindow& page, int index)
{
    switch (page.PageIndex()) {
    case 0: return index == 1 || (index >= 20 && index <= 29);
    case 1: case 2: case 3: case 4: return index >= 33 && index <= 65;
    default: return true;  // page 6 (5) and the client's copy (-1)
    }
}

void DrawTextBox(vb::DrawSurface& target, const PageWindow& page, const vb::TextBox& box)
{
    vb::FontSpec font = target.SurfaceFont();
    font.Bold = box.FontBold();
    font.Name = box.FontName();
    font.Size = box.FontSize();
    font.Italic = box.FontItalic();
    font.Underline = false;
    font.Strikethrough = false;
    target.SetSurfaceFont(font);
    // The common text colour, never the box's own: a block-selected area
    // prints like any other.
    target.SetSurfaceForeColor(gFontColor);
    const QString text = box.Text();
    target.CurrentY = box.Top();
    if (box.Name() == QStringLiteral("txt") && PrintsRightAligned(page, box.Index()))
        target.CurrentX = box.Left() + box.Width() - target.TextWidth(text);
    else
        target.CurrentX = box.Left();
    target.Print(text);
    if (gUnderlineCategories && box.Width() == 8640 && box.FontBold()) {
        const double y = box.Top() + box.Height();
        target.Line(720, y, 11520, y, vb::vbBlack);
    }
}

void DrawControl(vb::DrawSurface& target, const PageWindow& page, vb::Control* c)
{
    if (auto* line = dynamic_cast<vb::Line*>(c)) {
        target.Line(line->X1(), line->Y1(), line->X2(), line->Y2(), vb::vbBlack);
    } else if (auto* label = dynamic_cast<vb::Label*>(c)) {
        vb::FontSpec font = target.SurfaceFont();
        font.Name = label->FontName();
        font.Size = label->FontSize();
        font.Bold = label->FontBold();
        font.Italic = label->FontItalic();
        font.Underline = label->FontUnderline();
        font.Strikethrough = false;
        target.SetSurfaceFont(font);
        target.SetSurfaceForeColor(label->ForeColor());
        target.CurrentX = label->Left();
        target.CurrentY = label->Top();
        target.Print(label->Caption());
    } else if (auto* image = dynamic_cast<vb::Image*>(c)) {
        target.PaintPicture(image->Picture(), image->Left(), image->Top(), image->Width(), image->Height());
    } else if (auto* box = dynamic_cast<vb::TextBox*>(c)) {
        DrawTextBox(target, page, *box);
    } else if (auto* pic = dynamic_cast<vb::PictureBox*>(c)) {
        target.PaintPicture(pic->Picture(), pic->Left() + pic->ScaleLeft, pic->Top() + pic->ScaleTop);
    }
}

}  // namespace

bool LastPrintFoundNoPrinter() { return g_noPrinterOnLastPrint; }

bool VisibleBeforePreview(const PageWindow* page, const vb::Control* control)
{
    const auto p = g_previewVisibility.find(page);
    if (p == g_previewVisibility.end())
        return true;
    const auto c = p->second.find(control);
    return c == p->second.end() ? true : c->second;
}

void ForgetPreview(const PageWindow* page) { g_previewVisibility.erase(page); }

PageWindow* PageWindowNamed(const QString& name)
{
    for (PageWindow* page : AllPageWindows())
        if (page->Name() == name)
            return page;
    return nullptr;
}

bool& gPrintRunOpen = ThePageRendererState().printRunOpen;

namespace {

// How a step of drawing a page went.
enum class DrawStep {
    Done,   // it ran, or was passed over after the missing printer was told
    Ended,  // it failed otherwise: reported, and the drawing of the page ends
};

// The steps of drawing one page. A missing printer is told once and every
// further step is passed over: each would fail the same way. Any other
// failure is reported, and the step says the drawing ends there.
class PageDrawSteps {
public:
    explicit PageDrawSteps(bool toPrinter) : toPrinter_(toPrinter) {}
    bool Told() const { return told_; }
    [[nodiscard]] DrawStep Run(const std::function<void()>& body)
    {
        if (told_)
            return DrawStep::Done;
        DrawStep outcome = DrawStep::Done;
        vb::TryCatch(body, [&] {
            if (vb::Err().Number == vb::errPrinterError) {
                TellNoPrinter();
            } else {
                ShowProgramError(QStringLiteral("PrintTheForm"));
                outcome = DrawStep::Ended;
            }
        });
        return outcome;
    }

private:
    void TellNoPrinter()
    {
        if (toPrinter_)
            g_noPrinterOnLastPrint = true;
        if (!told_)
            vb::MsgBox(QStringLiteral("An error occurred trying to access the system default printer."));
        told_ = true;
    }

    bool toPrinter_;
    bool told_ = false;
};

// The totals are brought up to date and, for a preview, the shown page is
// cleared; the page windows' events rest while the page is drawn.
void PrepareToDraw(bool toPrinter)
{
    MainWindowFace& main = MainWindow();
    if (main.cmdReCalc.BackColor() == kRecalcNeededColor)
        UpdateTotals();
    // While a page prints, the progress dialog is the window in front, so
    // only a preview clears the drawing of the shown page.
    if (!toPrinter && main.ActiveForm())
        main.ActiveForm()->Cls();
    gSuppressPageEvents = true;
}

// The letter page of the page windows is the printer's page already
// (12240 x 15840 twips onto the printable area); the offsets move it.
void StartPrinterPage(vb::Printer& printer)
{
    printer.DeviceName();  // 482 when the printer is gone
    // A page after the first of a run starts the run's next sheet.
    if (printer.JobOpen())
        printer.NewPage();
    printer.CurrentX = 0;
    printer.CurrentY = 0;
    // Set on every page, so offsets put back to 0 print unshifted.
    printer.ScaleLeft = gPrinterOffsetX;
    printer.ScaleTop = gPrinterOffsetY;
}

// Draws every shown control; a preview hides the controls it drew over,
// remembering whether each was shown. A control that ends the drawing is
// the last one gone through.
DrawStep DrawPageControls(vb::DrawSurface& target, PageWindow& page, bool toPrinter, PageDrawSteps& steps)
{
    const vb::FontSpec pageFont = page.SurfaceFont();
    for (vb::Control* c : page.Controls()) {
        if (c->Tag() == kHideTag)
            continue;
        if (!steps.Told() && steps.Run([&] { DrawControl(target, page, c); }) == DrawStep::Ended)
            return DrawStep::Ended;
        if (!toPrinter) {
            g_previewVisibility[&page].try_emplace(c, c->Visible());
            c->SetVisible(false);
        }
    }
    page.SetSurfaceFont(pageFont);
    return DrawStep::Done;
}

// A page printed on its own ends its job; the printer's font goes back to
// page 1's first text.
DrawStep FinishPrinterPage(vb::Printer& printer, PageDrawSteps& steps)
{
    gHoverSuppressed = false;
    if (!steps.Told() && !gPrintRunOpen && steps.Run([&] { printer.EndDoc(); }) == DrawStep::Ended)
        return DrawStep::Ended;
    const vb::TextBox& first = vb::Instance<frmP1>().txt(0);
    vb::FontSpec font = printer.SurfaceFont();
    font.Name = first.FontName();
    font.Size = first.FontSize();
    font.Bold = font.Italic = font.Underline = false;
    printer.SetSurfaceFont(font);
    return DrawStep::Done;
}

// Draws the page named by gPrintFormName onto `target`, step by step; a
// failure of the layer outside the steps (no such page) is raised.
DrawStep DrawNamedPage(vb::DrawSurface& target, vb::Printer& printer, bool toPrinter, PageDrawSteps& steps,
                       PageWindow*& page)
{
    if (toPrinter && steps.Run([&] { StartPrinterPage(printer); }) == DrawStep::Ended)
        return DrawStep::Ended;
    vb::DoEvents();  // a click on Cancel Print is handled here

    page = PageWindowNamed(gPrintFormName);
    if (!page)
        vb::Raise(vb::errSubscriptOutOfRange);
    if (DrawPageControls(target, *page, toPrinter, steps) == DrawStep::Ended)
        return DrawStep::Ended;
    if (toPrinter)
        return FinishPrinterPage(printer, steps);
    return DrawStep::Done;
}

}  // namespace

void PrintTheForm(vb::DrawSurface& target, PageWindow*& page)
{
    vb::Printer& printer = vb::ThePrinter();
    const bool toPrinter = &target == static_cast<vb::DrawSurface*>(&printer);
    if (toPrinter)
        g_noPrinterOnLastPrint = false;
    PrepareToDraw(toPrinter);
    PageDrawSteps steps(toPrinter);
    // The half-drawn job of a failed page is closed so that the next page
    // does not land in it (a run's next page takes a sheet of its own). Its
    // failure is passed over: the page's own error is the one reported.
    const auto closeHalfDrawnJob = [&] {
        if (toPrinter && !gPrintRunOpen)
            vb::Try([&] { printer.EndDoc(); });
    };
    try {
        if (DrawNamedPage(target, printer, toPrinter, steps, page) == DrawStep::Ended)
            closeHalfDrawnJob();  // the step reported its failure
    } catch (const vb::Error&) {
        vb::TakeCurrentError();
        ShowProgramError(QStringLiteral("PrintTheForm"));
        closeHalfDrawnJob();
    }
    gSuppressPageEvents = false;
}
