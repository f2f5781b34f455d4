#pragma once
// The pause menu over a paused level: resume (or Escape), options, the way out to the main menu
// (through a confirmation), quitting the program, and the trophy room. Closing it resumes the
// level (the game mode below does that when it is on top again). It loads its own layout, so it
// opens however the level was started.
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

class InGameMenuMode : public MessageRouter<InGameMenuMode, SceneApplicationMode>
{
public:
    static constexpr const char* kLayout = "PauseLayout";
    static constexpr const char* kLayoutFile = "DialogScreens_rsc";

    explicit InGameMenuMode(const GameServices& services) : services(services) {}

    void Enter() override;
    MessageResult KeyDown(int key) override;

private:
    GameServices services;

    void Resume();
    void OnResume(const ObjectMessage& message);
    void OnOptions(const ObjectMessage& message);
    void OnMenu(const ObjectMessage& message);
    void OnQuit(const ObjectMessage& message);
    void OnTrophy(const ObjectMessage& message);
};
