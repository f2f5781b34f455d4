#pragma once
// The loading bar: a row of static sprite segments that fill left to right, segment by segment,
// as the shown value rises from 0 to 1.
#include "Framework/Object.h"

#include <vector>

class SceneNode;
class StaticSpriteNode;

class MenuLoadingScreen : public Object
{
public:
    // The segments are the static sprite children of the node, in their scene order.
    explicit MenuLoadingScreen(SceneNode* segmentParent);

    // Animates the shown value to the value over the duration; at once for 0.
    void SetProgress(float value, float duration);
    float GetShown() const { return shown; }
    size_t GetSegmentCount() const { return segments.size(); }

private:
    void Show(float value);

    std::vector<StaticSpriteNode*> segments; // not owned
    float shown = 0.0f;
};
