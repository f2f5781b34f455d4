#pragma once
// The pop-up of a tutorial item over the game: the item's text in the layout "TutorialLayout"
// (file "tutorial") with an arrow that the item may point at something on the board. The system
// arrow is the cursor meanwhile; "button_ok" closes it, and the item then closes.
#include <memory>

#include "Framework/MessageRouter.h"
#include "Game/Tutorial/ITutorialPopup.h"
#include "Scene/SceneApplicationMode.h"

class SceneNode;
class TutorialObject;

class ResourceManager;
class Window;
class TutorialMode : public MessageRouter<TutorialMode, SceneApplicationMode>, public ITutorialPopup
{
public:
    static constexpr const char* kLayout = "TutorialLayout";
    static constexpr const char* kFile = "tutorial";

    // The item must be alive when the mode is entered; it may go first after that. Without a
    // window the pop-up leaves the cursor alone and its OK closes nothing.
    TutorialMode(TutorialObject& item, ResourceManager& resources, Window* window);
    ~TutorialMode() override;

    void Enter() override;
    void Activate() override;
    void Deactivate() override;
    void Exit() override;

    void ShowArrow(int direction, float x, float y) override;

    SceneNode* GetLayoutNode() const { return layout; }
    SceneNode* GetArrow() const { return arrow; }
    SceneNode* GetPopup() const { return popup; }
    // The direction of the last arrow shown, -1 before any.
    int GetDirection() const { return direction; }

private:
    void OnOk(const ObjectMessage& message);
    void ShowSystemArrow();
    void KeepPopupOnScreen();
    TutorialObject* LiveItem() const;

    TutorialObject* item; // not owned: an object of the game mode
    ResourceManager& resources;
    Window* window; // not owned; may be null
    std::weak_ptr<const int> itemLife;
    SceneNode* layout = nullptr; // nodes of this mode
    SceneNode* arrow = nullptr;
    SceneNode* arrowSpots = nullptr;
    SceneNode* popup = nullptr;
    int direction = -1;
};
