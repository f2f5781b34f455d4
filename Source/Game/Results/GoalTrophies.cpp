/*
 * Gathers the current trophies of the level's tasks and lays them out in a row node's children.
 * Each of the first five children that has a trophy gets a RollableTrophyPanel, which is handed to
 * the mode to own; the other children are hidden. The row is then shifted sideways so that the
 * shown panels stand in its middle.
 */
#include "Game/Results/GoalTrophies.h"

#include <algorithm>

#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Trophies/RollableTrophyPanel.h"
#include "Game/Trophies/Trophy.h"
#include "Game/Trophies/TrophyCaption.h"
#include "Game/Trophies/TrophyManager.h"
#include "Scene/SceneApplicationMode.h"
#include "Scene/SceneNode.h"

namespace
{
constexpr size_t kSlots = 5;
} // namespace

GoalTrophies ShowGoalTrophies(SceneApplicationMode& mode, SceneNode* goals, const GameLevelDataBase& level,
                              TrophyManager& trophies, SceneNode* captionNode, const std::string& defaultCaption,
                              const ResourceManager* resources)
{
    GoalTrophies shown;
    // Tasks without a current trophy are skipped, so there may be fewer trophies than tasks. The
    // list is filled even when goals is null.
    for (const Name& task : level.trophies)
        if (Trophy* trophy = trophies.CurrentTrophy(task))
            shown.trophies.push_back(trophy);
    if (goals == nullptr)
        return shown;
    size_t index = 0;
    for (SceneNode* child : goals->GetChildren())
    {
        // With more than five trophies, the extra ones stay in the trophies list but get no panel,
        // so the panels list can be shorter.
        const bool used = index < kSlots && index < shown.trophies.size();
        child->SetVisible(used);
        if (used)
        {
            auto panel =
                std::make_unique<RollableTrophyPanel>(child, TrophyCaption(captionNode, defaultCaption), resources);
            panel->SetTrophy(shown.trophies[index]);
            shown.panels.push_back(panel.get());
            mode.Add(std::move(panel));
        }
        ++index;
    }
    // The row holds five slots: fewer trophies stand in its middle.
    const size_t count = std::min(shown.trophies.size(), kSlots);
    const float width = goals->GetWorldRect().width;
    // Each empty slot moves the row by a tenth of its width, half a slot. For example, 3 trophies
    // in a row 500 wide move it 500 × 2 × 0.1 = 100 to the right.
    goals->SetPosition(goals->GetLocal().x + width * static_cast<float>(kSlots - count) * 0.1f, goals->GetLocal().y);
    return shown;
}
