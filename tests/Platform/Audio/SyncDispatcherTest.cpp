/*
 * Tests SyncDispatcher, which queues AudioEvents and hands them to one callback. DeliverUpTo sends
 * them out by frame. After StartThread, a thread of its own sends timed events once their heardAt
 * wall-clock time is reached. The tests cover ordering within a frame, discarding one music's
 * events, and what StopThread leaves queued. They also cover pushes made while the thread waits.
 */
#include "Platform/Audio/SyncDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
// The music and data fields let each test tell events apart; timed stays unset unless a test sets
// it.
AudioEvent At(uint64_t frame, uint32_t music, uint32_t data)
{
    AudioEvent event;
    event.event.frame = frame;
    event.event.data = data;
    event.music = music;
    return event;
}
} // namespace

TEST(SyncDispatcher, DeliversByFrameAndKeepsTheOrderOfOneFrame)
{
    std::vector<uint32_t> delivered;
    SyncDispatcher dispatcher([&](const AudioEvent& e) { delivered.push_back(e.event.data); });
    dispatcher.Push(At(500, 1, 3));
    dispatcher.Push(At(100, 2, 1));
    dispatcher.Push(At(500, 1, 4)); // same frame, found later
    dispatcher.Push(At(300, 1, 2));
    // Only frame 100 goes out, so frames below the bound are delivered and frame 300 waits until
    // the bound passes it.
    dispatcher.DeliverUpTo(300);
    EXPECT_EQ(delivered, std::vector<uint32_t>{1});
    dispatcher.DeliverUpTo(501);
    EXPECT_EQ(delivered, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(dispatcher.GetPendingCount(), 0u);
}

TEST(SyncDispatcher, DiscardDropsOnlyTheEventsOfOneMusic)
{
    std::vector<uint32_t> delivered;
    SyncDispatcher dispatcher([&](const AudioEvent& e) { delivered.push_back(e.event.data); });
    // Events at frames 0 to 50: even i belong to music 1 and odd i to music 2, so discarding music
    // 1 leaves data 1, 3 and 5.
    for (uint32_t i = 0; i < 6; ++i)
        dispatcher.Push(At(i * 10, i % 2 + 1, i));
    dispatcher.Discard(1);
    dispatcher.DeliverUpTo(1000);
    EXPECT_EQ(delivered, (std::vector<uint32_t>{1, 3, 5}));
}

TEST(SyncDispatcher, TheThreadDeliversTimedEventsNoEarlierThanTheirHeardTime)
{
    std::mutex mutex;
    std::vector<std::pair<uint32_t, AudioClock::time_point>> delivered;
    SyncDispatcher dispatcher(
        [&](const AudioEvent& e)
        {
            std::lock_guard<std::mutex> lock(mutex);
            delivered.emplace_back(e.event.data, AudioClock::now());
        });
    dispatcher.StartThread();
    const auto start = AudioClock::now();
    std::vector<AudioClock::time_point> due;
    for (uint32_t i = 0; i < 3; ++i)
    {
        AudioEvent event = At(i, 1, i);
        event.timed = true;
        // Due at 60, 40 and 20 ms, so push order, frame order and due order all differ; due is
        // indexed by data.
        event.heardAt = start + std::chrono::milliseconds(20 * (3 - i)); // later frames heard sooner
        due.push_back(event.heardAt);
        dispatcher.Push(event);
    }
    for (int wait = 0; wait < 200; ++wait)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (delivered.size() == 3)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    dispatcher.StopThread();
    ASSERT_EQ(delivered.size(), 3u);
    for (const auto& [data, when] : delivered)
        EXPECT_GE(when, due[data]) << data;
}

TEST(SyncDispatcher, StoppingTheThreadKeepsWhatIsStillDue)
{
    std::atomic<int> delivered{0};
    SyncDispatcher dispatcher([&](const AudioEvent&) { ++delivered; });
    dispatcher.StartThread();
    AudioEvent event = At(0, 1, 0);
    event.timed = true;
    // An hour ahead, so it can't fall due during the test.
    event.heardAt = AudioClock::now() + std::chrono::hours(1);
    dispatcher.Push(event);
    dispatcher.StopThread();
    EXPECT_EQ(delivered.load(), 0);
    // Stopping neither delivers the event nor drops it.
    EXPECT_EQ(dispatcher.GetPendingCount(), 1u);
}

TEST(SyncDispatcher, EventsAddedWhileTheThreadWaitsForALaterOneAreStillDelivered)
{
    std::atomic<int> delivered{0};
    SyncDispatcher dispatcher([&](const AudioEvent&) { ++delivered; });
    dispatcher.StartThread();
    AudioEvent later = At(1000000, 1, 0);
    later.timed = true;
    later.heardAt = AudioClock::now() + std::chrono::hours(1);
    dispatcher.Push(later);
    std::this_thread::sleep_for(std::chrono::milliseconds(5)); // the thread now waits for it
    // Enough events to make the queue move its storage under the waiting thread.
    for (uint32_t i = 0; i < 1000; ++i)
    {
        AudioEvent now = At(i, 1, i);
        now.timed = true;
        now.heardAt = AudioClock::now();
        dispatcher.Push(now);
    }
    for (int wait = 0; wait < 400 && delivered.load() < 1000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    dispatcher.StopThread();
    EXPECT_EQ(delivered.load(), 1000);
    // The hour-late event is still queued; only the 1000 due ones were delivered.
    EXPECT_EQ(dispatcher.GetPendingCount(), 1u);
}
