/*
 * Finds layout nodes by name with FindNodeBelow and casts them to the wanted sprite type. The
 * setters return whether a node was found and changed, and the show and hide helpers switch
 * visibility together with enabling.
 */
#include "Game/Screens/ScreenNodeLookup.h"

#include "Framework/ObjectInterfaces.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

TextSpriteNode* FindTextBelow(SceneNode* parent, const std::string& name)
{
    // A node of that name that is not a text sprite gives null, just as a missing one does.
    return dynamic_cast<TextSpriteNode*>(FindNodeBelow(parent, name));
}

AnimatedSpriteNode* FindAnimBelow(SceneNode* parent, const std::string& name)
{
    return dynamic_cast<AnimatedSpriteNode*>(FindNodeBelow(parent, name));
}

bool SetTextBelow(SceneNode* parent, const std::string& name, const std::string& text)
{
    TextSpriteNode* node = FindTextBelow(parent, name);
    // Returns false, and changes nothing, when no text sprite of that name is found.
    if (node == nullptr)
        return false;
    node->SetText(text);
    return true;
}

bool SetFrameBelow(SceneNode* parent, const std::string& name, int frame)
{
    // Returns false when no animated sprite of that name is found; otherwise it sets the frame and
    // returns true.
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

void HideAndDisable(SceneNode* node)
{
    if (node == nullptr)
        return;
    node->SetVisible(false);
    // Only nodes that implement IEnable are disabled; any other node is just hidden.
    if (auto* enable = dynamic_cast<IEnable*>(node))
        enable->SetEnabled(false);
}

void ShowAndEnable(SceneNode* node)
{
    if (node == nullptr)
        return;
    node->SetVisible(true);
    if (auto* enable = dynamic_cast<IEnable*>(node))
        enable->SetEnabled(true);
}
