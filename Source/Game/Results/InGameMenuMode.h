#pragma once
// The pause menu over a paused level: resume, options, the way out to the main menu (through a
// confirmation), quitting the program, and the trophy room. Closing it resumes the level (the
// game mode below does that when it is on top again).
#include "Framework/MessageRouter.h"
#include "Game/Scene/SceneApplicationMode.h"

class InGameMenuMode : public MessageRouter<InGameMenuMode, SceneApplicationMode>
{
public:
    static constexpr const char* kLayout = "PauseLayout";

    void Enter() override;

private:
    void OnResume(const ObjectMessage& message);
    void OnOptions(const ObjectMessage& message);
    void OnMenu(const ObjectMessage& message);
    void OnQuit(const ObjectMessage& message);
    void OnTrophy(const ObjectMessage& message);
};
