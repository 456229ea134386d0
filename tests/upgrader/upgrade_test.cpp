// Kestrove on a copy of a program folder: its window as it starts, the
// upgrade chosen with the mouse, and what stays in place when a step fails.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>

#include "platform/dialogs.h"
#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/vbdates.h"
#include "platform/system.h"
#include "support/dialog_script.h"
#include "support/file_bytes.h"
#include "upgrader/frmUpgradeFile.h"
#include "upgrader/upgrade.h"
#include "support/list_items.h"

namespace {

using testing_support::ItemsOf;
using testing_support::ReadAll;

const QString kShutDownPrompt =
    QStringLiteral("Please be sure that Ambrovel has been\r\nshut down prior to continuing the upgrade process.");
const QString kUnableText = QStringLiteral(
    "Unable to upgrade file. Make sure the file is not write protected.\r\n"
    "Contact us if you continue to have problems upgrading the software.");

// A program of this machine that prints `says` when it runs: the stand-in
// (tests/tools_src/upgrade_stand_in.cpp) with the word appended.
QByteArray Program(const char* says)
{
    // Read once per test run from the folder that holds this test program, then shared by every
    // later call. Each call returns a fresh copy with its own word appended.
    static const QByteArray standIn = ReadAll(QCoreApplication::applicationDirPath() + QStringLiteral("/upgrade_stand_in"));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_FALSE(standIn.isEmpty()) << "build the upgrade_stand_in target";
    return standIn + "\n#says " + says + "\n";
}

// Each test gets a fresh temporary root holding a "prog" folder and a "downloads" folder side by
// side, with an executable in prog that prints "old".
class UpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // prog and downloads are siblings, so ".." followed by "downloads" in the folder list
        // moves from the program folder to the downloads folder.
        QDir(root.path()).mkpath(QStringLiteral("prog"));
        QDir(root.path()).mkpath(QStringLiteral("downloads"));
        vb::SetAppTitle(QStringLiteral("Kestrove"));
        // Points the application path at prog, which is why the window starts there (ProgramFolder
        // and CurrentFolder both equal prog plus "/").
        vb::SetAppPathForTesting(Prog());
        // Mode 0755 gives the installed program execute bits; later tests compare the new
        // program's mode against this.
        Write(Prog() + QStringLiteral("/ambrovel"), Program("old"), 0755);
    }
    // Clears the test hooks and forms so that a failure injected or a window left open by one test
    // does not carry into the next.
    void TearDown() override
    {
        vb::SetRenameFailureForTesting(nullptr);
        vb::SetNoHardLinksForTesting(false);
        vb::ResetAllForms();
        vb::SetAppPathForTesting(QString());
    }

    QString Prog() const { return root.path() + QStringLiteral("/prog"); }
    QString Downloads() const { return root.path() + QStringLiteral("/downloads"); }
    static frmUpgradeFile& Window() { return vb::Instance<frmUpgradeFile>(); }

    // Writes the bytes, then sets the mode with chmod. A rewrite of an existing file therefore
    // also changes its mode, as the 0750 test relies on.
    static void Write(const QString& path, const QByteArray& bytes, int mode = 0644)
    {
        testing_support::WriteAll(path, bytes);
        ::chmod(QFile::encodeName(path).constData(), mode);
    }
    // What the program at `path` prints when it runs.
    static QByteArray Run(const QString& path)
    {
        // Runs the file as a separate process, so the result comes from the bytes that are
        // actually installed at that path.
        QProcess p;
        p.start(path, {});
        // With -1 there is no time limit. It returns false if the process could not be started,
        // and the marker text then fails any comparison with a word.
        if (!p.waitForFinished(-1))
            return "did not run";
        return p.readAllStandardOutput().trimmed();
    }
    // Lists every file in prog, including dot-named staged copies and lock files, sorted by name
    // case-sensitively. For example, "Ambrovel.qex" sorts before "ambrovel" because 'A' comes
    // before 'a'.
    QStringList ProgEntries() const
    {
        return QDir(Prog()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Starts the window as the program does: the shut-down reminder first.
    void Start()
    {
        // The answer is queued before Show because the shut-down reminder is raised while the
        // window is being shown.
        dialogs.Answer(vb::vbOK);
        Window().Show();
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].prompt, kShutDownPrompt);
        EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Kestrove"));
        // Clears the recorded messages, so the size checks made later by the caller count only
        // messages raised after the start.
        vb::DialogResponder::Clear();
    }
    // Starts, browses to the downloads folder, chooses "Ambrovel.qex" there
    // and confirms with OK, the message that follows answered with OK.
    void UpgradeFromDownloads()
    {
        Start();
        OpenFolder(QStringLiteral(".."));
        OpenFolder(QStringLiteral("downloads"));
        ClickFile(QStringLiteral("Ambrovel.qex"));
        dialogs.Answer(vb::vbOK);
        Press(Window().cmdOpenOK);
    }
    // Double-clicks `entry` in the folder list with the mouse.
    void OpenFolder(const QString& entry) { ClickEntry(Window().Dir1, entry, true); }
    void ClickFile(const QString& name) { ClickEntry(Window().FileList1, name, false); }
    // Finds the row by its visible text, and fails the test if the entry is missing. It then
    // clicks the centre of the row as a user would, so the list's own click handlers run.
    static void ClickEntry(vb::ListBox& list, const QString& entry, bool twice)
    {
        auto* widget = qobject_cast<QListWidget*>(list.Widget());
        ASSERT_NE(widget, nullptr);
        const int row = static_cast<int>(ItemsOf(list).indexOf(entry));
        ASSERT_GE(row, 0) << entry.toStdString() << " is not listed";
        // Scrolling first keeps the row inside the viewport, so visualItemRect gives a point that
        // the click really lands on.
        widget->scrollToItem(widget->item(row));
        const QPoint at = widget->visualItemRect(widget->item(row)).center();
        // The single click selects the row; for folders the double-click that follows opens it.
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, at);
    }
    static void Press(vb::CommandButton& button)
    {
        // With no position given, QTest clicks the centre of the button's widget.
        QTest::mouseClick(button.Widget(), Qt::LeftButton);
    }

    // QTemporaryDir removes the whole tree, with everything written into it, when the fixture is
    // destroyed.
    QTemporaryDir root;
    testing_support::DialogScript dialogs;
};

