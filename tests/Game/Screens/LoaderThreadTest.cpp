/*
 * Covers LoaderThread's life cycle: a started job runs once and Join waits for it. Whatever the
 * job throws is caught and kept as a failure, with the message of a std::exception or some
 * non-empty text for anything else. Either way the thread still reports that it has ended.
 */
#include "Game/Screens/LoaderThread.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
TEST(LoaderThreadTest, AJobThatReturnsEndsWithoutError)
{
    LoaderThread loader;
    int ran = 0;
    loader.Start([&] { ++ran; });
    loader.Join();
    EXPECT_TRUE(loader.HasEnded());
    EXPECT_FALSE(loader.HasFailed());
    EXPECT_EQ(loader.GetError(), "");
    EXPECT_EQ(ran, 1);
}

TEST(LoaderThreadTest, AThrownErrorIsKeptAndTheThreadStillEnds)
{
    LoaderThread loader;
    loader.Start([] { throw std::runtime_error("title_and_menu.xml: line 3: mismatched tag"); });
    loader.Join();
    EXPECT_TRUE(loader.HasEnded());
    EXPECT_TRUE(loader.HasFailed());
    EXPECT_EQ(loader.GetError(), "title_and_menu.xml: line 3: mismatched tag");
}

TEST(LoaderThreadTest, AnythingElseThrownIsAFailureToo)
{
    LoaderThread loader;
    loader.Start([] { throw 42; });
    loader.Join();
    EXPECT_TRUE(loader.HasFailed());
    EXPECT_FALSE(loader.GetError().empty());
}

TEST(LoaderThreadTest, NotEndedBeforeItStarts)
{
    LoaderThread loader;
    EXPECT_FALSE(loader.HasEnded());
    EXPECT_FALSE(loader.IsStarted());
}
} // namespace
