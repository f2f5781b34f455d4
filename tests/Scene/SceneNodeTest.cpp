/*
 * Tests SceneNode trees owned by a recording mode. The checks cover world rectangles, colours and
 * visibility derived from the parents, alignment inside the parent, and depth numbering. They also
 * cover reparenting hooks, hit testing, tree bounds, mouse signals and capture, removal of whole
 * subtrees, and the MouseDetector that watches one node. World queries made between relayouts
 * recompute from stale ancestors, so several checks read world state right after a setter with no
 * Relayout in between. As in Make, nodes are handed to the mode before they are parented.
 */
#include "Scene/SceneNode.h"

#include "Framework/ObjectDatabase.h"
#include "Scene/MouseDetector.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

using SceneTest::RecordingMode;

namespace
{
class SceneNodeTest : public ::testing::Test
{
protected:
    RecordingMode mode;

    // A node owned by the mode, under parent when given.
    SceneNode* Make(SceneNode* parent, float x, float y, float width, float height, const char* name = "")
    {
        auto node = std::make_unique<SceneNode>();
        SceneNode* raw = node.get();
        raw->SetName(Name(name));
        raw->SetNodeName(Name(name));
        raw->SetPosition(x, y);
        raw->SetSize(width, height);
        mode.Add(std::move(node));
        if (parent != nullptr)
        {
            raw->SetParent(parent);
        }
        return raw;
    }
};

// Counts the tree hooks a node receives.
class HookedNode : public SceneNode
{
public:
    // Each hook appends a line so that a test can compare the exact order of calls.
    std::vector<std::string> calls;
    void OnChildAdded(SceneNode* child) override { calls.push_back("added " + child->GetName().GetString()); }
    void OnChildRemoved(SceneNode* child) override { calls.push_back("removed " + child->GetName().GetString()); }
    void OnParentChanged(SceneNode* parent) override
    {
        // A null parent is recorded as none, which is how a detach shows up.
        calls.push_back(std::string("parent ") + (parent != nullptr ? parent->GetName().GetText() : "none"));
    }
    void OnRemoved() override { calls.push_back("OnRemoved"); }
};
} // namespace

TEST_F(SceneNodeTest, ChildCombinesWithScaledParent)
{
    SceneNode* root = Make(nullptr, 0, 0, 800, 600);
    SceneNode* parent = Make(root, 100, 50, 200, 100);
    parent->SetScale(2, 2);
    SceneNode* child = Make(parent, 10, 10, 30, 20);
    Relayout(root);
    const Rectf rect = child->GetWorldRect();
    // The parent scales the child's position: 100 + 10*2 = 120 and 50 + 10*2 = 70. The 30 by 20
    // size doubles.
    EXPECT_FLOAT_EQ(rect.x, 120);
    EXPECT_FLOAT_EQ(rect.y, 70);
    EXPECT_FLOAT_EQ(rect.width, 60);
    EXPECT_FLOAT_EQ(rect.height, 40);
    EXPECT_EQ(child->GetWorldScale(), Vector2f(2, 2));

    // Centred on the parent's own (unscaled) width: 120 + 100.
    child->SetAlignment(SceneNode::kAlignCenter, 0, 0, 0);
    EXPECT_FLOAT_EQ(child->GetWorldRect().x, 220);
}

TEST_F(SceneNodeTest, SelfAlignmentAndOffsetsAreNotScaled)
{
    SceneNode* root = Make(nullptr, 0, 0, 800, 600);
    SceneNode* parent = Make(root, 0, 0, 200, 100);
    parent->SetScale(3, 3);
    SceneNode* child = Make(parent, 0, 0, 40, 10);
    // The arguments run parent horizontal, parent vertical, self horizontal, self vertical. Self
    // far subtracts the child's own width of 40, unscaled despite the parent's scale of 3.
    child->SetAlignment(0, 0, SceneNode::kAlignFar, 0);
    Relayout(root);
    EXPECT_FLOAT_EQ(child->GetWorldRect().x, -40);
    // The offsets follow the same order: a self x offset of 5 gives -40 + 5 = -35.
    child->SetAlignOffsets(0, 0, 5, 0);
    EXPECT_FLOAT_EQ(child->GetWorldRect().x, -35);
    child->SetAlignOffsets(7, 3, 5, 0);
    child->SetAlignment(SceneNode::kAlignFar, SceneNode::kAlignFar, SceneNode::kAlignFar, SceneNode::kAlignCenter);
    // x: 7 + 200 + 5 - 40; y: 3 + 100 - 5.
    EXPECT_FLOAT_EQ(child->GetWorldRect().x, 172);
    EXPECT_FLOAT_EQ(child->GetWorldRect().y, 98);
}