// Only the upgrade file is listed: notes.txt is filtered out, and the folder list shows just ".."
// and the subfolder. OK stays hidden until a file is chosen.
TEST_F(UpgradeTest, StartsInTheProgramFolderListingUpgradeFiles)
{
    Write(Prog() + QStringLiteral("/Ambrovel.qex"), Program("new"));
    Write(Prog() + QStringLiteral("/notes.txt"), "x");
    QDir(Prog()).mkdir(QStringLiteral("Help"));
    Start();
    EXPECT_EQ(Window().Caption(), QStringLiteral("Open Upgrade File From..."));
    EXPECT_EQ(Window().lblHelp.Caption(),
              QStringLiteral("Browse to the upgrade file that you've saved and click on it.\r\n"
                             "Once selected, click OK to start the upgrade process."));
    // Folder paths carry a trailing "/".
    EXPECT_EQ(Window().ProgramFolder(), Prog() + QStringLiteral("/"));
    EXPECT_EQ(Window().CurrentFolder(), Prog() + QStringLiteral("/"));
    EXPECT_EQ(ItemsOf(Window().Dir1), (QStringList{QStringLiteral(".."), QStringLiteral("Help")}));
    EXPECT_EQ(ItemsOf(Window().FileList1), QStringList{QStringLiteral("Ambrovel.qex")});
    EXPECT_FALSE(Window().cmdOpenOK.Visible());
}

