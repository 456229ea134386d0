// Address-book exports as they come from real programs, copied to the
// clipboard and imported through the address window as a user does: Begin,
// then Save This Record for each record, Skip where a save is refused. Every
// contact ends in the book byte for byte or is named in a message.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "address_fixture.h"

namespace {

using testing_support::AddressFixture;

// The five fields checked for each contact, without the space padding the book adds.
struct StoredRecord {
    QByteArray name, address1, cityStateZip, phone, email;  // as the book holds them, unpadded
};

struct ImportCase {
    const char* what;
    QByteArray clipboard;
    bool rawBytes;  // copied as the file's bytes, undecoded (else as decoded text, UTF-8)
    std::vector<StoredRecord> book;
    // The prompts of every dialog in the order they appear, each answered by the test.
    std::vector<QString> messages;  // every message, in order
};

// Builds the expected messages that hold characters written as UTF-8 bytes.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The start of the refusal message when the name box holds a character the book cannot store.
const QString kNotSavedCharacters = QStringLiteral("This record was not saved.\r\nName (First Name First): the address book cannot store ");

// Raw-byte cases hand the import undecoded Windows-1252 or UTF-8 bytes. In every case the book is
// expected to hold Windows-1252 bytes, so é in either source is stored as 0xE9.
std::vector<ImportCase> Cases()
{
    return {
        {"Windows-1252 export with quoted commas, doubled quotes and accents",
         "First Name,Last Name,E-mail Address,Home Street,Home City,Home State,Home Postal Code\r\n"
         "Ren\xE9" "e,M\xFCller,renee@example.org,\"12 Oak St, Apt 4\",Troy,OH,45373\r\n"
         "\"Bob \"\"Bobby\"\"\",O'Neil,bob@example.org,3 Elm Rd,K\xF6ln,NRW,50667\r\n"
         "Zo\xEB,\xC5" "berg,,,,,\r\n",
         true,
         {{"Ren\xE9" "e M\xFCller", "12 Oak St, Apt 4", "Troy, OH 45373", "", "renee@example.org"},
          {"Bob \"Bobby\" O'Neil", "3 Elm Rd", "K\xF6ln, NRW 50667", "", "bob@example.org"},
          {"Zo\xEB \xC5" "berg", "", ",", "", ""}},
         {"Batch Process Finished.\r\n3 records saved, 0 not saved."}},
        {"UTF-8 export with a byte-order mark",
         "\xEF\xBB\xBF" "First Name,Last Name,Home City\r\n"
         "Ren\xC3\xA9" "e,M\xC3\xBCller,K\xC3\xB6ln\r\n"
         "Ann,Lee,Troy\r\n",
         true,
         {{"Ren\xE9" "e M\xFCller", "", "K\xF6ln,", "", ""}, {"Ann Lee", "", "Troy,", "", ""}},
         {"Batch Process Finished.\r\n2 records saved, 0 not saved."}},
        {"byte-order mark kept by the copying program",
         "\xEF\xBB\xBF" "Name,Home Phone\r\nAnn Lee,555-0100\r\n",
         false,
         {{"Ann Lee", "", ",", "555-0100", ""}},
         {"Batch Process Finished.\r\n1 record saved, 0 not saved."}},
        {"mixed line ends",
         "Name,Home Phone\r\nAnn Lee,555-0100\r\nBo Day,555-0101\nCy Oakes,555-0102\n"
         "Di Fe,\"555-0103\nnights\"\r\n",
         false,
         {{"Ann Lee", "", ",", "555-0100", ""},
          {"Bo Day", "", ",", "555-0101", ""},
          {"Cy Oakes", "", ",", "555-0102", ""},
          {"Di Fe", "", ",", "555-0103 nights", ""}},
         {"Batch Process Finished.\r\n4 records saved, 0 not saved."}},
        {"a row ended by a lone CR",
         "Name,Home Phone\r\nAnn Lee,555-0100\r\nBo Day,555-0101\nCy Oakes,555-0102\rDi Fe,555-0103\r\n"
         "Ed Po,555-0104",
         false,
         {{"Ann Lee", "", ",", "555-0100", ""},
          {"Bo Day", "", ",", "555-0101", ""},
          {"Cy Oakes", "", ",", "555-0102", ""},
          {"Di Fe", "", ",", "555-0103", ""},
          {"Ed Po", "", ",", "555-0104", ""}},
         {"Batch Process Finished.\r\n5 records saved, 0 not saved."}},
        {"a stray quotation mark",
         "First Name,Last Name\r\nAnn,Lee\r\nBo,Da\"y\r\nCy,Oakes\r\nDi,\"Fe\"\r\n",
         false,
         {{"Ann Lee", "", ",", "", ""}, {"Cy Oakes", "", ",", "", ""}, {"Di Fe", "", ",", "", ""}},
         {"The following records cound not be parsed...1\r\nand will be excluded from the Batch Import Process for "
          "the\r\nfollowing reason: The record(s) contain an odd number of quotation\r\nsymbols. Do you wish to "
          "import the rest of the records anyway?",
          "Batch Process Finished.\r\n3 records saved, 1 not saved."}},
        {"names outside Windows-1252",
         "Name\r\n\xC5\x81ukasz W\xC3\xB3jcik\r\n\xE7\x8E\x8B \xE8\x8A\xB3\r\nAnn Lee\r\n",
         true,
         {{"Ann Lee", "", ",", "", ""}},
         {kNotSavedCharacters + Utf8("\"\xC5\x81\".\r\nPlease correct the record and save it again."),
          kNotSavedCharacters + Utf8("\"\xE7\x8E\x8B\", \"\xE8\x8A\xB3\".\r\nPlease correct the record and save it again."),
          "Batch Process Finished.\r\n1 record saved, 2 not saved."}},
        {"a list cut short inside a quoted cell",
         "Name,Home Street\r\nAnn Lee,12 Oak St\r\nBo Day,\"3 Elm",
         false,
         {{"Ann Lee", "12 Oak St", ",", "", ""}},
         {"The following records cound not be parsed...1\r\nand will be excluded from the Batch Import Process for "
          "the\r\nfollowing reason: The record(s) contain an odd number of quotation\r\nsymbols. Do you wish to "
          "import the rest of the records anyway?",
          "Batch Process Finished.\r\n1 record saved, 1 not saved."}},
    };
}

// Puts a case on the clipboard and clicks controls.
class RealWorldImportTest : public AddressFixture {
protected:
    static void PutOnClipboard(const ImportCase& c)
    {
        // Raw bytes go onto the clipboard as text/plain data, so the import has to decode them
        // itself. Otherwise the case's bytes are first decoded as UTF-8 and then set as text.
        if (c.rawBytes) {
            // setMimeData takes ownership of the object, so it is not deleted here.
            auto* data = new QMimeData;
            data->setData(QStringLiteral("text/plain"), c.clipboard);
            QGuiApplication::clipboard()->setMimeData(data);
        } else {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        }
    }
    static void Click(vb::Control& c) { QTest::mouseClick(c.Widget(), Qt::LeftButton); }
};

TEST_F(RealWorldImportTest, EveryContactIsStoredByteForByteOrNamedInAMessage)
{
    // Every case runs from an empty book and a fresh program run, so no case sees another's
    // records.
    for (const ImportCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        WriteBook(kPersonalBookFile, {});
        PutOnClipboard(c);
        Choose(Main().mnuFileOpenAddressBook);
        frmAddress& w = Window();
        dialogs.Answer(vb::vbYes);
        w.mnuToolsImportBatch.DoClick();
        Click(w.optList(3));
        // Answers left over from opening the panel are dropped, so the queue holds only the
        // answers below.
        vb::DialogResponder::Clear();
        // Yes to the question about refused rows, OK to every message.
        for (const QString& m : c.messages)
            dialogs.Answer(m.startsWith(QStringLiteral("The following records")) ? vb::vbYes : vb::vbOK);
        Click(w.cmdOK);
        // Save each record; where a save is refused, skip it.
        for (int guard = 0; w.picBatchProcess.Visible() && guard < 20; ++guard) {
            // If the batch index has not moved after Save and the bar is still up, the save was
            // refused, and the record is skipped.
            const long before = gBatchIndex;
            Click(w.cmdSaveBatchRecord);
            if (w.picBatchProcess.Visible() && gBatchIndex == before)
                Click(w.cmdSkipBatchRecord);
        }
        ASSERT_FALSE(w.picBatchProcess.Visible());
        std::vector<QString> asked;
        for (const auto& d : dialogs.Asked())
            asked.push_back(d.prompt);
        EXPECT_EQ(asked, c.messages);

        QByteArray expected;
        for (const StoredRecord& r : c.book) {
            // Each record is 520 bytes of spaces with fields at 0 (name), 40 (address 1), 120
            // (city, state, zip), 160 (phone) and 280 (email).
            QByteArray bytes = QByteArray(520, ' ');
            bytes.replace(0, r.name.size(), r.name);
            bytes.replace(40, r.address1.size(), r.address1);
            bytes.replace(120, r.cityStateZip.size(), r.cityStateZip);
            bytes.replace(160, r.phone.size(), r.phone);
            bytes.replace(280, r.email.size(), r.email);
            expected += bytes;
        }
        EXPECT_EQ(Book(kPersonalBookFile), expected);
        // No queued answer was left unused.
        EXPECT_EQ(vb::DialogResponder::Pending(), 0u);
        w.Unload();
        // The next case starts as the fixture starts: a run of the program
        // with its main window open.
        OpenAgain();
    }
}

}  // namespace
