#pragma once
// The credits: three pages turned with Next and Previous; the menu button leaves with a fade.
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

#include <array>

class CreditsMode : public MessageRouter<CreditsMode, SceneApplicationMode>
{
public:
    static constexpr int kPageCount = 3;

    explicit CreditsMode(const GameServices& services);
    ~CreditsMode() override;

    void Enter() override;

    int GetPage() const { return page; }
    SceneNode* GetLayoutNode() const { return layoutNode; }

private:
    GameServices services;
    void ShowPage(int index);
    void OnNext(const ObjectMessage& message);
    void OnPrevious(const ObjectMessage& message);
    void OnMenu(const ObjectMessage& message);

    SceneNode* layoutNode = nullptr;
    std::array<SceneNode*, kPageCount> pages{};
    int page = 0;
};
