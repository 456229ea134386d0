// Runs the program's start procedure as a real process, for tests that need
// more than one process. The dialogs are answered by the scripted responder
// (OK, or the buttons given as numbers) and printed instead of shown.
//
//   ambrovel_probe <program folder> [--hold] [answer...]
//
// Prints one line per dialog ("DIALOG", title, buttons, prompt with CR and LF
// written as \r and \n, separated by tabs), then "ENDED" when the program
// ended or "RUNNING" when the start procedure returned, then "FOLDER" and the
// program folder. With --hold a running probe waits for "quit" (or the end of
// its input) before it exits, holding whatever the start procedure took.
#include <QApplication>
#include <QFile>
#include "core/seams.h"
#include "support/probe_output.h"
#include "support/probe_program.h"
#include "support/program_fixture.h"
#include "core/splash.h"
#include <cstdio>
#include <iostream>
#include <string>

#include "shared/core_state.h"
#include "core/startup.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/system.h"

namespace {
using testing_support::Escaped;
using testing_support::PrintLine;
}  // namespace

int main(int argc, char** argv)
{
    testing_support::ProbeProgram probe(argc, argv);
    const QStringList& args = probe.Arguments();
    if (args.size() < 2) {
        std::fputs("usage: ambrovel_probe <program folder> [--hold] [answer...]\n", stderr);
        return 2;
    }
    bool hold = false;
    for (int i = 2; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--hold"))
            hold = true;
        else
            vb::DialogResponder::Answer(args[i].toInt());
    }
    const bool ended = !testing_support::ProbeProgram::StartProgram(args[1]);
    for (const vb::AskedDialog& d : vb::DialogResponder::Asked())
        PrintLine(QStringLiteral("DIALOG\t%1\t%2\t%3").arg(d.title).arg(d.buttons).arg(Escaped(d.prompt)));
    PrintLine(ended ? QStringLiteral("ENDED") : QStringLiteral("RUNNING"));
    PrintLine(QStringLiteral("FOLDER\t") + gProgramFolder);

    if (hold && !ended) {
        std::string line;
        while (std::getline(std::cin, line) && line != "quit") {
        }
    }
    return 0;
}