TEST_F(SceneNodeTest, VisibilityAlphaAndOrientationCombine)
{
    SceneNode* root = Make(nullptr, 0, 0, 800, 600);
    SceneNode* parent = Make(root, 0, 0, 10, 10);
    SceneNode* child = Make(parent, 0, 0, 10, 10);
    SceneNode* grandchild = Make(child, 0, 0, 10, 10);
    parent->SetColor({0.1f, 0.2f, 0.3f, 0.5f});
    child->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    grandchild->SetColor({0.0f, 0.5f, 1.0f, 0.8f});
    parent->SetOrientation(0.25f);
    grandchild->SetOrientation(0.5f);
    Relayout(root);
    // Only alpha multiplies down the tree; the colour channels come from the grandchild alone.
    // Orientations add up: 0.25 + 0 + 0.5.
    EXPECT_EQ(grandchild->GetWorldColor(), ColorF(0.0f, 0.5f, 1.0f, 0.5f * 0.5f * 0.8f));
    EXPECT_FLOAT_EQ(grandchild->GetWorldOrientation(), 0.75f);

    parent->SetVisible(false);
    grandchild->SetVisible(true);
    // A hidden ancestor hides the subtree even though the grandchild itself is set visible.
    EXPECT_FALSE(grandchild->IsWorldVisible());
    EXPECT_FALSE(child->IsWorldVisible());
}

TEST_F(SceneNodeTest, QueriesBetweenRelayoutsRecomputeFromTheTopMostStaleNode)
{
    SceneNode* root = Make(nullptr, 0, 0, 800, 600);
    SceneNode* parent = Make(root, 10, 10, 100, 100);
    SceneNode* child = Make(parent, 5, 5, 10, 10);
    Relayout(root);
    EXPECT_EQ(child->GetDirty(), 0);
    parent->SetPosition(50, 60);
    // Setting the position only marks the parent stale. The child's query then recomputes from it,
    // giving 50 + 5 = 55 and 60 + 5 = 65, and clears the flag.
    EXPECT_NE(parent->GetDirty() & SceneNode::kDirtyLocation, 0);
    EXPECT_FLOAT_EQ(child->GetWorldRect().x, 55);
    EXPECT_FLOAT_EQ(child->GetWorldRect().y, 65);
    EXPECT_EQ(parent->GetDirty(), 0);

    // A changed scale moves the children too, without a relayout.
    parent->SetScale(2, 2);
    // 50 + 5*2 = 60.
    EXPECT_FLOAT_EQ(child->GetWorldRect().x, 60);

    // The root answers with its own state.
    root->SetPosition(100, 0);
    // 100 + 60; the relayout afterwards gives the same answer.
    EXPECT_FLOAT_EQ(child->GetWorldRect().x, 160);
    Relayout(root);
    EXPECT_FLOAT_EQ(child->GetWorldRect().x, 160);
}

TEST_F(SceneNodeTest, NodeWithoutParentAnswersWithItsOwnState)
{
    SceneNode* lone = Make(nullptr, 30, 40, 5, 6);
    lone->SetAlpha(0.5f);
    lone->SetVisible(false);
    EXPECT_EQ(lone->GetWorldRect(), Rectf(30, 40, 5, 6));
    EXPECT_FLOAT_EQ(lone->GetWorldColor().a, 0.5f);
    EXPECT_FALSE(lone->IsWorldVisible());
    EXPECT_EQ(lone->FindChild(Name("nothing")), nullptr);
    // ChildAt returns null for any index outside the children, negative ones included.
    EXPECT_EQ(lone->ChildAt(0), nullptr);
    EXPECT_EQ(lone->ChildAt(-1), nullptr);
}

