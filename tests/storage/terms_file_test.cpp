// Frequent terms files: reading, saving, creating, the duplicate test and the
// price of a term, against files in a temporary proposals folder and a
// stand-in for the terms window's list.
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "shared/preference_targets.h"
#include "support/storage_fixture.h"
#include "storage/terms_file.h"

namespace {

// What the terms window would show.
struct FakeTermsWindow {
    // Returned by the isOpen hook; the reader passes the terms to fillList only when this is true,
    // as the closed-window case shows by fills staying 0.
    bool open = false;
    // Set by the setCaption hook along with caption, so it records that a caption was given at
    // least once.
    bool loaded = false;
    QString caption;
    bool fileMenuEnabled = false;
    QStringList items;
    // Counts fillList calls, each of which replaces items wholesale.
    int fills = 0;

    // Points the global gTermsWindow hooks at this object; the lambdas capture this, so the fake
    // has to outlive every call made through them, which holds because it is a fixture member
    // linked in SetUp.
    void Link()
    {
        gTermsWindow.isOpen = [this] { return open; };
        gTermsWindow.setCaption = [this](const QString& c) {
            caption = c;
            loaded = true;
        };
        gTermsWindow.enableFileMenu = [this] { fileMenuEnabled = true; };
        gTermsWindow.listItems = [this] { return items; };
        gTermsWindow.fillList = [this](const QStringList& terms) {
            items = terms;
            // The list comes back in case-insensitive order, not file order, so a save that reads
            // listItems writes the terms sorted.
            items.sort(Qt::CaseInsensitive);  // a sorted list box
            ++fills;
        };
    }
};

class TermsFileTest : public testing_support::StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        window.Link();
        // Each case starts from this name, so files written as "Default Terms.fut" are the ones
        // the reader and saver use.
        gFUTFile = QStringLiteral("Default Terms.fut");
    }
    FakeTermsWindow window;
};

// Three lines with no final CRLF; the middle one carries a bracketed price, and reading it sets
// gTermCount to 2, the highest index rather than the count.
const QByteArray kThreeTerms("Arch\r\nRoses [12.50]\r\nVase");

}  // namespace

TEST_F(TermsFileTest, ReadsTermsCaptionsTheWindowAndSavesTheSameBytes)
{
    WriteProposalsFile("Default Terms.fut", kThreeTerms);
    window.open = true;
    ReadFrequentlyUsedTerms();
    // gTermCount is the last index: three terms give 2, two give 1, none give -1.
    EXPECT_EQ(gTermCount, 2);
    EXPECT_EQ(gTerms, (QStringList{"Arch", "Roses [12.50]", "Vase"}));
    EXPECT_EQ(window.caption, "Default Terms");
    EXPECT_TRUE(window.fileMenuEnabled);
    EXPECT_EQ(window.items, (QStringList{"Arch", "Roses [12.50]", "Vase"}));

    // The file is made read-only before saving; the save still rewrites it and leaves the
    // read-only bit cleared, as the last check shows.
    vb::SetAttr(ProposalsPath("Default Terms.fut"), vb::vbReadOnly);
    SaveFrequentlyUsedTerms();
    // The saved bytes are the window's items joined by CRLF with no final one, so a sorted list
    // read from kThreeTerms writes back identical bytes.
    EXPECT_EQ(ReadProposalsFile("Default Terms.fut"), kThreeTerms);
    EXPECT_EQ(vb::GetAttr(ProposalsPath("Default Terms.fut")) & vb::vbReadOnly, 0);
}

TEST_F(TermsFileTest, ReadingWithTheWindowClosedFillsOnlyTheTerms)
{
    WriteProposalsFile("Default Terms.fut", "Arch\r\nVase\r\n");  // a final CRLF adds no term
    ReadFrequentlyUsedTerms();
    EXPECT_EQ(gTermCount, 1);
    EXPECT_EQ(gTerms, (QStringList{"Arch", "Vase"}));
    EXPECT_EQ(window.fills, 0);
}

