#pragma once
// What a play shows and plays besides its numbers: the sounds, the verdict pop-ups, the combo
// effect, the symbol under the cursor and the multi-set pop-up. The board's display objects
// implement it; the rules never wait for any of it.
#include <set>

#include "Base/Geometry.h"
#include "Framework/Name.h"
#include "Game/Levels/BeatType.h"

class Object;

class IPlayFeedback
{
public:
    virtual ~IPlayFeedback() = default;

    // A sound effect by resource name, played on the level.
    virtual void PlaySound(Name sound) = 0;
    // A sound that waits for the ones the owner queued before it.
    virtual void QueueSound(Name sound, Object* owner) = 0;
    // The verdict pop-up ("beat_score_perfect" ...) at the beat center.
    virtual void ShowClickIndicator(Name image, Vector2f position) = 0;
    virtual void ComboUpdate(int combo) = 0;
    virtual void ComboReset() = 0;
    // The game cursor and the beat center show the symbol of the beat to click next.
    virtual void SetNextBeatType(BeatType type) = 0;
    // Two or more sets scored at once on a floor.
    virtual void ShowMultiSetPopup(int floorIndex, int sets, const std::set<int>& types) = 0;
    // A Score beat cashed in a group of sets standing at that screen position: a burst of stars.
    virtual void ShowScoredSetGroup(Vector2f position) = 0;
};
