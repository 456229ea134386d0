// The page windows take keys while the document's hooks are empty (as before
// start-up fills them): a hook that is missing is skipped, and no key turns
// into an error at the event boundary.
#include <gtest/gtest.h>

#include <QTest>

#include "pages/page_links.h"
#include "pages/page_windows.h"
#include "platform/errors.h"
#include "support/main_window_fixture.h"

using testing_support::MainWindowFixture;

namespace {

class PageDocumentHooksTest : public MainWindowFixture {
protected:
    void TearDown() override
    {
        gPageDocument = kept_;
        MainWindowFixture::TearDown();
    }
    PageDocumentServices kept_ = gPageDocument;
};

TEST_F(PageDocumentHooksTest, EveryPageTakesItsScrollKeysWithoutTheHooks)
{
    OpenMainWindow();
    QStringList unhandled;
    vb::SetUnhandledErrorReporter([&](const QString& where) { unhandled << where; });
    gPageDocument = PageDocumentServices{};
    const struct {
        const char* name;
        PageWindow* page;
    } pages[] = {
        {"page 1", &Page1()}, {"page 2", &ItemPageNumber(2)}, {"page 6", &Page6()}, {"page 6 copy", &Page6Copy()},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        p.page->Show();
        vb::TextBox& box = p.page->txt(0);
        box.SetFocus();
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_A})
            QTest::keyClick(box.Widget(), key);
    }
    EXPECT_EQ(unhandled, QStringList());
}

}  // namespace
