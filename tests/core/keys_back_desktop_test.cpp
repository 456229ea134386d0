// Where the keys are after a print preview, after a click on an empty spot
// of a window, and when the company information window opens: the keys
// typed next land in the area that had them (or, in a window that opens,
// in its first box), and nothing else changes. The clicks and keys go
// through the window system (the `xcb_wm.core` test runs them on xcb under a
// window manager).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QTest>
#include <functional>

#include "addressbook/frmAddress.h"
#include "core/desktop_fixture.h"
#include "core/frmMain.h"
#include "pages/item_page.h"
#include "pages/page_windows.h"
#include "platform/printer.h"
#include "support/desktop_session.h"
#include "tools/frmTax.h"
#include "tools/search.h"
#include "support/wait.h"

using testing_support::ClickOnDesktop;
using testing_support::DesktopFixture;
using testing_support::ExpectKeysLandIn;
using testing_support::PressOnDesktop;
using testing_support::TypeOnDesktop;
using testing_support::WaitUntil;

namespace {

class KeysBackDesktopTest : public DesktopFixture {
protected:

    // A point of `form`'s inside where no control lies (its background),
    // in the part of it that shows (a page is taller than the main window).
    static QPoint EmptySpot(vb::Form& form)
    {
        QWidget* inside = form.ClientWidget();
        const QRect shown = inside->visibleRegion().boundingRect();
        for (int y = shown.top() + 6; y < shown.bottom() - 4; y += 7)
            for (int x = shown.right() - 6; x > shown.left() + 4; x -= 7)
                if (!inside->childAt(x, y))
                    return {x, y};
        ADD_FAILURE() << "no empty spot in " << form.Name().toStdString();
        return {};
    }

    // The texts of every box of a page.
    static QStringList TextsOf(vb::Form& page)
    {
        QStringList texts;
        for (vb::Control* c : page.Controls())
            if (auto* box = dynamic_cast<vb::TextBox*>(c))
                texts << box->Name() + QString::number(box->Index()) + QLatin1Char('=') + box->Text();
        return texts;
    }
};

TEST_F(KeysBackDesktopTest, ResumeEditingGivesTheKeysBackToTheAreaThatHadThem)
{
    ItemPage& page = ItemPageNumber(2);
    UpdatePageButtons(1);
    // Rows with prices further down, where the keys must not go.
    page.txt(9).SetText(QStringLiteral("Chiavari chairs"));
    page.txt(42).SetText(QStringLiteral("54.00"));
    Click(page.txt(1));
    ExpectKeysLandIn(page.txt(1), QStringLiteral("Linen"), "before the preview");
    const QStringList before = TextsOf(page);

    ASSERT_TRUE(PressOnDesktop(Qt::Key_R, Qt::ControlModifier));
    ASSERT_TRUE(WaitUntil([] { return Main().cmdPreview.Caption() == "Resume Editing"; }));
    ASSERT_TRUE(PressOnDesktop(Qt::Key_E, Qt::ControlModifier));
    ASSERT_TRUE(WaitUntil([] { return Main().cmdPreview.Caption() == "Print Preview"; }));

    EXPECT_EQ(TextsOf(page), before);
    ExpectKeysLandIn(page.txt(1), QStringLiteral("7"), "after Resume Editing");
    EXPECT_EQ(page.txt(1).Text(), "Linen7");
    EXPECT_EQ(page.txt(42).Text(), "54.00");
    EXPECT_EQ(page.txt(1).BackColor(), kFocusColor);
}

// When the window system's activation and focus events come in relative to
// the page's hiding and showing, as the order differs from one run to the
// next on a desktop.
enum class ActivationComes {
    NotAtAll,           // no activation change around the preview
    WhileHidden,        // the main window is deactivated and activated again while the page is hidden
    AfterTheShow,       // ... once the page shows again, before the keys are put back
    AfterResuming,      // ... only after Resume Editing has ended (a late activation)
    ToAnotherPage,      // another page is made the active one while the page is hidden
};

// Runs `then` once when `watched` receives an event of `type`.
class OnEvent : public QObject {
public:
    OnEvent(QObject* watched, QEvent::Type type, std::function<void()> then)
        : watched_(watched), type_(type), then_(std::move(then))
    {
        watched->installEventFilter(this);
    }
    ~OnEvent() override
    {
        if (watched_)
            watched_->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == type_ && then_) {
            auto then = std::move(then_);
            then_ = nullptr;
            then();
        }
        return false;
    }

private:
    QPointer<QObject> watched_;
    QEvent::Type type_;
    std::function<void()> then_;
};

