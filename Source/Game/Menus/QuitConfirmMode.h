#pragma once
// "Do you really want to leave?": OK closes the window the way the user's close does, Cancel
// goes back.
#include "Framework/MessageRouter.h"
#include "Scene/SceneApplicationMode.h"

class QuitConfirmMode : public MessageRouter<QuitConfirmMode, SceneApplicationMode>
{
public:
    QuitConfirmMode();
    ~QuitConfirmMode() override;

    void Enter() override;

    SceneNode* GetLayoutNode() const { return layoutNode; }

private:
    void OnOk(const ObjectMessage& message);
    void OnCancel(const ObjectMessage& message);

    SceneNode* layoutNode = nullptr;
};
