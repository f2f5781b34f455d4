#pragma once
// How a difficulty charts a song: its floors, how dense its beats are, how close they may come,
// and which figures (symbol runs, Super beats, beats for any floor) it uses.
#include <vector>

struct ChartProfile
{
    std::vector<int> floors = {0, 1};
    // Beats wanted per step of the song's playing phrases (rests excluded).
    double beatsPerStep = 0.45;
    // No two beats closer than this, whatever the song's tempo.
    double minGapSeconds = 0.6;
    // Only even steps: the strong beats of the bar.
    bool strongStepsOnly = true;
    // Symbol sets before each Score beat; runs on every runEvery-th repeated phrase.
    int setsPerRun = 1;
    int runEvery = 2;
    bool supers = false;
    // Every n-th plain beat may be clicked on any floor; 0 never.
    int anyFloorEvery = 0;
    // Steps of half a beat: for a hard line on a slow song.
    bool halfSteps = false;
    int StepsPerBeat() const { return halfSteps ? 2 : 1; }
    // The first step a beat may fall on: the board shows beats that many steps ahead.
    int firstStep = 12;

    // 0 easy, 1 medium, 2 hard, on these open floors.
    static ChartProfile ForDifficulty(int difficulty, std::vector<int> floors);
};
