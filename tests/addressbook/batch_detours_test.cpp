// A batch of imported addresses worked through with the detours a user takes
// while it is on view: a click on another name answered Yes, No or Cancel,
// Skip, End Batch Process and then an edit, a command that takes the window
// to the other book (from the main window or the window's own File menu),
// closing the window, a second import. Both books are compared record by
// record afterwards, and every box asked is checked, the batch's count
// included: a batch record counts as saved only when it was stored, and it
// is stored only in the book the import's question named.
#include <gtest/gtest.h>

#include <QTest>

#include "address_fixture.h"
#include "platform/system.h"

namespace {

using testing_support::AddressFixture;
using testing_support::BookRecord;

// What the user does while the batch is on view.
enum class Step {
    SaveThis,          // "Save This Record"
    SkipThis,          // "Skip This Record"
    EndBatch,          // "End Batch Process"
    ClickDunn,         // a click on "Dunn, Cy" in the name list
    EditDunnPhone,     // "Dunn, Cy" opened from the list, his phone retyped, Save
    SaveButton,        // the window's own Save button
    AddClientToBusiness,  // main window: Options > Add Proposal Client to Business Style Address Book
    OpenAddressBook,   // main window: File > Open Address Book (the personal book)
    OpenBusinessBook,  // the window's File > Open > Business Style Address Book (Ctrl+B)
    CloseWindow,       // the window's close box
    ImportAgain,       // Tools > Import Batch Address List from Memory (Ctrl+I), then Cancel/Exit
};

struct Asked {
    const char* prompt;
    int answer;
};

const char* const kIntoPersonal = "This will save the Batch Records into the Personal Address Book. Continue?";
const char* const kInsteadBusiness = "Import the Records into the Business Address Book instead? Click Cancel to exit.";
const char* const kRecordChanged = "The current Record has been changed. Do you want to save the changes?";

const QByteArray kDunn = BookRecord({"Cy Dunn", "5 Pine Rd", "", "Troy, OH 45373", "555-0001"});
const QByteArray kDunnRetyped = BookRecord({"Cy Dunn", "5 Pine Rd", "", "Troy, OH 45373", "555-9999"});
const QByteArray kRose = BookRecord({"Rose Hall", "1 Main St", "", "Dayton, OH 45402", "555-0200"});
// The two records of the list, as a comma list and as a CSV export stores them.
const QByteArray kAnn = BookRecord({"Ann Lee", "12 Oak St"});
const QByteArray kBo = BookRecord({"Bo Park", "3 Elm Rd"});
const QByteArray kAnnCsv = BookRecord({"Ann Lee", "12 Oak St", "", ","});
// The proposal's client, as page 1 holds it.
const QByteArray kClient = BookRecord({"Di Fox", "", "", "", "555-0300"});

struct Case {
    const char* name;
    bool csv;                     // a CSV export, else a comma list
    std::vector<Step> steps;      // after Begin, with "Ann Lee" on view
    std::vector<Asked> asked;     // every box from the import command on, with its answer
    std::vector<QByteArray> personal;
    std::vector<QByteArray> business;
};

std::vector<Case> Cases()
{
    using S = Step;
    return {
        {"saved record by record", false, {S::SaveThis, S::SaveThis},
         {{kIntoPersonal, vb::vbYes}, {"Batch Process Finished.\r\n2 records saved, 0 not saved.", vb::vbOK}},
         {kDunn, kAnn, kBo}, {kRose}},
        {"No at a click on another name: that record is saved in place, the batch record is not saved", false,
         {S::ClickDunn, S::SaveThis, S::SaveThis},
         {{kIntoPersonal, vb::vbYes},
          {kRecordChanged, vb::vbNo},
          {"Batch Process Finished.\r\n1 record saved, 1 not saved.", vb::vbOK}},
         {kDunn, kBo}, {kRose}},
        {"Yes at a click on another name stores the batch record", false, {S::ClickDunn, S::SaveThis, S::SaveThis},
         {{kIntoPersonal, vb::vbYes},
          {kRecordChanged, vb::vbYes},
          {"Batch Process Finished.\r\n2 records saved, 0 not saved.", vb::vbOK}},
         {kDunn, kAnn, kBo}, {kRose}},
        {"Yes at a click, then Skip to the end (CSV)", true, {S::ClickDunn, S::SkipThis, S::SkipThis},
         {{kIntoPersonal, vb::vbYes},
          {kRecordChanged, vb::vbYes},
          {"Batch Process Finished.\r\n1 record saved, 1 not saved.", vb::vbOK}},
         {kDunn, kAnnCsv}, {kRose}},
        {"Skip", false, {S::SkipThis, S::SaveThis},
         {{kIntoPersonal, vb::vbYes}, {"Batch Process Finished.\r\n1 record saved, 1 not saved.", vb::vbOK}},
         {kDunn, kBo}, {kRose}},
        {"End Batch, then an edit of another record is saved in place", false, {S::EndBatch, S::EditDunnPhone},
         {{kIntoPersonal, vb::vbYes}}, {kDunnRetyped}, {kRose}},
        {"a record saved, End Batch, then an edit of another record is saved in place", false,
         {S::SaveThis, S::EndBatch, S::EditDunnPhone}, {{kIntoPersonal, vb::vbYes}}, {kDunnRetyped, kAnn}, {kRose}},
        {"End Batch, then the record left on view saved after all is added", false,
         {S::SaveThis, S::EndBatch, S::SaveButton}, {{kIntoPersonal, vb::vbYes}}, {kDunn, kAnn, kBo}, {kRose}},
        {"the main window takes the window to the other book, Yes: the batch ends there", false,
         {S::AddClientToBusiness, S::SaveButton},
         {{kIntoPersonal, vb::vbYes},
          {kRecordChanged, vb::vbYes},
          {"Batch Process Finished.\r\n1 record saved, 1 not saved.", vb::vbOK}},
         {kDunn, kAnn}, {kRose, kClient}},
        {"the main window takes the window to the other book, No", false, {S::AddClientToBusiness, S::SaveButton},
         {{kIntoPersonal, vb::vbYes},
          {kRecordChanged, vb::vbNo},
          {"Batch Process Finished.\r\n0 records saved, 2 not saved.", vb::vbOK}},
         {kDunn}, {kRose, kClient}},
        {"the main window's command cancelled twice: the batch goes on in its book", false,
         {S::AddClientToBusiness, S::SaveThis, S::SaveThis},
         {{kIntoPersonal, vb::vbYes},
          {kRecordChanged, vb::vbCancel},
          {kRecordChanged, vb::vbCancel},
          {"Batch Process Finished.\r\n2 records saved, 0 not saved.", vb::vbOK}},
         {kDunn, kAnn, kBo}, {kRose}},
        {"a business batch, and the main window's Open Address Book", false, {S::OpenAddressBook},
         {{kIntoPersonal, vb::vbNo},
          {kInsteadBusiness, vb::vbYes},
          {kRecordChanged, vb::vbYes},
          {"Batch Process Finished.\r\n1 record saved, 1 not saved.", vb::vbOK}},
         {kDunn}, {kRose, kAnn}},
        {"the window's own File menu opens the other book, Yes", false, {S::OpenBusinessBook},
         {{kIntoPersonal, vb::vbYes},
          {kRecordChanged, vb::vbYes},
          {"Batch Process Finished.\r\n1 record saved, 1 not saved.", vb::vbOK}},
         {kDunn, kAnn}, {kRose}},
        {"a record saved, then the window's own File menu opens the other book, No (CSV)", true,
         {S::SaveThis, S::OpenBusinessBook},
         {{kIntoPersonal, vb::vbYes},
          {kRecordChanged, vb::vbNo},
          {"Batch Process Finished.\r\n1 record saved, 1 not saved.", vb::vbOK}},
         {kDunn, kAnnCsv}, {kRose}},
        {"the window closed, opened again, and an edit is saved in place", false,
         {S::CloseWindow, S::OpenAddressBook, S::EditDunnPhone}, {{kIntoPersonal, vb::vbYes}}, {kDunnRetyped},
         {kRose}},
        {"a second import ends the batch under way", false, {S::ImportAgain},
         {{kIntoPersonal, vb::vbYes},
          {kIntoPersonal, vb::vbYes},
          {kRecordChanged, vb::vbNo},
          {"Batch Process Finished.\r\n0 records saved, 2 not saved.", vb::vbOK}},
         {kDunn}, {kRose}},
    };
}

// A book's records, each as text, for a comparison that names the record.
std::vector<std::string> RecordsOf(const QByteArray& book)
{
    std::vector<std::string> records;
    for (qsizetype at = 0; at < book.size(); at += 520)
        records.push_back(book.mid(at, 520).toStdString());
    return records;
}
std::vector<std::string> RecordsOf(const std::vector<QByteArray>& records)
{
    std::vector<std::string> texts;
    for (const QByteArray& r : records)
        texts.push_back(r.toStdString());
    return texts;
}

class BatchDetoursTest : public AddressFixture {
protected:
    static void Click(vb::Control& c) { QTest::mouseClick(c.Widget(), Qt::LeftButton); }
    static void Keys(int key) { QTest::keyClick(Window().txt(0).Widget(), key, Qt::ControlModifier); }

