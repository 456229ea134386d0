// What the record boxes may hold when a record is saved: pasted line breaks
// and control characters are cut, a record the book cannot store as it
// stands (characters outside Windows-1252, a text longer than its field) is
// refused with the boxes named, and an import stops at such a record and at
// one whose write failed, and says at its end how many records it saved.
#include <gtest/gtest.h>

#include <QMimeData>

#include "addressbook/record_checks.h"
#include "address_fixture.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

using testing_support::AddressFixture;

// Pads a field to its width with spaces, as the book stores it.
QByteArray Field(const QByteArray& bytes, int width) { return bytes.leftJustified(width, ' '); }

// Each case gives a box index, its text and what StorableBoxText keeps. In the first case, CR LF
// becomes one space and the tab with \x01 becomes one more space.
TEST(StorableBoxTextTest, LineBreaksTabsAndControlCharactersAreCut)
{
    const struct {
        int box;
        const char16_t* text;
        const char16_t* kept;
    } cases[] = {
        {0, u"Ann\r\nLee\t\x01X", u"Ann Lee X"},
        {0, u"Ann\nLee\rBo", u"Ann Lee Bo"},
        {1, u"12 Oak\x7F St\x1B", u"12 Oak St"},
        {3, u"Troy,\u0085 OH", u"Troy, OH"},
        {9, u"\u00E9l\u00E8ve@example.org", u"\u00E9l\u00E8ve@example.org"},
        // Notes keep their line breaks, each as CR LF.
        {10, u"one\r\ntwo\nthree\rfour\tfive", u"one\r\ntwo\r\nthree\r\nfour five"},
        {10, u"\u20AC 5", u"\u20AC 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StorableBoxText(c.box, QString::fromUtf16(c.text)), QString::fromUtf16(c.kept))
            << QString::fromUtf16(c.text).toStdString();
}

class RecordChecksTest : public AddressFixture {
protected:
    // The write-failure hook is removed before the fixture's own teardown, so later tests write
    // normally.
    void TearDown() override
    {
        vb::SetWriteFailureForTesting({});
        AddressFixture::TearDown();
    }
    // Pastes through the clipboard and Ctrl+V, so the box's paste handling runs, unlike SetText.
    static void Paste(int box, const QString& text)
    {
        vb::Clipboard::SetText(text);
        vb::TextBox& t = Window().txt(box);
        t.SetFocus();
        QTest::keyClick(t.Widget(), Qt::Key_V, Qt::ControlModifier);
    }
    static void Save() { QTest::mouseClick(Window().cmdSave.Widget(), Qt::LeftButton); }
};

TEST_F(RecordChecksTest, PastedLineBreaksTabsAndControlCharactersNeverReachTheBook)
{
    Choose(Main().mnuFileOpenAddressBook);
    Paste(0, QStringLiteral("Ann\r\nLee\t\x01X"));
    EXPECT_EQ(Box(0), "Ann Lee X");
    Paste(1, QStringLiteral("12 Oak St\r\n"));
    // The trailing CR LF becomes a trailing space in the box. The book's field is padded with
    // spaces anyway, so it reads the same below.
    EXPECT_EQ(Box(1), "12 Oak St ");
    Paste(10, QStringLiteral("gate code\t42\r\nring twice\x01"));
    // In notes the CR LF stays, the tab becomes a space and \x01 is dropped.
    EXPECT_EQ(Box(10), "gate code 42\r\nring twice");
    Save();
    const QByteArray book = Book(kPersonalBookFile);
    // One record of 520 bytes.
    ASSERT_EQ(book.size(), 520);
    EXPECT_EQ(book.left(80), Field("Ann Lee X", 40) + Field("12 Oak St", 40));
    // Notes take the last 200 bytes of the record, from offset 320 to 520.
    EXPECT_EQ(book.mid(320), Field("gate code 42\r\nring twice", 200));
    EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(RecordChecksTest, ARecordWithCharactersTheBookCannotStoreIsNotSavedAndSaysWhere)
{
    Choose(Main().mnuFileOpenAddressBook);
    // As an import puts them into the boxes: through the program, not typed.
    Window().txt(0).SetText(QString::fromUtf16(u"\u0141ukasz W\u00F3jcik"));
    // 王 appears twice in the box but only once in the message.
    Window().txt(3).SetText(QString::fromUtf16(u"\u738B \u82B3 \u738B"));
    Window().txt(1).SetText(QStringLiteral("12 Oak St"));
    dialogs.Answer(vb::vbOK);
    Save();
    // One message names each box that holds characters the book cannot store, listing those
    // characters. ó is not listed because Windows-1252 has it.
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt,
              QString::fromUtf16(u"This record was not saved.\r\n"
                                 u"Name (First Name First): the address book cannot store \"\u0141\".\r\n"
                                 u"City, State Zip: the address book cannot store \"\u738B\", \"\u82B3\".\r\n"
                                 u"Please correct the record and save it again."));
    // Nothing is written, the record still counts as changed, and the boxes keep their text for
    // correction.
    EXPECT_EQ(Book(kPersonalBookFile).size(), 0);
    EXPECT_TRUE(gRecordChanged);
    EXPECT_EQ(Box(0), QString::fromUtf16(u"\u0141ukasz W\u00F3jcik"));

    // Corrected, the record is stored byte for byte.
    Window().txt(0).SetText(QString::fromUtf16(u"Lukasz W\u00F3jcik"));
    Window().txt(3).SetText(QStringLiteral("Troy, OH"));
    // Clears the answers and prompts so the check below sees only what this save asks.
    vb::DialogResponder::Clear();
    Save();
    EXPECT_TRUE(dialogs.Asked().empty());
    // ó is stored as the single byte 0xF3.
    EXPECT_EQ(Book(kPersonalBookFile).left(160),
              Field("Lukasz W\xF3jcik", 40) + Field("12 Oak St", 40) + Field("", 40) + Field("Troy, OH", 40));
}

TEST_F(RecordChecksTest, ALongTextIsMarkedRedAndTheSaveNamesItsFieldInsteadOfCuttingIt)
{
    Choose(Main().mnuFileOpenAddressBook);
    const QString name = QStringLiteral("Abcdefghij Klmnopqrst Uvwxyzabcd Efghijklm NOPQR");  // 48 characters
    Window().txt(0).SetText(name);
    Window().txt(4).SetText(QStringLiteral("555-0100 extension 12345"));  // 24 characters
    // The box is marked by its back color and a tooltip as soon as its text passes 40 characters,
    // before any save.
    EXPECT_EQ(Window().txt(0).BackColor(), 0xFF);
    EXPECT_EQ(Window().txt(0).ToolTipText(), "Maximum characters for this field = 40. Please adjust.");
    dialogs.Answer(vb::vbOK);
    Window().mnuFileSave.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    // Every field over its width is named with its length and the width it holds, and no text is
    // cut.
    EXPECT_EQ(dialogs.Asked()[0].prompt.toStdString(),
              "This record was not saved.\r\n"
              "Name (First Name First): 48 characters, the field holds 40.\r\n"
              "Home Phone: 24 characters, the field holds 20.\r\n"
              "Please correct the record and save it again.");
    EXPECT_EQ(Book(kPersonalBookFile).size(), 0);
    EXPECT_EQ(Box(0), name);

    Window().txt(0).SetText(name.left(40));
    Window().txt(4).SetText(QStringLiteral("555-0100 x12345"));
    Window().mnuFileSave.DoClick();
    // The count of prompts is still one, so the corrected save asked nothing.
    EXPECT_EQ(dialogs.Asked().size(), 1u);
    // Exactly 40 characters fill the field with no padding.
    EXPECT_EQ(Book(kPersonalBookFile).left(40), QByteArray("Abcdefghij Klmnopqrst Uvwxyzabcd Efghijk"));
    EXPECT_EQ(Book(kPersonalBookFile).mid(160, 20), Field("555-0100 x12345", 20));
}

class BatchHoldTest : public RecordChecksTest {
protected:
    // Starts a CSV batch, then clears the dialogs so Asked() counts only from the first record's
    // save.
    void ImportCsv(const QString& text)
    {
        vb::Clipboard::SetText(text);
        Choose(Main().mnuFileOpenAddressBook);
        dialogs.Answer(vb::vbYes);
        Window().mnuToolsImportBatch.DoClick();
        QTest::mouseClick(Window().optList(3).Widget(), Qt::LeftButton);
        QTest::mouseClick(Window().cmdOK.Widget(), Qt::LeftButton);
        vb::DialogResponder::Clear();
    }
    void SaveThis() { QTest::mouseClick(Window().cmdSaveBatchRecord.Widget(), Qt::LeftButton); }
    void SkipThis() { QTest::mouseClick(Window().cmdSkipBatchRecord.Widget(), Qt::LeftButton); }
};

TEST_F(BatchHoldTest, AFailedWriteKeepsTheRecordOnViewAndTheEndCountsWhatWasSaved)
{
    ImportCsv(QStringLiteral("Name,Home Phone\r\nAnn Lee,555-0100\r\nBo Day,555-0101\r\nCy Oakes,555-0102\r\n"));
    // Every write to a path ending in PerAdd.apx fails until the hook is removed.
    vb::SetWriteFailureForTesting([](const QString& path) { return path.endsWith(QStringLiteral("PerAdd.apx")); });
    dialogs.Answer(vb::vbOK);
    SaveThis();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    // The write failure is reported in a message that names SaveCurrentRecord.
    EXPECT_TRUE(dialogs.Asked()[0].prompt.contains(QStringLiteral("SaveCurrentRecord"))) << dialogs.Asked()[0].prompt.toStdString();
    // The batch waits on the record that was not stored.
    EXPECT_EQ(Box(0), "Ann Lee");
    EXPECT_EQ(Box(4), "555-0100");
    // The failed record stays on view and counts as changed, and the book stays empty.
    EXPECT_TRUE(gRecordChanged);
    EXPECT_TRUE(Window().picBatchProcess.Visible());
    EXPECT_EQ(Book(kPersonalBookFile).size(), 0);

    // With the hook removed, the same held record is saved, and the batch moves on.
    vb::SetWriteFailureForTesting({});
    SaveThis();
    EXPECT_EQ(Box(0), "Bo Day");
    SkipThis();
    EXPECT_EQ(Box(0), "Cy Oakes");
    dialogs.Answer(vb::vbOK);
    SaveThis();
    EXPECT_EQ(dialogs.Asked().back().prompt, "Batch Process Finished.\r\n2 records saved, 1 not saved.");
    const QByteArray book = Book(kPersonalBookFile);
    // Ann Lee and Cy Oakes are stored; the skipped Bo Day is not.
    ASSERT_EQ(book.size(), 1040);
    EXPECT_EQ(book.left(40), Field("Ann Lee", 40));
    EXPECT_EQ(book.mid(520, 40), Field("Cy Oakes", 40));
}

TEST_F(BatchHoldTest, ARecordTheBookCannotStoreWaitsToBeCorrectedOrSkipped)
{
    ImportCsv(QString::fromUtf16(u"First Name,Last Name\r\n\u0141ukasz,W\u00F3jcik\r\n\u738B,\u82B3\r\nAnn,Lee\r\n"));
    EXPECT_EQ(Box(0), QString::fromUtf16(u"\u0141ukasz W\u00F3jcik"));
    dialogs.Answer(vb::vbOK);
    SaveThis();
    // Only Ł is named; ó in the same name can be stored.
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt,
              QString::fromUtf16(u"This record was not saved.\r\n"
                                 u"Name (First Name First): the address book cannot store \"\u0141\".\r\n"
                                 u"Please correct the record and save it again."));
    EXPECT_EQ(Box(0), QString::fromUtf16(u"\u0141ukasz W\u00F3jcik"));
    // The user corrects it in the box and saves it.
    Window().txt(0).SetText(QString::fromUtf16(u"Lukasz W\u00F3jcik"));
    // Saving the corrected name moves the batch on to the next record.
    SaveThis();
    EXPECT_EQ(Box(0), QString::fromUtf16(u"\u738B \u82B3"));
    dialogs.Answer(vb::vbOK);
    // The record with characters the book cannot store is refused again and stays on view until it
    // is skipped.
    SaveThis();
    EXPECT_EQ(Box(0), QString::fromUtf16(u"\u738B \u82B3"));
    SkipThis();
    EXPECT_EQ(Box(0), "Ann Lee");
    dialogs.Answer(vb::vbOK);
    SaveThis();
    // The skipped record is counted among those not saved.
    EXPECT_EQ(dialogs.Asked().back().prompt, "Batch Process Finished.\r\n2 records saved, 1 not saved.");
    const QByteArray book = Book(kPersonalBookFile);
    ASSERT_EQ(book.size(), 1040);
    EXPECT_EQ(book.left(40), Field("Lukasz W\xF3jcik", 40));
    EXPECT_EQ(book.mid(520, 40), Field("Ann Lee", 40));
}

}  // namespace
