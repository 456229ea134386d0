// The start a benchmark of the program makes in its own QApplication: the
// program's parts wired as its own start wires them, and its dialogs answered
// at once, those a run does not expect printed and counted.
#pragma once

#include <QApplication>
#include <QString>
#include <cstdio>

#include "core/seams.h"
#include "platform/dialogs.h"

namespace bench {

// The boxes a benchmark's run may show without a fault: "No Events Found"
// when the main window loads over a folder without proposals, and "File was
// saved as ..." after each save.
enum ExpectedDialogs { kNoDialogs = 0, kNoEventsFound = 1, kFileSaved = 2 };

// Answers the program's dialogs at once while a benchmark runs. Those
// `expected` names pass; any other is printed and counted in the variable
// returned, which a benchmark's verdict checks.
inline int& CountUnexpectedDialogs(int expected = kNoEventsFound)
{
    static int unexpected = 0;
    vb::DialogResponder::Install();
    vb::DialogResponder::SetUnexpectedHook([expected](const vb::AskedDialog& d) {
        if ((expected & kNoEventsFound) && d.prompt == QStringLiteral("No Events Found"))
            return;
        if ((expected & kFileSaved) && d.prompt.startsWith(QStringLiteral("File was saved as ")))
            return;
        std::fprintf(stderr, "unexpected dialog: %s | %s\n", qPrintable(d.title), qPrintable(d.prompt));
        ++unexpected;
    });
    return unexpected;
}

// The program wired as at its start, its windows free to close without
// ending the run (a benchmark opens and closes them between figures), and
// its dialogs answered as CountUnexpectedDialogs answers them.
inline int& StartProgram(int expected = kNoEventsFound)
{
    InstallSeams();
    QApplication::setQuitOnLastWindowClosed(false);
    return CountUnexpectedDialogs(expected);
}

}  // namespace bench