// The main window loses the activation to a window of another program and
// gets it back, as the window system reports it.
void MainWindowDeactivatedAndActivated()
{
    QWidget* main = vb::Instance<frmMain>().WindowWidget();
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(main);
}

TEST_F(KeysBackDesktopTest, ResumeEditingGivesTheKeysBackWhateverTheOrderOfTheWindowSystemsEvents)
{
    struct Area {
        int page;   // 0: page 1, 1: page 2 ...
        int index;  // its text area
    };
    // A field of page 1, a row's text and a row's amount of page 2.
    int amount = -1;
    for (vb::Control* c : ItemPageNumber(2).Controls())
        if (c->Name() == "txt" && c->Tag().startsWith("Amou") && (amount < 0 || c->Index() < amount))
            amount = c->Index();
    ASSERT_GE(amount, 0);
    const Area areas[] = {{0, 3}, {1, 1}, {1, amount}};
    const ActivationComes orders[] = {ActivationComes::NotAtAll, ActivationComes::WhileHidden,
                                      ActivationComes::AfterTheShow, ActivationComes::AfterResuming,
                                      ActivationComes::ToAnotherPage};
    // Page 2 is left with the keys in its row 8 first, page 1 in its first
    // area: what each page remembered must not win over the area that had them.
    UpdatePageButtons(1);
    Click(ItemPageNumber(2).txt(8));
    UpdatePageButtons(0);
    Click(PageWindowOf(0).txt(0));
    int round = 0;
    for (const Area& area : areas) {
        for (const ActivationComes order : orders) {
            for (const bool byMenu : {false, true}) {
                const std::string how = "page " + std::to_string(area.page + 1) + " area " +
                                        std::to_string(area.index) + " order " +
                                        std::to_string(static_cast<int>(order)) + (byMenu ? " menu" : " keys");
                ++round;
                PageWindow& page = PageWindowOf(area.page);
                if (Main().ActiveForm() != &page)
                    UpdatePageButtons(area.page);
                vb::TextBox& box = page.txt(area.index);
                box.SetText(QString());
                // A round may end within the double-click time of the last
                // round's click on the same box: ClickOnDesktop makes it one
                // click all the same.
                ClickOnDesktop(box.Widget(), box.Widget()->rect().center());
                ExpectKeysLandIn(box, QStringLiteral("1"), how + " before the preview");

                ASSERT_TRUE(PressOnDesktop(Qt::Key_R, Qt::ControlModifier)) << how;
                ASSERT_TRUE(testing_support::WaitUntil([] { return Main().cmdPreview.Caption() == "Resume Editing"; }))
                    << how;

                QWidget* pageWindow = page.WindowWidget();
                int activations = 0;
                OnEvent countActivations(Main().WindowWidget(), QEvent::WindowActivate, [&] { ++activations; });
                std::unique_ptr<OnEvent> inject;
                switch (order) {
                case ActivationComes::NotAtAll:
                    break;
                case ActivationComes::WhileHidden:
                    inject = std::make_unique<OnEvent>(pageWindow, QEvent::Hide, MainWindowDeactivatedAndActivated);
                    break;
                case ActivationComes::AfterTheShow:
                    inject = std::make_unique<OnEvent>(pageWindow, QEvent::Show, MainWindowDeactivatedAndActivated);
                    break;
                case ActivationComes::AfterResuming:
                    inject = std::make_unique<OnEvent>(pageWindow, QEvent::Show, [] {
                        QTimer::singleShot(0, qApp, MainWindowDeactivatedAndActivated);
                    });
                    break;
                case ActivationComes::ToAnotherPage:
                    inject = std::make_unique<OnEvent>(pageWindow, QEvent::Hide, [&area] {
                        PageWindow& other = PageWindowOf(area.page == 0 ? 1 : 0);
                        if (auto* sub = qobject_cast<QMdiSubWindow*>(other.WindowWidget()))
                            sub->mdiArea()->setActiveSubWindow(sub);
                    });
                    break;
                }
                if (byMenu) {
                    Main().mnuFileResume.DoClick();
                } else {
                    ASSERT_TRUE(PressOnDesktop(Qt::Key_E, Qt::ControlModifier)) << how;
                }
                ASSERT_TRUE(testing_support::WaitUntil([] { return Main().cmdPreview.Caption() == "Print Preview"; }))
                    << how;
                if (order == ActivationComes::AfterResuming) {
                    ASSERT_TRUE(testing_support::WaitUntil([&] { return activations > 0; })) << how;
                }
                inject.reset();

                EXPECT_EQ(vb::FocusedControl(), &box) << how;
                ExpectKeysLandIn(box, QStringLiteral("7"), how + " after Resume Editing");
                EXPECT_EQ(box.Text(), "17") << how;
                EXPECT_EQ(box.BackColor(), kFocusColor) << how;
                if (HasFailure())
                    return;
            }
        }
    }
    EXPECT_EQ(round, 30);
}

