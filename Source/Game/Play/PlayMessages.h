/*
 * Gives each play message one shared Name, built on first use as a function-local static. Every
 * sender and receiver therefore compares against the same object, and no Name is built during
 * static initialisation. ScoreKeeper sends GradeChanged and HealthChanged through the level's
 * sender; SpotQueue sends ScoringAction and QueueScored.
 */
#pragma once
// The names of the messages a play sends. Receivers elsewhere (trophies, tutorials, lights) listen
// by these exact names.
#include "Framework/Name.h"

namespace PlayMessages
{
// Each accessor returns a reference to its static, which lives until the program ends, so callers
// may keep it.
inline const Name& MouseQuadrant()
{
    static const Name name("MouseQuadrant");
    return name;
}
inline const Name& Beat()
{
    static const Name name("Beat");
    return name;
}
inline const Name& PerfectClick()
{
    static const Name name("PerfectClick");
    return name;
}
inline const Name& GoodClick()
{
    static const Name name("GoodClick");
    return name;
}
inline const Name& BiggestComboChanged()
{
    static const Name name("BiggestComboChanged");
    return name;
}
inline const Name& BadClick()
{
    static const Name name("BadClick");
    return name;
}
inline const Name& HorribleClick()
{
    static const Name name("HorribleClick");
    return name;
}
inline const Name& ScoreAction()
{
    static const Name name("ScoreAction");
    return name;
}
inline const Name& BeatWindowClose()
{
    static const Name name("BeatWindowClose");
    return name;
}
inline const Name& MissedBeat()
{
    static const Name name("MissedBeat");
    return name;
}
inline const Name& DancerHalfwayToTarget()
{
    static const Name name("DancerHalfwayToTarget");
    return name;
}
inline const Name& DanceFloorZeroHealth()
{
    static const Name name("DanceFloorZeroHealth");
    return name;
}
inline const Name& DanceFloorNonZeroHealth()
{
    static const Name name("DanceFloorNonZeroHealth");
    return name;
}
inline const Name& BeatClicked()
{
    static const Name name("BeatClicked");
    return name;
}
inline const Name& SetComplete()
{
    static const Name name("SetComplete");
    return name;
}
// SpotQueue::Score sends this through the level's sender before it changes anything, with the
// queue's handle as its only value.
inline const Name& ScoringAction()
{
    static const Name name("ScoringAction");
    return name;
}
// SpotQueue::Score sends this through the game mode's sender, with no values.
inline const Name& QueueScored()
{
    static const Name name("QueueScored");
    return name;
}
// Carries the new grade, 0 to 4, and is sent only when the grade actually changes.
inline const Name& GradeChanged()
{
    static const Name name("GradeChanged");
    return name;
}
// Carries the health after clamping to 0 to 100.
inline const Name& HealthChanged()
{
    static const Name name("HealthChanged");
    return name;
}
} // namespace PlayMessages
