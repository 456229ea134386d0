// The start procedure, the program-wide values, the font test and shut-down.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "shared/core_state.h"
#include "core/splash.h"
#include "core/startup.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/system.h"
#include "platform/units.h"
#include "support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

const QString kTip = QStringLiteral(
    "Although the program is easy to use, some of the features which will\r\n"
    "help you the most can be confusing to understand. For this reason, it\r\n"
    "is HIGHLY RECOMMENDED you explore the Quick Start Tutorial under Help.");
const QString kFontQuestion = QStringLiteral(
    "The font \"Times New Roman\" is not installed on this computer.\r\n"
    "Some features of this software may not work correctly\r\n"
    "without it. Would you like to try the software anyway?\r\n"
    "\r\n"
    "Please contact us for instructions to install the font.");
const QString kFontTitle = QStringLiteral("Times New Roman font not found.");

// A window that records its unload and can do more while it unloads.
class ProbeForm : public vb::Form {
public:
    // log_ is a reference to the fixture's unloads vector, so that vector must outlive every
    // probe; the fixture declares unloads before probes, and members die in reverse order, so the
    // probes are destroyed first.
    ProbeForm(const QString& name, std::vector<QString>& log) : vb::Form(name), log_(log) {}
    // Setting cancel to 1 refuses the unload; a refusing probe never reaches Form_Unload, which is
    // why the refusal test finds no entry for frmB in the log.
    void Form_QueryUnload(int& cancel, int) override
    {
        if (refuse)
            cancel = 1;
    }
    // The name is logged before whileUnloading runs, so windows unloaded from inside this handler
    // appear after this one: frmD is logged, then frmB and frmA.
    void Form_Unload(int&) override
    {
        log_.push_back(Name());
        if (whileUnloading)
            whileUnloading();
    }
    // When true, Form_QueryUnload cancels every unload of this probe.
    bool refuse = false;
    // Runs inside Form_Unload after the name is logged; an empty function does nothing.
    std::function<void()> whileUnloading;

private:
    std::vector<QString>& log_;
};

