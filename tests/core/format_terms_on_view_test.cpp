// The format on view and the terms window keep to their own files while
// other commands change the folders and names the program holds: a reading
// of the preferences, File > New and the open of another proposal. Each
// sequence is run through the menus, the windows' buttons and real keys, and
// every file of the proposals folder (its Formats folder and both terms files
// included) is compared byte for byte before and after, with the boxes shown
// on the way.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QMap>
#include <QTest>
#include <functional>
#include <optional>

#include "support/list_items.h"
#include "support/typing_fixture.h"
#include "support/user_input.h"
#include "tools/frmFUT.h"
#include "tools/frmFile.h"
#include "tools/term_dialogs.h"

namespace {

using testing_support::ClickRow;
using testing_support::ItemsOf;
using testing_support::TypingFixture;

using Files = QMap<QString, QByteArray>;

}  // namespace

// Bytes in test messages as text.
static void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    if (bytes.size() > 200)
        *os << bytes.size() << " bytes";
    else
        *os << '"' << bytes.toStdString() << '"';
}

namespace {

const QByteArray kOpenedFormat("frmP2.txt(1).Text=Ribbons\r\nUDP.FontName=Arial .FontSize=10 .FontColor=0 .FontItalic=False\r\n");
// The opened format saved after "Lace" was typed into row 3 of page 2.
const QByteArray kSavedFormat("frmP2.txt(1).Text=Ribbons\r\nfrmP2.txt(3).Text=Lace\r\n"
                              "UDP.FontName=Arial .FontSize=10 .FontColor=0 .FontItalic=False\r\n");
const QByteArray kOtherFormat("frmP3.txt(2).Text=Another spring\r\n");
const QByteArray kDefaultTerms("McArthur Vase\r\nRoses [12.50]");
const QByteArray kWeddingTerms("Pew Bows\r\nVeil");

class FormatTermsOnViewTest : public TypingFixture {
protected:
    void BeforeOpening() override
    {
        WriteFile("Proposals/Formats/Spring.fmt", kOpenedFormat);
        WriteFile("Proposals/Spring.fmt", kOtherFormat);
        WriteFile("Proposals/Default Terms.fut", kDefaultTerms);
        WriteFile("Proposals/Wedding Terms.fut", kWeddingTerms);
        // A wedding proposal and an event proposal.
        QByteArray wedding(20630, ' ');
        wedding[20628] = '1';
        WriteFile("Proposals/Ann Lee.qef", wedding);
        WriteFile("Proposals/Bo Park.qef", QByteArray(20630, ' '));
        WritePreferences(false);
        // The terms window is opened by hand.
        gPrefShowFUT = false;
    }

    // The preferences file as the program reads it back after a command
    // changed a line; "Load FUT:" as given, "Show FUT:" off.
    void WritePreferences(bool loadFUT)
    {
        const QMap<int, QString> values = {
            {0, "False"}, {12, "0"}, {13, "0"}, {14, "True"}, {15, "3"}, {16, "False"}, {17, "False"},
            {18, "False"}, {20, "False"}, {24, "$"}, {25, "Default Terms.fut"}, {26, loadFUT ? "True" : "False"},
            {29, "Arial"}, {30, "10"}, {31, "0"}, {32, "False"}, {33, "False"}};
        gPrefs.clear();
        for (int i = 0; i < kPrefLineCount; ++i)
            gPrefs << PreferenceKey(i) + values.value(i);
        gPrefLast = kPrefLineCount - 1;
        WriteFile("UserPreferences.txt", (gPrefs.join("\r\n") + "\r\n").toLatin1());
    }

