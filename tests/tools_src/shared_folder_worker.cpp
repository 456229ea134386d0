// One computer of several that share a proposals folder, as a real process
// for the tests of what two computers do to the same files at once. It starts
// the program as ambrovel_probe does, from its own program folder whose
// preferences name the shared folder, and then runs one of the program's own
// commands many times over:
//
//   shared_folder_worker <program folder> <shared folder> <command> [arguments]
//
//   add-terms <count> <prefix>   adds the terms <prefix>1 .. <prefix><count>
//                                with the terms window's add dialog
//   save <name> <count> <tag>    opens <name>.qef when it is there, then saves
//                                it <count> times, each save marking itself in
//                                page 1's area 3 ("<tag> <n>") and in the
//                                property file (row 10 + n % 9 of page 1 bold);
//                                asked whether to replace another computer's
//                                save, it answers Yes on the next try
//   open <name> <count>          opens <name>.qef <count> times as the file
//                                browser does and checks that the property
//                                file read belongs to the proposal file read
//   open-then-save <name> <tag> [answer...]
//                                opens <name>.qef, prints "OPENED", waits for
//                                a line on its input, then saves once with
//                                the message boxes answered as given
//   view-backup <name> <tag> [answer...]
//                                opens Backup/<name>.qef (a backup copy on
//                                view), prints "OPENED", waits for a line,
//                                types "<tag> 1 typed on the copy" into page
//                                1's area 3 (the automatic backup copy falls
//                                due on the 20th key), prints "TYPED" once
//                                that copy is done, waits for a line, then
//                                saves once with the message boxes answered
//                                as given
//   edit-then-save <proposal|copy> <name> <tag> <row|-> [answer...]
//                                opens <name>.qef, or its backup copy
//                                Backup/<name>.qef, prints "OPENED", waits
//                                for a line, puts <tag> into page 1's area
//                                3, makes row <row> of page 1 bold (a layout
//                                change; "-": none), then saves once with
//                                the message boxes answered as given
//   hold-lock <name>             takes the lock of <name>.qef as a save does,
//                                prints "LOCKED" and waits for a line on its
//                                input (a test kills it meanwhile)
//   try-open <name>              opens <name>.qef once, as the file browser
//                                does, and prints each DIALOG, "REFUSED <n>"
//                                and "AREA3 <text of page 1's area 3>"
//   save-killed <folder> <name> <tag> <n> <step> [no-links]
//                                opens <name>.qef of <folder> ("-": the
//                                proposals folder), marks save <n> as save
//                                does and saves it; the process is killed
//                                just before write step number <step> of
//                                the save (0: never; it then prints
//                                "STEPS <count>"). With no-links the folder
//                                has no hard links.
//   first-save-paused <name> <tag>
//                                saves <name>.qef of the proposals folder for
//                                the first time (nothing of it there yet),
//                                marked as save 1; at the first write step
//                                of its layout file (its lock and journal
//                                made) it prints "PAUSED" and waits for a
//                                line on its input; it is killed just
//                                before the first write step of its
//                                proposal file
//   first-save-waits <name> <tag> [answer...]
//                                types a new proposal <name> (nothing of it
//                                there yet), marked as save 1, and saves it
//                                with the message boxes answered as given;
//                                once the save's checks are made and before
//                                it takes its locks, prints "CHECKED" and
//                                waits for a line on its input; then prints
//                                each DIALOG and "SAVED 1" or "SAVED 0"
//   copy-killed <name> <tag> <step>
//                                opens <name>.qef, marks save 1 as save does
//                                (the seed's layout) and writes its
//                                automatic backup copy; the
//                                process is killed just before write step
//                                number <step> of the copy (0: never; it
//                                then prints "STEPS <count>")
//   open-in <folder> <name>      opens <name>.qef of <folder> and prints each
//                                DIALOG and "ONE SAVE <1 or 0>" (the pages
//                                show one save's pair)
//   start                        starts the program and prints each DIALOG
//                                the start showed
//   later <seconds> <command...> runs the command on a clock that many
//                                seconds ahead (files made now look old)
//
// A command that a lock held elsewhere refused is tried again, as the user
// told "Please try again." would. The worker prints "REFUSED <n>" (the
// refusals shown), "ASKED <n>" for save (the replace questions),
// "MISMATCHED <n>" and "OPENS <n>" for open, "SAVED 1" or
// "SAVED 0" for open-then-save, each DIALOG of open-then-save, and "DONE".
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "core/seams.h"
#include "core/splash.h"
#include "core/startup.h"
#include "document/new_proposal.h"
#include "document/property_file.h"
#include "document/proposal_open.h"
#include "document/proposal_save.h"
#include "pages/frmP1.h"
#include "platform/background_writes.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/system.h"
#include "platform/vbdates.h"
#include "shared/core_state.h"
#include "shared/file_helpers.h"
#include "shared/page_data.h"
#include "shared/preference_targets.h"
#include "shared/proposal_state.h"
#include "storage/layout_props.h"
#include "storage/file_names.h"
#include "storage/preferences.h"
#include "storage/terms_file.h"
#include "support/probe_output.h"
#include "support/probe_program.h"
#include "tools/frmFUT.h"
#include "tools/term_dialogs.h"

