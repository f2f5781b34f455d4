/*
 * Checks MemoryStream, a read-only stream over a string. Direct reads and copying reads share one
 * position, seeks work from each origin, and every write is refused.
 */
#include "Base/MemoryStream.h"

#include <gtest/gtest.h>

using namespace Kestrum;

TEST(MemoryStreamTest, ReadsAndHandsOutItsBytes)
{
    MemoryStream stream("hello world");
    EXPECT_EQ(stream.GetSize(), 11u);
    EXPECT_TRUE(stream.HasReadOptimized());
    // ReadOptimized gives a pointer to the next 5 bytes and advances the position, just as Read
    // does.
    const uint8_t* bytes = stream.ReadOptimized(5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), 5), "hello");
    EXPECT_EQ(stream.Tell(), 5u);
    char rest[32] = {};
    uint32_t got = 0;
    // Asking for 32 bytes with 6 left gives 6, both as the result and through got.
    EXPECT_EQ(stream.Read(rest, sizeof rest, &got), 6u);
    EXPECT_EQ(got, 6u);
    EXPECT_EQ(std::string(rest), " world");
    EXPECT_TRUE(stream.IsAtEnd());
    EXPECT_EQ(stream.Read(rest, 1, &got), 0u);
    // Past the end, ReadOptimized hands out nothing and stays put.
    stream.ReadOptimized(100);
    EXPECT_EQ(stream.Tell(), 11u);
}

TEST(MemoryStreamTest, SeekOrigins)
{
    MemoryStream stream("0123456789");
    // From the end of 10 bytes, -2 lands at 8, and then -3 from the current position lands at 5.
    EXPECT_EQ(stream.Seek(SeekFromEnd, -2), 8u);
    EXPECT_EQ(stream.Seek(SeekFromCurrent, -3), 5u);
    EXPECT_EQ(stream.Seek(5, 1), 1u) << "unknown origins seek from the start";
    // From 1, moving -5 would go to -4, so the position stays at 1.
    EXPECT_EQ(stream.Seek(SeekFromCurrent, -5), 1u) << "a seek before the start is refused";
}

TEST(MemoryStreamTest, IsReadOnly)
{
    MemoryStream stream("abc");
    // written starts at 9, so the check shows Write sets it to 0.
    uint32_t written = 9;
    EXPECT_FALSE(stream.CanWrite());
    EXPECT_EQ(stream.Write("x", 1, &written), 0u);
    EXPECT_EQ(written, 0u);
}
