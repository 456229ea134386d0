// The main of the storage test program: the file formats and their readers
// and writers with nothing above them linked in. Only Qt Core is linked, so a
// reader or writer that reached for a window or a box would not link.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "support/state_reset_listener.h"

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::StateResetListener);
    return RUN_ALL_TESTS();
}
