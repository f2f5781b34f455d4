/*
 * Tests TrophyTaskParams: the default threshold for each known type, exact-case type checks,
 * param1 and param2 overriding the threshold and the set-type word, and Find returning the most
 * recently made task of a name that is still alive.
 */
#include "Game/Trophies/TrophyTaskParams.h"

#include <gtest/gtest.h>

#include "TrophyTestSupport.h"

namespace
{
struct DefaultCase
{
    const char* type;
    int threshold;
};
} // namespace

TEST(TrophyTaskParamsTest, EachTypeHasItsDefaultThreshold)
{
    const DefaultCase cases[] = {{"combo", 25},   {"grade", 3},     {"sets", 5},
                                 {"sets_all", 3}, {"set_types", 5}, {"sets_of_type", 5}};
    for (const DefaultCase& c : cases)
    {
        auto task = MakeTask("t", c.type);
        EXPECT_EQ(task->GetThreshold(), c.threshold) << c.type;
        EXPECT_TRUE(TrophyTaskParams::IsKnownType(c.type)) << c.type;
    }
    // Type words must match exactly, case included.
    EXPECT_FALSE(TrophyTaskParams::IsKnownType("Combo")) << "the words are exact";
    // An unknown type gets a threshold of 0.
    EXPECT_EQ(MakeTask("t", "bogus")->GetThreshold(), 0);
}

TEST(TrophyTaskParamsTest, Param1AndParam2OverrideTheDefaults)
{
    auto task = MakeTask("t", "sets_of_type", 7, std::string("guitar"));
    EXPECT_EQ(task->GetThreshold(), 7);
    EXPECT_EQ(task->GetSetTypeWord(), "guitar");
    // Without param2, sets_of_type defaults to the word "keyboard".
    EXPECT_EQ(MakeTask("u", "sets_of_type")->GetSetTypeWord(), "keyboard");
}

TEST(TrophyTaskParamsTest, FindTakesTheLiveTaskLoadedLast)
{
    // "same" and "Same" are found through one Name, so lookup ignores case. The newer task wins
    // until it is destroyed, then the older one is found, and once both are gone nothing is.
    auto older = MakeTask("same", "combo");
    auto newer = MakeTask("Same", "grade");
    EXPECT_EQ(TrophyTaskParams::Find(Name("same")), newer.get());
    newer.reset();
    EXPECT_EQ(TrophyTaskParams::Find(Name("same")), older.get());
    older.reset();
    EXPECT_EQ(TrophyTaskParams::Find(Name("same")), nullptr);
}
