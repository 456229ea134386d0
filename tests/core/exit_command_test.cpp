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
// answer boxes. WAIT waits (at most 30 s) for a visible window of that title.
const char* const kDriverHead = R"sh(#!/bin/sh
prog="$1"
"$prog/ambrovel" >"$prog/run.log" 2>&1 &
pid=$!
wait_for() { timeout 30 xdotool search --sync --onlyvisible --name "$1" >/dev/null; sleep 1; }
running() { kill -0 $pid 2>/dev/null && echo yes || echo no; }
wait_for '^Splash Screen$'
sleep 2
xdotool key Return
wait_for '^Ambrovel$'
sleep 1
# File > Exit: a click on the menu title "File" (the window opens at the top
# left of the display), then the menu's last item, reached with Up.
exit_command() { xdotool mousemove 20 8 click 1; sleep 1; xdotool key Up; sleep 0.3; xdotool key Return; sleep 1.5; }
)sh";

const char* const kDriverTail = R"sh(
# Give the program time to end, then report how it ended.
for i in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
if kill -0 $pid 2>/dev/null; then echo "still running"; kill -9 $pid; fi
wait $pid
echo "status=$?"
)sh";

class ExitCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"xvfb-run", "xdotool", "timeout"}) {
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
        EXPECT_TRUE(process.waitForFinished(180000));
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
        {"changes, No", R"sh(xdotool type --delay 80 1/2/2027; sleep 0.5
exit_command
wait_for '^Text has been Changed$'
xdotool key n
)sh",
         "status=0\n", false},
        // Yes saves and keeps the program open; a proposal without a client's
        // name is refused first and the focus goes to the name, where it is typed.
        {"changes, Yes", R"sh(xdotool type --delay 80 1/2/2027; sleep 0.5
exit_command
wait_for '^Text has been Changed$'
xdotool key y; sleep 1.5
xdotool key Return; sleep 1
echo "after refusal: $(running)"
xdotool type Jane; sleep 0.5
exit_command
wait_for '^Text has been Changed$'
xdotool key y; sleep 1.5
xdotool key Return; sleep 1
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
