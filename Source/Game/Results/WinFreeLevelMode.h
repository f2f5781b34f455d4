#pragma once
// The results of a won free-play level: the common parts and the difficulty played; it leads back
// to free play.
#include "Game/Results/WinResultsMode.h"

class WinFreeLevelMode : public WinResultsMode
{
public:
    static constexpr const char* kLayout = "freeplay_win_normalLayout";

    WinFreeLevelMode(const GameServices& services, PlayedLevel played) : WinResultsMode(services, std::move(played)) {}

    // Back to free play, alone on the screen stack, so rounds never pile up.
    void Continue() override;

protected:
    const char* ResultsLayout() const override { return kLayout; }
    void ShowOwnParts(SceneNode* layout) override;
};
