/*
 * Checks helpers whose work goes on beside the main thread: a ticker, a worker thread and a tune
 * player. Ticks and posted calls arrive only while the test lets events run, so the tests settle
 * or wait before they look at results.
 */
#include "platform/core/ticker.h"
#include "platform/core/tune_player.h"
#include "tests/rig/sound_server.h"
#include "tests/rig/wait.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;

TEST(Ticker, MakesGoodTheTicksThatABusyMachineHeldUp) {
    Ticker ticker;
    int ticks = 0;
    QObject::connect(&ticker, &Ticker::tick, [&ticks] { ++ticks; });
    ticker.start(100ms);
    // Ten intervals of 100 ms pass without events. A plain QTimer would report them as one
    // timeout, but the ticker has to deliver all ten; more may fall due during the rounds below.
    QThread::msleep(1050);

    for (int round = 0; round < 50; ++round)
        rig::settle();
    EXPECT_GE(ticks, 10);
}

TEST(Worker, ReportsInOrderOnTheOwnersThreadAndThenFinishes) {
    Worker worker;
    QStringList seen;
    QObject::connect(&worker, &Worker::finished, [&seen] { seen += "finished"; });
    worker.start([&](const std::stop_token& stop) {
        // The list needs no lock, because it is changed only by calls that run on the owner's
        // thread.
        worker.post(
            [&] { seen += QThread::currentThread() == worker.thread() ? "started" : "wrong thread"; });
        while (!stop.stop_requested())
            QThread::yieldCurrentThread();
        worker.post([&] { seen += "stopped"; });
    });
    ASSERT_TRUE(rig::waitUntil([&] { return !seen.isEmpty(); }));
    worker.cancel();
    ASSERT_TRUE(rig::waitUntil([&] { return !worker.isRunning(); }));
    EXPECT_THAT(seen, testing::ElementsAre("started", "stopped", "finished"));
}

// A tone of 0 hertz is a rest and is not counted, so the second tone heard is the one at 800. The
// pitch may be off by two percent.
TEST(Sound, TunesAreHeardOneAfterTheOther) {
    rig::SoundServer server;
    TunePlayer player;
    player.play({{1200, 100}, {0, 50}});
    player.play({{800, 60}});

    const QList<Tone> tones = server.waitForTones(2);
    ASSERT_EQ(tones.size(), 2);
    EXPECT_NEAR(tones[0].hertz, 1200, 24);
    EXPECT_NEAR(tones[0].milliseconds, 100, 10);
    EXPECT_NEAR(tones[1].hertz, 800, 16);
    EXPECT_NEAR(tones[1].milliseconds, 60, 10);
}

TEST(Sound, AnEndlessTuneEndsWithItsPlayer) {
    rig::SoundServer server;
    {
        TunePlayer player;
        // The last tone would sound for over 24 days, so only the player's destructor can end it
        // in time.
        player.play({{900, 40}, {700, std::numeric_limits<int>::max()}});
        server.waitForTones(1);
    }
    EXPECT_EQ(server.waitForTones(2).size(), 2);
}

} // namespace