// A single message, the success text, appears after OK. Then the window is gone, the new program
// prints "new", and the previous one survives as the ".old" copy.
TEST_F(UpgradeTest, ChosenUpgradeReplacesTheProgramAndKeepsTheOldOne)
{
    Write(Downloads() + QStringLiteral("/Ambrovel.qex"), Program("new"));
    Start();
    OpenFolder(QStringLiteral(".."));
    OpenFolder(QStringLiteral("downloads"));
    EXPECT_EQ(Window().CurrentFolder(), Downloads() + QStringLiteral("/"));
    ClickFile(QStringLiteral("Ambrovel.qex"));
    EXPECT_EQ(Window().Caption(), QStringLiteral("Open... Ambrovel.qex"));
    EXPECT_EQ(Window().lblOpenFileName.Caption(), QStringLiteral("Ambrovel.qex"));
    ASSERT_TRUE(Window().cmdOpenOK.Visible());

    dialogs.Answer(vb::vbOK);
    Press(Window().cmdOpenOK);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, QStringLiteral("Upgrade successful."));
    EXPECT_FALSE(vb::InstanceExists<frmUpgradeFile>());

    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel")), QByteArray("new"));
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel.old")), QByteArray("old"));
    // Exactly two entries, so no staged or lock file is left behind after a successful upgrade.
    EXPECT_EQ(ProgEntries(), (QStringList{QStringLiteral("ambrovel"), QStringLiteral("ambrovel.old")}));
    // The new executable may be run by whoever could run the old one.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Prog() + QStringLiteral("/ambrovel")).constData(), &st), 0);
    // The upgrade file was written with the default 0644, yet the installed copy is 0755, the same
    // mode SetUp gave the old program.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // The chosen file stays where the user saved it.
    EXPECT_EQ(ReadAll(Downloads() + QStringLiteral("/Ambrovel.qex")), Program("new"));
}

// An upgrade killed half-way leaves its staged copies; the next upgrade
// removes those nobody has written for an hour before it stages its own, and
// nothing else.
TEST_F(UpgradeTest, StaleStagedCopiesOfAKilledUpgradeAreRemovedBeforeStaging)
{
    // Made now, judged two hours later.
    const QDateTime inTwoHours = QDateTime::currentDateTime().addSecs(2 * 3600);
    // The two staged-name patterns: a dot, the program name and "-upgrade-" with six letters or
    // digits; and the program name with ".old.part" and six characters. The kept list varies one
    // part at a time.
    const QStringList stale{QStringLiteral(".ambrovel-upgrade-Ab3xY9"), QStringLiteral("ambrovel.old.partQ1w2E3")};
    const QStringList kept{
        QStringLiteral(".ambrovel-upgrade-Ab3xY"),    // not six letters
        QStringLiteral(".ambrovel-upgrade-Ab3xY9z"),  // seven
        QStringLiteral(".ambrovel-upgrade-Ab3-Y9"),   // not a letter or digit
        QStringLiteral("ambrovel-upgrade-Ab3xY9"),    // not the staged name
        QStringLiteral(".other-upgrade-Ab3xY9"),
        QStringLiteral("notes.txt"),
    };
    // Every file here is written now; after the clock is moved two hours forward, each is two
    // hours old, past the one-hour limit.
    for (const QString& name : stale + kept)
        Write(Prog() + u'/' + name, "left over");
    // Staged a moment ago: another upgrade may be writing it right now.
    Write(Prog() + QStringLiteral("/.ambrovel-upgrade-Fresh1"), "being written");
    // The fresh copy's modification time is set to the faked "now", so at judging time it is zero
    // seconds old and must survive.
    QFile fresh(Prog() + QStringLiteral("/.ambrovel-upgrade-Fresh1"));
    ASSERT_TRUE(fresh.open(QIODevice::ReadWrite));
    ASSERT_TRUE(fresh.setFileTime(inTwoHours, QFileDevice::FileModificationTime));
    fresh.close();
    // Moves the clock the upgrade reads forward; the files' real modification times stay as they
    // were.
    vb::SetNowForTesting(inTwoHours);
    Write(Downloads() + QStringLiteral("/Ambrovel.qex"), Program("new"));

    // Runs the upgrade directly, with no window or dialogs, and checks the result value instead of
    // a message.
    EXPECT_EQ(kestrove::RunUpgrade(Prog() + u'/', Downloads() + u'/', QStringLiteral("Ambrovel.qex")),
              kestrove::UpgradeResult::Done);
    QStringList expected = kept;
    // The survivors: every kept name, the fresh copy, the new program and its ".old" copy. Only
    // the two stale names are gone.
    expected << QStringLiteral(".ambrovel-upgrade-Fresh1") << QStringLiteral("ambrovel") << QStringLiteral("ambrovel.old");
    std::sort(expected.begin(), expected.end());
    QStringList entries = ProgEntries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel")), QByteArray("new"));
}

