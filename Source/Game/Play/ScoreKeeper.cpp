/*
 * Keeps the score, grade and health of one play, reading the definition, beat line, clock and
 * level sender from the shared PlayContext. AddPoints works out the grade again on each call.
 * ChangeHealth may drop a loss once the choreography is over, then hands off to SetHealth.
 * SetHealth clamps the value, announces it and fires healthRanOut once.
 */
#include "Game/Play/ScoreKeeper.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Framework/GenericMessage.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/IBeatLine.h"
#include "Game/Play/IBeatClock.h"
#include "Game/Play/PlayContext.h"
#include "Game/Play/PlayMessages.h"

ScoreKeeper::ScoreKeeper(PlayContext& context) : context(context)
{
    if (context.definition)
    {
        // Without a definition, score, health and grade all stay 0. A negative starting score
        // becomes 0.
        score = std::max(context.definition->startingPoints, 0);
        health = std::clamp(context.definition->startingGlobalHealth, 0.0f, 100.0f);
        grade = GradeFor(score, context.definition->grades);
    }
}

int ScoreKeeper::GradeFor(int score, const std::array<int, 5>& minPoints)
{
    int grade = 0;
    // Index 0, the F threshold, is skipped. With thresholds {0, 100, 200, 300, 400}, 250 points
    // gives grade 2, because 300 is not reached.
    for (std::size_t i = 1; i < minPoints.size(); ++i)
    {
        if (score < minPoints[i])
        {
            break;
        }
        ++grade;
    }
    return grade;
}

void ScoreKeeper::AddPoints(int delta)
{
    const int previous = score;
    // Summed wide so that a long run of cheat points cannot wrap round.
    const long long sum = static_cast<long long>(score) + delta;
    // Example: 5 points minus 10 sums to -5, so the score becomes 0. A sum above INT_MAX stays at
    // INT_MAX.
    score = sum < 1 ? 0 : static_cast<int>(std::min<long long>(sum, INT_MAX));

    if (context.definition)
    {
        const int newGrade = GradeFor(score, context.definition->grades);
        // gradeShown fires on every call, even when the grade is unchanged; the message goes out
        // only on a change.
        gradeShown(newGrade);
        if (newGrade != grade)
        {
            grade = newGrade;
            GenericMessage(context.levelSender, PlayMessages::GradeChanged()).Add(grade).Send();
        }
    }
    // rose is false when the score stayed at 0 or at the cap.
    scoreChanged(score, score > previous);
}

bool ScoreKeeper::IsChoreographyOver() const
{
    if (!context.beatLine || !context.clock)
    {
        return false;
    }
    // The last beat is the beat-line step at or before the clock's last step; once the upcoming
    // step is past it, the dance is over.
    const int lastBeat = context.beatLine->GetStepAtOrBefore(context.clock->GetLastStep());
    return lastBeat < context.clock->GetBeatLineStep();
}

void ScoreKeeper::ChangeHealth(float delta)
{
    if (delta < 0.0f && !context.tutorial && IsChoreographyOver())
    {
        return;
    }
    SetHealth(health + delta);
}

void ScoreKeeper::SetHealth(float newHealth)
{
    // Once health has hit 0 every later change is ignored, and so is a NaN value.
    if (health <= 0.0f || std::isnan(newHealth))
    {
        return;
    }
    const float previous = health;
    health = std::min(std::max(newHealth, 0.0f), 100.0f);
    GenericMessage(context.levelSender, PlayMessages::HealthChanged()).Add(health).Send();
    healthShown(health, health < previous);
    // lost makes healthRanOut fire only once.
    if (health <= 0.0f && !lost)
    {
        lost = true;
        healthRanOut();
    }
}

void ScoreKeeper::ShowInitial()
{
    gradeShown(grade);
    healthShown(health, false);
}
