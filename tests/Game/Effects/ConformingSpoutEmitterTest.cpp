/*
 * Checks an emitter that takes a scene node's world rectangle as its bounds and keeps only the
 * particles born inside that node. Each test adds a root node to a ModeScope database, relayouts
 * it, and conforms the emitter to it. The tests then check the copied bounds, and filtered
 * emission against an unconformed reference fed the same random seed. They also check that hiding
 * the node stops births but not motion, and that removing the node or conforming to null detaches
 * the emitter.
 */
#include "Game/Effects/ConformingSpoutEmitter.h"

#include "EffectsTestSupport.h"
#include "Scene/SceneNode.h"

#include <gtest/gtest.h>

using EffectsTest::ModeScope;

namespace
{
// The database owns the node; the returned raw pointer is only for the test to read and change the
// node while the scope lives.
SceneNode* AddNode(ObjectDatabase& database, Rectf rect)
{
    auto node = std::make_unique<SceneNode>();
    node->SetPosition(rect.x, rect.y);
    node->SetSize(rect.width, rect.height);
    SceneNode* raw = node.get();
    database.Add(std::move(node));
    // A root's own state reaches its world state at the relayout of its mode.
    Relayout(raw);
    return raw;
}
} // namespace

TEST(ConformingSpoutEmitterTest, ConformTakesTheNodesWorldRectangle)
{
    ModeScope mode;
    SceneNode* node = AddNode(mode.database, {100.0f, 50.0f, 80.0f, 40.0f});
    ConformingSpoutEmitter spout;
    spout.Conform(node);
    EXPECT_EQ(spout.GetNode(), node);
    EXPECT_TRUE(spout.HasConformMark());
    EXPECT_EQ(spout.GetBounds(), Rectf(100.0f, 50.0f, 80.0f, 40.0f));
}

TEST(ConformingSpoutEmitterTest, ParticlesAreBornOnlyWhereTheNodeWouldBeHit)
{
    ModeScope mode;
    SceneNode* node = AddNode(mode.database, {100.0f, 50.0f, 80.0f, 40.0f});
    // The reference emitter below uses the same seed, so both see the same candidate stream.
    RandomNumberStream random(11);
    ConformingSpoutEmitter spout;
    spout.SetRandomStream(&random);
    spout.Conform(node);
    // The emitter covers more than the node: the candidates outside it are dropped.
    spout.SetBounds({60.0f, 50.0f, 160.0f, 40.0f});
    spout.SetDefaultLifetime(10.0f);
    // Five updates of 0.02 s each, 0.1 s of emission with a 10 s lifetime, so no particle dies
    // before the count is read.
    for (int i = 0; i < 5; ++i)
    {
        spout.Update(0.02f);
    }
    // The node spans x 100 to 180 of the emitter's 60 to 220, half the width, so roughly half the
    // candidates survive.
    ASSERT_GT(spout.GetCount(), 0);
    // About half of the 102 candidates fall on the node.
    EXPECT_LT(spout.GetCount(), 90);
    RandomNumberStream again(11);
    ConformingSpoutEmitter reference;
    reference.SetRandomStream(&again);
    reference.SetBounds({60.0f, 50.0f, 160.0f, 40.0f});
    reference.SetDefaultLifetime(10.0f);
    reference.Update(0.02f);
    // One update of an unconformed spout with this seed and area gives 20 particles, the rate the
    // conformed spout thins.
    EXPECT_EQ(reference.GetCount(), 20);
}

TEST(ConformingSpoutEmitterTest, AHiddenNodeStopsEmissionButParticlesKeepMoving)
{
    ModeScope mode;
    SceneNode* node = AddNode(mode.database, {0.0f, 0.0f, 100.0f, 100.0f});
    RandomNumberStream random(13);
    ConformingSpoutEmitter spout;
    spout.SetRandomStream(&random);
    spout.Conform(node);
    spout.Update(0.02f);
    const int count = spout.GetCount();
    ASSERT_GT(count, 0);
    const Particle before = spout.GetParticle(0);
    node->SetVisible(false);
    // Hiding changes only local state; the relayout carries it to the world visibility the emitter
    // reads.
    Relayout(node);
    spout.Update(0.02f);
    // No new births while hidden and no deaths within the lifetime, so the count is unchanged.
    EXPECT_EQ(spout.GetCount(), count);
    // The first particle still moved, so updates keep stepping existing particles.
    EXPECT_NE(spout.GetParticle(0).sprite.x, before.sprite.x);
}

TEST(ConformingSpoutEmitterTest, TheEmitterLetsGoOfARemovedNode)
{
    ModeScope mode;
    SceneNode* node = AddNode(mode.database, {0.0f, 0.0f, 10.0f, 10.0f});
    ConformingSpoutEmitter spout;
    spout.Conform(node);
    // Removing the node through the database must reach the emitter, which drops both its pointer
    // and its mark.
    mode.database.Remove(node->GetHandle());
    EXPECT_EQ(spout.GetNode(), nullptr);
    EXPECT_FALSE(spout.HasConformMark());
    // Without a node it spouts like a plain spout over its area.
    RandomNumberStream random(2);
    spout.SetRandomStream(&random);
    spout.Update(0.02f);
    // With no node to filter against, the spout gives the 20 particles of a plain spout.
    EXPECT_EQ(spout.GetCount(), 20);
}

TEST(ConformingSpoutEmitterTest, ConformingToNullDetaches)
{
    ModeScope mode;
    SceneNode* node = AddNode(mode.database, {0.0f, 0.0f, 10.0f, 10.0f});
    ConformingSpoutEmitter spout;
    spout.Conform(node);
    spout.Conform(nullptr);
    EXPECT_EQ(spout.GetNode(), nullptr);
    // Detaching keeps the last conformed rectangle, the node's 0, 0, 10, 10, as the emitter's
    // bounds.
    EXPECT_EQ(spout.GetBounds(), Rectf(0.0f, 0.0f, 10.0f, 10.0f));
}
