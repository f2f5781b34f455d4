#pragma once
// The trophy room: up to 15 trophies on the wall, each a panel that shows its trophy (or its
// silhouette while incomplete), its meter and its stamp; over a panel the caption at the bottom
// tells the trophy's text. Trophies completed since the last visit are revealed one after the
// other; the very first visit fades in from black with the panels appearing in turn.
#include <vector>

#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

class IconRollableTrophyPanel;
class TrophyCaption;
class TrophyManager;

class TrophyMode : public MessageRouter<TrophyMode, SceneApplicationMode>
{
public:
    static constexpr const char* kFile = "trophy_room";
    static constexpr const char* kLayout = "TrophyRoomLayout";
    static constexpr int kMaxPanels = 15;
    static constexpr float kFirstVisitFadeSeconds = 1.5f;
    static constexpr float kAppearStep = 0.15f;
    static constexpr float kRevealStep = 1.2f;

    // The manager must outlive the mode; by default the services' trophy progress.
    explicit TrophyMode(const GameServices& services);
    TrophyMode(const GameServices& services, TrophyManager& manager);

    void Enter() override;
    // A panel for each of the first 15 children of goals: the trophy named like the child, else
    // the one whose ordinal is the child's index; a child matching neither is hidden. Reveals
    // what was completed since the last visit, and records the visit.
    void ShowTrophies(SceneNode* goals, const TrophyCaption& caption);

    const std::vector<IconRollableTrophyPanel*>& GetPanels() const { return panels; }
    // Panels whose trophy is revealed on this visit.
    int GetRevealCount() const { return reveals; }

private:
    void OnMainMenu(const ObjectMessage& message);
    void CoverWithBlack();

    GameServices services;
    TrophyManager* manager;
    std::vector<IconRollableTrophyPanel*> panels; // not owned: objects of this mode
    int reveals = 0;
};
