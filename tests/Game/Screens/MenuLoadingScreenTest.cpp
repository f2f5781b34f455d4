/*
 * Tests a loading bar that takes the StaticSpriteNode children of a parent as its segments and
 * shows them left to right by progress. The last segment shown is clipped through a source rect to
 * its fraction. When the bar is updated through an ObjectDatabase, its shown value moves toward
 * the target over the given duration.
 */
#include "Game/Screens/MenuLoadingScreen.h"

#include "Framework/ObjectDatabase.h"
#include "Graphics/Image.h"
#include "Scene/StaticSpriteNode.h"

#include <gtest/gtest.h>

namespace
{
// Four segments of 40 x 10 under one parent, with a plain node among them that is no segment.
class MenuLoadingScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
        {
            // Each segment draws the same 40 x 10 image. The raw pointer in segments is kept for
            // checks, and owned keeps the node alive.
            auto segment = std::make_unique<StaticSpriteNode>(&image);
            segments.push_back(segment.get());
            segment->SetParent(&parent);
            owned.push_back(std::move(segment));
        }
        // The label is a plain SceneNode, so the bar must not count it as a segment.
        label.SetParent(&parent);
    }
    void TearDown() override
    {
        // Each child is detached from parent before the members are destroyed.
        for (auto& node : owned)
            node->SetParent(nullptr);
        label.SetParent(nullptr);
    }

    Graphics::Image image{40, 10};
    SceneNode parent;
    SceneNode label;
    std::vector<std::unique_ptr<StaticSpriteNode>> owned;
    std::vector<StaticSpriteNode*> segments;
};

TEST_F(MenuLoadingScreenTest, CollectsOnlyTheStaticSprites)
{
    MenuLoadingScreen bar(&parent);
    EXPECT_EQ(bar.GetSegmentCount(), 4u);
    // A bar with no parent has no segments and still accepts progress.
    MenuLoadingScreen none(nullptr);
    EXPECT_EQ(none.GetSegmentCount(), 0u);
    none.SetProgress(0.5f, 0.0f);
}

TEST_F(MenuLoadingScreenTest, FillsLeftToRightSegmentBySegment)
{
    MenuLoadingScreen bar(&parent);
    // At 0 the first segment is there, clipped to nothing; the others are hidden.
    EXPECT_TRUE(segments[0]->GetLocal().visible);
    EXPECT_EQ(segments[0]->GetSourceRect().width, 0);
    EXPECT_FALSE(segments[1]->GetLocal().visible);
    // 0.375 × 4 segments = 1.5: segment 0 is full, segment 1 is half shown, and segments 2 and 3
    // are hidden.
    bar.SetProgress(0.375f, 0.0f);
    // 0.375 of four segments: one full, the second half shown, the rest hidden.
    EXPECT_TRUE(segments[0]->GetLocal().visible);
    EXPECT_TRUE(segments[1]->GetLocal().visible);
    EXPECT_FALSE(segments[2]->GetLocal().visible);
    EXPECT_FALSE(segments[3]->GetLocal().visible);
    bar.SetProgress(1.0f, 0.0f);
    for (StaticSpriteNode* segment : segments)
        EXPECT_TRUE(segment->GetLocal().visible);
}

TEST_F(MenuLoadingScreenTest, TheLastSegmentShownIsClippedToItsPart)
{
    MenuLoadingScreen bar(&parent);
    bar.SetProgress(0.375f, 0.0f);
    // A segment shown whole carries no source rect.
    EXPECT_FALSE(segments[0]->HasSourceRect());
    ASSERT_TRUE(segments[1]->HasSourceRect());
    EXPECT_EQ(segments[1]->GetSourceRect().x, 0);
    EXPECT_EQ(segments[1]->GetSourceRect().y, 0);
    // 1.5 − 1 = 0.5 of segment 1's 40 pixel width gives 20, at full height 10.
    EXPECT_EQ(segments[1]->GetSourceRect().width, 20);
    EXPECT_EQ(segments[1]->GetSourceRect().height, 10);
    bar.SetProgress(0.5f, 0.0f);
    // 0.5 × 4 = 2 segments, so segment 1 keeps a source rect but at its full width of 40.
    EXPECT_EQ(segments[1]->GetSourceRect().width, 40);
}

TEST_F(MenuLoadingScreenTest, AnimatesOverADuration)
{
    ObjectDatabase database;
    auto made = std::make_unique<MenuLoadingScreen>(&parent);
    MenuLoadingScreen* bar = made.get();
    database.Add(std::move(made));
    // The target is 1 over 1 second. Each 0.5 s update moves the shown value by half, to 0.5 and
    // then to 1.
    bar->SetProgress(1.0f, 1.0f);
    database.Update(0.5f);
    EXPECT_NEAR(bar->GetShown(), 0.5f, 1e-4f);
    database.Update(0.5f);
    EXPECT_NEAR(bar->GetShown(), 1.0f, 1e-4f);
}
} // namespace
