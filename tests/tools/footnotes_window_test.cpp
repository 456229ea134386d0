// The footnotes window: notes typed, saved beside the proposal, shown again
// when the proposal is opened again, printed as the box wraps them; the
// closing question, a refused save and a new proposal.
#include <gtest/gtest.h>

#include <QResizeEvent>
#include <QTest>

#include "core/file_commands.h"
#include "document/new_proposal.h"
#include "shared/proposal_state.h"
#include "support/wait.h"
#include "tools/companion_fixture.h"
#include "tools/frmDates.h"
#include "tools/frmNotes.h"
#include "support/wait.h"

namespace {

using testing_support::OpenedCompanionFixture;

class FootnotesWindowTest : public OpenedCompanionFixture {
protected:
    frmNotes& Open()
    {
        Main().mnuFileOpenFootnotes.DoClick();
        frmNotes& n = Activated<frmNotes>();
        EXPECT_TRUE(n.Visible());
        return n;
    }
    // Types into the notes box; Enter starts a new line.
    void TypeNotes(frmNotes& n, const QStringList& lines)
    {
        n.txtNotes.SetFocus();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                Key(Qt::Key_Return);
            Type(lines[i]);
        }
    }
    bool ShowsNotesIcon() const
    {
        return Main().imgFootNotes.Picture().image == Main().imgFNote(1).Picture().image;
    }
};

TEST_F(FootnotesWindowTest, TypedNotesAreSavedAndComeBackWithTheProposal)
{
    // A proposal saved under the client's name, as the user does.
    Page1().txt(2).SetText("Jane Smith");
    Page1().txt(0).SetText("3/12/2021");
    dialogs.Answer(vb::vbOK);  // "File was saved as ..."
    Main().mnuFileSaveEvent.DoClick();
    ASSERT_EQ(gProposalBaseName, "Jane Smith");

    frmNotes& n = Open();
    EXPECT_EQ(n.Caption(), "Footnotes for Event");
    EXPECT_EQ(n.lblEventName.Caption(), "Jane Smith");
    EXPECT_EQ(n.txtNotes.Text(), "");
    EXPECT_FALSE(ShowsNotesIcon());
    TypeNotes(n, {"Call the florist on Monday", "", "Bride prefers white roses"});
    EXPECT_EQ(gFootnoteText, "Call the florist on Monday\r\n\r\nBride prefers white roses");
    n.mnuFileSave.DoClick();
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qxt"),
              QByteArray("Call the florist on Monday\r\n\r\nBride prefers white roses"));
    EXPECT_TRUE(ShowsNotesIcon());
    // Saved: closing asks nothing.
    EXPECT_TRUE(n.Unload(vb::vbFormControlMenu));
    EXPECT_FALSE(gNotesOpen);

    // A new proposal, then the saved one opened again from the event dates list.
    NewProposalFile();
    EXPECT_EQ(gFootnoteText, "");
    Main().mnuViewEventDates.DoClick();
    frmDates& dates = Activated<frmDates>();
    ASSERT_EQ(dates.lstDates.ListCount(), 1);
    ClickLine(dates.lstDates, 0);
    dates.mnuFileOpen.DoClick();
    EXPECT_EQ(gProposalBaseName, "Jane Smith");
    frmNotes& again = Open();
    EXPECT_EQ(again.txtNotes.Text(), "Call the florist on Monday\r\n\r\nBride prefers white roses");
    EXPECT_EQ(again.lblEventName.Caption(), "Jane Smith");
}

TEST_F(FootnotesWindowTest, ClosingChangedNotesAsks)
{
    NameNewProposal("Jane Smith");
    frmNotes& n = Open();
    TypeNotes(n, {"Deliver at noon"});
    // Cancel keeps the window and its text.
    dialogs.Answer(vb::vbCancel);
    EXPECT_FALSE(n.Unload(vb::vbFormControlMenu));
    EXPECT_EQ(dialogs.Asked().back().prompt, "The Footnote File has been changed. Do you want to save it?");
    EXPECT_EQ(dialogs.Asked().back().title, "Footnotes have been Changed");
    EXPECT_EQ(n.txtNotes.Text(), "Deliver at noon");
    // Typing back to the saved text asks nothing.
    n.txtNotes.SetFocus();
    for (int i = 0; i < 15; ++i)
        Key(Qt::Key_Backspace);
    EXPECT_EQ(gFootnoteText, "");
    EXPECT_TRUE(n.Unload(vb::vbFormControlMenu));
    // Yes saves and closes.
    frmNotes& m = Open();
    TypeNotes(m, {"Two vans"});
    dialogs.Answer(vb::vbYes);
    EXPECT_TRUE(m.Unload(vb::vbFormControlMenu));
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qxt"), QByteArray("Two vans"));
}