namespace {

using testing_support::Escaped;
using testing_support::PrintLine;

// The refusals shown since `from`: a lock held on another computer.
int RefusalsSince(size_t from)
{
    int refusals = 0;
    const auto& asked = vb::DialogResponder::Asked();
    for (size_t i = from; i < asked.size(); ++i)
        if (asked[i].prompt.contains(QStringLiteral("is in use on another computer. Please try again.")))
            ++refusals;
    return refusals;
}

// Runs `command` until no lock held elsewhere refuses it; counts the refusals.
template <typename Command>
void UntilNotRefused(Command command, int* refusals)
{
    for (;;) {
        const size_t before = vb::DialogResponder::Asked().size();
        command();
        const int refused = RefusalsSince(before);
        if (refused == 0)
            return;
        *refusals += refused;
    }
}

void AddTerms(int count, const QString& prefix)
{
    int refusals = 0;
    frmAddFUT& add = vb::Instance<frmAddFUT>();
    add.Show();
    for (int i = 1; i <= count; ++i) {
        UntilNotRefused(
            [&] {
                add.txtAddFUT.SetText(prefix + QString::number(i));
                add.cmdSave_Click();
            },
            &refusals);
    }
    PrintLine(QStringLiteral("REFUSED %1").arg(refusals));
}

// Opens `file` of `folder` (the proposals folder when empty) as the file
// browser does.
void OpenProposal(const QString& file, const QString& folder = QString())
{
    gSelectedFile = file;
    gCurrentFolder = folder.isEmpty() ? gProposalsFolder : folder;
    gFileOpen = true;
    StartNewFile();
    OpenEventFile();
    ReadFileProperties();
}

// Types `text` into area `area` of page 1 as the user would.
void TypeOnPage1(int area, const QString& text)
{
    vb::Instance<frmP1>().txt(area).SetText(text);
    gPage1Texts[area] = text;
}

// Marks save `n` in both files: the text of area 3 and the one bold row.
void MarkSave(const QString& tag, int n)
{
    TypeOnPage1(3, tag + u' ' + QString::number(n));
    frmP1& page1 = vb::Instance<frmP1>();
    for (int row = 10; row <= 18; ++row) {
        const bool bold = row == 10 + n % 9;
        page1.txt(row).SetFontBold(bold);
        TextAreaProps& rec = gTextProps(0, row);
        if (rec.FontBold != bold) {
            rec.FontBold = bold;
            rec.Changed = true;
        }
    }
}

void StartProposal(const QString& name)
{
    const QString file = name + QStringLiteral(".qef");
    if (FileExists(gProposalsFolder, file)) {
        OpenProposal(file);
    } else {
        StartNewFile();
        TypeOnPage1(2, name);
    }
}

const QString kChangedTitle = QStringLiteral("Proposal Changed on Another Computer");

// Saves until the save is done, as a user who insists would: told the file is
// in use, she tries again; asked whether to replace another computer's save,
// she says Yes the next time.
void SaveUntilDone(int* refusals, int* questions)
{
    bool replace = false;
    for (;;) {
        vb::DialogResponder::Clear();
        if (replace)
            vb::DialogResponder::Answer(vb::vbYes);
        if (SaveEventFile())
            return;
        *refusals += RefusalsSince(0);
        for (const vb::AskedDialog& d : vb::DialogResponder::Asked())
            if (d.title == kChangedTitle) {
                ++*questions;
                replace = true;
            }
    }
}

void SaveRepeatedly(const QString& name, int count, const QString& tag)
{
    StartProposal(name);
    int refusals = 0;
    int questions = 0;
    for (int n = 1; n <= count; ++n) {
        MarkSave(tag, n);
        SaveUntilDone(&refusals, &questions);
    }
    PrintLine(QStringLiteral("REFUSED %1").arg(refusals));
    PrintLine(QStringLiteral("ASKED %1").arg(questions));
}

// Whether the pages show one save: the bold row the property file gave
// belongs to the number the proposal file gave.
bool ShowsOneSave()
{
    const QString mark = gPage1Texts[3].trimmed();
    const qsizetype blank = mark.lastIndexOf(u' ');
    bool ok = false;
    const int n = mark.mid(blank + 1).toInt(&ok);
    if (blank < 0 || !ok)
        return false;
    for (int row = 10; row <= 18; ++row)
        if (gTextProps(0, row).FontBold != (row == 10 + n % 9))
            return false;
    return true;
}

void OpenRepeatedly(const QString& name, int count)
{
    int refusals = 0;
    int mismatched = 0;
    int opens = 0;
    const QString file = name + QStringLiteral(".qef");
    for (int i = 0; i < count; ++i) {
        UntilNotRefused([&] { OpenProposal(file); }, &refusals);
        ++opens;
        if (!ShowsOneSave()) {
            ++mismatched;
            QString bold;
            for (int row = 10; row <= 18; ++row)
                if (gTextProps(0, row).FontBold) bold += QStringLiteral(" %1").arg(row);
            PrintLine(QStringLiteral("MISMATCH\t") + gPage1Texts[3].trimmed() + QStringLiteral("\tbold rows:") + bold);
        }
    }
    PrintLine(QStringLiteral("REFUSED %1").arg(refusals));
    PrintLine(QStringLiteral("MISMATCHED %1").arg(mismatched));
    PrintLine(QStringLiteral("OPENS %1").arg(opens));
}

// Says "OPENED", waits for a line on its input, then scripts `answers` for
// the message boxes that follow.
void OpenedThenWaitForTheGo(const QStringList& answers)
{
    PrintLine(QStringLiteral("OPENED"));
    std::string line;
    std::getline(std::cin, line);
    vb::DialogResponder::Clear();
    for (const QString& answer : answers)
        vb::DialogResponder::Answer(answer.toInt());
}

// Saves once and prints each box the save showed and whether it saved.
void SaveAndTell()
{
    const bool saved = SaveEventFile();
    for (const vb::AskedDialog& d : vb::DialogResponder::Asked())
        PrintLine(QStringLiteral("DIALOG\t%1\t%2\t%3").arg(d.title).arg(d.buttons).arg(Escaped(d.prompt)));
    PrintLine(QStringLiteral("SAVED %1").arg(saved ? 1 : 0));
}

void OpenThenSave(const QString& name, const QString& tag, const QStringList& answers)
{
    OpenProposal(name + QStringLiteral(".qef"));
    OpenedThenWaitForTheGo(answers);
    MarkSave(tag, 1);
    SaveAndTell();
}

void ViewBackupTypeThenSave(const QString& name, const QString& tag, const QStringList& answers)
{
    OpenProposal(name + QStringLiteral(".qef"), ProposalBackupFolder());
    PrintLine(QStringLiteral("OPENED"));
    std::string line;
    std::getline(std::cin, line);
    vb::DialogResponder::Clear();
    frmP1& page1 = vb::Instance<frmP1>();
    page1.txt(3).SetText(QString());
    QTest::keyClicks(page1.txt(3).Widget(), tag + QStringLiteral(" 1 typed on the copy"));
    vb::FinishBackgroundWrites();
    PrintLine(QStringLiteral("TYPED"));
    std::getline(std::cin, line);
    for (const QString& answer : answers)
        vb::DialogResponder::Answer(answer.toInt());
    SaveAndTell();
}

void EditThenSave(const QString& which, const QString& name, const QString& tag, const QString& row,
                  const QStringList& answers)
{
    OpenProposal(name + QStringLiteral(".qef"), which == QStringLiteral("copy") ? ProposalBackupFolder() : QString());
    OpenedThenWaitForTheGo(answers);
    TypeOnPage1(3, tag);
    if (row != QStringLiteral("-")) {
        vb::Instance<frmP1>().txt(row.toInt()).SetFontBold(true);
        TextAreaProps& rec = gTextProps(0, row.toInt());
        rec.FontBold = true;
        rec.Changed = true;
    }
    SaveAndTell();
}

void HoldLock(const QString& name)
{
    vb::FileLock lock(gProposalsFolder + name + QStringLiteral(".qef"));
    if (!lock.TryLock()) {
        PrintLine(QStringLiteral("NOT LOCKED"));
        return;
    }
    PrintLine(QStringLiteral("LOCKED"));
    std::string line;
    std::getline(std::cin, line);
}

void TryOpen(const QString& name)
{
    vb::DialogResponder::Clear();
    OpenProposal(name + QStringLiteral(".qef"));
    for (const vb::AskedDialog& d : vb::DialogResponder::Asked())
        PrintLine(QStringLiteral("DIALOG\t%1\t%2\t%3").arg(d.title).arg(d.buttons).arg(Escaped(d.prompt)));
    PrintLine(QStringLiteral("REFUSED %1").arg(RefusalsSince(0)));
    PrintLine(QStringLiteral("AREA3 ") + gPage1Texts[3].trimmed());
}

QString FolderArgument(const QString& argument)
{
    return argument == QStringLiteral("-") ? gProposalsFolder : argument + u'/';
}

void SaveKilled(const QString& folder, const QString& name, const QString& tag, int n, int killAt, bool noLinks)
{
    OpenProposal(name + QStringLiteral(".qef"), FolderArgument(folder));
    MarkSave(tag, n);
    vb::SetNoHardLinksForTesting(noLinks);
    int steps = 0;
    vb::SetWriteStepFailureForTesting([&](const QString&, vb::WriteStep) {
        if (++steps == killAt) ::raise(SIGKILL);
        return 0;
    });
    vb::DialogResponder::Clear();
    const bool saved = SaveEventFile();
    vb::SetWriteStepFailureForTesting({});
    PrintLine(QStringLiteral("SAVED %1").arg(saved ? 1 : 0));
    PrintLine(QStringLiteral("STEPS %1").arg(steps));
}

void FirstSavePaused(const QString& name, const QString& tag)
{
    StartProposal(name);
    MarkSave(tag, 1);
    const QString layout = QDir::cleanPath(gProposalsFolder + name + QStringLiteral(".qpf"));
    const QString proposal = QDir::cleanPath(gProposalsFolder + name + QStringLiteral(".qef"));
    bool paused = false;
    vb::SetWriteStepFailureForTesting([&](const QString& path, vb::WriteStep) {
        const QString clean = QDir::cleanPath(path);
        if (clean == proposal) ::raise(SIGKILL);
        if (clean == layout && !paused) {
            paused = true;
            PrintLine(QStringLiteral("PAUSED"));
            std::string line;
            std::getline(std::cin, line);
        }
        return 0;
    });
    vb::DialogResponder::Clear();
    const bool saved = SaveEventFile();
    vb::SetWriteStepFailureForTesting({});
    PrintLine(QStringLiteral("SAVED %1").arg(saved ? 1 : 0));
}

void FirstSaveWaits(const QString& name, const QString& tag, const QStringList& answers)
{
    StartProposal(name);
    MarkSave(tag, 1);
    vb::DialogResponder::Clear();
    for (const QString& answer : answers)
        vb::DialogResponder::Answer(answer.toInt());
    SetBeforeSaveLocksForTesting([] {
        PrintLine(QStringLiteral("CHECKED"));
        std::string line;
        std::getline(std::cin, line);
    });
    SaveAndTell();
    SetBeforeSaveLocksForTesting({});
}

void CopyKilled(const QString& name, const QString& tag, int killAt)
{
    OpenProposal(name + QStringLiteral(".qef"));
    MarkSave(tag, 1);
    // The copy is written on the writer thread: the count is shared with it.
    std::atomic<int> steps = 0;
    vb::SetWriteStepFailureForTesting([&](const QString&, vb::WriteStep) {
        if (++steps == killAt) ::raise(SIGKILL);
        return 0;
    });
    BackupThisFile();
    vb::FinishBackgroundWrites();
    vb::SetWriteStepFailureForTesting({});
    PrintLine(QStringLiteral("STEPS %1").arg(steps.load()));
}

void OpenIn(const QString& folder, const QString& name)
{
    vb::DialogResponder::Clear();
    OpenProposal(name + QStringLiteral(".qef"), FolderArgument(folder));
    for (const vb::AskedDialog& d : vb::DialogResponder::Asked())
        PrintLine(QStringLiteral("DIALOG\t%1\t%2\t%3").arg(d.title).arg(d.buttons).arg(Escaped(d.prompt)));
    PrintLine(QStringLiteral("ONE SAVE %1").arg(ShowsOneSave() ? 1 : 0));
}

}  // namespace