// Runs the start procedure and the shut-down against a fixture folder. Questions go to the
// fixture's scripted dialogs and are recorded there, and probe windows log the order of their
// unloads.
class StartupTest : public ProgramFixture {
protected:
    // The start's own steps end by showing the splash; here it is recorded.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The counter replaces the real splash, so Main returns without showing a window unless a
        // test puts the real splash back.
        SetSplashShowerForTesting([this] { ++splashShown; });
    }
    void TearDown() override
    {
        // Both test hooks are cleared, so the next test gets the real splash and does not inherit
        // the short font list that WithoutTimesNewRoman sets.
        SetSplashShowerForTesting(nullptr);
        vb::Screen::SetFontListForTesting({});
        ProgramFixture::TearDown();
    }
    int splashShown = 0;

    static void SetUpTestSuite()
    {
        // The instance lock of these tests lives in a folder of their own, so
        // they never meet a running program or another test process.
        static QTemporaryDir runtime;
        // The static QTemporaryDir lives until the process ends, so the folder stays valid for
        // every test in the suite, not only the first.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }

    // Each probe is owned by probes through a unique_ptr, so the returned reference stays valid
    // when the vector grows. Load registers the window, and only then does it show up in
    // vb::Forms().
    ProbeForm& LoadProbe(const QString& name)
    {
        probes.push_back(std::make_unique<ProbeForm>(name, unloads));
        probes.back()->Load();
        return *probes.back();
    }

    // A computer with neither Times New Roman nor a font that takes its place.
    static void WithoutTimesNewRoman()
    {
        // Neither name is Times New Roman, so it counts as missing; Arial still counts as
        // installed, as the substitute test shows.
        vb::Screen::SetFontListForTesting({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    }

    // Names in the order their Form_Unload ran; it is shared by every probe.
    std::vector<QString> unloads;
    std::vector<std::unique_ptr<ProbeForm>> probes;
};

// ---- Program-wide values ---------------------------------------------------------

TEST_F(StartupTest, ProgramFolderEndsInExactlyOneSlash)
{
    // Paths with and without a trailing slash must give the same folder, and the root "/" must
    // stay "/" rather than become "//".
    const struct {
        const char* appPath;
        const char* folder;
    } cases[] = {
        {"/", "/"},
        {"/opt/ambrovel", "/opt/ambrovel/"},
        {"/opt/ambrovel/", "/opt/ambrovel/"},
        {"/opt/My Programs/Ambrovel 2", "/opt/My Programs/Ambrovel 2/"},
    };
    for (const auto& c : cases) {
        vb::SetAppPathForTesting(QString::fromUtf8(c.appPath));
        // Called again for each case because it derives gProgramFolder from the app path just set.
        InitProgramGlobals();
        EXPECT_EQ(gProgramFolder, QString::fromUtf8(c.folder)) << c.appPath;
    }
}

TEST_F(StartupTest, MainFillsTheProgramWideValues)
{
    // With the starter files already there, this is no first start, so no tip is asked and the
    // dialog check at the end can expect none.
    InstallStarterFiles(dir.path());
    SetSplashShowerForTesting(nullptr);  // the real splash, quickly
    // A no-op wait lets the real splash run through its frames without pausing.
    SetSplashFrameWaitForTesting([](int) {});
    // The values are cleared first, so the checks below prove that Main set them rather than
    // finding leftovers from earlier tests.
    gProgramFolder.clear();
    gTwipsPerPixelX = gTwipsPerPixelY = 0;
    Main();
    SetSplashFrameWaitForTesting(nullptr);
    EXPECT_EQ(gProgramFolder, ProgramFolder());
    EXPECT_EQ(gTwipsPerPixelX, vb::TwipsPerPixelX());
    EXPECT_EQ(gTwipsPerPixelY, vb::TwipsPerPixelY());
    EXPECT_GT(gTwipsPerPixelX, 0);
    EXPECT_EQ(gComputerName, vb::ComputerName());
    // The computer name must be cut at its terminator; a NUL left in it would break comparisons
    // and file text.
    EXPECT_FALSE(gComputerName.contains(QChar(0)));
    EXPECT_FALSE(gFirstStart);
    EXPECT_FALSE(gProgramEnding);
    EXPECT_FALSE(vb::EndCalled());
    EXPECT_TRUE(dialogs.Asked().empty());
}

// ---- Line 0 of the preferences ------------------------------------------------------

// Preferences that do not mark a first start: no tip, no font question, the
// start goes on and nothing in the folder changes.
TEST_F(StartupTest, NoFirstStartWithoutTrueInLineZero)
{
    // Each case gets its own subfolder; bytes is written exactly as given, so line endings and
    // spacing are part of the case.
    const struct {
        const char* what;
        bool write;
        QByteArray bytes;
    } cases[] = {
        {"False", true, "App First Instance:False\r\nInstall Date:3/5/2026\r\n"},
        {"empty file", true, ""},
        {"empty line 0", true, "\r\nApp First Instance:True\r\n"},
        {"no value", true, "App First Instance:\r\n"},
        {"no colon", true, "App First Instance True\r\n"},
        {"other value", true, "App First Instance:Yes\r\n"},
        {"True on line 1 only", true, "Install Date:3/5/2026\r\nApp First Instance:True\r\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The subfolders are named case1, case2 and so on, one per case, so no case sees the files
        // of another.
        const QString sub = QStringLiteral("case%1").arg(++n);
        MakeFolder(sub);
        if (c.write)
            WriteFile(sub + QStringLiteral("/UserPreferences.txt"), c.bytes);
        vb::SetAppPathForTesting(PathOf(sub));
        // Reset before each run, so a first start from one case cannot leak into the next case's
        // check.
        gFirstStart = false;

        Main();

        // The program folder is the app path with a single slash added.
        EXPECT_EQ(gProgramFolder, PathOf(sub) + QStringLiteral("/")) << c.what;
        EXPECT_FALSE(gFirstStart) << c.what;
        EXPECT_TRUE(dialogs.Asked().empty()) << c.what;
        EXPECT_FALSE(vb::EndCalled()) << c.what;
        // The preferences stay as they were; the missing starter files are added.
        EXPECT_EQ(QDir(PathOf(sub)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("Help"), QStringLiteral("Proposals"), QStringLiteral("UserPreferences.txt"),
                               QStringLiteral("WebHost.txt")}))
            << c.what;
        if (c.write) {
            EXPECT_EQ(ReadFile(sub + QStringLiteral("/UserPreferences.txt")), c.bytes) << c.what;
        }
    }
}

TEST_F(StartupTest, AnEmptyProgramFolderGetsTheStarterFilesAndAFirstStart)
{
    MakeFolder(QStringLiteral("empty"));
    vb::SetAppPathForTesting(PathOf(QStringLiteral("empty")));
    // Only one answer is queued, so a second question would find no scripted answer and show up as
    // a second entry in Asked().
    dialogs.Answer(vb::vbOK);  // the first start's tip; the font is there

    Main();

    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, kTip);
    EXPECT_FALSE(vb::EndCalled());
    EXPECT_EQ(QDir(PathOf(QStringLiteral("empty/Proposals"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("Default Terms.fut"), QStringLiteral("SalesTax.txt"),
                           QStringLiteral("Wedding Terms.fut")}));
    // The new sales-tax file holds the rate text ".00" followed by two spaces, byte for byte.
    EXPECT_EQ(ReadFile(QStringLiteral("empty/Proposals/SalesTax.txt")), ".00  ");
    EXPECT_TRUE(ReadFile(QStringLiteral("empty/Proposals/Default Terms.fut")).startsWith("Arch Rental [150.00]\r\n"));
    const QByteArray prefs = ReadFile(QStringLiteral("empty/UserPreferences.txt"));
    EXPECT_TRUE(prefs.startsWith("App First Instance:True\r\nShared Directory:\r\nCompany Name:Your Company Name\r\n"));
    // The new preferences start with the first-start marker and have 34 lines, each ending in
    // CRLF.
    EXPECT_EQ(prefs.count("\r\n"), 34);
}

TEST_F(StartupTest, StarterFilesNeverReplaceFilesThatAreThere)
{
    WriteFile(QStringLiteral("kept/UserPreferences.txt"), "App First Instance:False\r\n");
    WriteFile(QStringLiteral("kept/Proposals/SalesTax.txt"), "6.00 ");
    // The name is deliberately in lower case; the listing below ignores case, so a separate
    // "Default Terms.fut" would show up as an extra entry.
    WriteFile(QStringLiteral("kept/Proposals/default terms.fut"), "Mine");
    vb::SetAppPathForTesting(PathOf(QStringLiteral("kept")));

    Main();

    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(ReadFile(QStringLiteral("kept/UserPreferences.txt")), "App First Instance:False\r\n");
    EXPECT_EQ(ReadFile(QStringLiteral("kept/Proposals/SalesTax.txt")), "6.00 ");
    EXPECT_EQ(ReadFile(QStringLiteral("kept/Proposals/default terms.fut")), "Mine");
    // Only the missing file is added (a name in another letter case is the file).
    EXPECT_EQ(QDir(PathOf(QStringLiteral("kept/Proposals"))).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
              (QStringList{QStringLiteral("default terms.fut"), QStringLiteral("SalesTax.txt"),
                           QStringLiteral("Wedding Terms.fut")}));
}

// A preferences "file" that can't be read (here a folder) ends the start
// procedure without a message; nothing crashes and nothing is written.
TEST_F(StartupTest, UnreadablePreferencesEndTheStartSilently)
{
    // A folder under the preferences name makes reading fail, while the file still appears to
    // exist.
    MakeFolder(QStringLiteral("UserPreferences.txt"));
    Main();
    // The program folder is set before the preferences are read, so it is filled even though the
    // start stops.
    EXPECT_EQ(gProgramFolder, ProgramFolder());
    EXPECT_FALSE(gFirstStart);
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_FALSE(vb::EndCalled());
    // The failure is not written to a log in the program folder either.
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("Error.log"))));
}