TEST_F(UpgradeTest, AFailedFinalRenameLeavesTheProgramInPlace)
{
    Write(Downloads() + QStringLiteral("/Ambrovel.qex"), Program("new"));
    // The hook fails only a rename whose target is the program's own path, so the staging steps
    // succeed and only the final move into place fails.
    vb::SetRenameFailureForTesting([this](const QString& to) { return to == Prog() + QStringLiteral("/ambrovel"); });
    UpgradeFromDownloads();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, kUnableText);
    // The window stays, confirming, for another try.
    EXPECT_TRUE(vb::InstanceExists<frmUpgradeFile>());
    EXPECT_TRUE(Window().cmdOpenOK.Visible());
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel")), QByteArray("old"));
    // No staged copy may remain. The names are joined so the check is one substring test, and the
    // listing is printed if it fails.
    EXPECT_FALSE(ProgEntries().join(u' ').contains(QStringLiteral("upgrade"))) << ProgEntries().join(u' ').toStdString();
}

// The program headers of an ELF64 little-endian program: where each lies in
// the file, for the cases below to change them.
struct ProgramHeader {
    // Offset of this header's 56-byte entry within the file, not of the segment it describes.
    qsizetype at;  // where the header itself is
    // p_type, read from the first four bytes of the entry.
    quint32 type;
};
// Reads `width` bytes at `at` as a little-endian unsigned value. For example, the bytes 0x34, 0x12
// with width 2 give 0x12 first, then (0x12 << 8) | 0x34 = 0x1234.
quint64 Field(const QByteArray& bytes, qsizetype at, int width)
{
    quint64 value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
// Writes `value` as `width` little-endian bytes, the inverse of Field. Bytes above `width` are
// dropped.
void SetField(QByteArray& bytes, qsizetype at, int width, quint64 value)
{
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
std::vector<ProgramHeader> ProgramHeaders(const QByteArray& elf)
{
    std::vector<ProgramHeader> headers;
    // e_phoff, the 8-byte file offset of the program-header table in an ELF64 header.
    const quint64 table = Field(elf, 32, 8);
    // e_phnum, a 2-byte count at offset 56. It is read again on every pass, from the unchanged
    // input.
    for (quint64 i = 0; i < Field(elf, 56, 2); ++i) {
        // Entries are taken to be 56 bytes apart, the ELF64 program-header size; e_phentsize is
        // not read.
        const auto at = static_cast<qsizetype>(table + i * 56);
        headers.push_back({at, static_cast<quint32>(Field(elf, at, 4))});
    }
    return headers;
}
// The path of the shared library holding this process's Qt core.
QString QtCoreLibrary()
{
    Dl_info info {};
    // dladdr maps the address of qVersion, a function in Qt's core library, to the file that holds
    // it. On no match the result is empty, and the open below then fails with that path in the
    // message.
    if (::dladdr(reinterpret_cast<const void*>(&qVersion), &info) == 0 || !info.dli_fname) return {};
    return QString::fromLocal8Bit(info.dli_fname);
}

// An upgrade killed half-way leaves its copies (each up to the program's
// size): the next start removes them, unless an upgrade is under way.
TEST_F(UpgradeTest, CopiesOfAKilledUpgradeAreRemovedAtTheNextStart)
{
    for (const char* name : {".ambrovel-upgrade-Ab3xY9", "ambrovel.old.partQ1w2E3", "notes.txt"})
        Write(Prog() + u'/' + name, QByteArray(1 << 20, 'x'));
    // Judged a minute after they were made.
    vb::SetNowForTesting(QDateTime::currentDateTime().addSecs(60));
    {
        // Another Kestrove upgrading right now keeps them.
        vb::FileLock upgrading(Prog() + QStringLiteral("/ambrovel"));
        ASSERT_TRUE(upgrading.TryLock(0));
        Start();
        EXPECT_EQ(ProgEntries(), (QStringList{QStringLiteral(".ambrovel-upgrade-Ab3xY9"), QStringLiteral(".ambrovel.lock"),
                                              QStringLiteral("ambrovel"), QStringLiteral("ambrovel.old.partQ1w2E3"),
                                              QStringLiteral("notes.txt")}));
        // Closes the window so the second Start shows a fresh one and raises the reminder again;
        // the lock is released when `upgrading` goes out of scope at the brace.
        vb::ResetAllForms();
    }
    Start();
    // Both staged copies and the lock file are gone, notes.txt stays, and the program itself still
    // prints "old".
    EXPECT_EQ(ProgEntries(), (QStringList{QStringLiteral("ambrovel"), QStringLiteral("notes.txt")}));
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel")), QByteArray("old"));
}

// What is no program of this machine, or no whole one (a download that
// stopped, a shared library, headers that point past the file's end), would
// be installed and then not start: it is refused, and nothing changes.
TEST_F(UpgradeTest, AFileThatIsNoProgramOfThisMachineIsRefusedBeforeAnythingMoves)
{
    const QByteArray whole = Program("new");
    // Must be over 8192 bytes so that the 4 KiB cut really truncates the file.
    ASSERT_GT(whole.size(), 8192);
    // Byte 4 is EI_CLASS (2 means 64-bit) and byte 5 is EI_DATA (1 means little-endian); the
    // header offsets used below assume both.
    if (whole[4] != 2 || whole[5] != 1) GTEST_SKIP() << "the cases are laid out for 64-bit little-endian programs";
    QByteArray library = whole;  // the program without its interpreter: what a shared library is
    QByteArray segmentPastEnd = whole;
    QByteArray tablePastEnd = whole;
    // Moves e_phoff to 100 bytes before the end, so the 56-byte entries the table claims run past
    // the file's last byte.
    SetField(tablePastEnd, 32, 8, static_cast<quint64>(whole.size()) - 100);
    bool hadInterpreter = false;
    quint64 segmentsEnd = 0;  // where the last segment's bytes end
    for (const ProgramHeader& h : ProgramHeaders(whole)) {
        // A segment's bytes in the file end at p_offset (at +8) plus p_filesz (at +32); the
        // largest such end is the least length a whole program can have.
        segmentsEnd = std::max(segmentsEnd, Field(whole, h.at + 8, 8) + Field(whole, h.at + 32, 8));
        if (h.type == 3) {
            SetField(library, h.at, 4, 0);  // PT_INTERP becomes PT_NULL
            hadInterpreter = true;
        }
        // PT_LOAD segments are made to claim one byte more than the whole file holds.
        if (h.type == 1) SetField(segmentPastEnd, h.at + 32, 8, static_cast<quint64>(whole.size()) + 1);
    }
    // Without a PT_INTERP header, the "a shared library" case would equal the whole program and
    // would be installed.
    ASSERT_TRUE(hadInterpreter) << "the stand-in is a position-independent program";
    QByteArray realLibrary;
    {
        QFile f(QtCoreLibrary());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << QtCoreLibrary().toStdString();
        realLibrary = f.readAll();
    }
    QByteArray otherMachine = Program("new");
    // Flipping the low bit of the first e_machine byte names a different architecture, while every
    // other byte stays valid.
    otherMachine[18] = static_cast<char>(otherMachine[18] ^ 0x01);  // e_machine
    QByteArray otherClass = Program("new");
    // Toggles between 32-bit and 64-bit class, leaving the layout of the rest in the other class's
    // form.
    otherClass[4] = static_cast<char>(otherClass[4] == 2 ? 1 : 2);  // 32 and 64 bits
    QByteArray relocatable = Program("new");
    // e_type is a 2-byte little-endian field; 1 is ET_REL, a relocatable object file.
    relocatable[16] = 1;  // e_type: an object file, not a program
    relocatable[17] = 0;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"junk", QByteArray("\x13\x37junk junk junk junk junk junk")},
        {"text", QByteArray("#!/bin/sh\necho new\n")},
        {"header cut short", Program("new").left(12)},
        {"other machine", otherMachine},
        {"other class", otherClass},
        {"object file", relocatable},
        {"cut to 64 bytes", whole.left(64)},
        {"cut to 4 KiB", whole.left(4096)},
        {"cut in the middle of its segments", whole.left(static_cast<qsizetype>(segmentsEnd / 2))},
        {"cut one byte short of its segments", whole.left(static_cast<qsizetype>(segmentsEnd) - 1)},
        {"a shared library", library},
        {"the Qt core library", realLibrary},
        {"a segment past the end", segmentPastEnd},
        {"program headers past the end", tablePastEnd},
    };
    // Every case must raise the single "not a program" message, leave OK visible, and leave prog
    // holding only the original program, which still prints "old".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written 0755, so missing execute bits cannot be the reason a file is refused.
        Write(Downloads() + QStringLiteral("/Ambrovel.qex"), c.bytes, 0755);
        UpgradeFromDownloads();
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].prompt,
                  QStringLiteral("The file \"Ambrovel.qex\" is not a program that can run on this computer, so it "
                                 "was not installed. Nothing was changed.\r\n"
                                 "Contact us if you continue to have problems upgrading the software."));
        EXPECT_TRUE(Window().cmdOpenOK.Visible());
        EXPECT_EQ(ProgEntries(), QStringList{QStringLiteral("ambrovel")});
        EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel")), QByteArray("old"));
        // Unloading lets the next UpgradeFromDownloads start a new window, whose Start expects
        // exactly one reminder.
        Window().Unload();
        vb::DialogResponder::Clear();
    }
    // The whole program, and the same as a fixed-address executable, go in.
    QByteArray fixed = whole;
    // e_type 2 is ET_EXEC, a fixed-address executable, which must be accepted like the
    // position-independent original.
    SetField(fixed, 16, 2, 2);
    // The second pass upgrades over the first, so it also replaces the ".old" copy the first pass
    // made.
    for (const QByteArray& bytes : {whole, fixed}) {
        Write(Downloads() + QStringLiteral("/Ambrovel.qex"), bytes, 0755);
        UpgradeFromDownloads();
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].prompt, QStringLiteral("Upgrade successful."));
        // The installed bytes equal the chosen file's bytes exactly.
        EXPECT_EQ(ReadAll(Prog() + QStringLiteral("/ambrovel")), bytes);
        vb::DialogResponder::Clear();
    }
}