TEST_F(SceneNodeTest, RelayoutNumbersDepthFirstAndBringToFrontTakesTheHighestLayers)
{
    SceneNode* root = Make(nullptr, 0, 0, 800, 600);
    SceneNode* a = Make(root, 0, 0, 1, 1, "a");
    SceneNode* a1 = Make(a, 0, 0, 1, 1, "a1");
    SceneNode* b = Make(root, 0, 0, 1, 1, "b");
    SceneNode* c = Make(root, 0, 0, 1, 1, "c");
    Relayout(root);
    // Relayout numbers depths from 0 in pre-order: a, then its child a1, then b and c.
    EXPECT_EQ(a->GetDepth(), 0);
    EXPECT_EQ(a1->GetDepth(), 1);
    EXPECT_EQ(b->GetDepth(), 2);
    EXPECT_EQ(c->GetDepth(), 3);

    // BringToFront makes a the last child, so after the relayout it and its subtree take the
    // highest numbers.
    a->BringToFront();
    Relayout(root);
    EXPECT_EQ(root->ChildAt(2), a);
    EXPECT_EQ(b->GetDepth(), 0);
    EXPECT_EQ(c->GetDepth(), 1);
    EXPECT_EQ(a->GetDepth(), 2);
    EXPECT_EQ(a1->GetDepth(), 3);

    // SendToBack moves c to index 0 at once and shifts b up one place; FindChild still finds b.
    c->SendToBack();
    EXPECT_EQ(root->ChildAt(0), c);
    EXPECT_EQ(root->ChildAt(1), b);
    EXPECT_EQ(root->FindChild(Name("b")), b);
}

TEST_F(SceneNodeTest, SetParentMovesTheNodeAndCallsTheHooks)
{
    auto first = std::make_unique<HookedNode>();
    auto second = std::make_unique<HookedNode>();
    auto child = std::make_unique<HookedNode>();
    first->SetName(Name("first"));
    second->SetName(Name("second"));
    child->SetName(Name("kid"));
    child->SetNodeName(Name("kid"));
    HookedNode* one = first.get();
    HookedNode* two = second.get();
    HookedNode* kid = child.get();
    mode.Add(std::move(first));
    mode.Add(std::move(second));
    mode.Add(std::move(child));

    kid->SetParent(one);
    kid->SetParent(one); // the same parent again does nothing
    kid->SetParent(two);
    // Moving the child detaches it from the old parent (removed, parent none) before attaching it
    // to the new one (added, parent second).
    EXPECT_EQ(one->calls, (std::vector<std::string>{"added kid", "removed kid"}));
    EXPECT_EQ(two->calls, (std::vector<std::string>{"added kid"}));
    EXPECT_EQ(kid->calls, (std::vector<std::string>{"parent first", "parent none", "parent second"}));
    EXPECT_EQ(one->FindChild(Name("kid")), nullptr);
    EXPECT_EQ(two->FindChild(Name("kid")), kid);
    // After a reparent every dirty flag is set.
    EXPECT_EQ(kid->GetDirty(), SceneNode::kDirtyAll);
}

TEST_F(SceneNodeTest, HitTestPrefersTheLaterSiblingAndSkipsInvisibleSubtrees)
{
    SceneNode* root = Make(nullptr, 0, 0, 800, 600);
    SceneNode* below = Make(root, 0, 0, 50, 50, "below");
    SceneNode* above = Make(root, 25, 25, 50, 50, "above");
    below->SetHitTest(true);
    above->SetHitTest(true);
    Relayout(root);
    // At (30, 30) both rectangles overlap and the later sibling wins; (10, 10) lies only in below.
    EXPECT_EQ(HitTest(root, {30, 30}), above);
    EXPECT_EQ(HitTest(root, {10, 10}), below);
    EXPECT_EQ(HitTest(root, {74.9f, 74.9f}), above);
    EXPECT_EQ(HitTest(root, {75, 75}), nullptr);   // half-open
    EXPECT_EQ(HitTest(root, {500, 500}), nullptr); // the root does not hit-test

    SceneNode* group = Make(root, 0, 0, 800, 600, "group");
    SceneNode* inside = Make(group, 0, 0, 100, 100, "inside");
    inside->SetHitTest(true);
    // The invisible group lies above everything else but is skipped together with all it holds.
    group->SetVisible(false);
    Relayout(root);
    EXPECT_EQ(HitTest(root, {30, 30}), above);
    group->SetVisible(true);
    // Made visible without a relayout, the later-added group's child now wins the hit at (30, 30).
    EXPECT_EQ(HitTest(root, {30, 30}), inside);
}

TEST_F(SceneNodeTest, TreeBoundsUniteNonEmptyRectangles)
{
    SceneNode* root = Make(nullptr, 0, 0, 0, 0);
    SceneNode* a = Make(root, 10, 20, 30, 40);
    Make(a, 100, 100, 0, 50); // empty: ignored
    Make(root, -5, 50, 10, 100);
    Relayout(root);
    // The zero-sized root and the zero-width child are left out. The union of (10, 20, 30, 40) and
    // (-5, 50, 10, 100) spans x -5 to 40 and y 20 to 150.
    EXPECT_EQ(GetTreeBounds(root), Rectf(-5, 20, 45, 130));
}

