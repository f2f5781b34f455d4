#pragma once
// The play's three numbers: the score (never negative), the grade it earns against the level's
// thresholds, and the crowd health (0 to 100) whose fall to 0 loses the level. Changes are
// announced as "GradeChanged" and "HealthChanged" through the level's sender; the displays and
// the level connect to the signals.
#include <array>

#include <boost/signals2/signal.hpp>

struct PlayContext;

class ScoreKeeper
{
public:
    // Score and health start at the level's starting values; the grade is worked out at once,
    // without a message.
    explicit ScoreKeeper(PlayContext& context);
    ScoreKeeper(const ScoreKeeper&) = delete;
    ScoreKeeper& operator=(const ScoreKeeper&) = delete;

    // A result below 1 makes the score 0.
    void AddPoints(int delta);
    // Losses are ignored once the choreography is over, except in tutorials.
    void ChangeHealth(float delta);
    // Ignored once the health has reached 0; clamps to 0 ... 100.
    void SetHealth(float health);
    // Draws the grade and the health meter as they start, with no message.
    void ShowInitial();

    int GetScore() const { return score; }
    float GetHealth() const { return health; }
    int GetGrade() const { return grade; }
    bool IsLost() const { return lost; }
    // The last beat of the beat line lies before the step now coming.
    bool IsChoreographyOver() const;

    // 0 (F) to 4 (A): one grade for each threshold of D, C, B, A in turn that the score reaches,
    // stopping at the first it does not. The F threshold is not used.
    static int GradeFor(int score, const std::array<int, 5>& minPoints);

    // After every add points (rose: the score went up).
    boost::signals2::signal<void(int score, bool rose)> scoreChanged;
    boost::signals2::signal<void(int grade)> gradeShown;
    // After every accepted health change and at the start (fell: the health went down).
    boost::signals2::signal<void(float health, bool fell)> healthShown;
    // Once, when the health reaches 0.
    boost::signals2::signal<void()> healthRanOut;

private:
    PlayContext& context;
    int score = 0;
    int grade = 0;
    float health = 0.0f;
    bool lost = false;
};