TEST_F(UpgradeTest, WithoutHardLinksTheKeptOldProgramKeepsItsMode)
{
    // With hard links turned off, the ".old" copy has to be made another way; its mode must still
    // match the program it replaces.
    vb::SetNoHardLinksForTesting(true);
    // Overwrites SetUp's program and narrows its mode to 0750.
    Write(Prog() + QStringLiteral("/ambrovel"), Program("old"), 0750);
    Write(Prog() + QStringLiteral("/Ambrovel.qex"), Program("new"));
    Start();
    ClickFile(QStringLiteral("Ambrovel.qex"));
    dialogs.Answer(vb::vbOK);
    Press(Window().cmdOpenOK);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, QStringLiteral("Upgrade successful."));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Prog() + QStringLiteral("/ambrovel.old")).constData(), &st), 0);
    // The mask 07777 also covers the setuid, setgid and sticky bits, so these must match as well.
    EXPECT_EQ(st.st_mode & 07777, 0750u);
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel.old")), QByteArray("old"));
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel")), QByteArray("new"));
    EXPECT_EQ(ProgEntries(), (QStringList{QStringLiteral("ambrovel"), QStringLiteral("ambrovel.old")}));
}

TEST_F(UpgradeTest, OnlyTheExactUpgradeNameIsInstalled)
{
    // The case of the name matters: lower-case "ambrovel.qex" is refused just like an unrelated
    // name.
    for (const QString& name : {QStringLiteral("ambrovel.qex"), QStringLiteral("Other.qex")}) {
        SCOPED_TRACE(name.toStdString());
        Write(Downloads() + QStringLiteral("/") + name, Program("new"));
        Start();
        OpenFolder(QStringLiteral(".."));
        OpenFolder(QStringLiteral("downloads"));
        ClickFile(name);
        dialogs.Answer(vb::vbOK);
        Press(Window().cmdOpenOK);
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        EXPECT_EQ(dialogs.Asked()[0].prompt, QStringLiteral("The upgrade file must be named \"Ambrovel.qex\"."));
        // After the refusal the window returns to the file list with OK hidden, and nothing in
        // prog changes.
        EXPECT_EQ(Window().Caption(), QStringLiteral("Open File From..."));
        EXPECT_FALSE(Window().cmdOpenOK.Visible());
        EXPECT_EQ(ProgEntries(), QStringList{QStringLiteral("ambrovel")});
        EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel")), QByteArray("old"));
        Window().Unload();
        // Removed so the downloads folder holds only the next iteration's file.
        QFile::remove(Downloads() + QStringLiteral("/") + name);
        vb::DialogResponder::Clear();
    }
}