TEST_F(TermsFileTest, AMissingFileIsCreatedEmptyAndReadsAsNoTerms)
{
    gFUTFile = QStringLiteral("Gala Terms.fut");
    window.open = true;
    window.items = {"old"};
    ReadFrequentlyUsedTerms();
    // An empty file reads as no terms, so the highest index is -1, and the stale "old" item is
    // replaced by an empty list.
    EXPECT_EQ(gTermCount, -1);
    EXPECT_TRUE(window.items.isEmpty());
    EXPECT_TRUE(ProposalsFiles().contains("Gala Terms.fut"));
    EXPECT_EQ(ReadProposalsFile("Gala Terms.fut"), QByteArray());

    // With no file name at all, the count reads 0, not -1.
    gFUTFile.clear();
    ReadFrequentlyUsedTerms();
    EXPECT_EQ(gTermCount, 0);
}

TEST_F(TermsFileTest, AFileOfAnotherLetterCaseIsReadNotDoubled)
{
    WriteProposalsFile("default terms.fut", kThreeTerms);
    // The existence check matches the exact letter case, yet the reader finds "default terms.fut"
    // and does not create a second file beside it.
    EXPECT_FALSE(FUTFileExists());
    ReadFrequentlyUsedTerms();
    EXPECT_EQ(gTermCount, 2);
    EXPECT_EQ(ProposalsFiles(), QStringList{"default terms.fut"});
    WriteProposalsFile("Default Terms.fut", "x");
    EXPECT_TRUE(FUTFileExists());
}

TEST_F(TermsFileTest, AnEmptyListIsNotWritten)
{
    testing_support::DialogScript script;
    // The one box, saying there is nothing to save, is answered OK; the file keeps its old bytes
    // and the count becomes -1.
    script.Answer(vb::vbOK);
    WriteProposalsFile("Default Terms.fut", kThreeTerms);
    window.items.clear();
    SaveFrequentlyUsedTerms();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].prompt, "There are no Frequently Used Terms to save.");
    EXPECT_EQ(gTermCount, -1);
    EXPECT_EQ(ReadProposalsFile("Default Terms.fut"), kThreeTerms);
}

TEST_F(TermsFileTest, ASaveThatFailsHalfWayLeavesTheOldListWhole)
{
    testing_support::DialogScript script;
    script.Answer(vb::vbOK);
    WriteProposalsFile("Default Terms.fut", kThreeTerms);
    window.items = {"New one", "Other"};
    // Every path fails to write, so the save stops partway; the old file must still hold all three
    // terms, and a "Program Error" box names the procedure.
    vb::SetWriteFailureForTesting([](const QString&) { return true; });
    SaveFrequentlyUsedTerms();
    // Cleared before the checks so that nothing later in the run fails to write.
    vb::SetWriteFailureForTesting({});
    EXPECT_EQ(ReadProposalsFile("Default Terms.fut"), kThreeTerms);
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, "Program Error");
    EXPECT_TRUE(script.Asked()[0].prompt.contains("An error occurred in SaveFrequentlyUsedTerms."));
}

TEST_F(TermsFileTest, TermAlreadyInListComparesTrimmedItemsIgnoringCase)
{
    window.items = {"  Roses  ", "Arch"};
    // Only items 0 to gTermCount are searched: 1 covers both items, while 0 below leaves only "
    // Roses  ".
    gTermCount = 1;
    EXPECT_TRUE(TermAlreadyInList("ROSES"));
    EXPECT_TRUE(TermAlreadyInList("arch"));
    EXPECT_FALSE(TermAlreadyInList(" roses"));  // the argument is not trimmed
    EXPECT_FALSE(TermAlreadyInList("Vase"));
    gTermCount = 0;
    EXPECT_FALSE(TermAlreadyInList("arch"));  // only items 0 to gTermCount count
}