    static void Do(Step step)
    {
        frmAddress& w = Window();
        switch (step) {
        case Step::SaveThis: Click(w.cmdSaveBatchRecord); break;
        case Step::SkipThis: Click(w.cmdSkipBatchRecord); break;
        case Step::EndBatch: Click(w.cmdEndBatch); break;
        case Step::ClickDunn: ClickEntry(EntryIndex("Dunn, Cy")); break;
        case Step::EditDunnPhone:
            ClickEntry(EntryIndex("Dunn, Cy"));
            ASSERT_EQ(Box(0), "Cy Dunn");
            Retype(4, "555-9999");
            Click(Window().cmdSave);
            break;
        case Step::SaveButton: Click(w.cmdSave); break;
        case Step::AddClientToBusiness: Choose(Main().mnuOptCopyToBusinessAddressBook); break;
        case Step::OpenAddressBook: Choose(Main().mnuFileOpenAddressBook); break;
        case Step::OpenBusinessBook: Keys(Qt::Key_B); break;
        case Step::CloseWindow:
            w.WindowWidget()->close();
            ASSERT_FALSE(AddressWindowLoaded());
            break;
        case Step::ImportAgain:
            Keys(Qt::Key_I);
            ASSERT_TRUE(Window().picImport.Visible());
            Click(Window().cmdCancel);
            break;
        }
    }
};

TEST_F(BatchDetoursTest, TheCountTellsTheRecordsStoredAndEachStaysInItsBook)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        WriteBook(kPersonalBookFile, {{"Cy Dunn", "5 Pine Rd", "", "Troy, OH 45373", "555-0001"}});
        WriteBook(kBusinessBookFile, {{"Rose Hall", "1 Main St", "", "Dayton, OH 45402", "555-0200"}});
        TypeOnPage1(2, "Di Fox");
        TypeOnPage1(5, "555-0300");
        vb::Clipboard::SetText(c.csv ? "Name,Home Street\r\nAnn Lee,12 Oak St\r\nBo Park,3 Elm Rd\r\n"
                                     : "Ann Lee,12 Oak St\r\nBo Park,3 Elm Rd\r\n");
        Choose(Main().mnuFileOpenAddressBook);
        for (const Asked& a : c.asked)
            dialogs.Answer(a.answer);
        dialogs.MarkAsked();
        Keys(Qt::Key_I);
        ASSERT_TRUE(Window().picImport.Visible());
        Click(Window().optList(c.csv ? 3 : 1));
        Click(Window().cmdOK);
        ASSERT_EQ(Box(0), "Ann Lee");
        ASSERT_TRUE(Window().picBatchProcess.Visible());

