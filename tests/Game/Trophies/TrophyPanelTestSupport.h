/*
 * Builds scene nodes by hand for trophy panel tests. AddNode names a node, gives it a parent and
 * moves it into an ObjectDatabase, returning a raw pointer to it. PanelNodes uses it to make a
 * fixed panel tree with a separate caption. FakeTrophy is an ITrophy whose completion and progress
 * a test sets directly, and Visible reads a node's local visibility flag.
 */
#pragma once
// Panel nodes built by hand in the test's mode database, and a trophy whose state the test sets.
#include <memory>
#include <string>

#include "../Effects/EffectsTestSupport.h"
#include "Game/Trophies/Trophy.h"
#include "Scene/DrawableNode.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

namespace TrophyPanelTest
{
// T defaults to SceneNode, and the node defaults to a fresh T, so a call only needs the database,
// parent and name. The name and parent are set before the database takes the node.
template <typename T = SceneNode>
T* AddNode(ObjectDatabase& database, SceneNode* parent, const char* nodeName,
           std::unique_ptr<T> node = std::make_unique<T>())
{
    node->SetNodeName(Name(nodeName));
    node->SetParent(parent);
    // The pointer is taken before the move, because the unique_ptr is empty afterwards.
    T* raw = node.get();
    database.Add(std::move(node));
    return raw;
}

// A panel node: "bg", "stamp", "meter" ("fill" 100 wide, "base", "star"), and the trophy room's
// "info", "shadow", "trophy" and "outline".
struct PanelNodes
{
    // The panel is a 200 by 100 root without a parent. The meter sits at (10, 80) inside it, with
    // a 100-wide fill and a star offset by (-5, -4). The caption is a second root outside the
    // panel.
    explicit PanelNodes(ObjectDatabase& database)
    {
        panel = AddNode(database, nullptr, "panel");
        panel->SetSize(200.0f, 100.0f);
        bg = AddNode(database, panel, "bg");
        stamp = AddNode(database, panel, "stamp");
        stamp->SetPosition(150.0f, 10.0f);
        meter = AddNode(database, panel, "meter");
        meter->SetPosition(10.0f, 80.0f);
        fill = AddNode<DrawableNode>(database, meter, "fill", std::make_unique<DrawableNode>());
        fill->SetSize(100.0f, 8.0f);
        AddNode(database, meter, "base");
        star = AddNode(database, meter, "star");
        star->SetPosition(-5.0f, -4.0f);
        info = AddNode(database, panel, "info");
        shadow = AddNode(database, panel, "shadow");
        trophy = AddNode(database, panel, "trophy");
        outline = AddNode(database, panel, "outline");
        caption = AddNode<TextSpriteNode>(database, nullptr, "caption",
                                          std::make_unique<TextSpriteNode>(nullptr, "", 0.0f, 1));
    }

    SceneNode* panel;
    SceneNode* bg;
    SceneNode* stamp;
    SceneNode* meter;
    DrawableNode* fill;
    SceneNode* star;
    SceneNode* info;
    SceneNode* shadow;
    SceneNode* trophy;
    SceneNode* outline;
    TextSpriteNode* caption;
};

// The ordinal, name and text are fixed. Only completion and progress are set by the test.
class FakeTrophy : public ITrophy
{
public:
    bool IsComplete() const override { return complete; }
    float Progress() const override { return progress; }
    int Ordinal() const override { return 0; }
    Name GetName() const override { return Name("fake_trophy"); }
    std::string Text() const override { return "the fake's text"; }

    bool complete = false;
    float progress = 0.0f;
};

inline bool Visible(const SceneNode* node)
{
    return node->GetLocal().visible;
}
} // namespace TrophyPanelTest