    // Every file under the proposals folder, by its path there.
    Files ProposalsFiles() const
    {
        Files files;
        const QString root = PathOf("Proposals/");
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path.mid(root.size()), ReadFile("Proposals/" + path.mid(root.size())));
        }
        return files;
    }

    // `before` with `changes` made: a file given bytes holds them, a file
    // given none is gone.
    static Files With(Files before, const QMap<QString, std::optional<QByteArray>>& changes)
    {
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            if (it.value())
                before.insert(it.key(), *it.value());
            else
                before.remove(it.key());
        }
        return before;
    }

    static frmFile& Browser() { return vb::Instance<frmFile>(); }
    static frmFUT& Terms() { return vb::Instance<frmFUT>(); }
    static void Click(vb::CommandButton& b) { QTest::mouseClick(b.Widget(), Qt::LeftButton); }

    // Picks `name` in the file browser (in its sub-folder `folder` when
    // given) and opens it with OK.
    static void PickInBrowser(const QString& folder, const QString& name)
    {
        if (!folder.isEmpty()) {
            const int entry = static_cast<int>(ItemsOf(Browser().Dir1).indexOf(folder));
            ASSERT_GE(entry, 0) << folder.toStdString();
            Browser().Dir1.SetListIndex(entry);
            Browser().Dir1_DblClick();
        }
        const int index = static_cast<int>(ItemsOf(Browser().FileList1).indexOf(name));
        ASSERT_GE(index, 0) << name.toStdString();
        Browser().FileList1.SetListIndex(index);
        Browser().cmdOpenOK.DoClick();
    }

    static void OpenProposal(const QString& name)
    {
        Main().mnuFileOpenEvent.DoClick();
        PickInBrowser(QString(), name);
    }

    // Types `text` into row `row` of page 2 as the keyboard gives it.
    static void TypeOnPage2(int row, const QString& text)
    {
        Focus(1, row);
        Type(text);
    }

    // Selects the words typed into row 0 of page 2 and adds them to the
    // current terms with the Text Box menu's "Add to Frequent Terms".
    static void AddTermFromPage(const QString& words)
    {
        TypeOnPage2(0, words);
        vb::TextBox& area = ItemPageNumber(2).txt(0);
        area.SetSelStart(0);
        area.SetSelLength(static_cast<int>(words.size()));
        vb::SetPopupRecorderForTesting([](const vb::Menu&) {});
        QTest::mouseClick(area.Widget(), Qt::RightButton, {}, QPoint(2, 2));
        vb::SetPopupRecorderForTesting({});
        Main().mnuEditTextAddFUT.DoClick();
    }

    // Clicks row `row` of the terms list and "Edit Selected Term".
    static void BeginTermEdit(int row)
    {
        ClickRow(Terms().lstFUT, row);
        Click(Terms().cmdOpt(2));
    }

    // Types `text` over the term in the edit dialog and saves it.
    static void SaveTermEdit(const QString& text)
    {
        vb::Instance<frmEditFUT>().txtEditFUT.SetText(text);
        Click(vb::Instance<frmEditFUT>().cmdSave);
    }

    QStringList Prompts() const
    {
        QStringList prompts;
        for (const vb::AskedDialog& d : dialogs.Asked())
            prompts << d.prompt;
        return prompts;
    }
};

