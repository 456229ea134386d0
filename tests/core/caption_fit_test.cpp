// Every window the menus open, and the main window's bars, show each caption
// whole in the fonts installed here: a label's, button's, check box's or
// option button's text is no wider than its control and a window holds its
// controls. A window keeps the width its design gives it (the window
// manager shortens a title that does not fit) and lies wholly on a
// 1,280 x 1,024 screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <map>

#include "support/main_window_fixture.h"
#include "platform/dialogs.h"
#include "platform/units.h"
#include "platform/system.h"

namespace {

using testing_support::OpenedMainWindowFixture;

class CaptionFitTest : public OpenedMainWindowFixture {
protected:
    void BeforeOpening() override
    {
        vb::SetShellRecorderForTesting([](const QString&) {});
        vb::SetModalHook([](vb::Form&) {});
        gPrefShowCalc = true;
    }
    void TearDown() override
    {
        vb::SetModalHook(nullptr);
        vb::SetShellRecorderForTesting(nullptr);
        OpenedMainWindowFixture::TearDown();
    }

    static vb::Menu* Item(const QString& name)
    {
        for (vb::Menu* m : Main().MenuItems())
            if (m->Name() == name)
                return m;
        return nullptr;
    }

    // The text a control draws, without the mnemonic marks; empty when the
    // control draws no caption on one line.
    static QString DrawnCaption(QWidget* w)
    {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
            text = l->text();
        if (text.contains(QLatin1Char('\n')) || !qobject_cast<QAbstractButton*>(w))
            return text.contains(QLatin1Char('\n')) ? QString() : text;
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        return text;
    }

    // The controls of `form` whose caption does not show whole, and the
    // title or controls the window cuts off.
    static QStringList CutTexts(vb::Form& form)
    {
        QStringList cut;
        QWidget* window = form.WindowWidget();
        QWidget* client = form.ClientWidget();
        for (vb::Control* c : form.Controls()) {
            QWidget* w = c->Widget();
            if (!w || !w->isVisibleTo(window))
                continue;
            const QString text = DrawnCaption(w);
            if (text.isEmpty())
                continue;
            int need = w->fontMetrics().horizontalAdvance(text);
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                need += w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                        + w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            else if (qobject_cast<QAbstractButton*>(w))
                need += 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
            if (need > w->width())
                cut << QStringLiteral("%1 \"%2\" (%3 of %4 px)").arg(c->Name(), text).arg(w->width()).arg(need);
            // A label's text that runs into a box beside it.
            if (auto* l = qobject_cast<QLabel*>(w); l && (l->alignment() & Qt::AlignLeft)) {
                const QRect drawn(w->pos(), QSize(std::min(need, w->width()), w->fontMetrics().height()));
                for (QLineEdit* box : w->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
                    if (box->isVisibleTo(window) && drawn.intersects(box->geometry()))
                        cut << QStringLiteral("%1 \"%2\" runs into a box").arg(c->Name(), text);
            }
            // Within the window: a caption that the window's edge cuts.
            if (w->parentWidget() == client && w->x() < window->width() && w->x() + need > window->width())
                cut << QStringLiteral("%1 \"%2\" past the window's edge").arg(c->Name(), text);
        }
        return cut;
    }

    // Where `form` stands off the 1,280 x 1,024 screen ("" when wholly on it).
    static QString OffScreen(vb::Form& form)
    {
        if (form.Kind() != vb::kTopLevel || form.WindowState() != vb::vbNormal)
            return {};
        const QRect r(vb::TwipsToPixelsX(form.Left()), vb::TwipsToPixelsY(form.Top()),
                      vb::TwipsToPixelsX(form.Width()), vb::TwipsToPixelsY(form.Height()));
        if (QRect(0, 0, 1280, 1024).contains(r))
            return {};
        return QStringLiteral("at %1,%2 %3 x %4 px").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
};

// The outer width (twips) each window's design gives it (its inner width and
// the frame), whatever its title; four are wider where a button, check box
// or option button needs the room for its caption in the fonts here (the
// calculator's, the auto-complete dialog's, the preferences' and the printer
// offsets'). The company information is the address window in another role.
// The footnotes window's designed 7890 is its inside, so its box fits as
// designed: its outer width adds the sizable frame (4 pixels a side).
const std::map<QString, double> kDesignWidths = {
    {QStringLiteral("frmFile"), 6195},     {QStringLiteral("frmNotes"), 8010},
    {QStringLiteral("frmAddress"), 7575},  {QStringLiteral("frmAddress/company"), 4290},
    {QStringLiteral("frmDeposits"), 4575}, {QStringLiteral("frmEditor"), 12855},
    {QStringLiteral("frmTitle"), 4140},    {QStringLiteral("frmSearch"), 4785},
    {QStringLiteral("frmTextProps"), 4065}, {QStringLiteral("frmFUT"), 2685},
    {QStringLiteral("frmCalc"), 2655},     {QStringLiteral("frmPref"), 5145},
    {QStringLiteral("frmACStart"), 3285},  {QStringLiteral("frmTax"), 4410},
    {QStringLiteral("frmSnap"), 3585},     {QStringLiteral("frmPOffsets"), 4710},
};

QString DesignKey(const vb::Form& form)
{
    return form.Caption() == QLatin1String("Company Information") ? form.Name() + QStringLiteral("/company")
                                                                   : form.Name();
}

TEST_F(CaptionFitTest, EveryWindowShowsItsCaptionsWhole)
{
    const char* commands[] = {
        "mnuFileOpenEvent",  "mnuFileOpenFootnotes", "mnuFileOpenAddressBook", "mnuManageDeposits",
        "mnuManageEditor",   "mnuEditTitles",        "mnuEditCompInfo",        "mnuEditFind",
        "mnuEditAllTextFonts", "mnuOptFUT",          "mnuOptCalc",             "mnuOptUserPref",
        "mnuOptACStart",     "mnuOptSalesTax",       "mnuToolsSnap",           "mnuToolsPrinterOffsets",
    };
    int walked = 0;
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        vb::Menu* item = Item(QString::fromLatin1(command));
        ASSERT_NE(item, nullptr);
        vb::DialogResponder::Clear();
        item->DoClick();
        for (vb::Form* form : std::vector<vb::Form*>(vb::Forms())) {
            if (form->Kind() == vb::kMdiChild || !form->Visible())
                continue;
            ++walked;
            EXPECT_EQ(CutTexts(*form).join(QStringLiteral("; ")).toStdString(), "") << form->Name().toStdString();
            EXPECT_EQ(OffScreen(*form).toStdString(), "") << form->Name().toStdString();
            if (form != &Main() && form->WindowState() == vb::vbNormal) {
                const auto design = kDesignWidths.find(DesignKey(*form));
                EXPECT_NE(design, kDesignWidths.end()) << form->Name().toStdString();
                if (design != kDesignWidths.end()) {
                    EXPECT_EQ(form->Width(), design->second) << form->Name().toStdString();
                }
            }
            if (form != &Main() && form->Name() != QLatin1String("frmFUT") && form->Name() != QLatin1String("frmCalc"))
                form->Unload();
        }
    }
    EXPECT_GE(walked, 16);
    vb::DialogResponder::Clear();
}

}  // namespace
