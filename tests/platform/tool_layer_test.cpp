// What the tool windows take from the layer: the lines of a multi-line box
// as it wraps them (before and after it is shown), a running text printed
// over as many sheets as it needs with its TABs taken to tab stops, the
// clipboard's text with CR LF line ends, and the word processor that cannot
// be started here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "support/run_tool.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/word_processor.h"

namespace {

class frmWrap : public vb::Form {
public:
    frmWrap() : vb::Form(QStringLiteral("frmWrap"))
    {
        Move(0, 0, 6000, 4000);
        box.SetMultiLine(true);
        box.SetBorderStyle(0);
        vb::FontSpec mono;
        mono.Name = QStringLiteral("Liberation Mono");
        mono.Size = 10;  // 8 pixels a character at 96 dots an inch
        box.SetFont(mono);
        // 20 characters of 8 pixels and the document's margins of 4 on each side.
        box.Move(0, 0, (20 * 8 + 8) * 15, 2000);
        scrolled.SetMultiLine(true);
        scrolled.SetScrollBars(2);
        scrolled.SetFont(mono);
        scrolled.Move(0, 2000, 3000, 1500);
    }
    vb::TextBox box{this, QStringLiteral("box")};
    vb::TextBox scrolled{this, QStringLiteral("scrolled")};
};

using testing_support::RunTool;

TEST(ToolLayer, WrappedLinesOfAMultiLineBox)
{
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"aaaa bbbb cccc dddd eeee ffff", {"aaaa bbbb cccc dddd ", "eeee ffff"}},
        {"", {""}},
        {"ab\r\n\r\ncd\r\n", {"ab", "", "cd", ""}},
        {"a234567890b234567890c2345", {"a234567890b234567890", "c2345"}},  // no blank: cut anywhere
        {"one two", {"one two"}},
    };
    frmWrap& w = vb::Instance<frmWrap>();
    for (const auto& c : cases) {
        w.box.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(w.box.WrappedLines(), c.lines) << c.text;
    }
    // Shown, the box wraps the same lines.
    w.Show();
    w.box.SetText(QStringLiteral("aaaa bbbb cccc dddd eeee ffff"));
    EXPECT_EQ(w.box.WrappedLines(), QStringList({"aaaa bbbb cccc dddd ", "eeee ffff"}));

    // With its scroll bar the box wraps at the same width before and after it is shown.
    vb::ResetAllForms();
    frmWrap& fresh = vb::Instance<frmWrap>();
    const QString words = QStringLiteral("the quick brown fox jumps over the lazy dog again and again");
    fresh.scrolled.SetText(words);
    const QStringList before = fresh.scrolled.WrappedLines();
    fresh.Show();
    EXPECT_EQ(fresh.scrolled.WrappedLines(), before);
    EXPECT_GT(before.size(), 1);
    EXPECT_EQ(before.join(QString()), words);
    vb::ResetAllForms();
}

TEST(ToolLayer, PrintContinuedGoesOnToNewSheetsAndTakesTabsToStops)
{
    QTemporaryDir dir;
    vb::SetNoPrintersForTesting(false);
    ASSERT_TRUE(vb::SelectPrinter(vb::kPdfPrinterName));
    vb::Printer& printer = vb::ThePrinter();
    printer.ClearPdfFilesWritten();
    printer.PdfFolder = dir.path() + QStringLiteral("/");
    printer.DocName = QStringLiteral("Running text");
    printer.ScaleLeft = 0;
    printer.ScaleTop = 0;
    vb::FontSpec font;
    font.Name = QStringLiteral("Liberation Serif");
    font.Size = 12;
    printer.SetSurfaceFont(font);
    printer.CurrentY = 720;
    for (int i = 1; i <= 120; ++i) {
        printer.CurrentX = 720;
        printer.PrintContinued(QStringLiteral("Line %1\tend").arg(i, 3, 10, QLatin1Char('0')));
        EXPECT_LE(printer.CurrentY, 15840 - 720 + 1) << i;
    }
    printer.EndDoc();
    ASSERT_EQ(printer.PdfFilesWritten().size(), 1);
    const QString pdf = printer.PdfFilesWritten()[0];
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.toStdString();
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (int i : {1, 40, 41, 120})
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Line %1 +end").arg(i, 3, 10, QLatin1Char('0')))))
            << i;
    EXPECT_FALSE(text.contains(QLatin1Char('\t')));
}

TEST(ToolLayer, ClipboardTextForAnImportHasCrLfLineEnds)
{
    const struct {
        const char* clip;
        const char* expected;
    } cases[] = {
        {"a\nb", "a\r\nb"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\rb\n\nc", "a\r\nb\r\n\r\nc"},
        {"", ""},
    };
    for (const auto& c : cases) {
        vb::Clipboard::SetText(QString::fromLatin1(c.clip));
        EXPECT_EQ(vb::Clipboard::GetTextCrLf(), QString::fromLatin1(c.expected)) << c.clip;
    }
}

TEST(ToolLayer, NoWordProcessorCanBeStartedHere)
{
    vb::SetWordProcessorFactoryForTesting({});
    bool raised = false;
    vb::TryCatch([] { vb::CreateWordProcessor(); }, [&] { raised = vb::Err().Number == 429; });
    EXPECT_TRUE(raised);
}

}  // namespace

namespace {

// A window with a text box and File > Save on Ctrl+S, `left` twips from the
// screen's left edge.
class KeyWindow : public vb::Form {
public:
    KeyWindow(const QString& name, double left) : vb::Form(name)
    {
        Move(left, 0, 4000, 3000);
        box.Move(100, 100, 2000, 300);
        mnuFileSave.Click = [this] { ++saved; };
    }
    vb::TextBox box{this, QStringLiteral("box")};
    vb::Menu mnuFile{this, QStringLiteral("mnuFile"), QStringLiteral("&File")};
    vb::Menu mnuFileSave{&mnuFile, QStringLiteral("mnuFileSave"), QStringLiteral("&Save"), QStringLiteral("Ctrl+S")};
    int saved = 0;
};

class frmKeyA : public KeyWindow {
public:
    frmKeyA() : KeyWindow(QStringLiteral("frmKeyA"), 0) {}
};

class frmKeyB : public KeyWindow {
public:
    frmKeyB() : KeyWindow(QStringLiteral("frmKeyB"), 5000) {}
};

TEST(ToolLayer, AShortcutKeyTwoWindowsShareRunsTheItemOfTheWindowInUse)
{
    frmKeyA& a = vb::Instance<frmKeyA>();
    frmKeyB& b = vb::Instance<frmKeyB>();
    a.Show();
    b.Show();
    for (int round = 0; round < 2; ++round) {
        for (vb::Form* f : {static_cast<vb::Form*>(&b), static_cast<vb::Form*>(&a)}) {
            vb::TextBox& box = f == &a ? a.box : b.box;
            box.SetVisible(true);
            QApplication::setActiveWindow(f->WindowWidget());
            box.SetFocus();
            QTest::keyClick(box.Widget(), Qt::Key_S, Qt::ControlModifier);
        }
    }
    EXPECT_EQ(a.saved, 2);
    EXPECT_EQ(b.saved, 2);
    EXPECT_EQ(a.box.Text(), "");
    vb::ResetAllForms();
}

}  // namespace
