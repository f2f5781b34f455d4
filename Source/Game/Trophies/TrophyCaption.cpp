/*
 * Writes text into a caption node that may be shared and remembers the last text the node
 * accepted; copies refer to the same node.
 */
#include "Game/Trophies/TrophyCaption.h"

#include "Scene/TextNode.h"
#include "Scene/TextSpriteNode.h"

TrophyCaption::TrophyCaption(SceneNode* node, std::string restoreText) : node(node), restoreText(std::move(restoreText))
{
}

void TrophyCaption::Show(const std::string& text)
{
    if (!node)
        return;
    // The shown text only changes when the node accepts the text, so it stays "" for a node of any
    // other type.
    if (SetNodeText(node.Get(), text))
        shown = text;
}

bool TrophyCaption::SetNodeText(SceneNode* node, const std::string& text)
{
    if (auto* sprite = dynamic_cast<TextSpriteNode*>(node))
    {
        sprite->SetText(text);
        return true;
    }
    if (auto* plain = dynamic_cast<TextNode*>(node))
    {
        plain->SetText(text);
        return true;
    }
    return false;
}

TrophyCaption& TrophyCaption::operator=(const TrophyCaption& other)
{
    // The copy points at the same node, so several panels write into one caption.
    node.Reset(other.node.Get());
    restoreText = other.restoreText;
    shown = other.shown;
    return *this;
}
