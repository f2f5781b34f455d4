#pragma once
// The text node that shows the caption of whatever trophy or goal the pointer is over, and the
// text it shows when the pointer is over none. Several panels may share one caption node.
#include <string>

#include "Game/Effects/NodeRef.h"

class TrophyCaption
{
public:
    // node: a text node or a text sprite node; null shows nothing. restoreText: shown when the
    // pointer leaves.
    TrophyCaption(SceneNode* node, std::string restoreText);
    TrophyCaption(const TrophyCaption& other) : node(other.node.Get()), restoreText(other.restoreText), shown(other.shown) {}
    TrophyCaption& operator=(const TrophyCaption& other);

    void Show(const std::string& text);
    void Restore() { Show(restoreText); }
    // What the node shows now ("" without a node).
    std::string GetShown() const { return shown; }
    const std::string& GetRestoreText() const { return restoreText; }

    // Sets the text of a text node or a text sprite node; false for any other node.
    static bool SetNodeText(SceneNode* node, const std::string& text);

private:
    NodeRef node;
    std::string restoreText;
    std::string shown;
};
