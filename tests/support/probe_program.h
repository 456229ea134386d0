// The start that the helper programs of tests/tools_src/ share: programs the
// tests run as real processes, each one computer working as the user does.
#pragma once

#include <QApplication>
#include <QStringList>
#include <memory>

namespace testing_support {

class ProbeProgram {
public:
    // The application (offscreen unless a platform is set), the program's
    // seams, the title of its message boxes and the scripted responder that
    // answers them.
    ProbeProgram(int& argc, char** argv);
    const QStringList& Arguments() const { return arguments_; }

    // One computer of several sharing a folder: `programFolder` receives the
    // starter files the first time, with its preferences pointing at
    // `sharedFolder`.
    static void SetUpSharedComputer(const QString& programFolder, const QString& sharedFolder);
    // The program started from `programFolder` as the user starts it, the
    // splash without its pause; false when it ended during the start.
    static bool StartProgram(const QString& programFolder);

private:
    std::unique_ptr<QApplication> app_;
    QStringList arguments_;
};

}  // namespace testing_support
