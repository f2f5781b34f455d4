#pragma once
// A trophy panel's meter: the group "meter" with the bar "fill" (scaled across to the level), its
// "base" and a "star" that rides on the end of the fill. An animated fill leaves a trail of
// "particle_dot" particles behind the star.
#include <functional>

#include "Framework/Object.h"
#include "Game/Effects/NodeRef.h"

class ResourceManager;

class MeterBar : public Object
{
public:
    static constexpr float kTrailInterval = 0.08f;

    // meter may be null or lack any child: the bar then only keeps its value. The trail joins the
    // mode of holder, the object that drives the bar (else the bar's own mode); its picture comes
    // from resources (none without them).
    explicit MeterBar(SceneNode* meter, const Object* holder = nullptr, const ResourceManager* resources = nullptr);

    float GetValue() const { return value; }
    // At once; clamped to 0 ... 1. Ends a running animation.
    void SetValue(float level);
    // Moves the fill to the level over the seconds, then calls done (also when there was
    // nothing to move).
    void AnimateTo(float level, float seconds, std::function<void()> done = {});
    bool IsAnimating() const { return animating; }

    void OnUpdate(float step) override;
    // The star's place in screen coordinates (the meter's when there is no star).
    Vector2f GetStarPosition() const;

private:
    const ResourceManager* resources; // not owned
    void Show();

    NodeRef fill;
    NodeRef star;
    NodeRef meter;
    float fillWidth = 0.0f;
    float starStartX = 0.0f;
    float value = 0.0f;
    bool animating = false;
    float from = 0.0f;
    float to = 0.0f;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float sinceTrail = 0.0f;
    std::function<void()> done;
    const Object* holder; // not owned
};