TEST_F(UpgradeTest, UpgradeFileInTheProgramFolderIsPutInPlace)
{
    Write(Prog() + QStringLiteral("/Ambrovel.qex"), Program("new"));
    Start();
    ClickFile(QStringLiteral("Ambrovel.qex"));
    dialogs.Answer(vb::vbOK);
    Press(Window().cmdOpenOK);
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel")), QByteArray("new"));
    // When chosen from the program folder, the upgrade file does not remain there; only the
    // program and its ".old" copy do.
    EXPECT_EQ(ProgEntries(), (QStringList{QStringLiteral("ambrovel"), QStringLiteral("ambrovel.old")}));
}

TEST_F(UpgradeTest, TheChosenFileWinsOverAStaleCopyInTheProgramFolder)
{
    // The stale copy in prog prints "stale"; the result shows that the downloads file the user
    // chose is the one installed.
    Write(Prog() + QStringLiteral("/Ambrovel.qex"), Program("stale"));
    Write(Downloads() + QStringLiteral("/Ambrovel.qex"), Program("new"));
    UpgradeFromDownloads();
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel")), QByteArray("new"));
}

TEST_F(UpgradeTest, ASecondUpgradeReplacesAProtectedOldCopy)
{
    // The existing ".old" copy is read-only, and it is still replaced by the program being
    // upgraded.
    Write(Prog() + QStringLiteral("/ambrovel.old"), Program("oldest"), 0444);
    Write(Prog() + QStringLiteral("/Ambrovel.qex"), Program("new"));
    Start();
    ClickFile(QStringLiteral("Ambrovel.qex"));
    dialogs.Answer(vb::vbOK);
    Press(Window().cmdOpenOK);
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel")), QByteArray("new"));
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel.old")), QByteArray("old"));
}

