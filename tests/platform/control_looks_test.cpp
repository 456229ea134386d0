// What the cheaper ways of drawing controls must keep: a box's colours come
// out on the screen as set (palette, not style sheet) and read back exactly,
// its border is the thin grey line; a label that sizes itself measures again
// whenever its font or caption really changes; a scroll bar takes its range
// and steps without being rebuilt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "platform/controls.h"
#include "platform/form.h"

using namespace vb;

namespace {

class frmLooks : public Form {
public:
    frmLooks() : Form(QStringLiteral("frmLooks"))
    {
        Move(0, 0, 7000, 5000);
        txtPlain.Move(150, 150, 3000, 375);
        txtPlain.SetBorderStyle(0);
        txtBordered.Move(150, 750, 3000, 375);
        txtBordered.SetBorderStyle(1);
        lblSized.Move(150, 1500, 1500, 300);
        lblSized.SetFontName(QStringLiteral("Arial"));
        lblSized.SetAutoSize(true);
        vsBar.Move(6000, 0, 255, 3000);
        // Two buttons side by side with a narrow gap, and one alone on its row.
        cmdLeft.Move(150, 2400, 1000, 375);
        cmdRight.Move(1200, 2400, 1000, 375);
        cmdAlone.Move(150, 3200, 1000, 375);
    }
    TextBox txtPlain{this, QStringLiteral("txtPlain")};
    TextBox txtBordered{this, QStringLiteral("txtBordered")};
    Label lblSized{this, QStringLiteral("lblSized")};
    VScrollBar vsBar{this, QStringLiteral("vsBar")};
    CommandButton cmdLeft{this, QStringLiteral("cmdLeft")};
    CommandButton cmdRight{this, QStringLiteral("cmdRight")};
    CommandButton cmdAlone{this, QStringLiteral("cmdAlone")};
};

// Counts the paint events one widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class ControlLooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = &Instance<frmLooks>();
        form->Show();
        form->txtPlain.SetVisible(true);
        form->txtBordered.SetVisible(true);
        form->lblSized.SetVisible(true);
        form->vsBar.SetVisible(true);
        for (CommandButton* b : {&form->cmdLeft, &form->cmdRight, &form->cmdAlone}) {
            b->SetCaption(QStringLiteral("OK"));
            b->SetVisible(true);
        }
    }
    void TearDown() override { ResetAllForms(); }

    // The box as it is drawn on the screen: its part of the window, with
    // whatever of the window shows through it.
    static QImage Drawn(TextBox& box)
    {
        QApplication::processEvents();
        QWidget* widget = box.Widget();
        return widget->parentWidget()->grab(widget->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    frmLooks* form = nullptr;
};

}  // namespace

TEST_F(ControlLooksTest, BoxColoursAreDrawnEdgeToEdgeAndReadBack)
{
    TextBox& box = form->txtPlain;
    const struct {
        long back, fore;
        QRgb drawnBack;
    } cases[] = {
        {0x80FF00, 0x000000, qRgb(0x00, 0xFF, 0x80)},  // colour numbers are &H00BBGGRR
        {0xC0C0C0, 0x0000FF, qRgb(0xC0, 0xC0, 0xC0)},
        {0xFFFFFF, 0xFF0000, qRgb(0xFF, 0xFF, 0xFF)},
    };
    for (const auto& c : cases) {
        box.SetBackColor(c.back);
        box.SetForeColor(c.fore);
        EXPECT_EQ(box.BackColor(), c.back);
        EXPECT_EQ(box.ForeColor(), c.fore);
        const QImage image = Drawn(box);
        ASSERT_FALSE(image.isNull());
        // The whole box, its outermost pixels too, is the back colour.
        for (const QPoint p : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1),
                               QPoint(image.width() - 2, image.height() / 2)})
            EXPECT_EQ(image.pixel(p), c.drawnBack) << std::hex << c.back << " at " << p.x() << "," << p.y();
    }
}

