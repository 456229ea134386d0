// File > Exit on the real program: the executable runs on a virtual display
// (xvfb-run), driven by real key events (xdotool), and must end with status 0,
// also when unsaved changes are answered Yes or No.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/program_fixture.h"

namespace {

// Shell steps shared by every case: start the program, wait for its windows,
// answer boxes. Every wait is for something the display shows (a window
// mapped, a box gone) or for the program to end, however long a loaded
// machine takes; a wait for the display stops when the program has ended.
// There are no fixed pauses and no fixed limits: CTest's timeout of
// xcb.program is the guard against a hang.
const char* const kDriverHead = R"sh(#!/bin/sh
prog="$1"
"$prog/ambrovel" >"$prog/run.log" 2>&1 &
pid=$!
running() { kill -0 $pid 2>/dev/null && echo yes || echo no; }
# Runs the test command $1 every tenth of a second until it holds; fails
# when the program has ended and it still does not.
until_true() {
  until eval "$1"; do
    if [ $(running) = no ]; then
      eval "$1" && return 0
      echo "the program ended before: $1"; return 1
    fi
    sleep 0.1
  done
}
# The visible windows titled exactly $1.
windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
# Waits for a window titled $1 and gives it the keyboard (the newest one
# when there are several: a box over the main window of the same title).
# (The title is kept apart: inside until_true, $1 is until_true's own.)
wait_for() {
  title=$1
  until_true '[ -n "$(windows "$title")" ]' || { echo "no window $title"; return 1; }
  w=$(windows "$title" | grep -vx "${main:-none}" | tail -1)
  [ -n "$w" ] || w=$main
  xdotool windowfocus --sync "$w"
}
# A box of the program titled Ambrovel over the main window (whose own title
# may have changed): waits for it, presses Return, waits until it is gone and
# gives the main window the keys again.
other_box() { windows Ambrovel | grep -vx "$main" | tail -1; }
answer_box() {
  until_true '[ -n "$(other_box)" ]'
  box=$(other_box)
  xdotool windowfocus --sync "$box"
  xdotool key Return
  until_true '! windows Ambrovel | grep -qx "$box"'
  xdotool windowfocus --sync "$main"
}
wait_for 'Splash Screen'
# Return closes the splash (unless it closed itself meanwhile).
xdotool key Return
wait_for Ambrovel
main=$(windows Ambrovel | head -1)
xdotool windowfocus --sync "$main"
# The program's windows (menus included), to see a menu open.
all_windows() { xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l; }
# File > Exit: a click on the menu title "File", 20 by 8 pixels into the main
# window wherever it was placed; once the menu shows, its last item is reached
# with Up.
exit_command() {
  before=$(all_windows)
  eval $(xdotool getwindowgeometry --shell "$main")
  xdotool mousemove $((X + 20)) $((Y + 8)) click 1
  until_true '[ $(all_windows) -gt $before ]'
  xdotool key Up Return
}
)sh";

const char* const kDriverTail = R"sh(
# Waits for the program to end, then reports how it ended.
wait $pid
echo "status=$?"
)sh";

class ExitCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // It needs a display of its own and runs as the CTest test
        // xcb.program, which holds the Xvfb lock.
        if (qEnvironmentVariableIsEmpty("AMBROVEL_PROGRAM_TESTS"))
            GTEST_SKIP() << "runs as the CTest test xcb.program (AMBROVEL_PROGRAM_TESTS=1)";
        for (const char* tool : {"xvfb-run", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
        }
        program = QCoreApplication::applicationDirPath() + QStringLiteral("/ambrovel");
        ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the ambrovel target first";
        ASSERT_TRUE(dir.isValid());
        folder = dir.path();
        // The program folder is the executable's folder: the program runs from a copy.
        ASSERT_TRUE(QFile::copy(program, folder + QStringLiteral("/ambrovel")));
        testing_support::ProgramFixture::InstallStarterFiles(folder);
        // One proposal, so the start shows no "No Events Found" box.
        QByteArray proposal(20630, ' ');
        proposal.replace(0, 8, "1/2/2027");
        QFile file(folder + QStringLiteral("/Proposals/Pat Sample.qef"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(proposal), proposal.size());
    }

    // Runs the program through `steps` and returns what the driver printed.
    QString Drive(const QString& steps)
    {
        const QString script = folder + QStringLiteral("/drive.sh");
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kDriverHead);
        file.write(steps.toUtf8());
        file.write(kDriverTail);
        file.close();
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the real window system of the virtual display
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("xvfb-run"),
                      {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
                       QStringLiteral("sh"), script, folder});
        // As long as the driver takes: its every wait ends with the program.
        EXPECT_TRUE(process.waitForFinished(-1));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir dir;
    QString folder;
    QString program;
};

TEST_F(ExitCommandTest, EndsWithStatusZero)
{
    struct Case {
        const char* what;
        const char* steps;
        const char* printed;
        bool saved;  // "Jane.qef" written
    } cases[] = {
        {"nothing changed", "exit_command\n", "status=0\n", false},
        {"changes, No", R"sh(xdotool type --delay 80 1/2/2027
exit_command
wait_for 'Text has been Changed'
xdotool key n
)sh",
         "status=0\n", false},
        // Yes saves and keeps the program open; a proposal without a client's
        // name is refused first and the focus goes to the name, where it is typed.
        {"changes, Yes", R"sh(xdotool type --delay 80 1/2/2027
exit_command
wait_for 'Text has been Changed'
xdotool key y
answer_box
echo "after refusal: $(running)"
xdotool type --delay 80 Jane
exit_command
wait_for 'Text has been Changed'
xdotool key y
answer_box
echo "after save: $(running)"
exit_command
)sh",
         "after refusal: yes\nafter save: yes\nstatus=0\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(folder + QStringLiteral("/Proposals/Jane.qef"));
        EXPECT_EQ(Drive(QString::fromUtf8(c.steps)).toStdString(), c.printed);
        EXPECT_EQ(QFileInfo::exists(folder + QStringLiteral("/Proposals/Jane.qef")), c.saved);
    }
}

}  // namespace