// ---- First start ----------------------------------------------------------------------

TEST_F(StartupTest, FirstStartShowsTheTipThenTheFontQuestionAndYesGoesOn)
{
    WithoutTimesNewRoman();
    // CRLF, no line end, LF only, and spaces with a lower-case "true" all still count as a first
    // start.
    const QByteArray variants[] = {
        "App First Instance:True\r\nInstall Date:\r\n",
        "App First Instance:True",
        "App First Instance:True\n",
        "App First Instance: true \r\n",
    };
    for (const QByteArray& prefs : variants) {
        WriteFile(QStringLiteral("UserPreferences.txt"), prefs);
        // Answers are consumed in order: OK for the tip, then Yes for the font question.
        dialogs.Answer(vb::vbOK).Answer(vb::vbYes);

        Main();

        ASSERT_EQ(dialogs.Asked().size(), 2u) << prefs.constData();
        EXPECT_EQ(dialogs.Asked()[0].prompt, kTip);
        EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Ambrovel"));
        EXPECT_EQ(dialogs.Asked()[0].buttons, vb::vbOKOnly);
        EXPECT_EQ(dialogs.Asked()[1].prompt, kFontQuestion);
        EXPECT_EQ(dialogs.Asked()[1].title, kFontTitle);
        EXPECT_EQ(dialogs.Asked()[1].buttons, vb::vbYesNo);
        EXPECT_FALSE(gFirstStart);
        EXPECT_FALSE(gProgramEnding);
        EXPECT_FALSE(vb::EndCalled());
        // Line 0 is only read here; the preferences reader changes it later.
        EXPECT_EQ(ReadFile(QStringLiteral("UserPreferences.txt")), prefs);
        // Clears the answers and the record, so the next variant's Asked() starts again at index
        // 0.
        vb::DialogResponder::Clear();
    }
}