TEST_F(ControlLooksTest, TypedTextIsDrawnInTheForeColour)
{
    TextBox& box = form->txtPlain;
    box.SetBackColor(0xFFFFFF);
    box.SetForeColor(0x0000FF);  // red
    box.SetText(QStringLiteral("WWWWWWWW"));
    const QImage image = Drawn(box);
    bool reddish = false;
    for (int y = 0; y < image.height() && !reddish; ++y)
        for (int x = 0; x < image.width() / 2 && !reddish; ++x) {
            const QColor c = image.pixelColor(x, y);
            reddish = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(reddish) << "no text drawn in red";
}

TEST_F(ControlLooksTest, ABorderIsAThinGreyLineInsideTheBox)
{
    TextBox& box = form->txtBordered;
    box.SetBackColor(0xFFFFFF);
    QImage image = Drawn(box);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() / 2), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0xFF, 0xFF, 0xFF));

    box.SetBorderStyle(0);
    image = Drawn(box);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0xFF, 0xFF, 0xFF)) << "the border goes with its style";
    box.SetBorderStyle(1);
    image = Drawn(box);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x80, 0x80, 0x80)) << "and comes back with it";
}

TEST_F(ControlLooksTest, ALabelSizedByItsTextMeasuresAgainForEachRealChange)
{
    Label& label = form->lblSized;
    label.SetCaption(QStringLiteral("Centrepieces and garlands"));
    const double small = label.Width();
    ASSERT_GT(small, 0);

    label.SetFontSize(16);
    const double large = label.Width();
    EXPECT_GT(large, small * 1.5) << "a larger font is measured again";
    EXPECT_GT(label.Height(), 300);

    label.SetFontSize(8.25);
    EXPECT_EQ(label.Width(), small) << "back to the first font, back to the first width";

    label.SetFontBold(true);
    EXPECT_GT(label.Width(), small) << "bold letters are wider";
    label.SetFontBold(false);
    EXPECT_EQ(label.Width(), small);

    label.SetCaption(QStringLiteral("Centrepieces"));
    EXPECT_LT(label.Width(), small) << "a shorter caption is measured again";

    // A width set by hand gives way to the text's own width when the caption
    // is set again, also to the same text.
    label.SetWidth(4000);
    label.SetCaption(QStringLiteral("Centrepieces"));
    EXPECT_LT(label.Width(), 4000);

    // The widget follows the model.
    QApplication::processEvents();
    EXPECT_EQ(label.Widget()->font().pointSizeF(), 8.25);
    EXPECT_FALSE(label.Widget()->font().bold());
}

TEST_F(ControlLooksTest, TheScrollBarTakesItsRangeAndSteps)
{
    VScrollBar& bar = form->vsBar;
    auto* widget = qobject_cast<QScrollBar*>(bar.Widget());
    ASSERT_NE(widget, nullptr);
    const struct {
        int min, max, small, large, value;
        bool inverted;
    } cases[] = {
        {0, 710, 15, 300, 120, false},
        {0, 710, 15, 355, 120, false},   // only the large step changed
        {100, 0, 5, 40, 50, true},       // Min above Max: the bar runs upwards
        {0, 100, 5, 40, 50, false},
    };
    for (const auto& c : cases) {
        bar.SetMin(c.min);
        bar.SetMax(c.max);
        bar.SetSmallChange(c.small);
        bar.SetLargeChange(c.large);
        bar.SetValue(c.value);
        EXPECT_EQ(bar.Min(), c.min);
        EXPECT_EQ(bar.Max(), c.max);
        EXPECT_EQ(bar.LargeChange(), c.large);
        EXPECT_EQ(widget->minimum(), std::min(c.min, c.max));
        EXPECT_EQ(widget->maximum(), std::max(c.min, c.max));
        EXPECT_EQ(widget->singleStep(), c.small);
        EXPECT_EQ(widget->pageStep(), c.large);
        EXPECT_EQ(widget->value(), c.value);
        EXPECT_EQ(widget->invertedAppearance(), c.inverted);
    }
}

