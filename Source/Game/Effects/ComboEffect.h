#pragma once
// The combo counter of the board and its four level effects: the number counts up from ten good
// clicks in a row, and each combo level starts pulsing and rising sprites around it. Any node the
// layout lacks is skipped.
#include "Game/Effects/NodeRef.h"

#include "Framework/Object.h"

#include <array>

class ComboEffect : public Object
{
public:
    // Below this the number stays hidden.
    static constexpr int kShowFrom = 10;

    // comboGroup: the board's "combo" group; levels: combo_level_1 ... combo_level_4.
    ComboEffect(SceneNode* comboGroup, const std::array<int, 4>& levels);

    // After every good or perfect click, with the new combo.
    void ComboUpdate(int combo);
    // After a bad or horrible click or a missed beat.
    void ComboReset();

    int GetHighestLevel() const { return highestLevel; }
    // 1 ... 5: how many thresholds (0 and the four levels, in order) the combo reaches.
    int LevelOf(int combo) const;

    SceneNode* GetNumber() const { return number.Get(); }
    SceneNode* GetInARow() const { return inARow.Get(); }
    // 0, 1: the rising effects; 2, 3: the pulse effects (the children of "effect").
    SceneNode* GetEffect(int index) const { return effects[static_cast<size_t>(index)].Get(); }

private:
    void StartLevelEffects(int level);
    void StartPulse(SceneNode* node, float delay);
    void StartRising(SceneNode* node, Vector2f anchor, float delay);
    void FadeOut(SceneNode* node, int level);

    NodeRef group;
    NodeRef number;
    Vector2f numberAnchor;
    NodeRef inARow;
    std::array<NodeRef, 4> effects;
    std::array<Vector2f, 4> effectAnchors{};
    std::array<int, 5> thresholds{};
    int highestLevel = 0;
};
