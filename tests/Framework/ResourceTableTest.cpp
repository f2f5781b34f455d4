/*
 * Tests a hash table that maps case-folded names to shared resource descriptors. It checks
 * lookups, entries that hold null, and growth and erasure under random traffic, which is compared
 * against std::map. It also checks reserve, swap and clear. A local descriptor subclass carries an
 * integer id, so each lookup reduces to one number, with -1 meaning either no entry or a null
 * entry.
 */
#include "Framework/ResourceTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
// The only content the tests read is id; the file name and name are fixed values that no test here
// checks.
class Descriptor : public IResourceDescriptor
{
public:
    explicit Descriptor(int id) : id(id) {}
    std::string GetFileName() const override { return "file"; }
    Name GetName() const override { return Name(); }
    int id;
};

// A missing key (null pointer) and a present entry holding null both give -1. The static_cast
// relies on every non-null descriptor in these tables being this test's Descriptor.
int IdOf(const ResourceTable::Descriptor* entry)
{
    if (entry == nullptr || !*entry)
        return -1;
    return static_cast<Descriptor&>(**entry).id;
}

// Gives one distinct key per integer, for example 5 gives "ResourceTableTest.5".
Name NameOf(int i)
{
    return Name("ResourceTableTest." + std::to_string(i));
}
} // namespace

TEST(ResourceTableTest, InsertsFindsAndKeepsNullEntries)
{
    ResourceTable table;
    EXPECT_EQ(table.Find(NameOf(1)), nullptr);
    EXPECT_EQ(table.Find(Name()), nullptr);
    table[NameOf(1)] = std::make_shared<Descriptor>(1);
    table[NameOf(2)]; // an entry holding null, as a released resource leaves
    // operator[] creates the entry on first use, so the null entry counts toward size.
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(IdOf(table.Find(NameOf(1))), 1);
    // Find tells the two cases apart: the entry exists (non-null pointer), but what it points to
    // is a null descriptor.
    ASSERT_NE(table.Find(NameOf(2)), nullptr);
    EXPECT_EQ(*table.Find(NameOf(2)), nullptr);
    // Names fold case, so the other spelling is the same key.
    EXPECT_EQ(IdOf(table.Find(Name("RESOURCETABLETEST.1"))), 1);
    // Writing through a different spelling replaces the stored value instead of adding a key, so
    // size stays 2.
    table[Name("resourcetabletest.1")] = std::make_shared<Descriptor>(10);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(IdOf(table.Find(NameOf(1))), 10);
}

TEST(ResourceTableTest, GrowsAndErasesInAnyOrderAgainstAReferenceMap)
{
    // Random inserts and erases, checked after every step against std::map: erasing from the
    // middle of a run of occupied slots must leave every other entry reachable.
    ResourceTable table;
    std::map<int, int> reference;
    // The fixed seed makes the insert/erase sequence the same on every run.
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step)
    {
        // Keys fall in 0..2999, so repeated inserts and erases of the same key are common.
        const int key = static_cast<int>(random() % 3000);
        // About one step in three erases and the rest insert or overwrite.
        if (random() % 3 == 0)
        {
            // Erase must return true only when the key was present, matching whether the map
            // removed one element.
            EXPECT_EQ(table.Erase(NameOf(key)), reference.erase(key) == 1) << key;
        }
        else
        {
            table[NameOf(key)] = std::make_shared<Descriptor>(step);
            reference[key] = step;
        }
        // A full 3000-key comparison runs every 1000 steps and on each of the last 99 steps.
        if (step % 1000 == 0 || step > 19900)
        {
            ASSERT_EQ(table.size(), reference.size());
            for (int i = 0; i < 3000; ++i)
            {
                const auto found = reference.find(i);
                ASSERT_EQ(IdOf(table.Find(NameOf(i))), found == reference.end() ? -1 : found->second) << i;
            }
        }
    }
    // ForEach must reach every live entry once, and each descriptor it passes must be the one Find
    // returns for its name.
    size_t visited = 0;
    table.ForEach(
        [&](const Name& name, const ResourceTable::Descriptor& descriptor)
        {
            ++visited;
            EXPECT_EQ(IdOf(table.Find(name)), IdOf(&descriptor));
        });
    EXPECT_EQ(visited, reference.size());
}

TEST(ResourceTableTest, ReserveSwapAndClear)
{
    ResourceTable table;
    // Reserve comes before the 1000 inserts, which then run against the reserved table.
    table.Reserve(1000);
    for (int i = 0; i < 1000; ++i)
        table[NameOf(i)] = std::make_shared<Descriptor>(i);
    ResourceTable other;
    // Swap moves all contents, leaving the original table empty and its old keys unfindable.
    other.Swap(table);
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.Find(NameOf(5)), nullptr);
    EXPECT_EQ(IdOf(other.Find(NameOf(999))), 999);
    // The descriptors go with the table.
    const std::weak_ptr<IResourceDescriptor> watched = *other.Find(NameOf(3));
    other.Clear();
    // The table held the only owning reference, so Clear destroys the descriptor and the weak
    // pointer expires.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(other.size(), 0u);
    // A cleared table accepts the same key again and finds the new value.
    EXPECT_FALSE(other.Erase(NameOf(3)));
    other[NameOf(3)] = std::make_shared<Descriptor>(33);
    EXPECT_EQ(IdOf(other.Find(NameOf(3))), 33);
}