TEST_F(ControlLooksTest, TypingRepaintsTheBoxAloneAndUnchangedValuesRepaintNothing)
{
    TextBox& box = form->txtPlain;
    box.SetFocus();
    QApplication::setActiveWindow(form->WindowWidget());
    QApplication::processEvents();
    PaintCount window(form->ClientWidget());
    PaintCount typedInto(box.Widget());
    PaintCount bar(form->vsBar.Widget());
    PaintCount label(form->lblSized.Widget());

    QTest::keyClick(box.Widget(), Qt::Key_A, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_EQ(box.Text(), QStringLiteral("a"));
    EXPECT_GE(typedInto.paints, 1);
    EXPECT_EQ(window.paints, 0) << "the window behind the box is not painted again";

    // Values set again as they are change nothing on the screen.
    form->vsBar.SetLargeChange(form->vsBar.LargeChange());
    form->vsBar.SetMax(form->vsBar.Max());
    form->lblSized.SetCaption(form->lblSized.Caption());
    form->lblSized.SetFontSize(form->lblSized.FontSize());
    box.SetBackColor(box.BackColor());
    const int boxPaints = typedInto.paints;
    QApplication::processEvents();
    EXPECT_EQ(bar.paints, 0);
    EXPECT_EQ(label.paints, 0);
    EXPECT_EQ(typedInto.paints, boxPaints);
}

TEST_F(ControlLooksTest, AClickOnALabelRunsItsClickAndLeavesTheFocusInTheBox)
{
    int clicks = 0;
    int lostFocus = 0;
    form->lblSized.Events.Click = [&](int) { ++clicks; };
    form->txtPlain.Events.LostFocus = [&](int) { ++lostFocus; };
    form->lblSized.SetCaption(QStringLiteral("Deposit"));
    form->txtPlain.SetFocus();
    QApplication::setActiveWindow(form->WindowWidget());
    QApplication::processEvents();

    QTest::mouseClick(form->lblSized.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form->txtPlain.HasFocus());
    EXPECT_EQ(lostFocus, 0);
    // Nothing behind a label waits for keys: it carries no text editor.
    for (const QObject* child : form->lblSized.Widget()->findChildren<QObject*>())
        EXPECT_STRNE(child->metaObject()->className(), "QWidgetTextControl");
}

TEST_F(ControlLooksTest, ACaptionSetOnAShownButtonNeverTakesItsNeighboursPlace)
{
    const QString longCaption = QStringLiteral("Replace Original Proposal with this Backup Copy");
    QApplication::processEvents();
    QWidget* left = form->cmdLeft.Widget();
    QWidget* right = form->cmdRight.Widget();
    QWidget* alone = form->cmdAlone.Widget();
    const QRect rightBefore = right->geometry();
    const qreal designedPoints = left->font().pointSizeF();
    const int aloneBefore = alone->width();
    ASSERT_GT(left->fontMetrics().horizontalAdvance(longCaption), 2 * left->width());

    // With a neighbour close beside it, the button takes the gap at most and
    // its caption a smaller font; the neighbour stays where it was, uncovered.
    form->cmdLeft.SetCaption(longCaption);
    QApplication::processEvents();
    EXPECT_LT(left->geometry().right(), right->geometry().left());
    EXPECT_EQ(right->geometry(), rightBefore);
    EXPECT_LT(left->font().pointSizeF(), designedPoints);

    // With nothing beside it, the button widens to show the caption whole.
    form->cmdAlone.SetCaption(longCaption);
    QApplication::processEvents();
    EXPECT_GT(alone->width(), aloneBefore);
    EXPECT_GE(alone->width(), alone->fontMetrics().horizontalAdvance(longCaption));
}
