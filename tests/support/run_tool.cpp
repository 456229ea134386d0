/*
 * Runs an external tool and returns its standard output; when the tool is not on the PATH, or does
 * not finish normally, it records a non-fatal test failure and returns an empty text.
 */
#include "support/run_tool.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

namespace testing_support {

QString RunTool(const QString& program, const QStringList& args)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        ADD_FAILURE() << program.toStdString()
                      << " is not installed; this test needs it (scripts/setup installs poppler-utils)";
        return {};
    }
    QProcess p;
    p.start(program, args);
    // This waits with no time limit, and a normal exit with a non-zero code still returns the
    // output.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << program.toStdString() << " did not run to its end: " << p.errorString().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace testing_support
