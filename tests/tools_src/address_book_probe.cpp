// Runs the program as one computer of several that share a proposals folder,
// and works its address window as a user does, for tests that need more than
// one process on one address book.
//
//   address_book_probe <program folder> <shared folder> step...
//
// The program folder gets the starter files, with the preferences pointing at
// the shared folder (which must hold "Proposals"); then the program starts and
// the address book opens. The steps, in order:
//   business | personal      open that book from the window's File menu
//   add PREFIX COUNT         saves COUNT new records "PREFIX 1" ... one after
//                            the other; a refused save is tried again, as a
//                            user told to try again does
//   delete PREFIX COUNT      deletes COUNT records whose name starts with
//                            PREFIX, each chosen from the list and answered
//                            Yes; a refused delete is tried again
//   show NAME                clicks the list entry of the record named NAME
//   set BOX TEXT             puts TEXT into box BOX
//   save                     clicks Save once
//   wait                     prints "WAITING" and waits for a line on its input
// Every dialog is printed as "DIALOG", its title and its prompt (CR and LF
// written as \r and \n), separated by tabs, when it is asked; "ADDED n" and
// "DELETED n" sum up add and delete; "DONE" ends the run.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <iostream>
#include <string>

#include "addressbook/address_commands.h"
#include "addressbook/address_state.h"
#include "addressbook/frmAddress.h"
#include "core/seams.h"
#include "core/splash.h"
#include "core/startup.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/system.h"
#include "support/probe_output.h"
#include "support/probe_program.h"
#include "support/program_fixture.h"

namespace {

using testing_support::Escaped;
using testing_support::PrintLine;

// Prints the dialogs asked since the last call; returns how many there were.
size_t PrintDialogs()
{
    static size_t printed = 0;
    const auto& asked = vb::DialogResponder::Asked();
    const size_t fresh = asked.size() - printed;
    for (; printed < asked.size(); ++printed)
        PrintLine(QStringLiteral("DIALOG\t%1\t%2").arg(asked[printed].title, Escaped(asked[printed].prompt)));
    return fresh;
}

frmAddress& Window() { return AddressWindow(); }

// The list entry whose text, trimmed, starts with (or equals) `name`; -1 when none does.
int EntryOf(const QString& name, bool prefix)
{
    for (int i = 0; i < Window().lstNames.ListCount(); ++i) {
        const QString entry = Window().lstNames.List(i).trimmed();
        if (prefix ? entry.startsWith(name) : entry == name)
            return i;
    }
    return -1;
}

void Add(const QString& prefix, int count)
{
    int added = 0;
    for (int i = 1; i <= count; ++i) {
        Window().mnuFileNew.DoClick();
        Window().txt(0).SetText(QStringLiteral("%1 %2").arg(prefix).arg(i));
        Window().txt(1).SetText(QStringLiteral("%1 Oak St").arg(i));
        for (int tries = 0; tries < 200; ++tries) {
            Window().cmdSave_Click();
            PrintDialogs();
            if (!gRecordSaveRefused)
                break;
        }
        if (!gRecordSaveRefused)
            ++added;
    }
    PrintLine(QStringLiteral("ADDED %1").arg(added));
}

void Delete(const QString& prefix, int count)
{
    int deleted = 0;
    for (int tries = 0; deleted < count && tries < count * 50; ++tries) {
        const int entry = EntryOf(prefix, true);
        if (entry < 0)
            break;
        Window().lstNames.SetListIndex(entry);
        const QString name = Window().txt(0).Text();
        vb::DialogResponder::Answer(vb::vbYes);
        Window().mnuFileDelete.DoClick();
        PrintDialogs();
        // Deleted when the book no longer lists the name.
        if (EntryOf(name, false) < 0)
            ++deleted;
    }
    PrintLine(QStringLiteral("DELETED %1").arg(deleted));
}

}  // namespace

int main(int argc, char** argv)
{
    testing_support::ProbeProgram probe(argc, argv);
    const QStringList& args = probe.Arguments();
    if (args.size() < 3) {
        std::fputs("usage: address_book_probe <program folder> <shared folder> step...\n", stderr);
        return 2;
    }
    testing_support::ProbeProgram::SetUpSharedComputer(args[1], args[2]);
    if (!testing_support::ProbeProgram::StartProgram(args[1])) {
        PrintDialogs();
        PrintLine(QStringLiteral("ENDED"));
        return 1;
    }
    OpenAddressBook();
    PrintDialogs();

    for (int i = 3; i < args.size(); ++i) {
        const QString step = args[i];
        if (step == QStringLiteral("business")) {
            Window().mnuFileOpenBusiness.DoClick();
        } else if (step == QStringLiteral("personal")) {
            Window().mnuFileOpenClientele.DoClick();
        } else if (step == QStringLiteral("add") && i + 2 < args.size()) {
            Add(args[i + 1], args[i + 2].toInt());
            i += 2;
        } else if (step == QStringLiteral("delete") && i + 2 < args.size()) {
            Delete(args[i + 1], args[i + 2].toInt());
            i += 2;
        } else if (step == QStringLiteral("show") && i + 1 < args.size()) {
            Window().lstNames.SetListIndex(EntryOf(args[++i], false));
        } else if (step == QStringLiteral("set") && i + 2 < args.size()) {
            Window().txt(args[i + 1].toInt()).SetText(args[i + 2]);
            i += 2;
        } else if (step == QStringLiteral("save")) {
            Window().cmdSave_Click();
        } else if (step == QStringLiteral("wait")) {
            PrintLine(QStringLiteral("WAITING"));
            std::string line;
            std::getline(std::cin, line);
        } else {
            std::fprintf(stderr, "unknown step: %s\n", step.toUtf8().constData());
            return 2;
        }
        PrintDialogs();
    }
    PrintLine(QStringLiteral("DONE"));
    return 0;
}