// Opened from its own folder, the format goes back into its own file after
// each command that reads the preferences (which send the folder of new
// formats to the proposals folder): a new proposal lays it out again, its
// save writes it, its delete deletes it, and the other format of the same
// name in the proposals folder is never touched.
TEST_F(FormatTermsOnViewTest, TheFormatOnViewIsSavedAndDeletedInItsOwnFolderAfterEachPreferenceReading)
{
    const QString deleteQuestion = "Are you sure you want to delete the shown Format?";
    const QString currencyPrompt =
        "The current Currency Symbol is $. Please enter the new Currency Symbol in the text area provided and click "
        "OK or Cancel to exit.";
    const QString currencyDone = "Changes will be applied in the next \"New\" or \"Open\" session.";
    const QString newQuestion = "Some text has been changed. Do you want to save the changes?";
    const struct {
        const char* command;
        std::function<void()> run;
        QStringList prompts;
    } cases[] = {
        {"Set Current Format as Default", [] { Main().mnuFileFormatDefault.DoClick(); }, {}},
        {"Save Current Font Properties as Default", [] { Main().mnuOptSetDefaultFonts.DoClick(); }, {}},
        {"Change Currency Symbol",
         [this] {
             dialogs.AnswerInput("$").Answer(vb::vbOK);
             Main().mnuOptCurrencySymbol.DoClick();
         },
         {currencyPrompt, currencyDone}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Each sequence starts as the program starts.
        if (&c != &cases[0])
            OpenAgain();
        const Files before = ProposalsFiles();
        Main().mnuFileFormatOpen.DoClick();
        PickInBrowser("Formats", "Spring.fmt");
        ASSERT_EQ(ItemPageNumber(2).txt(1).Text(), "Ribbons");
        vb::DialogResponder::Clear();

        c.run();
        ASSERT_EQ(gFormatFolder, gProposalsFolder) << "a reading of the preferences took place";
        TypeOnPage2(3, "Lace");
        Main().mnuFileFormatSave.DoClick();
        EXPECT_EQ(ProposalsFiles(), With(before, {{"Formats/Spring.fmt", kSavedFormat}}));
        EXPECT_EQ(Main().Caption(), "Ambrovel - Format File = Spring.fmt");

        // A new proposal lays the format on view out again from its own file
        // (after the save question about the layout the format save leaves).
        dialogs.Answer(vb::vbNo);
        Main().mnuFileNew.DoClick();
        EXPECT_EQ(ItemPageNumber(2).txt(1).Text(), "Ribbons");
        EXPECT_EQ(ItemPageNumber(2).txt(3).Text(), "Lace");
        EXPECT_EQ(ItemPageNumber(3).txt(2).Text(), "") << "not the other format of its name";

        dialogs.Answer(vb::vbYes);
        Main().mnuFileFormatDelete.DoClick();
        EXPECT_EQ(ProposalsFiles(), With(before, {{"Formats/Spring.fmt", std::nullopt}}));
        EXPECT_FALSE(gFormatOpen);
        EXPECT_EQ(Prompts(), c.prompts + QStringList({newQuestion, deleteQuestion}));
    }
}

// A name typed for a new format after a reading of the preferences goes into
// the proposals folder, and the other format of that name there is replaced
// only after the format window's question.
TEST_F(FormatTermsOnViewTest, SaveAsAfterAPreferenceReadingAsksBeforeTheOtherFormatOfTheName)
{
    const Files before = ProposalsFiles();
    Main().mnuFileFormatOpen.DoClick();
    PickInBrowser("Formats", "Spring.fmt");
    Main().mnuOptSetDefaultFonts.DoClick();
    TypeOnPage2(3, "Lace");
    dialogs.AnswerInput("Spring").Answer(vb::vbNo).Answer(vb::vbOK);
    Main().mnuFileFormatSaveAs.DoClick();
    ASSERT_EQ(dialogs.Asked().size(), 3u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, "Please input the File Name below.");
    EXPECT_EQ(dialogs.Asked()[1].title, "Duplicate File Name on Record");
    EXPECT_TRUE(dialogs.Asked()[1].prompt.startsWith("A file with this name (Spring.fmt)\r\nalready exists."));
    EXPECT_EQ(dialogs.Asked()[2].prompt, "File not saved.");
    EXPECT_EQ(ProposalsFiles(), before);

    // The format on view is still its own file.
    Main().mnuFileFormatSave.DoClick();
    EXPECT_EQ(ProposalsFiles(), With(before, {{"Formats/Spring.fmt", kSavedFormat}}));
    EXPECT_EQ(dialogs.Asked().size(), 3u);
}

// The terms window opened by hand on a wedding proposal's terms, then another
// terms file made current (by New, by the open of an event proposal, by a
// reading of the preferences that names the preferred list): the window shows
// the current file, its commands act on that file, a term edit begun before
// goes into the file it was taken from, and a change of case stays with the
// file it was made on.
TEST_F(FormatTermsOnViewTest, TheTermsWindowActsOnTheFileItShowsAcrossNewOpenAndPreferences)
{
    enum Switch { New, OpenEvent, Preferences };
    const struct {
        const char* sequence;
        Switch to;
        std::function<void()> before;  // on the wedding terms, before the switch
        std::function<void()> after;   // on what the window shows after it
        std::optional<QByteArray> defaultTerms;
        QByteArray weddingTerms;
        QStringList prompts;
    } cases[] = {
        {"Edit Selected Term after New", New, [] {},
         [] {
             BeginTermEdit(0);
             SaveTermEdit("McArthur Vase in white");
         },
         QByteArray("McArthur Vase in white\r\nRoses [12.50]"), kWeddingTerms, {}},
        {"a term edit begun before New", New, [] { BeginTermEdit(0); }, [] { SaveTermEdit("Pew Bows in white"); },
         kDefaultTerms, QByteArray("Pew Bows in white\r\nVeil"), {}},
        {"Delete this Frequent Terms List after New", New, [] {},
         [] { Terms().mnuFileDelete.DoClick(); }, std::nullopt, kWeddingTerms, {}},
        {"ABC before New, a term added from a page after", New, [] { Click(Terms().cmdCase(2)); },
         [] { AddTermFromPage("arch"); }, QByteArray("arch\r\nMcArthur Vase\r\nRoses [12.50]"), kWeddingTerms, {}},
        {"ABC before New, Remove Selected Term after", New, [] { Click(Terms().cmdCase(2)); },
         [] {
             ClickRow(Terms().lstFUT, 1);
             Click(Terms().cmdOpt(3));
         },
         QByteArray("McArthur Vase"), kWeddingTerms, {}},
        {"Edit Selected Term after opening an event", OpenEvent, [] {},
         [] {
             BeginTermEdit(1);
             SaveTermEdit("Red Roses");
         },
         QByteArray("McArthur Vase\r\nRed Roses"), kWeddingTerms, {}},
        {"ABC before opening an event, a term added from a page after", OpenEvent,
         [] { Click(Terms().cmdCase(2)); }, [] { AddTermFromPage("arch"); },
         QByteArray("arch\r\nMcArthur Vase\r\nRoses [12.50]"), kWeddingTerms, {}},
        {"Delete this Frequent Terms List after a reading of the preferences", Preferences, [] {},
         [] { Terms().mnuFileDelete.DoClick(); }, std::nullopt, kWeddingTerms, {}},
        {"ABC before a reading of the preferences, a term added after", Preferences,
         [] { Click(Terms().cmdCase(2)); }, [] { AddTermFromPage("arch"); },
         QByteArray("arch\r\nMcArthur Vase\r\nRoses [12.50]"), kWeddingTerms, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sequence);
        // Each sequence starts as the program starts.
        if (&c != &cases[0])
            OpenAgain();
        if (c.to == Preferences)
            WritePreferences(true);
        const Files before = ProposalsFiles();
        OpenProposal("Ann Lee.qef");
        ASSERT_EQ(gFUTFile, "Wedding Terms.fut");
        Main().mnuOptFUT.DoClick();
        ASSERT_EQ(Terms().Caption(), "Wedding Terms");
        ASSERT_EQ(ItemsOf(Terms().lstFUT), (QStringList{"Pew Bows", "Veil"}));
        c.before();

        if (c.to == New) {
            Main().mnuFileNew.DoClick();
        } else if (c.to == OpenEvent) {
            OpenProposal("Bo Park.qef");
        } else {
            Main().mnuOptSetDefaultFonts.DoClick();
        }
        ASSERT_EQ(gFUTFile, "Default Terms.fut");
        EXPECT_EQ(Terms().Caption(), "Default Terms");
        EXPECT_EQ(ItemsOf(Terms().lstFUT), (QStringList{"McArthur Vase", "Roses [12.50]"}));
        vb::DialogResponder::Clear();
        c.after();

        EXPECT_EQ(ProposalsFiles(), With(before, {{"Default Terms.fut", c.defaultTerms},
                                                   {"Wedding Terms.fut", c.weddingTerms}}));
        EXPECT_EQ(Prompts(), c.prompts);
    }
}

}  // namespace