TEST_F(FootnotesWindowTest, WithoutAProposalNameTheNotesStayInTheOpenWindow)
{
    frmNotes& n = Open();
    TypeNotes(n, {"Ask about the cake"});
    dialogs.Answer(vb::vbOK);
    n.mnuFileSave.DoClick();
    EXPECT_EQ(dialogs.Asked().back().prompt,
              "Please enter the client's name in the appropriate area and save the proposal first.");
    EXPECT_TRUE(vb::Dir(gProposalsFolder, "*.qxt").isEmpty());
    // Yes at closing cannot save: the window stays with the text.
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);
    EXPECT_FALSE(n.Unload(vb::vbFormControlMenu));
    EXPECT_TRUE(n.IsLoaded());
    EXPECT_EQ(n.txtNotes.Text(), "Ask about the cake");
}

TEST_F(FootnotesWindowTest, AFailedSaveKeepsTheWindowOpen)
{
    NameNewProposal("Jane Smith");
    frmNotes& n = Open();
    TypeNotes(n, {"Parking behind the hall"});
    vb::SetWriteFailureForTesting([](const QString& path) { return path.contains(".qxt"); });
    dialogs.Answer(vb::vbYes).Answer(vb::vbOK);  // the question, then the error report
    EXPECT_FALSE(n.Unload(vb::vbFormControlMenu));
    vb::SetWriteFailureForTesting({});
    EXPECT_TRUE(dialogs.Asked().back().prompt.contains("An error occurred in SaveFootnoteFile."));
    EXPECT_TRUE(n.IsLoaded());
    EXPECT_EQ(n.txtNotes.Text(), "Parking behind the hall");
}

TEST_F(FootnotesWindowTest, NewProposalClosesTheWindowAskingToSaveFirst)
{
    NameNewProposal("Jane Smith");
    frmNotes& n = Open();
    TypeNotes(n, {"Rehearsal Friday"});
    dialogs.Answer(vb::vbYes);  // the footnotes question
    StartNewFile();
    EXPECT_FALSE(n.IsLoaded());
    // Saved under the old name before the reset cleared it.
    EXPECT_EQ(ReadFile("Proposals/Jane Smith.qxt"), QByteArray("Rehearsal Friday"));
    EXPECT_EQ(gFootnoteText, "");
}

TEST_F(FootnotesWindowTest, APrintThatFailsIsToldAndWritesNoFile)
{
    NameNewProposal("Jane Smith");
    gPrinterAvailable = true;
    frmNotes& n = Open();
    n.txtNotes.SetText("Rehearsal Friday\r\nCandles at six");
    ExpectPrintFailuresTold([&] { n.mnuFilePrint.DoClick(); });
}

