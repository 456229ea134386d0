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

// One record as a book stores it: each field blank-padded to its width
// (name, three address lines, three phones, event date, contact, e-mail,
// notes).
inline QByteArray BookRecord(std::initializer_list<const char*> fields)
{
    static const int kWidths[] = {40, 40, 40, 40, 20, 20, 20, 20, 40, 40, 200};
    QByteArray bytes;
    int i = 0;
    for (const char* field : fields)
        bytes += QByteArray(field).leftJustified(kWidths[i++], ' ');
    for (; i < 11; ++i)
        bytes += QByteArray(kWidths[i], ' ');
    return bytes;
}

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
    // Replaces the whole text of box i with the keys as the user does.
    static void Retype(int box, const QString& text)
    {
        vb::TextBox& t = Window().txt(box);
        t.SetFocus();
        QTest::keyClick(t.Widget(), Qt::Key_Home);
        QTest::keyClick(t.Widget(), Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(t.Widget(), text);
    }
    // Types into text area `area` of page 1 as the user does.
    static void TypeOnPage1(int area, const QString& text)
    {
        Page1().txt(area).SetFocus();
        QTest::keyClicks(Page1().txt(area).Widget(), text);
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
