#pragma once
// The pause menu over a paused level: resume (or Escape), practice of the level, options, the way
// out to the main menu (through a confirmation), quitting the program, and the trophy room. Closing it resumes the
// level (the game mode below does that when it is on top again). It loads its own layout, so it
// opens however the level was started.
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Game/Play/LevelChoice.h"
#include "Scene/SceneApplicationMode.h"

class InGameMenuMode : public MessageRouter<InGameMenuMode, SceneApplicationMode>
{
public:
    static constexpr const char* kLayout = "PauseLayout";
    static constexpr const char* kLayoutFile = "DialogScreens_rsc";

    // practice: the level to practise, with the plan the set-up starts from; without a definition
    // (a tutorial, a test) the menu offers no practice.
    explicit InGameMenuMode(const GameServices& services, LevelChoice practice = {})
        : services(services), practice(std::move(practice))
    {
    }

    void Enter() override;
    MessageResult KeyDown(int key) override;

private:
    GameServices services;
    LevelChoice practice;

    void Resume();
    void OnResume(const ObjectMessage& message);
    void OnPractice(const ObjectMessage& message);
    void OnOptions(const ObjectMessage& message);
    void OnMenu(const ObjectMessage& message);
    void OnQuit(const ObjectMessage& message);
    void OnTrophy(const ObjectMessage& message);
};
