#pragma once
// The practice set-up over whichever screen opened it (a level selection, a level's intro, the
// pause menu): the pace in notches of 5 %, the first and last bar of the loop, START and BACK.
// START plays the level as a practice, alone on the screen stack; BACK and Escape close it.
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Game/Play/LevelChoice.h"
#include "Scene/SceneApplicationMode.h"

class SceneNode;

class PracticeSetupMode : public MessageRouter<PracticeSetupMode, SceneApplicationMode>
{
public:
    static constexpr const char* kLayout = "PracticeLayout";
    static constexpr const char* kLayoutFile = "DialogScreens_rsc";

    // A loop this long when nothing else is asked for.
    static constexpr int kDefaultLoopBars = 4;
    // Bars 1 to 4 at the song's pace.
    static PracticePlan DefaultPlan();

    // The choice's practice plan is where the settings start; DefaultPlan without one.
    PracticeSetupMode(const GameServices& services, const LevelChoice& choice);

    void Enter() override;
    MessageResult KeyDown(int key) override;

    const PracticePlan& GetPlan() const { return plan; }
    // The song's bars, 0 when its length is not known.
    int GetSongBars() const { return songBars; }
    // The plan notches up (notches > 0) or down for the setting named "speed", "first" (the loop
    // slides, keeping its length) or "last" (the loop's end).
    void Change(const std::string& setting, int notches);
    // Plays the level as a practice of the plan.
    void Start();

private:
    void Show();
    void Close();
    void OnButton(const ObjectMessage& message);

    GameServices services;
    LevelChoice choice;
    PracticePlan plan;
    int songBars = 0;
    SceneNode* layout = nullptr; // not owned: a node of this mode
    bool started = false;
};

// The bars of the level's song, 0 when the song cannot be read.
int SongBarsOf(const GameServices& services, const LevelChoice& choice);