TEST_F(StartupTest, FirstStartNoToTheFontQuestionUnloadsEveryWindowLastFirstAndEnds)
{
    WithoutTimesNewRoman();
    WriteFile(QStringLiteral("UserPreferences.txt"), "App First Instance:True\r\n");
    // Three windows are loaded, so the end can be seen to unload them in reverse order of loading.
    LoadProbe(QStringLiteral("frmFirst"));
    LoadProbe(QStringLiteral("frmSecond"));
    LoadProbe(QStringLiteral("frmThird"));
    dialogs.Answer(vb::vbOK).Answer(vb::vbNo);

    // Answering No ends the program by throwing ProgramEnded out of Main.
    EXPECT_THROW(Main(), vb::ProgramEnded);

    ASSERT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, kTip);
    EXPECT_EQ(dialogs.Asked()[1].prompt, kFontQuestion);
    EXPECT_EQ(unloads, (std::vector<QString>{QStringLiteral("frmThird"), QStringLiteral("frmSecond"),
                                             QStringLiteral("frmFirst")}));
    EXPECT_TRUE(vb::Forms().empty());
    EXPECT_TRUE(gProgramEnding);
    EXPECT_TRUE(vb::EndCalled());
}

// ---- The font test ------------------------------------------------------------------------

TEST_F(StartupTest, IsFontInstalledComparesWithTheInstalledFontsIgnoringCase)
{
    // Uses the real font list; at least two fonts are needed so the first and last entries differ.
    const int count = vb::Screen::FontCount();
    ASSERT_GT(count, 1);
    const QString first = vb::Screen::Fonts(0);
    const QString last = vb::Screen::Fonts(count - 1);
    EXPECT_TRUE(IsFontInstalled(first));
    EXPECT_TRUE(IsFontInstalled(last));
    EXPECT_TRUE(IsFontInstalled(first.toUpper()));
    EXPECT_TRUE(IsFontInstalled(last.toLower()));
    // Only a whole name matches: a name one character short fails, and so does one with a trailing
    // space.
    EXPECT_FALSE(IsFontInstalled(first.left(first.size() - 1)));
    EXPECT_FALSE(IsFontInstalled(first + QStringLiteral(" ")));
    EXPECT_FALSE(IsFontInstalled(QStringLiteral("No Such Font Family 4711")));
    // An empty name never counts as installed.
    EXPECT_FALSE(IsFontInstalled(QString()));
}

// With the fonts the set-up installs (fonts-liberation2), the classic
// families are present through their metric-compatible substitutes.
TEST_F(StartupTest, AFontTheSystemDrawsWithAMetricCompatibleSubstituteCountsAsInstalled)
{
    // Lower-case names match, the classic families count through their substitutes, and a symbol
    // font without one does not.
    const struct {
        const char* name;
        bool installed;
    } cases[] = {
        {"Times New Roman", true}, {"times new roman", true}, {"Arial", true},
        {"Courier New", true},     {"Liberation Serif", true}, {"Wingdings", false},
        {"No Such Font Family 4711", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFontInstalled(QString::fromLatin1(c.name)), c.installed) << c.name;
    // Without the substitute the name counts as missing.
    WithoutTimesNewRoman();
    EXPECT_FALSE(IsFontInstalled(QStringLiteral("Times New Roman")));
    // Arial still counts as installed with only DejaVu Sans and Liberation Sans in the list.
    EXPECT_TRUE(IsFontInstalled(QStringLiteral("Arial")));
}

// The real font list supplies the Times New Roman substitute, so the font question is skipped and
// only the tip is asked.
TEST_F(StartupTest, FirstStartWithTheSubstituteFontAsksOnlyTheTip)
{
    WriteFile(QStringLiteral("UserPreferences.txt"), "App First Instance:True\r\n");
    dialogs.Answer(vb::vbOK);
    Main();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, kTip);
    EXPECT_FALSE(gProgramEnding);
}

// ---- Shut-down ------------------------------------------------------------------------------

TEST_F(StartupTest, ShutDownUnloadsTheLastLoadedWindowFirstAndEnds)
{
    LoadProbe(QStringLiteral("frmA"));
    LoadProbe(QStringLiteral("frmB"));
    LoadProbe(QStringLiteral("frmC"));

    // Shut-down always ends by throwing ProgramEnded, including in the cases below where an unload
    // fails or is refused.
    EXPECT_THROW(ShutDownProgram(), vb::ProgramEnded);

    EXPECT_EQ(unloads,
              (std::vector<QString>{QStringLiteral("frmC"), QStringLiteral("frmB"), QStringLiteral("frmA")}));
    EXPECT_TRUE(vb::Forms().empty());
    EXPECT_TRUE(gProgramEnding);
    EXPECT_TRUE(vb::EndCalled());
}

