/*
 * Checks a process-wide queue of message box requests. PostMessageBox appends a request and logs
 * it. TakePendingMessageBoxes empties the queue and returns the requests oldest first.
 * ShowPendingMessageBoxes empties it, passes each request to a callback and returns how many there
 * were, including requests posted from another thread.
 */
#include "Framework/MessageBoxQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Support/LogCapture.h"

namespace
{
class MessageBoxQueueTest : public ::testing::Test
{
protected:
    // Emptying the queue before and after each test keeps requests left by another test out of the
    // checks.
    void SetUp() override { TakePendingMessageBoxes(); }
    void TearDown() override { TakePendingMessageBoxes(); }
};
} // namespace

TEST_F(MessageBoxQueueTest, RequestsAreTakenOldestFirstAndOnlyOnce)
{
    PostMessageBox("First", "one");
    PostMessageBox("Second", "two");
    const std::vector<PendingMessageBox> taken = TakePendingMessageBoxes();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].caption, "First");
    EXPECT_EQ(taken[0].text, "one");
    EXPECT_EQ(taken[1].caption, "Second");
    EXPECT_EQ(taken[1].text, "two");
    EXPECT_TRUE(TakePendingMessageBoxes().empty());
}

TEST_F(MessageBoxQueueTest, EveryRequestIsLoggedToo)
{
    LogCapture log;
    PostMessageBox("Problem in levels.xml:", "a level is missing");
    // The log line is the caption, a space, the text and a newline.
    EXPECT_TRUE(log.Contains("Problem in levels.xml: a level is missing\n"));
}

TEST_F(MessageBoxQueueTest, BoxesPostedOnAnotherThreadAreShownByTheCaller)
{
    std::thread poster(
        []
        {
            PostMessageBox("A", "from the loader");
            PostMessageBox("B", "again");
        });
    // Joining first means both posts are done before the queue is read.
    poster.join();
    std::vector<std::string> shown;
    EXPECT_EQ(ShowPendingMessageBoxes([&](const PendingMessageBox& box) { shown.push_back(box.caption + box.text); }),
              2u);
    EXPECT_EQ(shown, (std::vector<std::string>{"Afrom the loader", "Bagain"}));
    // The queue is already empty, so the callback is not called and the count is 0.
    EXPECT_EQ(ShowPendingMessageBoxes([&](const PendingMessageBox& box) { shown.push_back(box.caption); }), 0u);
    EXPECT_EQ(shown.size(), 2u);
}