TEST_F(SceneNodeTest, MouseDownIsClaimedOnlyWithAConnectionAndAnAcceptedButton)
{
    SceneNode* root = Make(nullptr, 0, 0, 800, 600);
    SceneNode* pad = Make(root, 10, 10, 100, 100, "pad");
    pad->SetHitTest(true);
    Relayout(root);

    // Nothing listens: the press goes on to others.
    EXPECT_EQ(pad->OnMouseDown(MouseButton::Left, 20, 20), MessageResult::NotHandled);

    std::vector<std::string> seen;
    pad->mouseDown.connect(
        [&](SceneNode* hit, Vector2f at, MouseButton button)
        {
            seen.push_back(hit->GetName().GetString() + " down " + std::to_string(int(at.x)) + " " +
                           std::to_string(static_cast<int>(button)));
        });
    pad->mouseUp.connect([&](SceneNode* hit, Vector2f, MouseButton)
                         { seen.push_back(hit->GetName().GetString() + " up"); });
    EXPECT_EQ(pad->OnMouseDown(MouseButton::Right, 20, 20), MessageResult::NotHandled);  // left only
    EXPECT_EQ(pad->OnMouseDown(MouseButton::Left, 500, 500), MessageResult::NotHandled); // nothing hit
    // A connected handler, the default left button and a hit together claim the press.
    EXPECT_EQ(pad->OnMouseDown(MouseButton::Left, 20, 20), MessageResult::Handled);
    EXPECT_EQ(mode.GetCaptureObject(), nullptr); // no capture asked for

    pad->SetCaptureOnMouseDown(true);
    pad->SetButtons(ButtonBit(MouseButton::Left) | ButtonBit(MouseButton::Right));
    // The reported x is the coordinate passed in, 30, and the button is recorded by number: left
    // is 0 and right is 1.
    EXPECT_EQ(pad->OnMouseDown(MouseButton::Right, 30, 20), MessageResult::Handled);
    EXPECT_EQ(mode.GetCaptureObject(), pad);
    // Released outside: not handled, but the capture ends.
    EXPECT_EQ(pad->OnMouseUp(MouseButton::Right, 500, 500), MessageResult::NotHandled);
    EXPECT_EQ(mode.GetCaptureObject(), nullptr);

    EXPECT_EQ(pad->OnMouseDown(MouseButton::Left, 40, 20), MessageResult::Handled);
    // A release on the pad emits mouseUp; the earlier release outside emitted nothing, as the list
    // below shows.
    EXPECT_EQ(pad->OnMouseUp(MouseButton::Left, 40, 20), MessageResult::Handled);
    EXPECT_EQ(mode.GetCaptureObject(), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"pad down 20 0", "pad down 30 1", "pad down 40 0", "pad up"}));
}

TEST_F(SceneNodeTest, PressOnAnUnclaimingNodeReachesTheObjectsBelow)
{
    SceneNode* root = Make(nullptr, 0, 0, 800, 600);
    SceneNode* lower = Make(root, 0, 0, 100, 100, "lower");
    SceneNode* upper = Make(root, 0, 0, 100, 100, "upper");
    lower->SetHitTest(true);
    upper->SetHitTest(true);
    int lowerPresses = 0;
    // Only the lower node has a handler, so the upper node, on top, leaves the press unclaimed.
    lower->mouseDown.connect([&](SceneNode*, Vector2f, MouseButton) { ++lowerPresses; });
    mode.Update(0.02f);
    Relayout(root);
    mode.Update(0.02f); // draw order follows the new layers
    // The mode passes the press down to lower, which claims it.
    EXPECT_EQ(mode.MouseDown(MouseButton::Left, 50, 50), MessageResult::Handled);
    EXPECT_EQ(lowerPresses, 1);
}

