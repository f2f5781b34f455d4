/*
 * Pins ContentDigest to fixed hex results for raw bytes. Checks that texts, ints and floats feed
 * the digest so that the way texts are split, the order of numbers and their values all change the
 * result. Each adder returns something later calls and GetValue or GetHex act on, so calls chain.
 */
#include "Base/ContentDigest.h"

#include <gtest/gtest.h>

namespace
{
// The published FNV-1a 64 values: the digest is the standard one, so files stay readable by it.
TEST(ContentDigestTest, BytesGiveTheStandardFnv1aValues)
{
    EXPECT_EQ(ContentDigest().GetHex(), "cbf29ce484222325");
    EXPECT_EQ(ContentDigest().Add("a", 1).GetHex(), "af63dc4c8601ec8c");
    EXPECT_EQ(ContentDigest().Add("foobar", 6).GetHex(), "85944171f73967e8");
}

TEST(ContentDigestTest, TextsAreDelimitedSoTheirSplitCounts)
{
    // Plain concatenation would make "ab" then "c" equal to "a" then "bc". These must differ, so
    // string_view texts carry their boundaries into the digest.
    EXPECT_NE(ContentDigest().Add(std::string_view("ab")).Add(std::string_view("c")).GetValue(),
              ContentDigest().Add(std::string_view("a")).Add(std::string_view("bc")).GetValue());
}

TEST(ContentDigestTest, NumbersDifferByValueAndOrder)
{
    EXPECT_NE(ContentDigest().AddInt(1).AddInt(2).GetValue(), ContentDigest().AddInt(2).AddInt(1).GetValue());
    EXPECT_NE(ContentDigest().AddFloat(0.5f).GetValue(), ContentDigest().AddFloat(0.25f).GetValue());
    // The same negative input gives the same value twice, so AddInt is deterministic for negatives
    // too.
    EXPECT_EQ(ContentDigest().AddInt(-7).GetValue(), ContentDigest().AddInt(-7).GetValue());
}

TEST(ContentDigestTest, HexIsSixteenDigitsWithLeadingZeros)
{
    // ToHex pads to sixteen lowercase digits even for small values.
    EXPECT_EQ(ContentDigest::ToHex(0x1f), "000000000000001f");
    EXPECT_EQ(ContentDigest::ToHex(~0ull), "ffffffffffffffff");
}
} // namespace
