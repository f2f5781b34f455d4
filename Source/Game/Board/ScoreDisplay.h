#pragma once
// The score total at the top of the board, with a number flying from every place points were won
// or lost to the total. The score itself changes at once; the plate behind it pulses when it rises.
#include "Framework/GenericMessageReceiver.h"
#include "Framework/Object.h"
#include "Game/Effects/NodeRef.h"

class ResourceManager;
class GenericMessageSender;
class ObjectDatabase;
class TextSpriteNode;

namespace Graphics
{
class Font;
}

class ScoreDisplay : public Object, public GenericMessageReceiver
{
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.1f;
    static constexpr const char* kFontName = "font_small_score_numbers";

    // total: the board's "score_total" text; rankPlate: the board's "Rank" node (may be null).
    // Flying numbers go under the total's parent, into the mode. Listens to "ScoreAction".
    // The flying numbers' font comes from resources.
    ScoreDisplay(const ResourceManager& resources, ObjectDatabase& mode, GenericMessageSender* levelSender,
                 TextSpriteNode* total, SceneNode* rankPlate);

    // A flying number for a change of points at a place on the screen; none for 0.
    void OnScoreAction(Vector2f position, int points);
    // After every add points: the total shows the score, and the plate pulses when it rose.
    void ShowScore(int score, bool rose);
    void SetFrozen(bool value) { frozen = value; }

    int GetScoreShown() const { return scoreShown; }
    SceneNode* GetTotal() const { return total.Get(); }

private:
    ObjectDatabase& mode;
    NodeRef total;
    NodeRef rankPlate;
    Graphics::Font* font = nullptr; // not owned: a resource
    int scoreShown = -1;
    bool frozen = false;
};
