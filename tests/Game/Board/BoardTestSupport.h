#pragma once
// Small boards for the display tests: scene nodes made by hand in a mode of the test's own, shaped
// like the game board's floors, health meter and score.
#include <memory>
#include <string>
#include <vector>

#include "Framework/ObjectDatabase.h"
#include "Graphics/Image.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/SceneNode.h"
#include "Scene/StaticSpriteNode.h"
#include "Scene/TextSpriteNode.h"

namespace BoardTest
{

template <typename T = SceneNode>
T* AddNode(ObjectDatabase& database, SceneNode* parent, const std::string& nodeName,
           std::unique_ptr<T> node = std::make_unique<T>())
{
    node->SetNodeName(Name(nodeName));
    node->SetName(Name(nodeName));
    if (parent)
    {
        node->SetParent(parent);
    }
    T* raw = node.get();
    database.Add(std::move(node));
    return raw;
}

inline bool Visible(SceneNode* node)
{
    return node != nullptr && node->GetLocal().visible;
}

// A floor's node with the children the display uses: "empty", "bkg", "hilite", "pressed",
// "warning", "meter" with seven lights, "multiset_score" and two set plates.
struct FloorNodes
{
    FloorNodes(ObjectDatabase& database, SceneNode* board, const std::string& name)
    {
        floor = AddNode(database, board, name);
        empty = AddNode(database, floor, "empty");
        bkg = AddNode(database, floor, "bkg");
        bkg->SetSize(300.0f, 180.0f);
        hilite = AddNode(database, floor, "hilite");
        pressed = AddNode(database, floor, "pressed");
        warning = AddNode<AnimatedSpriteNode>(database, floor, "warning", std::make_unique<AnimatedSpriteNode>());
        warning->SetVisible(false);
        meter = AddNode(database, floor, "meter");
        for (int i = 0; i < 7; ++i)
        {
            lights.push_back(AddNode(database, meter, "light_" + std::to_string(i + 1)));
        }
        multiset = AddNode(database, floor, "multiset_score");
        for (int i = 0; i < 2; ++i)
        {
            SceneNode* set = AddNode(database, floor, "set_" + std::to_string(i + 1));
            set->SetVisible(false);
            SceneNode* icon = AddNode(database, set, "icon");
            for (const char* word : {"keyboard", "shoe", "cube", "glasses", "guitar"})
            {
                AddNode(database, icon, word)->SetVisible(false);
            }
            AddNode<TextSpriteNode>(database, set, "number", std::make_unique<TextSpriteNode>(nullptr, "1", 0.0f, 0));
            sets.push_back(set);
        }
    }

    SceneNode* floor;
    SceneNode* empty;
    SceneNode* bkg;
    SceneNode* hilite;
    SceneNode* pressed;
    AnimatedSpriteNode* warning;
    SceneNode* meter;
    std::vector<SceneNode*> lights;
    SceneNode* multiset;
    std::vector<SceneNode*> sets;
};

// The number of meter lights shown.
inline int LitCount(const FloorNodes& nodes)
{
    int lit = 0;
    for (SceneNode* light : nodes.lights)
    {
        lit += Visible(light) ? 1 : 0;
    }
    return lit;
}

// An opaque image of the size, for sprites whose drawing depends on it.
inline std::unique_ptr<Graphics::Image> SolidImage(int width, int height)
{
    return std::make_unique<Graphics::Image>(width, height, std::vector<uint32_t>(width * height, 0xFFFFFFFFu), true);
}

// The health meter group: "base" with "warning", "fill" showing the image, and "Rank".
struct MeterNodes
{
    MeterNodes(ObjectDatabase& database, SceneNode* board, Graphics::Image* fillImage)
    {
        meter = AddNode(database, board, "health_meter");
        base = AddNode(database, meter, "base");
        warning = AddNode(database, base, "warning");
        warning->SetVisible(false);
        fill = AddNode<StaticSpriteNode>(database, meter, "fill", std::make_unique<StaticSpriteNode>(fillImage));
        rank = AddNode<AnimatedSpriteNode>(database, meter, "Rank", std::make_unique<AnimatedSpriteNode>());
    }

    SceneNode* meter;
    SceneNode* base;
    SceneNode* warning;
    StaticSpriteNode* fill;
    AnimatedSpriteNode* rank;
};

} // namespace BoardTest
