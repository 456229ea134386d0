// The main of the storage test program: the file formats and their readers
// and writers with nothing above them linked in. No window is made: a gui
// application on the offscreen platform for the fonts the preferences name,
// and the dialog responder installed so that any box a reader or writer tried
// to show fails the case.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocale>

#include "platform/dialogs.h"
#include "shared/error_report.h"
#include "support/state_reset_listener.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication app(argc, argv);
    // A lock file left behind is told as the program tells it.
    InstallLockLeftReport();
    vb::DialogResponder::Install();
    vb::DialogResponder::SetUnexpectedHook([](const vb::AskedDialog& d) {
        ADD_FAILURE() << "A storage procedure showed a box: title \"" << d.title.toStdString() << "\", prompt \""
                      << d.prompt.toStdString() << "\"";
    });
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::StateResetListener);
    return RUN_ALL_TESTS();
}