TEST_F(KeysBackDesktopTest, AClickOnAnEmptySpotOfThePageLeavesTheKeysInTheRow)
{
    ItemPage& page = ItemPageNumber(2);
    UpdatePageButtons(1);
    Click(page.txt(3));
    ExpectKeysLandIn(page.txt(3), QStringLiteral("A"), "before the click");
    ClickOnDesktop(page.ClientWidget(), EmptySpot(page));
    ExpectKeysLandIn(page.txt(3), QStringLiteral("B"), "after a click on the page");
    EXPECT_EQ(page.txt(3).Text(), "AB");
    EXPECT_EQ(page.txt(3).BackColor(), kFocusColor);
}

TEST_F(KeysBackDesktopTest, AClickOnAnEmptySpotOfADialogLeavesTheKeysInItsBox)
{
    // The search dialog: its search box takes the keys when it opens.
    Click(Main().imgSearch);
    frmSearch& search = vb::Instance<frmSearch>();
    ASSERT_TRUE(ComesUpWithTheKeys(search));
    ASSERT_TRUE(TypeOnDesktop(QStringLiteral("zin")));
    ASSERT_TRUE(WaitUntil([&] { return search.cmbSearch.Text() == "zin"; }));
    ClickOnDesktop(search.ClientWidget(), EmptySpot(search));
    ASSERT_TRUE(TypeOnDesktop(QStringLiteral("nia")));
    EXPECT_TRUE(WaitUntil([&] { return search.cmbSearch.Text() == "zinnia"; }))
        << search.cmbSearch.Text().toStdString();
    EXPECT_EQ(vb::FocusedControl(), &search.cmbSearch);
    Click(search.cmdCancel);
    ASSERT_TRUE(WaitUntil([] { return !vb::InstanceExists<frmSearch>(); }));

    // The sales tax rate dialog, clicked in its frame and beside it.
    Main().mnuOptSalesTax.DoClick();
    frmTax& tax = vb::Instance<frmTax>();
    ASSERT_TRUE(ComesUpWithTheKeys(tax));
    tax.txtTaxRate.SetText(QString());
    Click(tax.txtTaxRate);
    ExpectKeysLandIn(tax.txtTaxRate, QStringLiteral("7"), "tax rate before the clicks");
    ClickOnDesktop(tax.fraTaxRate.Widget(), QPoint(tax.fraTaxRate.Widget()->width() - 4, tax.fraTaxRate.Widget()->height() - 4));
    ExpectKeysLandIn(tax.txtTaxRate, QStringLiteral("5"), "tax rate after a click in the frame");
    ClickOnDesktop(tax.ClientWidget(), EmptySpot(tax));
    ExpectKeysLandIn(tax.txtTaxRate, QStringLiteral(".2"), "tax rate after a click on the window");
    EXPECT_EQ(tax.txtTaxRate.Text(), "75.2");
    tax.Unload();
}

TEST_F(KeysBackDesktopTest, EditCompanyInfoOpensWithTheKeysInTheCompanyName)
{
    Main().mnuEditCompInfo.DoClick();
    frmAddress& info = vb::Instance<frmAddress>();
    ASSERT_TRUE(ComesUpWithTheKeys(info));
    const QString name = info.txt(0).Text();
    const QString address = info.txt(1).Text();
    info.txt(0).SetSelStart(0);
    ExpectKeysLandIn(info.txt(0), QStringLiteral("Z"), "Edit Company Info");
    EXPECT_EQ(info.txt(0).Text(), "Z" + name);
    EXPECT_EQ(info.txt(1).Text(), address);
    info.Unload();
}

}  // namespace