TEST_F(TermsFileTest, CreatingANewFileMakesItCurrentAndEmpty)
{
    WriteProposalsFile("Gala.fut", kThreeTerms);
    gTerms = {"old"};
    gTermCount = 0;
    {
        testing_support::DialogScript script;
        // "Gala.fut" already exists, so a second box asks to overwrite, and Yes empties that file
        // and makes it current with gTermCount -1.
        script.AnswerInput("Gala").Answer(vb::vbYes);
        CreateNewFUTFile();
        ASSERT_EQ(script.Asked().size(), 2u);
        EXPECT_EQ(script.Asked()[0].prompt, "Please enter a name for the Frequent Terms File.");
        EXPECT_EQ(script.Asked()[0].title, "Starting New Frequent Terms File");
        EXPECT_EQ(script.Asked()[1].prompt, "File already exists. Overwrite?");
        EXPECT_EQ(script.Asked()[1].title, "Duplicate Frequent Terms File Exists");
    }
    EXPECT_TRUE(gNewFUTCreated);
    EXPECT_EQ(gFUTFile, "Gala.fut");
    EXPECT_EQ(gTermCount, -1);
    EXPECT_EQ(ReadProposalsFile("Gala.fut"), QByteArray());

    // A trailing blank stays part of the name.
    {
        testing_support::DialogScript script;
        // No "Spring .fut" exists, so only the name is asked for, and the blank before ".fut" is
        // kept.
        script.AnswerInput("Spring ");
        CreateNewFUTFile();
    }
    EXPECT_EQ(gFUTFile, "Spring .fut");
    EXPECT_TRUE(ProposalsFiles().contains("Spring .fut"));
}

TEST_F(TermsFileTest, CreatingNothingKeepsTheCurrentFile)
{
    WriteProposalsFile("Gala.fut", kThreeTerms);
    struct Case {
        QString answer;
        int reply;  // 0: no question
        bool illegal;
    } cases[] = {{"", 0, false}, {"Gala", vb::vbNo, false}, {"a?b", 0, true}, {"a/b", 0, true}, {"tab\there", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        testing_support::DialogScript script;
        script.AnswerInput(c.answer);
        if (c.reply) script.Answer(c.reply);
        if (c.illegal) script.Answer(vb::vbOK);
        // Set to true beforehand so each case proves CreateNewFUTFile clears it when nothing is
        // created.
        gNewFUTCreated = true;
        CreateNewFUTFile();
        EXPECT_FALSE(gNewFUTCreated);
        EXPECT_EQ(gFUTFile, "Default Terms.fut");
        if (c.illegal) {
            EXPECT_EQ(script.Asked().back().prompt,
                      "Action Cancelled. File Name cannot include any of \r\nthe following characters: / \\ : * ? < > |");
        }
    }
    // No cancelled case touched "Gala.fut" or left any other file behind.
    EXPECT_EQ(ReadProposalsFile("Gala.fut"), kThreeTerms);
    EXPECT_EQ(ProposalsFiles(), (QStringList{"Gala.fut"}));
}

// A price needs a '[' followed later by a ']' with no ']' before the '['. Then text is everything
// before the '[' and price is what lies between the brackets, and anything after the ']' is
// dropped ("Tent [1,200.00] extra" gives "Tent " and "1,200.00"). Otherwise text is the whole term
// and price is empty.
TEST(TermPrice, OnlyWellFormedBracketsGiveAPrice)
{
    struct Case {
        QString term;
        bool priced;
        QString text, price;
    } cases[] = {
        {"Roses [12.50]", true, "Roses ", "12.50"},
        {"Arch[100]", true, "Arch", "100"},
        {"[5]", true, "", "5"},
        {"Tent [1,200.00] extra", true, "Tent ", "1,200.00"},
        {"a]b[c", false, "a]b[c", ""},
        {"a]b[c]", false, "a]b[c]", ""},
        {"open [only", false, "open [only", ""},
        {"close] only", false, "close] only", ""},
        {"plain", false, "plain", ""},
    };
    for (const Case& c : cases) {
        QString text, price;
        EXPECT_EQ(SplitTermPrice(c.term, &text, &price), c.priced) << c.term.toStdString();
        EXPECT_EQ(text, c.text) << c.term.toStdString();
        EXPECT_EQ(price, c.price) << c.term.toStdString();
    }
}
