/*
 * Drives one goal node for a trophy task on a level. It picks the task's icon among the "icon"
 * children, hooks hovering over that icon to the caption, and keeps the "stamp" child showing
 * whether the task is met. The constructor sets the stamp from the manager's record without
 * effects. Afterwards OnSatisfied follows the manager's "TrophyTaskSatisfied" messages, and
 * ShowStamp adds a star burst only when the stamp turns on from one of them.
 */
#include "Game/Trophies/TrophyTaskIcon.h"

#include "Framework/GenericMessage.h"
#include "Game/Effects/ParticleBurst.h"
#include "Game/Trophies/TaskCaption.h"
#include "Game/Trophies/TrophyManager.h"
#include "Game/Trophies/TrophyMessages.h"
#include "Game/Trophies/TrophyTaskParams.h"

TrophyTaskIcon::TrophyTaskIcon(SceneNode* goalNode, Name task, Name level, TrophyCaption caption,
                               TrophyManager& manager, const ResourceManager* resources)
    : resources(resources), task(task), level(level), caption(std::move(caption))
{
    goal.Reset(goalNode);
    // The caption text comes from the loaded task params when a task of that name is found;
    // otherwise the raw task name is shown.
    if (const TrophyTaskParams* params = TrophyTaskParams::Find(task))
        text = TaskCaption(*params);
    else
        text = task.GetString();
    if (goalNode != nullptr)
    {
        stamp.Reset(goalNode->FindChild(Name("stamp")));
        if (SceneNode* icons = goalNode->FindChild(Name("icon")))
            for (SceneNode* icon : icons->GetChildren())
            {
                const bool mine = icon->GetNodeName() == task;
                icon->SetVisible(mine);
                if (mine && !shownIcon)
                    shownIcon.Reset(icon);
            }
    }
    if (shownIcon)
    {
        shownIcon->SetHitTest(true);
        // The scoped connections disconnect when the icon is destroyed, so the lambdas capturing
        // this stop firing with it.
        connections.emplace_back(
            shownIcon->mouseEnter.connect([this](SceneNode*, Vector2f) { this->caption.Show(text); }));
        connections.emplace_back(
            shownIcon->mouseLeave.connect([this](SceneNode*, Vector2f) { this->caption.Restore(); }));
    }
    // The initial state comes from the saved record and uses no burst, since nothing was just
    // achieved.
    ShowStamp(manager.IsCompleted(task, level), false);
    SetHandler(TrophyMessages::TrophyTaskSatisfied(), [this](const GenericMessage& message) { OnSatisfied(message); });
    Subscribe(&manager, TrophyMessages::TrophyTaskSatisfied());
}

void TrophyTaskIcon::OnSatisfied(const GenericMessage& message)
{
    // A message whose three values are not a bool, a name and a name is ignored. This matches the
    // order TrophyTaskListener::SetSatisfied sends: satisfied, level, task.
    if (message.GetKind(0) != MessageValue::kBool || message.GetKind(1) != MessageValue::kName ||
        message.GetKind(2) != MessageValue::kName)
        return;
    // Every icon subscribed to the manager hears the messages for every task, so only the one for
    // this level and task acts.
    if (message.Get<Name>(1) != level || message.Get<Name>(2) != task)
        return;
    ShowStamp(message.Get<bool>(0), true);
}

void TrophyTaskIcon::ShowStamp(bool shown, bool burst)
{
    if (!stamp)
        return;
    // Reading the previous visibility lets the burst fire only on an off-to-on change, not when
    // the stamp was already on.
    const bool was = stamp->GetLocal().visible;
    stamp->SetVisible(shown);
    if (burst && shown && !was)
    {
        // The stars centre on the shown icon, else on the goal node, else on an empty rectangle at
        // the origin.
        SceneNode* at = shownIcon ? shownIcon.Get() : goal.Get();
        const Rectf rect = at != nullptr ? at->GetWorldRect() : Rectf{};
        const ParticleBurstPreset stars = ParticleBurstPreset::TrophyTaskIcon();
        ParticleBurst::Launch(GetMode(), stars, {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f},
                              ParticleBurst::FindImage(stars, resources));
    }
}

bool TrophyTaskIcon::IsStampShown() const
{
    return stamp && stamp->GetLocal().visible;
}
