// A window with a fixed border (fixed single, fixed dialog, fixed tool
// window) tells the window manager one size only: its minimum and maximum
// size hints are equal, and the window manager offers neither resizing nor
// maximising; a sizable window's hints leave it free. On xcb (the
// `xcb_wm.platform` test, under a window manager) the hints are read back
// from the X server as any window manager reads them (WM_NORMAL_HINTS) and
// the actions the window manager allows (_NET_WM_ALLOWED_ACTIONS); elsewhere
// the hints the toolkit hands the window system.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "platform/controls.h"
#include "platform/form.h"
#include "support/wait.h"

using testing_support::WaitUntil;
using testing_support::WaitUntilExposed;

using namespace vb;

namespace {

class frmHinted : public Form {
public:
    explicit frmHinted(int border) : Form(QStringLiteral("frmHinted"))
    {
        SetCaption(QStringLiteral("Hinted"));
        SetBorderStyle(border);
        Move(600, 600, 3615, 1290);
        cmdDone.SetCaption(QStringLiteral("Done"));
        cmdDone.Move(120, 660, 975, 255);
    }
    CommandButton cmdDone{this, QStringLiteral("cmdDone")};
};

bool OnXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

QString XProp(QWidget* w, const QString& property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), property});
    if (!xprop.waitForFinished(-1))
        return {};
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

// The size a line of WM_NORMAL_HINTS gives ("program specified minimum
// size: 241 by 86"); invalid when the line is missing.
QSize HintedSize(const QString& hints, const QString& which)
{
    const QRegularExpression line(which + QStringLiteral(" size: (\\d+) by (\\d+)"));
    const QRegularExpressionMatch m = line.match(hints);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

struct HintCase {
    int border;
    bool fixed;
    QSize inside;  // the design's 241 x 86 pixels less the frame it was designed with
};

class WindowSizeHintsTest : public ::testing::TestWithParam<HintCase> {
protected:
    void TearDown() override { ResetAllForms(); }
};

TEST_P(WindowSizeHintsTest, AFixedBorderHintsOneSizeAndASizableOneAny)
{
    const HintCase c = GetParam();
    frmHinted form(c.border);
    form.Show();
    QWidget* window = form.WindowWidget();
    ASSERT_TRUE(WaitUntilExposed(window));
    const QSize inside = window->size();
    // The inside is the designed one, whatever frame the window system gives.
    EXPECT_EQ(inside, c.inside);
    if (!OnXcb()) {
        EXPECT_EQ(window->minimumSize() == window->maximumSize(), c.fixed);
        if (c.fixed) {
            EXPECT_EQ(window->maximumSize(), inside);
        }
        form.Unload();
        return;
    }
    // The window manager has framed the window and said what it allows.
    ASSERT_TRUE(WaitUntil([window] { return window->frameGeometry() != window->geometry(); }));
    ASSERT_TRUE(WaitUntil([window] { return XProp(window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")).contains(QStringLiteral("_NET_WM_ACTION_CLOSE")); }));
    const QString hints = XProp(window, QStringLiteral("WM_NORMAL_HINTS"));
    const QSize minimum = HintedSize(hints, QStringLiteral("minimum"));
    const QSize maximum = HintedSize(hints, QStringLiteral("maximum"));
    const QString allowed = XProp(window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    if (c.fixed) {
        EXPECT_EQ(minimum, inside) << hints.toStdString();
        EXPECT_EQ(maximum, inside) << hints.toStdString();
        EXPECT_FALSE(allowed.contains(QStringLiteral("_NET_WM_ACTION_RESIZE"))) << allowed.toStdString();
        EXPECT_FALSE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE"))) << allowed.toStdString();
    } else {
        EXPECT_TRUE(!maximum.isValid() || maximum.width() > inside.width()) << hints.toStdString();
        EXPECT_TRUE(!minimum.isValid() || minimum.width() < inside.width()) << hints.toStdString();
        EXPECT_TRUE(allowed.contains(QStringLiteral("_NET_WM_ACTION_RESIZE"))) << allowed.toStdString();
    }
    form.Unload();
}

std::string BorderName(const ::testing::TestParamInfo<HintCase>& info)
{
    static const char* const names[] = {"None", "FixedSingle", "Sizable", "FixedDialog", "FixedToolWindow",
                                        "SizableToolWindow"};
    return names[info.param.border];
}

INSTANTIATE_TEST_SUITE_P(Borders, WindowSizeHintsTest,
                         ::testing::Values(HintCase{1, true, QSize(235, 61)}, HintCase{3, true, QSize(235, 61)},
                                           HintCase{4, true, QSize(235, 64)}, HintCase{2, false, QSize(233, 59)},
                                           HintCase{5, false, QSize(233, 62)}),
                         BorderName);

}  // namespace
