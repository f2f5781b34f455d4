/*
 * Checks the scene mode's life cycle. Enter creates a root node registered in the mode's object
 * database, and Update lays the tree out so that world positions are current. Draw draws the node
 * tree before an ordinary drawable of depth 100. Both mark classes share the file-level drawn
 * list, which is cleared just before the Draw call.
 */
#include "Scene/SceneApplicationMode.h"

#include "Framework/Canvas/DrawingContext.h"
#include "Graphics/Image.h"
#include "Graphics/cImageCanvas.h"
#include "Scene/SceneNode.h"

#include <gtest/gtest.h>

namespace
{
// Records the order in which it and the database's drawables are drawn.
std::vector<std::string> drawn;

class MarkNode : public SceneNode
{
public:
    void Draw(const Vector2f&) override { drawn.push_back("node " + GetName().GetString()); }
};

class MarkDrawable : public Object, public IDrawable
{
public:
    float GetDepth() const override { return 100.0f; }
    void Draw() override { drawn.push_back("drawable"); }
};
} // namespace

TEST(SceneApplicationModeTest, RootIsMadeOnEnterAndLaidOutAfterEveryUpdate)
{
    SceneApplicationMode mode;
    EXPECT_EQ(mode.GetRoot(), nullptr);
    mode.Enter();
    SceneNode* root = mode.GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(mode.GetObject(root->GetHandle()), root);

    auto made = std::make_unique<MarkNode>();
    MarkNode* child = made.get();
    child->SetName(Name("child"));
    mode.Add(std::move(made));
    child->SetParent(root);
    child->SetPosition(5, 6);
    root->SetPosition(10, 10);
    mode.Add(std::make_unique<MarkDrawable>());
    // One update clears every dirty flag and puts the child at the root's (10, 10) plus its own
    // (5, 6), which is (15, 16).
    mode.Update(0.02f);
    EXPECT_EQ(child->GetDirty(), 0);
    EXPECT_EQ(child->GetWorld().x, 15);
    EXPECT_EQ(child->GetWorld().y, 16);

    drawn.clear();
    mode.Draw();
    EXPECT_EQ(drawn, (std::vector<std::string>{"node child", "drawable"}));
}