TEST_F(StartupTest, ShutDownWithNoWindowLoadedEnds)
{
    // With no window to unload, the flag is still set and the end is still called.
    EXPECT_THROW(ShutDownProgram(), vb::ProgramEnded);
    EXPECT_TRUE(gProgramEnding);
    EXPECT_TRUE(vb::EndCalled());
}

// An error raised while frmB unloads stops the unloading at once; frmA is never reached, and the
// program still ends.
TEST_F(StartupTest, ShutDownEndsAtOnceWhenAnUnloadFails)
{
    LoadProbe(QStringLiteral("frmA"));
    LoadProbe(QStringLiteral("frmB")).whileUnloading = [] { vb::Raise(vb::errPathFileAccess); };
    LoadProbe(QStringLiteral("frmC"));

    EXPECT_THROW(ShutDownProgram(), vb::ProgramEnded);

    EXPECT_EQ(unloads, (std::vector<QString>{QStringLiteral("frmC"), QStringLiteral("frmB")}));
    // frmB stays in the list of loaded windows next to frmA, because its unload did not finish.
    ASSERT_EQ(vb::Forms().size(), 2u);
    EXPECT_EQ(vb::Forms()[0]->Name(), QStringLiteral("frmA"));
    EXPECT_TRUE(vb::EndCalled());
    // The error is not shown to the user.
    EXPECT_TRUE(dialogs.Asked().empty());
}

// A refusal skips that window only; the windows before it are still unloaded, and the end comes
// anyway.
TEST_F(StartupTest, ShutDownEndsEvenWhenAWindowRefusesToUnload)
{
    LoadProbe(QStringLiteral("frmA"));
    LoadProbe(QStringLiteral("frmB")).refuse = true;
    LoadProbe(QStringLiteral("frmC"));

    EXPECT_THROW(ShutDownProgram(), vb::ProgramEnded);

    EXPECT_EQ(unloads, (std::vector<QString>{QStringLiteral("frmC"), QStringLiteral("frmA")}));
    EXPECT_TRUE(vb::EndCalled());
}

// frmD unloads frmB and frmA itself, so the shut-down must skip windows that are already gone and
// still reach frmC.
TEST_F(StartupTest, ShutDownGoesOnWhenAnUnloadTakesOtherWindowsWithIt)
{
    ProbeForm& a = LoadProbe(QStringLiteral("frmA"));
    ProbeForm& b = LoadProbe(QStringLiteral("frmB"));
    LoadProbe(QStringLiteral("frmC"));
    LoadProbe(QStringLiteral("frmD")).whileUnloading = [&] {
        b.Unload();
        a.Unload();
    };
    LoadProbe(QStringLiteral("frmE"));

    EXPECT_THROW(ShutDownProgram(), vb::ProgramEnded);

    // After frmD's handler has taken frmB and frmA with it, the shut-down goes on with frmC, the
    // one window left; none is unloaded twice.
    EXPECT_EQ(unloads, (std::vector<QString>{QStringLiteral("frmE"), QStringLiteral("frmD"), QStringLiteral("frmB"),
                                             QStringLiteral("frmA"), QStringLiteral("frmC")}));
    EXPECT_TRUE(vb::Forms().empty());
}

// The main window's own unload ends the program; reached from a shut-down
// already under way, it unloads the rest without unloading itself again.
TEST_F(StartupTest, ShutDownCalledFromAnUnloadUnderWayUnloadsTheRestOnce)
{
    // frmMain's unload calls ShutDownProgram again while the first shut-down is still running.
    LoadProbe(QStringLiteral("frmSplash"));
    LoadProbe(QStringLiteral("frmMain")).whileUnloading = [] { ShutDownProgram(); };
    LoadProbe(QStringLiteral("frmP1"));

    EXPECT_THROW(ShutDownProgram(), vb::ProgramEnded);

    // Each window appears exactly once, so the nested call neither unloads frmMain again nor
    // repeats frmP1.
    EXPECT_EQ(unloads, (std::vector<QString>{QStringLiteral("frmP1"), QStringLiteral("frmMain"),
                                             QStringLiteral("frmSplash")}));
    EXPECT_TRUE(gProgramEnding);
}

}  // namespace
