#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <thread>

#include "platform/background_writes.h"
#include "platform/errors.h"
#include "platform/files.h"

using namespace vb;

namespace {

class BackgroundWrites : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    void TearDown() override { FinishBackgroundWrites(); }
    QString File(const char* name) const { return temp.path() + "/" + name; }
    QByteArray Bytes(const char* name) const
    {
        QFile file(File(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // A write that takes its time, as a sync on a slow disk does.
    void SlowWrite(const char* name, const QByteArray& bytes)
    {
        const QString path = File(name);
        WriteInBackground(
            [path, bytes] {
                QThread::msleep(80);
                WriteAllBytes(path, bytes);
            },
            {});
    }
    QTemporaryDir temp;
};

TEST_F(BackgroundWrites, WritesLandInTheOrderGiven)
{
    SlowWrite("Jane Smith.qef", "first");
    WriteInBackground([path = File("Jane Smith.qef")] { WriteAllBytes(path, "second"); }, {});
    FinishBackgroundWrites();
    EXPECT_EQ(Bytes("Jane Smith.qef"), QByteArray("second"));
}

// Emptying the backup folder while a copy is on its way: the copy lands
// first and is removed, never brought back afterwards.
TEST_F(BackgroundWrites, ARemovalWaitsForTheWriteBeforeIt)
{
    SlowWrite("Jane Smith.qef", "copy");
    EXPECT_NO_THROW(Kill(File("Jane Smith.qef")));
    EXPECT_FALSE(QFile::exists(File("Jane Smith.qef")));
    FinishBackgroundWrites();
    EXPECT_FALSE(QFile::exists(File("Jane Smith.qef")));
}

// A failed write is told on the program's own thread: from its event loop,
// or at the latest when the writes are finished, and only once.
TEST_F(BackgroundWrites, AFailureIsToldOnceOnTheProgramsThread)
{
    struct Told {
        int number = 0;
        int times = 0;
        bool onProgramThread = false;
    };
    for (const bool fromEventLoop : {true, false}) {
        SCOPED_TRACE(fromEventLoop ? "event loop" : "finish");
        Told told;
        const std::thread::id programThread = std::this_thread::get_id();
        WriteInBackground([] { Raise(errDiskFull); },
                          [&told, programThread](const Error& e) {
                              told.number = e.Number();
                              ++told.times;
                              told.onProgramThread = std::this_thread::get_id() == programThread;
                          });
        // Nothing is told behind the program's back, while it runs its own code.
        QThread::msleep(50);
        EXPECT_EQ(told.times, 0);
        if (fromEventLoop) {
            // However long a loaded machine takes to tell it.
            while (told.times == 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        } else {
            FinishBackgroundWrites();
        }
        EXPECT_EQ(told.times, 1);
        EXPECT_EQ(told.number, 61);
        EXPECT_TRUE(told.onProgramThread);
        FinishBackgroundWrites();
        QCoreApplication::processEvents();
        EXPECT_EQ(told.times, 1);
    }
}

}  // namespace