int main(int argc, char** argv)
{
    testing_support::ProbeProgram probe(argc, argv);
    const QStringList& args = probe.Arguments();
    if (args.size() < 4) {
        std::fputs("usage: shared_folder_worker <program folder> <shared folder> <command> [arguments]\n", stderr);
        return 2;
    }
    testing_support::ProbeProgram::SetUpSharedComputer(args[1], args[2]);
    QStringList commandArgs = args.mid(3);
    if (commandArgs.size() >= 2 && commandArgs[0] == QStringLiteral("later")) {
        vb::SetNowForTesting(QDateTime::currentDateTime().addSecs(commandArgs[1].toLongLong()));
        commandArgs = commandArgs.mid(2);
    }
    if (!testing_support::ProbeProgram::StartProgram(args[1])) {
        PrintLine(QStringLiteral("ENDED"));
        return 1;
    }
    // The user clicks the splash: the main window opens, with its pages.
    vb::Instance<frmSplash>().Form_Click();
    if (!gProposalsFolder.startsWith(args[2])) {
        PrintLine(QStringLiteral("NOT SHARED\t") + gProposalsFolder);
        return 1;
    }

    // The command and its arguments at the places they have without "later".
    const QStringList words = args.mid(0, 3) + commandArgs;
    const QString command = words.value(3);
    if (command == QStringLiteral("add-terms") && words.size() == 6)
        AddTerms(words[4].toInt(), words[5]);
    else if (command == QStringLiteral("save") && words.size() == 7)
        SaveRepeatedly(words[4], words[5].toInt(), words[6]);
    else if (command == QStringLiteral("open") && words.size() == 6)
        OpenRepeatedly(words[4], words[5].toInt());
    else if (command == QStringLiteral("open-then-save") && words.size() >= 6)
        OpenThenSave(words[4], words[5], words.mid(6));
    else if (command == QStringLiteral("view-backup") && words.size() >= 6)
        ViewBackupTypeThenSave(words[4], words[5], words.mid(6));
    else if (command == QStringLiteral("edit-then-save") && words.size() >= 8)
        EditThenSave(words[4], words[5], words[6], words[7], words.mid(8));
    else if (command == QStringLiteral("hold-lock") && words.size() == 5)
        HoldLock(words[4]);
    else if (command == QStringLiteral("try-open") && words.size() == 5)
        TryOpen(words[4]);
    else if (command == QStringLiteral("save-killed") && (words.size() == 9 || words.size() == 10))
        SaveKilled(words[4], words[5], words[6], words[7].toInt(), words[8].toInt(), words.size() == 10);
    else if (command == QStringLiteral("first-save-paused") && words.size() == 6)
        FirstSavePaused(words[4], words[5]);
    else if (command == QStringLiteral("first-save-waits") && words.size() >= 6)
        FirstSaveWaits(words[4], words[5], words.mid(6));
    else if (command == QStringLiteral("copy-killed") && words.size() == 7)
        CopyKilled(words[4], words[5], words[6].toInt());
    else if (command == QStringLiteral("open-in") && words.size() == 6)
        OpenIn(words[4], words[5]);
    else if (command == QStringLiteral("start"))  // start: the start-up alone, and what it told
        for (const vb::AskedDialog& d : vb::DialogResponder::Asked())
            PrintLine(QStringLiteral("DIALOG\t%1\t%2\t%3").arg(d.title).arg(d.buttons).arg(Escaped(d.prompt)));
    else
        return 2;
    PrintLine(QStringLiteral("DONE"));
    return 0;
}
