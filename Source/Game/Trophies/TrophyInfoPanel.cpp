/*
 * Ties one trophy to the named children of a panel node and keeps them in step with it. SetTrophy
 * picks the icon frame and then updates without animation, setting the meter and stamp directly.
 * An animated update runs the meter up and then lands the stamp when the trophy is complete. Hover
 * areas connect mouse entry and leaving to the caption; the scoped connections end with the panel.
 */
#include "Game/Trophies/TrophyInfoPanel.h"

#include "Base/Log.h"
#include "Framework/CompositeTasks.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Effects/ParticleBurst.h"
#include "Game/Trophies/Trophy.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/NodeTasks.h"

TrophyInfoPanel::TrophyInfoPanel(SceneNode* panelNode, TrophyCaption caption, const ResourceManager* resources)
    : resources(resources), caption(std::move(caption))
{
    node.Reset(panelNode);
    stamp.Reset(Child("stamp"));
    // The stamp's place as laid out: instant updates and LandStamp both return it there.
    if (stamp)
        stampHome = {stamp->GetLocal().x, stamp->GetLocal().y};
    // The meter object is always made, so Update and OnUpdate use it without checks.
    meter = std::make_unique<MeterBar>(Child("meter"), this, resources);
}

TrophyInfoPanel::~TrophyInfoPanel() = default;

SceneNode* TrophyInfoPanel::Child(const char* name) const
{
    return node ? node->FindChild(Name(name)) : nullptr;
}

void TrophyInfoPanel::SetTrophy(const ITrophy* value)
{
    trophy = value;
    // The frame is the trophy's ordinal: trophy 3 shows frame 3. A null trophy leaves the frame as
    // it was.
    if (auto* icon = dynamic_cast<AnimatedSpriteNode*>(Child("icon")); icon != nullptr && trophy != nullptr)
        icon->SetFrame(trophy->Ordinal());
    Update(false);
}

void TrophyInfoPanel::Update(bool animated)
{
    // A null trophy shows an empty meter and a hidden stamp.
    const float progress = trophy != nullptr ? trophy->Progress() : 0.0f;
    const bool complete = trophy != nullptr && trophy->IsComplete();
    if (!animated)
    {
        meter->SetValue(progress);
        if (stamp)
        {
            stamp->SetVisible(complete);
            // Returns the stamp to its home place and size, undoing the offset and scale that
            // LandStamp starts from.
            stamp->SetPosition(stampHome.x, stampHome.y);
            stamp->SetScale(1.0f, 1.0f);
        }
        return;
    }
    LOG("Trophy panel %s updating (animated)\n", trophy != nullptr ? trophy->GetName().GetText() : "");
    auto afterMeter = [this, complete]
    {
        if (complete)
            LandStamp();
    };
    // The meter only animates upward. For example, it runs from 0.5 to 0.75 over 2 s and then
    // lands the stamp if the trophy is complete. When progress is equal or lower, the meter is not
    // lowered and the stamp lands at once.
    if (progress > meter->GetValue())
        meter->AnimateTo(progress, kMeterSeconds, afterMeter);
    else
        afterMeter();
}

void TrophyInfoPanel::LandStamp()
{
    if (!stamp)
        return;
    stamp->SetVisible(true);
    // Both pass through the comfort settings. With a motion scale of 1, the stamp starts 100 units
    // off on each axis, moves home over 0.2 s and shrinks to 1 over 0.5 s.
    const float start = Comfort::CalmZoom(kStampStartScale);
    const float offset = kStampOffset * Comfort::MotionScale();
    stamp->SetScale(start, start);
    stamp->SetPosition(stampHome.x + offset, stampHome.y + offset);
    auto land = std::make_unique<ParallelTask>();
    land->Add(std::make_unique<NodeLocationTask>(stampHome, kStampMoveSeconds));
    land->Add(std::make_unique<NodeScaleTask>(Vector2f{1.0f, 1.0f}, kStampScaleSeconds));
    stamp->AddTask(std::move(land));
    // The stars are centred on the stamp: the panel's world origin, plus the stamp's home, plus
    // half its size. Without a panel node the origin is a default rect.
    const Rectf at = node ? node->GetWorldRect() : Rectf{};
    const ParticleBurstPreset stars = ParticleBurstPreset::TrophyTaskIcon();
    ParticleBurst::Launch(
        GetMode(), stars,
        {at.x + stampHome.x + 0.5f * stamp->GetLocal().width, at.y + stampHome.y + 0.5f * stamp->GetLocal().height},
        ParticleBurst::FindImage(stars, resources));
}

bool TrophyInfoPanel::IsStampShown() const
{
    return stamp && stamp->GetLocal().visible;
}

void TrophyInfoPanel::ShowCaption()
{
    if (trophy != nullptr)
        caption.Show(trophy->Text());
}

void TrophyInfoPanel::RestoreCaption()
{
    caption.Restore();
}

void TrophyInfoPanel::OnUpdate(float step)
{
    meter->OnUpdate(step);
}

void TrophyInfoPanel::HoverOver(SceneNode* area)
{
    if (area == nullptr)
        return;
    area->SetHitTest(true);
    // The lambdas capture this; the scoped connections end with the panel, so no callback reaches
    // a panel that is gone.
    connections.emplace_back(area->mouseEnter.connect([this](SceneNode*, Vector2f) { ShowCaption(); }));
    connections.emplace_back(area->mouseLeave.connect([this](SceneNode*, Vector2f) { RestoreCaption(); }));
}
