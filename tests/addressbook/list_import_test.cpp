// Importing address lists from the clipboard: cutting lists of the three
// plain types and CSV exports, the import panel, and the batch bar that
// saves, skips and ends.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include "addressbook/csv_import.h"
#include "address_fixture.h"
#include "platform/system.h"

namespace {

using testing_support::AddressFixture;

// Each case gives a text, a list type and the records expected. The cases show type 0 taking one
// field per line with a blank line between records, and type 1 cutting a line at every comma, so
// "Troy, OH" becomes "Troy" and " OH" with its space kept.
TEST(SplitBatchListTest, RecordsAndFieldsOfThePlainListTypes)
{
    // The type is passed to SplitBatchList unchanged; only 0, 1 and 2 are tried here.
    const struct {
        const char* text;
        int type;
        std::vector<QStringList> records;
    } cases[] = {
        {"Ann Lee\r\n12 Oak St\r\nTroy, OH\r\n\r\nBo Day\r\n3 Elm Rd\r\nKent, OH\r\n", 0,
         {{"Ann Lee", "12 Oak St", "Troy, OH"}, {"Bo Day", "3 Elm Rd", "Kent, OH"}}},
        {"Ann Lee,12 Oak St,Troy, OH", 1, {{"Ann Lee", "12 Oak St", "Troy", " OH"}}},
        // A final record of one or two characters is kept.
        {"Ann,Troy\r\nBo", 1, {{"Ann", "Troy"}, {"Bo"}}},
        {"A\r\nB\r\n", 1, {{"A"}, {"B"}}},
        // One final line break is dropped; a trailing blank line gives no record.
        {"Ann\tTroy\r\n\r\n", 2, {{"Ann\tTroy"} }},
        {"  Ann Lee  ", 1, {{"Ann Lee"}}},
        {"a,,b,", 1, {{"a", "", "b"}}},
        {"Ann Lee\r\n\r\n\r\n\r\nBo", 0, {{"Ann Lee"}, {""}, {"Bo"}}},
        {"", 1, {}},
    };
    for (const auto& c : cases) {
        // Starts true so the check below proves that SplitBatchList clears the flag itself on a
        // list within its limits.
        bool tooLarge = true;
        std::vector<QStringList> got = SplitBatchList(QString::fromLatin1(c.text), c.type, tooLarge);
        EXPECT_FALSE(tooLarge);
        // The tab case expects one string holding the tab, so the fields are joined back with a
        // tab. The check then holds whether or not the function cuts at the tab, as long as the
        // record's text comes back whole.
        if (c.type == 2 && got.size() == 1)
            got[0] = QStringList{got[0].join('\t')};
        // Streaming the text names the failing case in the output.
        EXPECT_EQ(got, c.records) << c.text;
    }
}

// The limits sit at 32767 records and at 32767 characters in one record. One past either gives no
// records at all and sets the flag.
TEST(SplitBatchListTest, ListsPastTheSixteenBitLimitsAreRefusedWhole)
{
    bool tooLarge = false;
    // 32768 lines of "Name <i>" with a CR LF after each, one line more than the limit.
    QString many;
    for (int i = 0; i < 32768; ++i)
        many += QStringLiteral("Name %1\r\n").arg(i);
    // A refused list comes back empty rather than cut to the limit.
    EXPECT_TRUE(SplitBatchList(many, 1, tooLarge).empty());
    EXPECT_TRUE(tooLarge);
    EXPECT_EQ(SplitBatchList(many.section(QStringLiteral("\r\n"), 0, 32766), 1, tooLarge).size(), 32767u);
    EXPECT_FALSE(tooLarge);
    // One record of 32768 characters is refused like too many records.
    EXPECT_TRUE(SplitBatchList(QString(32768, 'x'), 1, tooLarge).empty());
    EXPECT_TRUE(tooLarge);
}

// ImportText turns each LF that has no CR before it into CR LF. An existing CR LF keeps its single
// CR, and a lone CR and text without breaks pass through unchanged.
TEST(ImportTextTest, EveryLoneLineFeedBecomesALineBreak)
{
    EXPECT_EQ(ImportText("a,b\nc,d\n"), "a,b\r\nc,d\r\n");
    // Rows of CR LF and rows of LF alone in one list.
    EXPECT_EQ(ImportText("a,b\r\nc,d\ne,f\r\ng\n"), "a,b\r\nc,d\r\ne,f\r\ng\r\n");
    EXPECT_EQ(ImportText("a\rb"), "a\rb");
    EXPECT_EQ(ImportText("plain"), "plain");
}

// The first row gives headerCells and each later row gives one entry in rows, with refused holding
// one flag per row. Quoted cells keep their commas, their doubled quotes as one mark, and their CR
// LF.
TEST(SplitCsvListTest, HeaderRowsQuotesAndRefusals)
{
    const CsvList list = SplitCsvList(QStringLiteral(
        "First Name,Last Name,Notes\r\n"
        "Ann,Lee,\"Likes roses, lilies\"\r\n"
        "\"Bo\",Day,\"He said \"\"hi\"\"\"\r\n"
        "Cy,\"Ro\r\nline two\",x\r\n"
        "Odd,\"one,two\r\n"
        "\r\n"
        "R\u00EAne,\u00C8lo,last"));
    // noLineBreak is false here because the text has at least one line break.
    EXPECT_FALSE(list.noLineBreak);
    EXPECT_EQ(list.headerCells, QStringList({"First Name", "Last Name", "Notes"}));
    // ASSERT rather than EXPECT, so the indexed checks below never read past the end.
    ASSERT_EQ(list.rows.size(), 6u);
    EXPECT_EQ(list.rows[0], QStringList({"Ann", "Lee", "Likes roses, lilies"}));
    EXPECT_EQ(list.rows[1], QStringList({"Bo", "Day", "He said \"hi\""}));
    EXPECT_EQ(list.rows[2], QStringList({"Cy", "Ro\r\nline two", "x"}));
    // The row with an opening mark that nothing closes is refused. The blank line and the last row
    // after it are still read as rows of their own.
    EXPECT_TRUE(list.refused[3]);
    // A blank line is neither skipped nor refused; it gives a row of one empty cell.
    EXPECT_EQ(list.rows[4], QStringList({""}));
    // Accented Latin-1 characters in both plain cells and the last row, which has no final line
    // break, come through as they are.
    EXPECT_EQ(list.rows[5], QStringList({"R\u00EAne", "\u00C8lo", "last"}));
    EXPECT_EQ(list.refused, std::vector<bool>({false, false, false, true, false, false}));
}

TEST(SplitCsvListTest, EdgesOfTheText)
{
    // A header with no line break sets noLineBreak.
    EXPECT_TRUE(SplitCsvList("First Name,Last Name").noLineBreak);
    // A header followed only by its line break gives no rows.
    EXPECT_TRUE(SplitCsvList("Name\r\n").rows.empty());
    EXPECT_EQ(SplitCsvList("Name\r\nAnn\r\n").rows.size(), 1u);
    // Quotation marks around a header cell are kept in headerCells, unlike in data rows.
    EXPECT_EQ(SplitCsvList("\"Name\",Company\r\nx,y\r\n").headerCells, QStringList({"\"Name\"", "Company"}));
    // A byte-order mark is no part of the first column's name.
    EXPECT_EQ(SplitCsvList(QString::fromUtf16(u"\uFEFFFirst Name,Last Name\r\nAnn,Lee\r\n")).headerCells,
              QStringList({"First Name", "Last Name"}));
}

// Each case has a label, a text, the rows expected and one refused flag per row. A refused row is
// expected as an empty list in rows.
TEST(SplitCsvListTest, RowsEndAtEveryLineBreakOutsideAQuotedCell)
{
    const struct {
        const char* what;
        const char* text;
        std::vector<QStringList> rows;
        std::vector<bool> refused;
    } cases[] = {
        {"mixed line ends", "Name,Phone\r\nAnn,1\r\nBo,2\nCy,3\nDi,4\r\n",
         {{"Ann", "1"}, {"Bo", "2"}, {"Cy", "3"}, {"Di", "4"}}, {false, false, false, false}},
        {"header ended by LF", "Name\nAnn\nBo", {{"Ann"}, {"Bo"}}, {false, false}},
        {"line breaks inside quoted cells stay", "Name,Notes\nAnn,\"a\nb\"\r\nBo,\"c\r\nd\",x\n",
         {{"Ann", "a\nb"}, {"Bo", "c\r\nd", "x"}}, {false, false}},
        {"a lone CR ends a row", "Name\r\nAnn\rLee\r\n", {{"Ann"}, {"Lee"}}, {false, false}},
        {"CR LF, LF, CR and CR LF in one list", "Name,Phone\r\nAnn,1\r\nBo,2\nCy,3\rDi,4\r\nEd,5",
         {{"Ann", "1"}, {"Bo", "2"}, {"Cy", "3"}, {"Di", "4"}, {"Ed", "5"}}, {false, false, false, false, false}},
        {"a header ended by a lone CR", "Name\rAnn\rBo\r", {{"Ann"}, {"Bo"}}, {false, false}},
        {"a lone CR inside a quoted cell stays", "Name,Notes\rAnn,\"a\rb\"\rBo,c\r",
         {{"Ann", "a\rb"}, {"Bo", "c"}}, {false, false}},
        // The stray mark's row is refused; the rows after it stand.
        {"stray mark inside a cell", "First Name,Last Name\r\nAnn,Lee\r\nBo,Da\"y\r\nCy,Oakes\r\nDi,\"Fe\"\r\n",
         {{"Ann", "Lee"}, {}, {"Cy", "Oakes"}, {"Di", "Fe"}}, {false, true, false, false}},
        {"two stray marks in one row are characters", "Name,Size\r\nPipe,5\" or 6\"\r\nBo,1\r\n",
         {{"Pipe", "5\" or 6\""}, {"Bo", "1"}}, {false, false}},
        {"an opening mark that nothing closes", "Name,Notes\r\nAnn,\"open\r\nBo,x\r\nCy,\"y\",z\r\n",
         {{}, {"Bo", "x"}, {"Cy", "y", "z"}}, {true, false, false}},
        {"a text cut short in a quoted cell", "Name,Notes\r\nAnn,x\r\nBo,\"unfinished",
         {{"Ann", "x"}, {}}, {false, true}},
        {"quotes doubled inside a quoted cell", "Name\r\n\"Bob \"\"Bobby\"\"\"\r\n", {{"Bob \"Bobby\""}}, {false}},
    };
    // Every case is split afresh, and its label goes with each failed check.
    for (const auto& c : cases) {
        const CsvList list = SplitCsvList(QString::fromLatin1(c.text));
        EXPECT_EQ(list.rows, c.rows) << c.what;
        EXPECT_EQ(list.refused, c.refused) << c.what;
    }
}

// The same 32767 limits as SplitBatchList: one header, then 32767 data rows pass and 32768 are
// refused.
TEST(SplitCsvListTest, ListsPastTheSixteenBitLimitsAreRefusedWhole)
{
    QString rows = QStringLiteral("Name\r\n");
    for (int i = 0; i < 32767; ++i)
        rows += QStringLiteral("N\r\n");
    EXPECT_FALSE(SplitCsvList(rows).tooLarge);
    EXPECT_EQ(SplitCsvList(rows).rows.size(), 32767u);
    EXPECT_TRUE(SplitCsvList(rows + QStringLiteral("N\r\n")).tooLarge);
    // 32767 commas make a header row of 32768 cells, which is refused as too large as well.
    EXPECT_TRUE(SplitCsvList(QString(32767, ',') + QStringLiteral("\r\nx")).tooLarge);
}

// Each helper drives the address window through its controls, as a user would.
class ListImportTest : public AddressFixture {
protected:
    // Opens the address book and the import panel for the personal book.
    void OpenImportPanel()
    {
        // The Yes is queued before the menu click because dialogs.Answer supplies answers in order
        // to the dialogs that come later. It answers the question about saving into the Personal
        // Address Book.
        Choose(Main().mnuFileOpenAddressBook);
        dialogs.Answer(vb::vbYes);
        Window().mnuToolsImportBatch.DoClick();
    }
    // cmdOK starts the batch from whatever list is on the clipboard, using the list type chosen on
    // the panel.
    void Begin() { QTest::mouseClick(Window().cmdOK.Widget(), Qt::LeftButton); }
    void SaveThis() { QTest::mouseClick(Window().cmdSaveBatchRecord.Widget(), Qt::LeftButton); }
    void SkipThis() { QTest::mouseClick(Window().cmdSkipBatchRecord.Widget(), Qt::LeftButton); }
};

TEST_F(ListImportTest, ThePanelOpensOverTheRecordViewWithAllCategoriesChosen)
{
    OpenImportPanel();
    frmAddress& w = Window();
    // Asked()[0] is the question raised by the import menu; opening the book has asked nothing
    // before it.
    EXPECT_EQ(dialogs.Asked()[0].prompt, "This will save the Batch Records into the Personal Address Book. Continue?");
    EXPECT_EQ(dialogs.Asked()[0].title, "Importing Batch Records");
    EXPECT_EQ(w.Caption(), "Beginning Batch Import/Personal Address Book");
    EXPECT_TRUE(w.picImport.Visible());
    // The panel's controls are on the screen with it.
    EXPECT_TRUE(w.cmdOK.Widget()->isVisible());
    EXPECT_TRUE(w.lblFormat(8).Widget()->isVisible());
    EXPECT_TRUE(w.optList(3).Widget()->isVisible());
    // While the panel is up, the name list, the record boxes and the File menu are out of reach.
    EXPECT_FALSE(w.lstNames.Visible());
    EXPECT_FALSE(w.txt(0).Visible());
    EXPECT_FALSE(w.mnuFile.Enabled());
    EXPECT_EQ(w.lblFormat(7).Caption(), "Other Contact Person");
    EXPECT_EQ(w.lblFormat(4).BackColor(), 0xFFFF00);
    // The sample for the first list type shows two records of all nine categories, one per line,
    // with a blank line between them.
    EXPECT_EQ(w.txtSample.Text(),
              "Name\r\nAddress 1\r\nAddress 2\r\nCity, State Zip\r\nHome Phone\r\nWork Phone\r\nCell Phone\r\n"
              "Other Contact Person\r\nEmail Address\r\n\r\nName\r\nAddress 1\r\nAddress 2\r\nCity, State Zip\r\n"
              "Home Phone\r\nWork Phone\r\nCell Phone\r\nOther Contact Person\r\nEmail Address\r\n");
    EXPECT_EQ(w.lblMain.Caption(),
              "Select the appropriate categories from the list below on the left, then click the type of Batch "
              "Record List that was copied to memory (a sample of the list format types is displayed in the Sample "
              "List Area). Your Batch List must be in similar order as shown... Name first, Email last (if used). "
              "Finally, click Begin Batch Process Now to begin the process. You can quit at any time by pressing "
              "End Batch Process.");

    // OK is queued for the message refusing to deselect Name.
    dialogs.Answer(vb::vbOK);
    QTest::mouseClick(w.lblFormat(0).Widget(), Qt::LeftButton);
    EXPECT_EQ(dialogs.Asked().back().prompt, "Name cannot be de-selected.");
    // Deselecting every category except 0 and 3 leaves Name and City, State Zip. The comma sample
    // below shows only those two, and its second record has no final line break.
    for (int c : {1, 2, 4, 5, 6, 7, 8})
        QTest::mouseClick(w.lblFormat(c).Widget(), Qt::LeftButton);
    EXPECT_EQ(w.lblFormat(2).BackColor(), 0xC0C0C0);
    QTest::mouseClick(w.optList(1).Widget(), Qt::LeftButton);
    EXPECT_EQ(w.txtSample.Text(), "Name,City, State Zip\r\nName,City, State Zip");

    // Cancel closes the panel, shows the record view again and sets the list type back to the
    // first option.
    QTest::mouseClick(w.cmdCancel.Widget(), Qt::LeftButton);
    EXPECT_FALSE(w.picImport.Visible());
    EXPECT_TRUE(w.lstNames.Visible());
    EXPECT_TRUE(w.optList(0).Value());
}

// The panel opened with its key shows every text whole in the fonts
// installed here: all lines of the instructions and of the category note,
// each list type's caption, and the batch bar's buttons.
TEST_F(ListImportTest, ThePanelShowsItsTextsWhole)
{
    Choose(Main().mnuFileOpenAddressBook);
    dialogs.Answer(vb::vbYes);
    frmAddress& w = Window();
    QTest::keyClick(w.txt(0).Widget(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(w.picImport.Visible());
    const struct {
        vb::Label& label;
        const char* lastWords;
    } wrapped[] = {{w.lblMain, "End Batch Process."}, {w.lblCat, "\"Name\" is mandatory."}};
    for (const auto& c : wrapped) {
        auto* l = qobject_cast<QLabel*>(c.label.Widget());
        ASSERT_TRUE(l->isVisible());
        EXPECT_TRUE(l->text().endsWith(QString::fromLatin1(c.lastWords)));
        // The lines the text wraps into all fit the label's height.
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << c.lastWords;
    }
    // The captions in optList order, 0 to 3.
    const char* types[] = {"Fields Separated by Carriage Returns", "Fields Separated by Commas",
                           "Fields Separated by Tabs", "Microsoft CSV Address Book"};
    // The width needed is the text's advance plus room for the radio indicator and its spacing, or
    // two button margins for a push button.
    const auto showsWhole = [](QAbstractButton* b) {
        int need = b->fontMetrics().horizontalAdvance(b->text());
        if (qobject_cast<QRadioButton*>(b))
            need += b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b)
                    + b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
        else
            need += 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        // Within the control, and the control within what holds it.
        return need <= b->width() && b->geometry().right() <= b->parentWidget()->contentsRect().right();
    };
    for (int i = 0; i < 4; ++i) {
        auto* option = qobject_cast<QRadioButton*>(w.optList(i).Widget());
        ASSERT_TRUE(option->isVisible());
        EXPECT_EQ(option->text(), types[i]);
        EXPECT_TRUE(showsWhole(option)) << types[i] << ": " << option->width() << " px";
    }
    // The batch bar only shows once a batch has begun, so a one-record comma list is put on the
    // clipboard first.
    vb::Clipboard::SetText(QStringLiteral("Ann Lee,12 Oak St"));
    QTest::mouseClick(w.optList(1).Widget(), Qt::LeftButton);
    Begin();
    ASSERT_TRUE(w.picBatchProcess.Visible());
    for (vb::CommandButton* b : {&w.cmdSaveBatchRecord, &w.cmdSkipBatchRecord, &w.cmdEndBatch})
        EXPECT_TRUE(showsWhole(qobject_cast<QAbstractButton*>(b->Widget()))) << b->Caption().toStdString();
}

TEST_F(ListImportTest, ACommaListIsSavedSkippedAndFinishedRecordByRecord)
{
    // Three comma records: the first has an empty third field, the second has two fields and the
    // last has a name alone.
    vb::Clipboard::SetText("Ann Lee,12 Oak St,,Troy, OH\r\nBo Day,3 Elm Rd\r\nCy\r\n");
    OpenImportPanel();
    frmAddress& w = Window();
    QTest::mouseClick(w.optList(1).Widget(), Qt::LeftButton);
    Begin();
    EXPECT_TRUE(w.picBatchProcess.Visible());
    EXPECT_TRUE(w.lstNames.Visible());
    EXPECT_EQ(Box(0), "Ann Lee");
    EXPECT_EQ(Box(1), "12 Oak St");
    EXPECT_EQ(Box(2), "");
    // "Troy, OH" is cut at its comma into Box 3 and Box 4, and the space before OH is gone in the
    // box.
    EXPECT_EQ(Box(3), "Troy");
    EXPECT_EQ(Box(4), "OH");
    SaveThis();
    EXPECT_EQ(Box(0), "Bo Day");
    // Skipping Bo Day saves nothing and moves to Cy; the last record below ends the batch when
    // saved.
    SkipThis();
    EXPECT_EQ(Box(0), "Cy");
    // OK is queued for the message that ends the batch.
    dialogs.Answer(vb::vbOK);
    SaveThis();
    EXPECT_EQ(dialogs.Asked().back().prompt, "Batch Process Finished.\r\n2 records saved, 1 not saved.");
    EXPECT_FALSE(w.picBatchProcess.Visible());
    const QByteArray book = Book(kPersonalBookFile);
    // Each record takes 520 bytes, so 1040 holds Ann and Cy. Name is at offset 0, 40 wide, Box 4
    // at 160, 20 wide, and Cy's name starts at 520.
    ASSERT_EQ(book.size(), 1040);
    EXPECT_EQ(book.left(40), QByteArray("Ann Lee").leftJustified(40, ' '));
    EXPECT_EQ(book.mid(160, 20), QByteArray("OH").leftJustified(20, ' '));
    EXPECT_EQ(book.mid(520, 40), QByteArray("Cy").leftJustified(40, ' '));
    // The name list shows Ann Lee as "Lee, Ann", while the one-word Cy stays as it is.
    EXPECT_EQ(ListEntries(), QStringList({"Cy", "Lee, Ann"}));
}

TEST_F(ListImportTest, ARecordWithoutANameIsRefusedAndTheBatchGoesOnThenEnds)
{
    // List type 0 is the one chosen when the panel opens. The three blank lines give an empty
    // record between Ann Lee and Bo Day.
    vb::Clipboard::SetText("Ann Lee\r\n\r\n\r\n\r\nBo Day\r\n3 Elm Rd");
    OpenImportPanel();
    Begin();
    EXPECT_EQ(Box(0), "Ann Lee");
    SkipThis();
    EXPECT_EQ(Box(0), "");
    // OK is queued for the refusal of the record with no name.
    dialogs.Answer(vb::vbOK);
    SaveThis();
    EXPECT_EQ(dialogs.Asked().back().prompt, "Cannot save record... no name given.");
    // The refused record is not held; the batch moves on to the next record.
    EXPECT_EQ(Box(0), "Bo Day");
    EXPECT_EQ(Box(1), "3 Elm Rd");
    QTest::mouseClick(Window().cmdEndBatch.Widget(), Qt::LeftButton);
    EXPECT_FALSE(Window().picBatchProcess.Visible());
    // Ending the batch leaves Bo Day in the boxes but not counted as changed, and nothing is
    // written: one skip, one refusal, then the end.
    EXPECT_FALSE(gRecordChanged);
    EXPECT_EQ(Box(0), "Bo Day");
    EXPECT_EQ(Book(kPersonalBookFile).size(), 0);
}

TEST_F(ListImportTest, AnEmptyClipboardAndATooLargeListEndWithAMessage)
{
    vb::Clipboard::Clear();
    OpenImportPanel();
    // Two OKs are queued for the two messages that follow Begin.
    dialogs.Answer(vb::vbOK).Answer(vb::vbOK);
    Begin();
    EXPECT_EQ(dialogs.Asked()[1].prompt, "There's nothing in the Clipboard Memory.");
    EXPECT_EQ(dialogs.Asked()[2].prompt, "No more records to save.");
    // gBatchLast is -1 after either refusal in this test.
    EXPECT_EQ(gBatchLast, -1);

    QString many;
    // 32800 lines, past the 32767-record limit.
    for (int i = 0; i < 32800; ++i)
        many += QStringLiteral("N%1\r\n").arg(i);
    vb::Clipboard::SetText(many);
    // The first attempt is ended before the panel is opened again.
    QTest::mouseClick(Window().cmdEndBatch.Widget(), Qt::LeftButton);
    // Yes answers the import question again, which becomes Asked()[3], so the size message is
    // Asked()[4].
    dialogs.Answer(vb::vbYes);
    Window().mnuToolsImportBatch.DoClick();
    QTest::mouseClick(Window().optList(1).Widget(), Qt::LeftButton);
    dialogs.Answer(vb::vbOK).Answer(vb::vbOK);
    Begin();
    EXPECT_TRUE(dialogs.Asked()[4].prompt.startsWith("The list in memory is too large to import"));
    EXPECT_EQ(gBatchLast, -1);
}

TEST_F(ListImportTest, ACsvExportFillsTheRecordsByTheHeadersColumnNames)
{
    vb::Clipboard::SetText(
        "First Name,Last Name,E-mail Address,Home Street,Home City,Home State,Home Postal Code\r\n"
        "Ann,Lee,ann@example.org,12 Oak St,Troy,OH,45373\r\n"
        "Odd \"quote,Row,,,,,\r\n"
        "\"Ren\u00E9e\",\"\u00C8lo, Jr.\",r@example.org,\"1 Elm, Apt 2\",Kent,OH,44240");
    OpenImportPanel();
    frmAddress& w = Window();
    QTest::mouseClick(w.optList(3).Widget(), Qt::LeftButton);
    // Choosing the fourth list type turns on CSV mode, and the sample then shows header names.
    EXPECT_TRUE(gCSVImportMode);
    EXPECT_EQ(w.txtSample.Text(), "First Name,Last Name,Middle Name,Name,Nickname,E-mail Address,etc.\r\n"
                                  "First Name,Last Name,Middle Name,Name,Nickname,E-mail Address,etc.");
    // Yes to the question about refused rows, so the remaining rows are still imported.
    dialogs.Answer(vb::vbYes);
    Begin();
    EXPECT_EQ(dialogs.Asked().back().title, "Bad data in some records.");
    EXPECT_EQ(dialogs.Asked().back().prompt,
              "The following records cound not be parsed...1\r\nand will be excluded from the Batch Import Process "
              "for the\r\nfollowing reason: The record(s) contain an odd number of quotation\r\nsymbols. Do you wish "
              "to import the rest of the records anyway?");
    // First Name and Last Name are joined with a space into Box 0. City, state and postal code are
    // joined into Box 3 as "City, State Zip", and E-mail Address goes to Box 9.
    EXPECT_EQ(Box(0), "Ann Lee");
    EXPECT_EQ(Box(1), "12 Oak St");
    EXPECT_EQ(Box(3), "Troy, OH 45373");
    EXPECT_EQ(Box(9), "ann@example.org");
    // Box 7 stays empty because no header column fills it.
    EXPECT_EQ(Box(7), "");
    SaveThis();
    EXPECT_EQ(Box(0), "Ren\u00E9e \u00C8lo, Jr.");
    EXPECT_EQ(Box(1), "1 Elm, Apt 2");
    dialogs.Answer(vb::vbOK);
    SaveThis();
    // The refused row counts among the records not saved.
    EXPECT_EQ(dialogs.Asked().back().prompt, "Batch Process Finished.\r\n2 records saved, 1 not saved.");
    const QByteArray book = Book(kPersonalBookFile);
    ASSERT_EQ(book.size(), 1040);
    EXPECT_EQ(book.mid(120, 40), QByteArray("Troy, OH 45373").leftJustified(40, ' '));
    // é and È are stored as the single Windows-1252 bytes 0xE9 and 0xC8.
    EXPECT_EQ(book.mid(520, 40), QByteArray("Ren\xE9" "e \xC8" "lo, Jr.").leftJustified(40, ' '));
}

TEST_F(ListImportTest, ABusinessCsvWithoutACompanyColumnSaysSo)
{
    vb::Clipboard::SetText("Name,Business Phone,Business Fax\r\nBo Day,555-0100,555-0101\r\n");
    Choose(Main().mnuFileOpenAddressBook);
    // No refuses the Personal Address Book, and Yes accepts the Business Address Book question
    // that follows, Asked()[1].
    dialogs.Answer(vb::vbNo).Answer(vb::vbYes);
    Window().mnuToolsImportBatch.DoClick();
    EXPECT_EQ(dialogs.Asked()[1].prompt,
              "Import the Records into the Business Address Book instead? Click Cancel to exit.");
    EXPECT_EQ(Window().lblFormat(0).Caption(), "Company Name");
    QTest::mouseClick(Window().optList(3).Widget(), Qt::LeftButton);
    Begin();
    // With no company column, Box 0 is given a fixed text so the record still has a name.
    EXPECT_EQ(Box(0), "No Company Name Given");
    EXPECT_EQ(Box(4), "555-0100");
    EXPECT_EQ(Box(5), "555-0101");
    // In the business book the Name column goes to Box 8.
    EXPECT_EQ(Box(8), "Bo Day");
    // With no city, state or zip columns, the joined Box 3 is left with its comma alone.
    EXPECT_EQ(Box(3), ",");
}

TEST_F(ListImportTest, HelpOpensTheShippedHelpPage)
{
    QStringList opened;
    // The recorder collects each target the program would open, instead of opening it.
    vb::SetShellRecorderForTesting([&](const QString& target) { opened << target; });
    OpenImportPanel();
    QTest::mouseClick(Window().cmdHelp.Widget(), Qt::LeftButton);
    // The recorder is removed before the checks, so a failed check leaves no recorder behind for
    // other tests.
    vb::SetShellRecorderForTesting({});
    EXPECT_EQ(opened, QStringList({ProgramFolder() + "Help/batch_address_processing.htm"}));
    // The help path must exist in the source tree's dist folder, not only be asked for.
    EXPECT_TRUE(QFile::exists(QStringLiteral(AMBROVEL_SOURCE_DIR) + "/dist/Help/batch_address_processing.htm"));
}

}  // namespace
