#pragma once
// "Leave the level?" over the pause menu: cancel closes it, OK leaves the level for the main
// menu, emptying the screen stack.
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

class InGameQuitConfirmMode : public MessageRouter<InGameQuitConfirmMode, SceneApplicationMode>
{
public:
    static constexpr const char* kLayout = "QuitLayout";
    // The text resource of the question.
    static constexpr const char* kQuestion = "text.leave_level_confirm";

    explicit InGameQuitConfirmMode(const GameServices& services) : services(services) {}

    void Enter() override;

private:
    GameServices services;

    void OnCancel(const ObjectMessage& message);
    void OnOk(const ObjectMessage& message);
};
