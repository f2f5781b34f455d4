#pragma once
// The health meter and the grade at the top of the board: the fill shows the crowd's health as
// the part of its bar from the left, yellow when high through orange to red when low; the
// warning blinks while the health is low and flashes whenever it falls; the grade sprite shows
// the grade as its frame.
#include "Framework/Object.h"
#include "Game/Comfort/FlashLimiter.h"
#include "Game/Effects/NodeRef.h"

class StaticSpriteNode;

class GradeDisplay : public Object
{
public:
    static constexpr float kWarningHealth = 20.0f;
    static constexpr float kBlinkSeconds = 0.75f;
    static constexpr float kFlashSeconds = 0.25f;
    static constexpr ColorF kHighColor{1.0f, 1.0f, 0.0f, 1.0f};
    static constexpr ColorF kLowColor{1.0f, 0.0f, 0.0f, 1.0f};

    // meter: the board's "health_meter" group; its children "fill", "base"/"warning" and "Rank"
    // may be missing.
    explicit GradeDisplay(SceneNode* meter);

    // The fill's colour at fraction f (0 ... 1) of full health.
    static ColorF FillColor(float f);

    // After every accepted health change and at the start; fell: the health went down.
    void ShowHealth(float health, bool fell);
    void ShowGrade(int grade);

    float GetHealthShown() const { return healthShown; }
    int GetGrade() const { return grade; }
    bool IsWarningActive() const { return warningActive; }
    // The width of the fill image shown from the left, in pixels.
    int GetFillWidth() const { return fillWidth; }
    SceneNode* GetFill() const { return fill.Get(); }
    SceneNode* GetWarning() const { return warning.Get(); }
    SceneNode* GetRank() const { return rank.Get(); }

private:
    void ShowFill(float fraction);
    void StartBlink();
    void Flash();

    // Reduced flashing: a falling health flashes the warning at most three times a second.
    FlashGate fallFlashes;
    NodeRef meter;
    NodeRef fill;
    NodeRef warning;
    NodeRef rank;
    float healthShown = -1.0f;
    int grade = -1;
    int fillWidth = -1;
    bool warningActive = false;
};
