// A fixture for the address window's tests: the main window loaded as at
// start-up, the address-book state reset, and helpers that write a book and
// work the window with the mouse and keys.
#pragma once

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "addressbook/address_state.h"
#include "addressbook/batch_import.h"
#include "addressbook/frmAddress.h"
#include "addressbook/name_list.h"
#include "support/main_window_fixture.h"
#include "support/list_items.h"
#include "shared/company_info_state.h"
#include "storage/address_book_file.h"

namespace testing_support {

class AddressFixture : public OpenedMainWindowFixture {
protected:
    void TearDown() override
    {
        vb::ResetAllForms();
        OpenedMainWindowFixture::TearDown();
    }

    // Writes a book of records whose fields are given in order (name first).
    void WriteBook(const QString& file, const std::vector<std::vector<QString>>& records)
    {
        QByteArray bytes;
        for (const auto& fields : records) {
            AddressRecord r;
            for (size_t i = 0; i < fields.size(); ++i)
                r.fields[i] = fields[i];
            bytes += EncodeAddressRecord(r);
        }
        WriteFile(QStringLiteral("Proposals/") + file, bytes);
    }
    QByteArray Book(const QString& file) const { return ReadFile(QStringLiteral("Proposals/") + file); }

    static frmAddress& Window() { return vb::Instance<frmAddress>(); }
    static QStringList ListEntries() { return ItemsOf(Window().lstNames); }
    // Clicks list entry `index` with the mouse.
    static void ClickEntry(int index)
    {
        auto* list = qobject_cast<QListWidget*>(Window().lstNames.Widget());
        ASSERT_NE(list, nullptr);
        list->scrollToItem(list->item(index));
        const QRect r = list->visualItemRect(list->item(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    static int EntryIndex(const QString& text) { return static_cast<int>(ListEntries().indexOf(text)); }
    // Types into box i of the address window as the user does.
    static void TypeInto(int box, const QString& text)
    {
        vb::TextBox& t = Window().txt(box);
        t.SetFocus();
        QTest::keyClicks(t.Widget(), text);
    }
    static void DoubleClick(int box)
    {
        QTest::mouseDClick(Window().txt(box).Widget(), Qt::LeftButton);
    }
    static QString Box(int i) { return Window().txt(i).Text(); }
    // Shows the main window's menu command as the user chooses it.
    static void Choose(vb::Menu& item)
    {
        ASSERT_TRUE(item.Enabled()) << item.Name().toStdString();
        item.DoClick();
    }
};

}  // namespace testing_support
