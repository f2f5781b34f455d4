#pragma once
// "Do you really want to leave?": OK closes the window the way the user's close does, Cancel
// goes back.
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

class QuitConfirmMode : public MessageRouter<QuitConfirmMode, SceneApplicationMode>
{
public:
    explicit QuitConfirmMode(const GameServices& services);
    ~QuitConfirmMode() override;

    void Enter() override;

    SceneNode* GetLayoutNode() const { return layoutNode; }

private:
    GameServices services;
    void OnOk(const ObjectMessage& message);
    void OnCancel(const ObjectMessage& message);

    SceneNode* layoutNode = nullptr;
};
