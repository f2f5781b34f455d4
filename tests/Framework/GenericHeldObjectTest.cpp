#include "Framework/GenericHeldObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
struct ByName
{
    template <typename T> bool operator()(const T* a, const T* b) const { return a->name < b->name; }
};

class Level : public GenericHeldObject<Level, ByName>
{
public:
    explicit Level(std::string name) : name(std::move(name)) { Hold(); }
    std::string name;
};

std::vector<std::string> HeldNames()
{
    std::vector<std::string> names;
    for (const Level* level : Level::GetHeld())
    {
        names.push_back(level->name);
    }
    return names;
}
} // namespace

TEST(GenericHeldObjectTest, LiveInstancesAreEnumeratedInOrder)
{
    auto b = std::make_unique<Level>("b");
    auto a = std::make_unique<Level>("a");
    {
        Level c("c");
        EXPECT_EQ(HeldNames(), (std::vector<std::string>{"a", "b", "c"}));
    }
    EXPECT_EQ(HeldNames(), (std::vector<std::string>{"a", "b"}));
    a->Hold(); // held once only
    EXPECT_EQ(Level::GetHeld().size(), 2u);
    EXPECT_TRUE(a->Release());
    EXPECT_FALSE(a->Release());
    b.reset();
    EXPECT_TRUE(Level::GetHeld().empty());
}

namespace
{
class LateLevel : public GenericHeldObject<LateLevel>
{
public:
    LateLevel() { Hold(); }
};
} // namespace

// A run cut short by an exception can leave held objects to the destruction of static objects
// after main, in an owner made before the first instance was held: the set must still be whole
// when they release themselves.
TEST(GenericHeldObjectDeathTest, AnInstanceReleasedAfterMainFindsItsSetWhole)
{
    EXPECT_EXIT(
        {
            static std::unique_ptr<LateLevel> owner;
            for (int i = 0; i < 64; ++i)
                new LateLevel(); // held for good, so the set has nodes to free twice
            owner = std::make_unique<LateLevel>();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
