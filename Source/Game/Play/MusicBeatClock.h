/*
 * Adapts a MusicManager to the IBeatClock interface. Each override forwards straight to the
 * manager's method of the same name, with no state or conversion of its own, so a caller holding
 * an IBeatClock always reads the manager's current values.
 */
#pragma once
// The music clock as the rules of a play read it.
#include "Game/Music/MusicManager.h"
#include "Game/Play/IBeatClock.h"

class MusicBeatClock : public IBeatClock
{
public:
    // Only a reference is kept, so the manager must outlive this clock.
    explicit MusicBeatClock(const MusicManager& music) : music(music) {}

    float GetMsPerBeat() const override { return music.GetMsPerBeat(); }
    float GetElapsed() const override { return music.GetElapsed(); }
    bool IsBeatPassed() const override { return music.IsBeatPassed(); }
    bool IsWindowOpen() const override { return music.IsWindowOpen(); }
    int GetCurrentStep() const override { return music.GetCurrentStep(); }
    int GetNextStep() const override { return music.GetNextStep(); }
    int GetStepOffset() const override { return music.GetStepOffset(); }
    int GetLastStep() const override { return music.GetLastStep(); }
    bool HasSongTimes() const override { return music.HasSongTimes(); }
    double GetLastStepSongMs() const override { return music.GetLastStepSongMs(); }
    double GetSongMsAt(double inputSeconds) const override { return music.GetSongMsAt(inputSeconds); }
    double GetInputSecondsAt(double songMs) const override { return music.GetInputSecondsAt(songMs); }
    float GetElapsedAt(double inputSeconds) const override { return music.GetElapsedAt(inputSeconds); }

private:
    const MusicManager& music;
};