TEST_F(UpgradeTest, LinksAreNeitherInstalledNorFollowed)
{
    // A link offered as the upgrade file is refused.
    Write(root.path() + QStringLiteral("/elsewhere"), Program("linked"), 0755);
    // A symbolic link to a real program of the right name is refused with the same "unable" text
    // as a failed rename.
    ASSERT_TRUE(QFile::link(root.path() + QStringLiteral("/elsewhere"), Downloads() + QStringLiteral("/Ambrovel.qex")));
    // An old copy that is a link: the link goes, the file it names is untouched.
    Write(root.path() + QStringLiteral("/outside"), "keep", 0444);
    // The ".old" copy is a link to a read-only file outside prog; the later upgrade must replace
    // the link and leave the file it names alone.
    ASSERT_TRUE(QFile::link(root.path() + QStringLiteral("/outside"), Prog() + QStringLiteral("/ambrovel.old")));
    UpgradeFromDownloads();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].prompt, kUnableText);
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel")), QByteArray("old"));

    // Now a real upgrade file: the linked old copy is replaced as a link.
    QFile::remove(Downloads() + QStringLiteral("/Ambrovel.qex"));
    Write(Downloads() + QStringLiteral("/Ambrovel.qex"), Program("new"));
    // The handlers are called directly rather than through the mouse: Back returns to the list,
    // and the folder-change handler runs for the current folder.
    Window().cmdOpenBack_Click();
    Window().Dir1_Change();
    ClickFile(QStringLiteral("Ambrovel.qex"));
    // Clears the earlier refusal; the checks that follow read only the last message.
    vb::DialogResponder::Clear();
    dialogs.Answer(vb::vbOK);
    Press(Window().cmdOpenOK);
    EXPECT_EQ(dialogs.Asked().back().prompt, QStringLiteral("Upgrade successful."));
    // The ".old" copy is now the real old program, and 501–502 show the file outside prog kept its
    // bytes and stayed unwritable.
    EXPECT_EQ(Run(Prog() + QStringLiteral("/ambrovel.old")), QByteArray("old"));
    EXPECT_EQ(ReadAll(root.path() + QStringLiteral("/outside")), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(root.path() + QStringLiteral("/outside")).permissions() & QFileDevice::WriteOwner);
}

