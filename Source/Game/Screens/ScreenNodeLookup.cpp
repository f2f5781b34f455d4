#include "Game/Screens/ScreenNodeLookup.h"

#include "Game/Scene/AnimatedSpriteNode.h"
#include "Game/Scene/SceneNode.h"
#include "Game/Scene/TextSpriteNode.h"

namespace
{
SceneNode* Find(SceneNode* parent, const Name& name)
{
    if (parent == nullptr)
        return nullptr;
    if (SceneNode* child = parent->FindChild(name))
        return child;
    for (SceneNode* child : parent->GetChildren())
        if (SceneNode* found = Find(child, name))
            return found;
    return nullptr;
}
} // namespace

SceneNode* FindNodeBelow(SceneNode* parent, const std::string& name)
{
    return Find(parent, Name(name));
}

TextSpriteNode* FindTextBelow(SceneNode* parent, const std::string& name)
{
    return dynamic_cast<TextSpriteNode*>(FindNodeBelow(parent, name));
}

AnimatedSpriteNode* FindAnimBelow(SceneNode* parent, const std::string& name)
{
    return dynamic_cast<AnimatedSpriteNode*>(FindNodeBelow(parent, name));
}

bool SetTextBelow(SceneNode* parent, const std::string& name, const std::string& text)
{
    TextSpriteNode* node = FindTextBelow(parent, name);
    if (node == nullptr)
        return false;
    node->SetText(text);
    return true;
}

bool SetFrameBelow(SceneNode* parent, const std::string& name, int frame)
{
    AnimatedSpriteNode* node = FindAnimBelow(parent, name);
    if (node == nullptr)
        return false;
    node->SetFrame(frame);
    return true;
}

bool ShowBelow(SceneNode* parent, const std::string& name, bool visible)
{
    SceneNode* node = FindNodeBelow(parent, name);
    if (node == nullptr)
        return false;
    node->SetVisible(visible);
    return true;
}