        for (Step step : c.steps) {
            Do(step);
            if (HasFatalFailure())
                return;
        }

        std::vector<std::string> asked, expected;
        for (const QString& prompt : dialogs.NewPrompts())
            asked.push_back(prompt.toStdString());
        for (const Asked& a : c.asked)
            expected.push_back(a.prompt);
        EXPECT_EQ(asked, expected);
        EXPECT_EQ(RecordsOf(Book(kPersonalBookFile)), RecordsOf(c.personal));
        EXPECT_EQ(RecordsOf(Book(kBusinessBookFile)), RecordsOf(c.business));
        // However it ended, nothing of the batch is left on view.
        EXPECT_FALSE(Window().picBatchProcess.Visible());
        EXPECT_FALSE(Window().picImport.Visible());
        dialogs.ExpectAllUsed();
        // The next row starts as the fixture starts: the program run anew.
        OpenAgain();
    }
}

// End Batch Process leaves the record on view in the boxes with no mark of a
// change: every box white, the Save button plain, and no question when
// another name is clicked.
TEST_F(BatchDetoursTest, EndBatchLeavesNoChangeMarkOnTheRecordOnView)
{
    WriteBook(kPersonalBookFile, {{"Cy Dunn", "5 Pine Rd", "", "Troy, OH 45373", "555-0001"}});
    vb::Clipboard::SetText("Ann Lee,12 Oak St\r\nBo Park,3 Elm Rd\r\n");
    Choose(Main().mnuFileOpenAddressBook);
    dialogs.Answer(vb::vbYes);
    Keys(Qt::Key_I);
    Click(Window().optList(1));
    Click(Window().cmdOK);
    frmAddress& w = Window();
    ASSERT_EQ(Box(0), "Ann Lee");
    ASSERT_EQ(w.txt(0).BackColor(), 0xFFFF00);
    ASSERT_EQ(w.cmdSave.BackColor(), 0xFFFF00);

    Click(w.cmdEndBatch);
    EXPECT_FALSE(w.picBatchProcess.Visible());
    EXPECT_EQ(Box(0), "Ann Lee");
    EXPECT_EQ(Box(1), "12 Oak St");
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(w.txt(i).BackColor(), 0xFFFFFF) << "box " << i;
    EXPECT_EQ(w.cmdSave.BackColor(), vb::vbButtonFace);
    EXPECT_FALSE(gRecordChanged);

    // Typing into the record left on view marks just that box again.
    TypeInto(2, "Suite 4");
    EXPECT_EQ(w.txt(2).BackColor(), 0xFFFF00);
    EXPECT_EQ(w.txt(0).BackColor(), 0xFFFFFF);
    EXPECT_EQ(w.cmdSave.BackColor(), 0xFFFF00);
}