TEST_F(SceneNodeTest, EnterAndLeaveFollowTheMouse)
{
    SceneNode* root = Make(nullptr, 0, 0, 800, 600);
    SceneNode* pad = Make(root, 10, 10, 100, 100, "pad");
    pad->SetHitTest(true);
    Relayout(root);
    std::vector<std::string> seen;
    pad->mouseEnter.connect([&](SceneNode* hit, Vector2f) { seen.push_back("enter " + hit->GetName().GetString()); });
    pad->mouseLeave.connect([&](SceneNode*, Vector2f) { seen.push_back("leave"); });
    // (0, 0) is outside the pad, which spans 10 to 110, so nothing fires; (30, 30) stays inside
    // and sends no second enter.
    pad->OnMouseMove(0, 0);
    pad->OnMouseMove(20, 20);
    pad->OnMouseMove(30, 30);
    pad->OnMouseMove(200, 30);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter pad", "leave"}));
    // A hidden node never counts the mouse as inside.
    pad->SetVisible(false);
    pad->OnMouseMove(20, 20);
    EXPECT_FALSE(pad->IsMouseInside());
}

TEST_F(SceneNodeTest, RemoveTakesTheSubtreeOutOfTheMode)
{
    auto made = std::make_unique<HookedNode>();
    HookedNode* top = made.get();
    top->SetName(Name("top"));
    mode.Add(std::move(made));
    SceneNode* root = Make(nullptr, 0, 0, 800, 600);
    top->SetParent(root);
    SceneNode* child = Make(top, 0, 0, 1, 1, "child");
    SceneNode* grandchild = Make(child, 0, 0, 1, 1, "grandchild");
    std::vector<SceneNode*> destroyed;
    // The cast gives the braced list a single type, pointer to SceneNode.
    for (SceneNode* node : {static_cast<SceneNode*>(top), child, grandchild})
    {
        node->destroyed.connect([&](SceneNode* gone) { destroyed.push_back(gone); });
    }
    const int childHandle = child->GetHandle();
    const int grandchildHandle = grandchild->GetHandle();

    // Removing the top node takes its whole subtree: the subtree leaves the root and every handle
    // in it turns invalid. destroyed fires from the deepest node up, and OnRemoved is the last
    // hook on top.
    mode.Remove(top->GetHandle());
    EXPECT_EQ(root->GetChildren().size(), 0u);
    EXPECT_FALSE(mode.IsValid(childHandle));
    EXPECT_FALSE(mode.IsValid(grandchildHandle));
    // Until the next Update the removed objects still exist, which is why their pointers can be
    // read here.
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(top->calls.back(), "OnRemoved");
    EXPECT_EQ(destroyed, (std::vector<SceneNode*>{grandchild, child, top}));
    mode.Update(0.02f); // deletes them
    EXPECT_EQ(mode.FindByName(Name("grandchild")), nullptr);
}

TEST_F(SceneNodeTest, MouseDetectorReportsClicksAndReleasesOutside)
{
    SceneNode* root = Make(nullptr, 0, 0, 800, 600);
    SceneNode* pad = Make(root, 10, 10, 100, 100, "pad");
    pad->SetHitTest(true);
    Relayout(root);
    auto made = std::make_unique<MouseDetector<SceneNode>>(pad);
    MouseDetector<SceneNode>* detector = made.get();
    mode.Add(std::move(made));
    std::vector<std::string> seen;
    detector->entered.connect([&](auto*) { seen.push_back("entered"); });
    detector->left.connect([&](auto*) { seen.push_back("left"); });
    detector->pressed.connect([&](auto*) { seen.push_back("pressed"); });
    detector->clicked.connect([&](auto*) { seen.push_back("clicked"); });
    detector->releasedOutside.connect([&](auto*) { seen.push_back("releasedOutside"); });
    mode.Update(0.02f);

    mode.MouseMove(50, 50);
    mode.MouseDown(MouseButton::Left, 50, 50);
    // While the button is down, the detector, not the pad, holds the capture.
    EXPECT_EQ(mode.GetCaptureObject(), detector);
    mode.MouseUp(MouseButton::Left, 50, 50);
    mode.MouseDown(MouseButton::Left, 50, 50);
    // Moving off while pressed sends left, and the release then counts as outside instead of as a
    // click.
    mode.MouseMove(300, 300);
    mode.MouseUp(MouseButton::Left, 300, 300);
    EXPECT_EQ(seen, (std::vector<std::string>{"entered", "pressed", "clicked", "pressed", "left", "releasedOutside"}));
    EXPECT_EQ(mode.GetCaptureObject(), nullptr);

    mode.Remove(pad->GetHandle());
    // Once its node is removed, the detector drops the node and reports a depth of -10000.
    EXPECT_EQ(detector->GetNode(), nullptr);
    EXPECT_EQ(detector->GetDepth(), -10000.0f);
}
