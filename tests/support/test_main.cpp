// The test main: a QApplication on the offscreen platform (or the one that
// QT_QPA_PLATFORM names, xcb for the runs under Xvfb), en-US locale, the
// seams installed as at start-up, and the scripted dialog responder, which
// fails the running test on any dialog that was not expected.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "core/seams.h"
#include "platform/dialogs.h"
#include "support/state_reset_listener.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    InstallSeams();
    vb::DialogResponder::Install();
    vb::DialogResponder::SetUnexpectedHook([](const vb::AskedDialog& d) {
        ADD_FAILURE() << "Unexpected dialog: title \"" << d.title.toStdString() << "\", prompt \""
                      << d.prompt.toStdString() << "\"";
    });
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::StateResetListener);
    return RUN_ALL_TESTS();
}
