#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <future>
#include <thread>

#include "platform/background_writes.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/file_bytes.h"

using namespace vb;

namespace {

class BackgroundWrites : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    void TearDown() override
    {
        if (!landed) LetTheSlowWriteLand();  // a case that stopped early
        FinishBackgroundWrites();
    }
    QString File(const char* name) const { return temp.path() + "/" + name; }
    // A write that takes its time, as a sync on a slow disk does: it lands
    // only once the test lets it (LetTheSlowWriteLand), whatever came after
    // it in the meantime.
    void SlowWrite(const char* name, const QByteArray& bytes)
    {
        const QString path = File(name);
        WriteInBackground(
            [path, bytes, landing = landing.get_future().share()] {
                landing.wait();
                WriteAllBytes(path, bytes);
            },
            {});
    }
    void LetTheSlowWriteLand()
    {
        landed = true;
        landing.set_value();
    }
    QTemporaryDir temp;
    std::promise<void> landing;
    std::atomic<bool> landed = false;
};

TEST_F(BackgroundWrites, WritesLandInTheOrderGiven)
{
    SlowWrite("Jane Smith.qef", "first");
    WriteInBackground([path = File("Jane Smith.qef")] { WriteAllBytes(path, "second"); }, {});
    LetTheSlowWriteLand();
    FinishBackgroundWrites();
    EXPECT_EQ(testing_support::ReadAll(File("Jane Smith.qef")), QByteArray("second"));
}

// Emptying the backup folder while a copy is on its way: the copy lands
// first and is removed, never brought back afterwards.
TEST_F(BackgroundWrites, ARemovalWaitsForTheWriteBeforeIt)
{
    SlowWrite("Jane Smith.qef", "copy");
    // The copy lands once the removal has been asked for: a removal that
    // waits for it finds it there; one that does not finds nothing (and the
    // copy comes back after it).
    std::atomic<bool> removalAsked = false;
    std::thread lands([&] {
        removalAsked.wait(false);
        LetTheSlowWriteLand();
    });
    removalAsked = true;
    removalAsked.notify_one();
    EXPECT_NO_THROW(Kill(File("Jane Smith.qef")));
    lands.join();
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
        // Nothing is told behind the program's back, while it runs its own
        // code: once the writer has gone past the failed write (a write
        // given after it has run), it still has not been told.
        std::promise<void> passed;
        WriteInBackground([&passed] { passed.set_value(); }, {});
        passed.get_future().wait();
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
