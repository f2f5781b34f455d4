/*
 * Drives the trophy room panel's states: shown complete, shown as a silhouette, revealed, or faded
 * in. ShowComplete and ShowIncomplete set the nodes at once. Reveal and Appear queue steps on the
 * panel's own CueTimeline, which OnUpdate advances, so the steps run only while the panel is
 * updated and end with it. IsBusy stays true until every queued step has run.
 */
#include "Game/Trophies/IconRollableTrophyPanel.h"

#include "Framework/CompositeTasks.h"
#include "Game/Comfort/CurrentComfort.h"
#include "Game/Effects/ParticleBurst.h"
#include "Scene/NodeTasks.h"

IconRollableTrophyPanel::IconRollableTrophyPanel(SceneNode* node, TrophyCaption caption,
                                                 const ResourceManager* resources)
    : TrophyInfoPanel(node, std::move(caption), resources)
{
    // The outline is lit only while the caption shows, so it starts hidden.
    if (SceneNode* outline = Child("outline"))
        outline->SetVisible(false);
    HoverOver(node);
}

void IconRollableTrophyPanel::ShowCaption()
{
    if (SceneNode* outline = Child("outline"))
        outline->SetVisible(true);
    TrophyInfoPanel::ShowCaption();
}

void IconRollableTrophyPanel::RestoreCaption()
{
    if (SceneNode* outline = Child("outline"))
        outline->SetVisible(false);
    TrophyInfoPanel::RestoreCaption();
}

void IconRollableTrophyPanel::ShowTrophy(bool shown)
{
    if (SceneNode* trophy = Child("trophy"))
    {
        // Scale and alpha are put back, because a reveal leaves the trophy scaled up from zero and
        // the shadow faded out.
        trophy->SetVisible(shown);
        trophy->SetScale(1.0f, 1.0f);
        trophy->SetAlpha(1.0f);
    }
    if (SceneNode* shadow = Child("shadow"))
    {
        shadow->SetVisible(!shown);
        shadow->SetAlpha(1.0f);
    }
}

bool IconRollableTrophyPanel::IsTrophyShown() const
{
    SceneNode* trophy = Child("trophy");
    return trophy != nullptr && trophy->GetLocal().visible;
}

void IconRollableTrophyPanel::ShowComplete()
{
    ShowTrophy(true);
    Update(false);
}

void IconRollableTrophyPanel::ShowIncomplete()
{
    ShowTrophy(false);
    Update(false);
}

void IconRollableTrophyPanel::Reveal(float delay)
{
    // Starting from the silhouette, with an empty meter and no stamp, lets the meter run up from
    // nothing afterwards.
    ShowTrophy(false);
    // The meter runs up from empty as the trophy is shown.
    MutableMeter().SetValue(0.0f);
    if (SceneNode* stamp = Child("stamp"))
        stamp->SetVisible(false);
    // At the delay, the shadow fades over 0.6 s. Meanwhile the trophy grows from nothing to the
    // comfort-adjusted peak in 0.4 s and settles to full size in 0.15 s, with stars bursting from
    // its centre in world coordinates.
    timeline.At(delay,
                [this]
                {
                    if (SceneNode* shadow = Child("shadow"))
                        shadow->AddTask(std::make_unique<NodeAlphaTask>(0.0f, kShadowFadeSeconds));
                    if (SceneNode* trophy = Child("trophy"))
                    {
                        trophy->SetVisible(true);
                        trophy->SetScale(0.0f, 0.0f);
                        auto pop = std::make_unique<SerialTask>();
                        const float peak = Comfort::CalmZoom(kPopScale);
                        pop->Add(std::make_unique<NodeScaleTask>(peak, peak, kPopSeconds));
                        pop->Add(std::make_unique<NodeScaleTask>(1.0f, 1.0f, kSettleSeconds));
                        trophy->AddTask(std::move(pop));
                        const Rectf at = trophy->GetWorldRect();
                        const ParticleBurstPreset stars = ParticleBurstPreset::TrophyTaskIcon();
                        ParticleBurst::Launch(GetMode(), stars, {at.x + at.width * 0.5f, at.y + at.height * 0.5f},
                                              ParticleBurst::FindImage(stars, GetResources()));
                    }
                });
    // Once the pop has settled, an animated Update brings the meter and the stamp; with a delay of
    // 1 s, that happens at 1.55 s.
    timeline.At(delay + kPopSeconds + kSettleSeconds, [this] { Update(true); });
}

void IconRollableTrophyPanel::Appear(float delay)
{
    SceneNode* node = GetNode();
    if (node == nullptr)
        return;
    // The panel is hidden now, so nothing shows before the fade starts.
    node->SetAlpha(0.0f);
    timeline.At(delay,
                [this]
                {
                    if (SceneNode* panel = GetNode())
                        panel->AddTask(std::make_unique<NodeAlphaTask>(1.0f, kAppearSeconds));
                });
}

void IconRollableTrophyPanel::OnUpdate(float step)
{
    // Cues that fall due this step act before the base panel updates.
    timeline.Advance(step);
    TrophyInfoPanel::OnUpdate(step);
}
