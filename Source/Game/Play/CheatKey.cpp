/*
 * Makes two hidden text labels under the mode's root and forwards the mode's KeyDown to the level.
 * On each update it shows or hides both labels to match the level's cheat flag.
 */
#include "Game/Play/CheatKey.h"

#include <memory>

#include "Framework/GenericMessage.h"
#include "Framework/ResourceManager.h"
#include "Game/Play/GameLevel.h"
#include "Graphics/Font.h"
#include "Scene/MyApplicationMode.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
constexpr float kLabelDepth = 100000.0f;

TextSpriteNode* MakeLabel(MyApplicationMode& mode, Graphics::Font* font, const char* text, float y)
{
    // Without the font or a scene root no label is made; Show then skips the null label.
    if (font == nullptr || mode.GetRoot() == nullptr)
        return nullptr;
    auto node = std::make_unique<TextSpriteNode>(font, text, 0.0f, 0);
    TextSpriteNode* raw = node.get();
    raw->SetPosition(8.0f, y);
    raw->SetVisible(false);
    raw->SetLayer(kLabelDepth);
    raw->SetParent(mode.GetRoot());
    mode.Add(std::move(node));
    return raw;
}
} // namespace

CheatKey::CheatKey(MyApplicationMode& mode, GameLevel& level, const ResourceManager& resources) : level(level)
{
    Graphics::Font* font = resources.GetObject<Graphics::Font>(Name("Verdana12"));
    cheating = MakeLabel(mode, font, kCheatingText, 560.0f);
    keys = MakeLabel(mode, font, kKeysText, 578.0f);
    SetHandler(Name("KeyDown"),
               [this](const GenericMessage& message) { this->level.OnKeyDown(message.Get<int32_t>(0)); });
    Subscribe(&mode, Name("KeyDown"));
    Subscribe(&mode, Name("KeyUp"));
}

CheatKey::~CheatKey()
{
    // The KeyDown handler captures this, so every connection is cut before the object goes away.
    DisconnectAll();
}

void CheatKey::OnUpdate(float)
{
    // Show runs only when the cheat flag differs from what is shown, not on every update.
    if (level.IsCheat() != shown)
        Show(level.IsCheat());
}

bool CheatKey::AreTextsVisible() const
{
    return shown;
}

void CheatKey::Show(bool visible)
{
    shown = visible;
    for (TextSpriteNode* label : {cheating, keys})
    {
        if (label != nullptr)
            label->SetVisible(visible);
    }
}