// The import panel open for one book, and a main-window command that takes
// the window to the other: the panel closes, back to the record view of that
// book, so that no batch can begin in a book its question did not name.
TEST_F(BatchDetoursTest, ThePanelClosesWhenTheMainWindowTakesTheWindowToTheOtherBook)
{
    const struct {
        const char* name;
        bool panelForBusiness;
        Step step;
        const char* bookShown;
        const char* entryListed;
        const char* nameBox;
    } cases[] = {
        {"a personal panel, Add Proposal Client to Business", false, Step::AddClientToBusiness, "ComAdd.acx",
         "Rose Hall", "Di Fox"},
        {"a business panel, Open Address Book", true, Step::OpenAddressBook, "PerAdd.apx", "Dunn, Cy", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBook(kPersonalBookFile, {{"Cy Dunn", "5 Pine Rd", "", "Troy, OH 45373", "555-0001"}});
        WriteBook(kBusinessBookFile, {{"Rose Hall", "1 Main St", "", "Dayton, OH 45402", "555-0200"}});
        TypeOnPage1(2, "Di Fox");
        TypeOnPage1(5, "555-0300");
        Choose(Main().mnuFileOpenAddressBook);
        if (c.panelForBusiness)
            dialogs.Answer(vb::vbNo).Answer(vb::vbYes);
        else
            dialogs.Answer(vb::vbYes);
        Keys(Qt::Key_I);
        frmAddress& w = Window();
        ASSERT_TRUE(w.picImport.Visible());

        Do(c.step);
        EXPECT_FALSE(w.picImport.Visible());
        EXPECT_TRUE(w.txt(0).Widget()->isVisible());
        EXPECT_TRUE(w.lstNames.Widget()->isVisible());
        EXPECT_TRUE(w.mnuFile.Enabled());
        EXPECT_EQ(gAddressBookFile, c.bookShown);
        // A business entry is the stored name, blanks and all.
        ASSERT_EQ(ListEntries().size(), 1);
        EXPECT_EQ(ListEntries()[0].trimmed(), c.entryListed);
        EXPECT_EQ(Box(0), c.nameBox);
        EXPECT_EQ(dialogs.Asked().size(), c.panelForBusiness ? 2u : 1u);
        OpenAgain();
    }
}

}  // namespace
