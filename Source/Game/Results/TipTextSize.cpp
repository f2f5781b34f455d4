/*
 * Sizes the tip line of the intro and the results screens to fit its frame, using the shared
 * text-size fit.
 */
#include "Game/Results/TipTextSize.h"

#include "Game/Comfort/TextSizeFit.h"
#include "Scene/FindNodeBelow.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
constexpr const char* kTipFont = "font_ui";
// Kept clear above the frame's lower edge and its glow.
constexpr float kFrameMargin = 14.0f;
} // namespace

void FitTipText(SceneNode* layout, const SceneNode* frame, const ResourceManager& resources)
{
    // A node named text_tips that is not a text sprite is left as it is.
    auto* tip = dynamic_cast<TextSpriteNode*>(FindNodeBelow(layout, "text_tips"));
    if (tip == nullptr || frame == nullptr)
        return;
    // The size is capped by the room inside the frame, less a 14-unit margin.
    Comfort::KeepTextSizeFitted(*tip, resources, kTipFont, Comfort::RoomInside(*tip, *frame, kFrameMargin));
}
