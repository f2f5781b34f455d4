/*
 * Drives each node task by hand against a SceneNode and checks the node's local state after a
 * fixed number of 0.02 s steps. The timed forms move linearly over the given seconds, from the
 * value the node holds when the task first runs to the target, and land exactly on the target once
 * the time is spent. The immediate and visibility forms finish in one update. The tests also check
 * that a change marks the world colour stale, that clones restart their timing, and that an object
 * which is not a node is refused with a runtime_error.
 */
#include "Scene/NodeTasks.h"

#include "Scene/SceneNode.h"

#include "Framework/Object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
// A node under a laid-out root, so that its world queries see every change.
struct Tree
{
    Tree()
    {
        // The child is attached before Relayout so that the layout pass covers it and the node
        // starts with no stale state.
        node.SetParent(&root);
        Relayout(&root);
    }
    SceneNode root;
    SceneNode node;
};

// Gives the task a fixed 0.02 s step per update and ignores the returned status, so updates past
// the end only show that the value stays put.
void RunTask(Task& task, Object& object, int updates)
{
    for (int i = 0; i < updates; ++i)
    {
        task.Update(&object, 0.02f);
    }
}
} // namespace

TEST(NodeTasksTest, AlphaMovesTheNodesOwnAlphaAndMarksTheColourStale)
{
    Tree tree;
    SceneNode& node = tree.node;
    node.SetAlpha(0.2f);
    // Reading the world colour here clears the colour flag, so the check below proves that the
    // task set it again.
    node.GetWorldColor();
    NodeAlphaTask task(1.0f, 0.2f);
    RunTask(task, node, 5);
    // Five steps are 0.1 s of the 0.2 s, so alpha is halfway from 0.2 to 1.0, which is 0.6.
    EXPECT_NEAR(node.GetLocal().color.a, 0.6f, 1e-5f);
    EXPECT_NE(node.GetDirty() & SceneNode::kDirtyColor, 0);
    EXPECT_NEAR(node.GetWorldColor().a, 0.6f, 1e-5f);
    // Eleven steps, 0.22 s in all, pass the duration, and alpha lands exactly on 1.0.
    RunTask(task, node, 6);
    EXPECT_FLOAT_EQ(node.GetLocal().color.a, 1.0f);
}

TEST(NodeTasksTest, ColourMovesAllFourComponents)
{
    SceneNode node;
    node.SetColor({0.0f, 1.0f, 0.5f, 0.0f});
    NodeColorTask task({1.0f, 0.0f, 0.5f, 1.0f}, 0.1f);
    // 0.06 s of 0.1 s is 60 percent: red goes from 0 to 0.6, green from 1 to 0.4 and alpha from 0
    // to 0.6, while blue stays at 0.5.
    RunTask(task, node, 3);
    EXPECT_NEAR(node.GetLocal().color.r, 0.6f, 1e-5f);
    EXPECT_NEAR(node.GetLocal().color.g, 0.4f, 1e-5f);
    EXPECT_NEAR(node.GetLocal().color.a, 0.6f, 1e-5f);
    RunTask(task, node, 3);
    EXPECT_EQ(node.GetLocal().color, ColorF(1.0f, 0.0f, 0.5f, 1.0f));
}

TEST(NodeTasksTest, LocationAndScaleMoveTheNodesOwnState)
{
    SceneNode parent;
    SceneNode node;
    node.SetParent(&parent);
    parent.SetPosition(100.0f, 0.0f);
    Relayout(&parent);
    node.SetPosition(10.0f, 20.0f);
    NodeLocationTask move(30.0f, 40.0f, 0.1f);
    // 0.12 s passes the 0.1 s duration; the world x adds the parent's 100 to the local 30.
    RunTask(move, node, 6);
    EXPECT_FLOAT_EQ(node.GetLocal().x, 30.0f);
    EXPECT_FLOAT_EQ(node.GetLocal().y, 40.0f);
    EXPECT_FLOAT_EQ(node.GetWorldRect().x, 130.0f);
    NodeScaleTask grow(2.0f, 3.0f, 0.04f);
    // One 0.02 s step of 0.04 s is halfway from scale 1: 1.5 toward 2 and 2.0 toward 3.
    RunTask(grow, node, 1);
    EXPECT_FLOAT_EQ(node.GetLocal().scaleX, 1.5f);
    EXPECT_FLOAT_EQ(node.GetLocal().scaleY, 2.0f);
}

TEST(NodeTasksTest, TheImmediateFormEndsInItsFirstUpdate)
{
    SceneNode node;
    NodeLocationTask jump(Vector2f(5.0f, 6.0f));
    EXPECT_FALSE(jump.Update(&node, 0.02f).running);
    EXPECT_FLOAT_EQ(node.GetLocal().x, 5.0f);
}

TEST(NodeTasksTest, VisibleShowsOrHidesAndPassesTheStepOn)
{
    Tree tree;
    SceneNode& node = tree.node;
    NodeVisibleTask hide(false);
    // A timeUsed of 0 means the task takes none of the 0.02 s step and leaves all of it for
    // whatever runs next.
    const TaskStatus status = hide.Update(&node, 0.02f);
    EXPECT_FALSE(status.running);
    EXPECT_FLOAT_EQ(status.timeUsed, 0.0f);
    EXPECT_FALSE(node.GetLocal().visible);
    EXPECT_FALSE(node.IsWorldVisible());
}

TEST(NodeTasksTest, ClonesStartAfresh)
{
    SceneNode node;
    node.SetAlpha(0.0f);
    NodeAlphaTask task(1.0f, 0.1f);
    // By now the task has finished at alpha 1; the clone must not inherit that finished state.
    RunTask(task, node, 5);
    node.SetAlpha(0.5f);
    auto copy = task.Clone();
    // Half of the clone's 0.1 s, starting from the alpha 0.5 the node now holds, gives 0.75, so
    // the clone reads its start value from the node.
    copy->Update(&node, 0.05f);
    EXPECT_NEAR(node.GetLocal().color.a, 0.75f, 1e-5f);
}

TEST(NodeTasksTest, EachTaskRefusesAnObjectThatIsNoNode)
{
    Object plain;
    struct Case
    {
        std::unique_ptr<Task> task;
        std::string message;
    };
    Case cases[5];
    cases[0] = {std::make_unique<NodeAlphaTask>(1.0f), "NodeAlphaTask must be applied to a SceneNode"};
    cases[1] = {std::make_unique<NodeColorTask>(ColorF()), "NodeColorTask must be applied to a SceneNode"};
    cases[2] = {std::make_unique<NodeLocationTask>(1.0f, 1.0f), "NodeLocationTask must be applied to a SceneNode"};
    cases[3] = {std::make_unique<NodeScaleTask>(1.0f, 1.0f), "NodeScaleTask must be applied to a SceneNode"};
    cases[4] = {std::make_unique<NodeVisibleTask>(true), "NodeVisibleTask must be applied to a SceneNode"};
    for (Case& c : cases)
    {
        try
        {
            // Update must throw here; reaching the next line means the task accepted a plain
            // Object.
            c.task->Update(&plain, 0.02f);
            ADD_FAILURE() << "no error for " << c.message;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}
