/*
 * Checks that removing a Destroyable object from an ObjectDatabase raises its removed signal with
 * the object's own pointer.
 */
#include "Framework/Destroyable.h"

#include "Framework/Object.h"
#include "Framework/ObjectDatabase.h"

#include <gtest/gtest.h>

namespace
{
class Light : public Destroyable<Light, Object>
{
};
} // namespace

TEST(DestroyableTest, RemovalFromTheDatabaseRaisesTheSignal)
{
    ObjectDatabase database;
    auto light = std::make_unique<Light>();
    Light* held = light.get();
    const int handle = database.Add(std::move(light));
    Light* forgotten = nullptr;
    held->removed.connect([&forgotten](Light* gone) { forgotten = gone; });
    // A broadcast of some other message leaves the signal silent.
    database.Broadcast(ObjectMessage{-1, Name("NotRemove")});
    EXPECT_EQ(forgotten, nullptr);
    database.Remove(handle);
    EXPECT_EQ(forgotten, held);
}