// Back returns from the confirmation to the list with OK hidden. Cancel closes the window without
// installing anything, so the upgrade file stays in prog.
TEST_F(UpgradeTest, CancelEndsAndReturnToListGoesBack)
{
    Write(Prog() + QStringLiteral("/Ambrovel.qex"), Program("new"));
    Start();
    ClickFile(QStringLiteral("Ambrovel.qex"));
    Press(Window().cmdOpenBack);
    EXPECT_EQ(Window().Caption(), QStringLiteral("Open File From..."));
    EXPECT_TRUE(Window().FileList1.Visible());
    EXPECT_FALSE(Window().cmdOpenOK.Visible());
    ClickFile(QStringLiteral("Ambrovel.qex"));
    Press(Window().cmdOpenCancel);
    EXPECT_FALSE(vb::InstanceExists<frmUpgradeFile>());
    EXPECT_EQ(ProgEntries(), (QStringList{QStringLiteral("Ambrovel.qex"), QStringLiteral("ambrovel")}));
}

TEST_F(UpgradeTest, AFolderThatCannotBeReadSendsTheListBack)
{
    // root ignores permission bits, so the folder would open and no message would appear.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    QDir(Downloads()).mkdir(QStringLiteral("locked"));
    ::chmod(QFile::encodeName(Downloads() + QStringLiteral("/locked")).constData(), 0);
    Start();
    OpenFolder(QStringLiteral(".."));
    OpenFolder(QStringLiteral("downloads"));
    // The answer is queued before the double-click because the message is raised while the folder
    // is being opened.
    dialogs.Answer(vb::vbOK);
    OpenFolder(QStringLiteral("locked"));
    EXPECT_EQ(dialogs.Asked().back().prompt, QStringLiteral("This Drive is currently unavailable."));
    // The list goes back to the program folder, not to downloads where the locked folder was.
    EXPECT_EQ(Window().CurrentFolder(), Prog() + QStringLiteral("/"));
    ::chmod(QFile::encodeName(Downloads() + QStringLiteral("/locked")).constData(), 0755);
}

}  // namespace
