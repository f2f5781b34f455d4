#pragma once
// The main menu: the club's front with pulsing lights, the title with its play button the first
// time in a run, then the menu's buttons. It plays the menu music while it lives.
#include "Base/Geometry.h"
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

#include <boost/signals2/connection.hpp>

#include <vector>

class SceneNode;

class MainMenuMode : public MessageRouter<MainMenuMode, SceneApplicationMode>
{
public:
    explicit MainMenuMode(const GameServices& services);
    ~MainMenuMode() override;

    void Enter() override;
    void Exit() override;
    void Activate() override;

    // The title is shown once per run.
    static bool IsTitleShown();
    static void SetTitleShown(bool shown);

    bool IsMenuShown() const { return menuNode != nullptr; }
    SceneNode* GetTitleNode() const { return titleNode; }
    SceneNode* GetMenuNode() const { return menuNode; }
    int GetMusicSlot() const { return musicSlot; }

    // Shows the current profile's name and portrait (after the profile screen changed it).
    void RefreshProfile();

private:
    void ShowTitle();
    void ShowMenu();
    void WrapMenuButtons();
    void AnimateMenuIn();
    void AnimatePlayButtons(float start);

    // "ButtonClick" handlers.
    void OnTitleClick(const ObjectMessage& message);
    void OnTutorial(const ObjectMessage& message);
    // The buttons that open a screen over the menu (see the table in the source).
    void OnScreenButton(const ObjectMessage& message);
    void OnCityTour(const ObjectMessage& message);
    void OnFreePlay(const ObjectMessage& message);

    GameServices services;
    SceneNode* layoutNode = nullptr;
    SceneNode* titleNode = nullptr;
    SceneNode* menuNode = nullptr;
    SceneNode* logo = nullptr;
    Vector2f logoLayoutLocation;
    SceneNode* collage = nullptr;
    Vector2f logoStartLocation;
    int musicSlot = -1;
    std::vector<boost::signals2::scoped_connection> connections;
};
