// The sales tax and printer offsets windows show what the program read from
// their files in the proposals folder, and write it back later: a save
// replaces the file without a word only while it still holds what was read.
// Another computer's save since, or the file of a proposals folder set up
// since (Set Up Network Share Path), is asked about first with the question
// a proposal's save asks, titled for a file rather than a proposal; No keeps
// that file, and a Yes holds for the file as it stood when asked. Every file either window could touch is compared.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "document/preference_reading.h"
#include "platform/file_lock.h"
#include "shared/printer_state.h"
#include "storage/preferences.h"
#include "storage/sales_tax.h"
#include "tools/companion_fixture.h"
#include "tools/frmPOffsets.h"
#include "tools/frmTax.h"

namespace {

using testing_support::CompanionFixture;

const QString kChangedTitle = QStringLiteral("File Changed on Another Computer");
const QString kTaxQuestion =
    QStringLiteral("SalesTax.txt was changed on another computer since you opened it. Replace it with yours?");
const QString kOffsetsQuestion =
    QStringLiteral("PrinterOffsets.txt was changed on another computer since you opened it. Replace it with yours?");
const QString kNotSaved = QStringLiteral("File not saved.");
const QString kRateSaved = QStringLiteral("New Sales Tax Rate is 7.75 %.");

const QByteArray kOffsetsRead = "Printer X Offset:0.25\r\nPrinter Y Offset:0.25";
const QByteArray kOffsetsOther = "Printer X Offset:0.1\r\nPrinter Y Offset:-0.1";
const QByteArray kOffsetsTyped = "Printer X Offset:0.5\r\nPrinter Y Offset:-0.25";

// What a case does while the window is open: nothing, another computer
// writes the file (or removes it), or the proposals folder moves to the
// shared folder, whose file holds the given bytes (none: no file there).
enum class Meanwhile { Nothing, OtherComputerWrites, OtherComputerRemoves, FolderMoves };

class SettingsFilesAsReadTest : public CompanionFixture {
protected:
    void SetUp() override
    {
        CompanionFixture::SetUp();
        WriteFile("UserPreferences.txt", PrefsFile("Proposal"));
        WriteFile("Proposals/PrinterOffsets.txt", kOffsetsRead);
        share = PathOf("share/");
        QDir().mkpath(share + "Proposals/Backup");
    }
    void TearDown() override
    {
        vb::DialogResponder::SetAskedHook({});
        CompanionFixture::TearDown();
    }
    // Opens the main window as the splash does (reading the tax rate "7.50 "
    // and the offsets) with the preferences read, as the start reads them.
    void Start()
    {
        OpenMainWindow();
        GetUserPreferences();
        ASSERT_EQ(gProposalsFolder, ProgramFolder() + "Proposals/");
        vb::DialogResponder::Clear();
    }
    // Options > Set Up Network Share Path to the shared folder, typed.
    void MoveToShare()
    {
        dialogs.AnswerInput(share);
        Main().mnuOptNetwork.DoClick();
        ASSERT_EQ(gProposalsFolder, share + "Proposals/");
        vb::DialogResponder::Clear();
    }
    QByteArray ShareFile(const QString& name) const
    {
        QFile f(share + "Proposals/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    void WriteShareFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(share + "Proposals/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray OwnFile(const QString& name) const
    {
        return QFile::exists(PathOf("Proposals/" + name)) ? ReadFile("Proposals/" + name) : QByteArray("(none)");
    }
    static QStringList Prompts()
    {
        QStringList prompts;
        for (const vb::AskedDialog& d : vb::DialogResponder::Asked())
            prompts << d.prompt;
        return prompts;
    }
    // The sales tax window from its menu, with 7.75 typed and Enter pressed.
    frmTax& TypeRate()
    {
        Main().mnuOptSalesTax.DoClick();
        frmTax& tax = Activated<frmTax>();
        Into(tax.txtTaxRate);
        Type("7.75");
        return tax;
    }
    QString share;
};

TEST_F(SettingsFilesAsReadTest, TheTaxRateReplacesOnlyTheFileAsReadAndAsksAboutAnyOther)
{
    const struct {
        const char* what;
        Meanwhile meanwhile;
        QByteArray other;  // written by another computer, or in the shared folder
        std::vector<int> answers;
        QStringList prompts;
        QByteArray own;    // the program folder's rate file afterwards
        QByteArray shared; // the shared folder's rate file afterwards
        bool saved;
    } cases[] = {
        {"nothing meanwhile", Meanwhile::Nothing, {}, {vb::vbOK}, {kRateSaved}, "7.75 ", "(none)", true},
        {"another computer's rate, Yes", Meanwhile::OtherComputerWrites, "8.00 ", {vb::vbYes, vb::vbOK},
         {kTaxQuestion, kRateSaved}, "7.75 ", "(none)", true},
        {"another computer's rate, No", Meanwhile::OtherComputerWrites, "8.00 ", {vb::vbNo, vb::vbOK},
         {kTaxQuestion, kNotSaved}, "8.00 ", "(none)", false},
        {"another computer wrote the rate read", Meanwhile::OtherComputerWrites, "7.50 ", {vb::vbOK}, {kRateSaved},
         "7.75 ", "(none)", true},
        {"another computer removed the file", Meanwhile::OtherComputerRemoves, {}, {vb::vbOK}, {kRateSaved},
         "7.75 ", "(none)", true},
        {"the shared folder's rate, Yes", Meanwhile::FolderMoves, "6.00 ", {vb::vbYes, vb::vbOK},
         {kTaxQuestion, kRateSaved}, "7.50 ", "7.75 ", true},
        {"the shared folder's rate, No", Meanwhile::FolderMoves, "6.00 ", {vb::vbNo, vb::vbOK},
         {kTaxQuestion, kNotSaved}, "7.50 ", "6.00 ", false},
        {"the shared folder holds the rate read", Meanwhile::FolderMoves, "7.50 ", {vb::vbOK}, {kRateSaved},
         "7.50 ", "7.75 ", true},
        {"the shared folder holds no rate", Meanwhile::FolderMoves, {}, {vb::vbOK}, {kRateSaved}, "7.50 ", "7.75 ",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) {
            StartOver();
            WriteFile("UserPreferences.txt", PrefsFile("Proposal"));
            WriteFile("Proposals/SalesTax.txt", "7.50 ");
            QFile::remove(share + "Proposals/SalesTax.txt");
        }
        Start();
        ASSERT_EQ(gTaxRateText, "7.50 ");
        if (c.meanwhile == Meanwhile::FolderMoves) {
            if (!c.other.isEmpty()) WriteShareFile("SalesTax.txt", c.other);
            MoveToShare();
        }
        frmTax& tax = TypeRate();
        if (c.meanwhile == Meanwhile::OtherComputerWrites) WriteFile("Proposals/SalesTax.txt", c.other);
        if (c.meanwhile == Meanwhile::OtherComputerRemoves) QFile::remove(PathOf("Proposals/SalesTax.txt"));
        for (int answer : c.answers) dialogs.Answer(answer);
        Key(Qt::Key_Return);

        EXPECT_EQ(Prompts(), c.prompts);
        if (c.prompts.size() > 1 && c.prompts[0] == kTaxQuestion) {
            EXPECT_EQ(dialogs.Asked()[0].title, kChangedTitle);
        }
        EXPECT_EQ(OwnFile("SalesTax.txt"), c.own);
        EXPECT_EQ(ShareFile("SalesTax.txt"), c.shared);
        EXPECT_EQ(tax.IsLoaded(), !c.saved);
        // A rate not stored is not the rate in use: the one read stays, and
        // the window keeps what was typed.
        EXPECT_EQ(gTaxRateText, c.saved ? "7.75 " : "7.50 ");
        EXPECT_EQ(Main().cmdTaxRate.Caption(), c.saved ? "Tax Rate: 7.75 %" : "Tax Rate: 7.5 %");
        if (!c.saved) {
            EXPECT_EQ(tax.txtTaxRate.Text(), "7.75");
        }
        vb::DialogResponder::Clear();
    }
}

// The question is asked with no lock held, and another computer's save that
// lands while it is open is asked about again: the Yes was for the rate
// shown then. After a save the file is as read: the next save asks nothing.
TEST_F(SettingsFilesAsReadTest, ARateSavedElsewhereWhileAskingIsAskedAboutAgain)
{
    Start();
    TypeRate();
    WriteFile("Proposals/SalesTax.txt", "8.00 ");
    const QString lockPath = vb::LockPathFor(PathOf("Proposals/SalesTax.txt"));
    int asked = 0;
    bool lockHeldWhileAsking = false;
    vb::DialogResponder::SetAskedHook([&](const vb::AskedDialog& d) {
        if (d.prompt != kTaxQuestion) return;
        lockHeldWhileAsking = lockHeldWhileAsking || QFile::exists(lockPath);
        if (++asked == 1) WriteFile("Proposals/SalesTax.txt", "9.00 ");
    });
    dialogs.Answer(vb::vbYes).Answer(vb::vbYes).Answer(vb::vbOK);
    Key(Qt::Key_Return);
    EXPECT_EQ(Prompts(), (QStringList{kTaxQuestion, kTaxQuestion, kRateSaved}));
    EXPECT_FALSE(lockHeldWhileAsking);
    EXPECT_EQ(OwnFile("SalesTax.txt"), "7.75 ");
    EXPECT_FALSE(QFile::exists(lockPath));

    vb::DialogResponder::SetAskedHook({});
    vb::DialogResponder::Clear();
    Main().mnuOptSalesTax.DoClick();
    frmTax& tax = Activated<frmTax>();
    Into(tax.txtTaxRate);
    Type("8");
    dialogs.Answer(vb::vbOK);
    Key(Qt::Key_Return);
    EXPECT_EQ(Prompts(), QStringList{"New Sales Tax Rate is 8.00 %."});
    EXPECT_EQ(OwnFile("SalesTax.txt"), "8.00 ");
}

TEST_F(SettingsFilesAsReadTest, TheOffsetsReplaceOnlyTheFileAsReadAndAskAboutAnyOther)
{
    const struct {
        const char* what;
        Meanwhile meanwhile;
        QByteArray other;
        std::vector<int> answers;
        QStringList prompts;
        QByteArray own;
        QByteArray shared;
        bool saved;
    } cases[] = {
        {"nothing meanwhile", Meanwhile::Nothing, {}, {}, {}, kOffsetsTyped, "(none)", true},
        {"another computer's offsets, Yes", Meanwhile::OtherComputerWrites, kOffsetsOther, {vb::vbYes},
         {kOffsetsQuestion}, kOffsetsTyped, "(none)", true},
        {"another computer's offsets, No", Meanwhile::OtherComputerWrites, kOffsetsOther, {vb::vbNo, vb::vbOK},
         {kOffsetsQuestion, kNotSaved}, kOffsetsOther, "(none)", false},
        {"another computer removed the file", Meanwhile::OtherComputerRemoves, {}, {}, {}, kOffsetsTyped, "(none)",
         true},
        {"the shared folder's offsets, Yes", Meanwhile::FolderMoves, kOffsetsOther, {vb::vbYes},
         {kOffsetsQuestion}, kOffsetsRead, kOffsetsTyped, true},
        {"the shared folder's offsets, No", Meanwhile::FolderMoves, kOffsetsOther, {vb::vbNo, vb::vbOK},
         {kOffsetsQuestion, kNotSaved}, kOffsetsRead, kOffsetsOther, false},
        {"the shared folder holds the offsets read", Meanwhile::FolderMoves, kOffsetsRead, {}, {}, kOffsetsRead,
         kOffsetsTyped, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) {
            StartOver();
            WriteFile("UserPreferences.txt", PrefsFile("Proposal"));
            WriteFile("Proposals/PrinterOffsets.txt", kOffsetsRead);
            QFile::remove(share + "Proposals/PrinterOffsets.txt");
        }
        Start();
        Main().mnuToolsPrinterOffsets.DoClick();
        frmPOffsets& o = Activated<frmPOffsets>();
        ASSERT_EQ(o.txtX.Text(), "0.25");
        if (c.meanwhile == Meanwhile::FolderMoves) {
            if (!c.other.isEmpty()) WriteShareFile("PrinterOffsets.txt", c.other);
            MoveToShare();
        }
        if (c.meanwhile == Meanwhile::OtherComputerWrites) WriteFile("Proposals/PrinterOffsets.txt", c.other);
        if (c.meanwhile == Meanwhile::OtherComputerRemoves) QFile::remove(PathOf("Proposals/PrinterOffsets.txt"));
        Into(o.txtX);
        Type("0.5");
        Into(o.txtY);
        Type("-0.25");
        for (int answer : c.answers) dialogs.Answer(answer);
        Click(o.cmdSavePrinterOffsets);

        EXPECT_EQ(Prompts(), c.prompts);
        if (!c.prompts.isEmpty()) {
            EXPECT_EQ(dialogs.Asked()[0].title, kChangedTitle);
        }
        EXPECT_EQ(OwnFile("PrinterOffsets.txt"), c.own);
        EXPECT_EQ(ShareFile("PrinterOffsets.txt"), c.shared);
        EXPECT_EQ(o.IsLoaded(), !c.saved);
        // Offsets not stored are not in use: the ones read stay.
        EXPECT_EQ(gPrinterOffsetX, c.saved ? 720 : 360);
        EXPECT_EQ(gPrinterOffsetY, c.saved ? -360 : 360);
        vb::DialogResponder::Clear();
    }
}

}  // namespace