TEST_F(FootnotesWindowTest, PrintedLinesAreTheBoxesLinesOverAsManySheetsAsNeeded)
{
    NameNewProposal("Jane Smith");
    gPrinterAvailable = true;
    frmNotes& n = Open();
    QStringList words;
    for (int i = 1; i <= 40; ++i)
        words << QStringLiteral("word%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString paragraph = words.join(' ');
    n.txtNotes.SetText(paragraph + "\r\n\r\nx");
    n.mnuFilePrint.DoClick();
    ASSERT_EQ(Written().size(), 1);
    EXPECT_EQ(PdfPages(Written()[0]), 1);
    QStringList printed = PdfText(Written()[0]).split('\n');
    for (QString& line : printed)
        line = line.trimmed();
    printed.removeAll(QString());
    // The heading, the paragraph wrapped into several lines, the one-character line.
    ASSERT_GE(printed.size(), 4);
    EXPECT_EQ(printed.first(), "Notes for Jane Smith");
    EXPECT_EQ(printed.last().left(1), "x");
    const QStringList body = printed.mid(1, printed.size() - 2);
    EXPECT_GE(body.size(), 2);
    EXPECT_EQ(body.join(' '), paragraph);

    // A long text continues on further sheets; every line gets printed.
    QStringList lines;
    for (int i = 1; i <= 80; ++i)
        lines << QStringLiteral("note line %1").arg(i);
    n.txtNotes.SetText(lines.join("\r\n"));
    n.mnuFilePrint.DoClick();
    ASSERT_EQ(Written().size(), 2);
    EXPECT_GE(PdfPages(Written()[1]), 2);
    const QString text = PdfText(Written()[1]);
    for (int i : {1, 40, 41, 80})
        EXPECT_TRUE(text.contains(QStringLiteral("note line %1\n").arg(i))) << i;
}

TEST_F(FootnotesWindowTest, AWideWindowWrapsAtTheWidestPrintedLine)
{
    NameNewProposal("Jane Smith");
    gPrinterAvailable = true;
    frmNotes& n = Open();
    n.SetWidth(14000);
    EXPECT_EQ(n.txtNotes.Width(), 11160);
    n.SetWidth(9000);
    EXPECT_EQ(n.txtNotes.Width(), n.ScaleWidth() - 225);
    gPrinterAvailable = false;
    n.SetWidth(14000);
    EXPECT_EQ(n.txtNotes.Width(), n.ScaleWidth() - 225);
}

// The box is designed 7635 x 4875 twips at 120,300 in a window whose inside
// is 7890 x 5310: it fits with no resize, so showing, activating and painting
// the window leave it at its designed size, and a long note prints in the
// lines the box wraps it into at that width. Only a real change of the
// window's size lays the box out again.
TEST_F(FootnotesWindowTest, TheBoxKeepsItsDesignedSizeUntilTheWindowIsResized)
{
    NameNewProposal("Jane Smith");
    gPrinterAvailable = true;
    frmNotes& n = Open();
    QWidget* window = n.WindowWidget();
    ASSERT_TRUE(testing_support::WaitUntilExposed(window));
    window->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(n.ScaleWidth(), 7890);
    EXPECT_EQ(n.ScaleHeight(), 5310);
    EXPECT_EQ(n.txtNotes.Left(), 120);
    EXPECT_EQ(n.txtNotes.Top(), 300);
    EXPECT_EQ(n.txtNotes.Width(), 7635);
    EXPECT_EQ(n.txtNotes.Height(), 4875);
    // 509 x 325 pixels, wholly inside the window's 526 x 354.
    EXPECT_EQ(n.txtNotes.Widget()->geometry(), QRect(8, 20, 509, 325));
    EXPECT_EQ(n.ClientWidget()->size(), QSize(526, 354));
    // The window system telling the size the window already has changes nothing.
    QResizeEvent same(window->size(), window->size());
    QCoreApplication::sendEvent(window, &same);
    EXPECT_EQ(n.txtNotes.Width(), 7635);

    QStringList words;
    for (int i = 1; i <= 60; ++i)
        words << QStringLiteral("bouquet%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString paragraph = words.join(' ');
    n.txtNotes.SetText(paragraph);
    const QStringList onScreen = n.txtNotes.WrappedLines();
    ASSERT_GE(onScreen.size(), 3);
    n.mnuFilePrint.DoClick();
    ASSERT_EQ(Written().size(), 1);
    QStringList printed = PdfText(Written()[0]).split('\n');
    for (QString& line : printed)
        line = line.trimmed();
    printed.removeAll(QString());
    ASSERT_EQ(printed.size(), onScreen.size() + 1);
    for (qsizetype i = 0; i < onScreen.size(); ++i)
        EXPECT_EQ(printed[i + 1], onScreen[i].trimmed()) << i;
    EXPECT_EQ(n.txtNotes.Width(), 7635);

    // The user widens the window: the box follows.
    n.SetWidth(n.Width() + 600);
    EXPECT_GE(n.ScaleWidth(), 7890 + 600);
    EXPECT_EQ(n.txtNotes.Width(), n.ScaleWidth() - 225);
}

}  // namespace
