/*
 * A scene mode pushed over the game for one tutorial item's pop-up. Enter loads and instantiates
 * the pop-up layout, fills the caption and text from the item, and lets the item point the arrow
 * through ShowArrow. It then pulls the pop-up fully onto the screen. While active, the mode shows
 * the system cursor; the OK button queues its own pop, and Exit tells the item its pop-up closed.
 * The item is held through a life token, so an item that is gone is left out.
 */
#include "Game/Tutorial/TutorialMode.h"

#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Comfort/TextSizeFit.h"
#include "Game/Tutorial/ArrowPlacement.h"
#include "Game/Tutorial/TutorialObject.h"
#include "Graphics/Image.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/FindNodeBelow.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

namespace
{
// The pop-up text's font at 100 %, and the space it keeps above the OK button.
constexpr const char* kBodyFont = "font_ui";
constexpr float kTextGap = 8.0f;
} // namespace

TutorialMode::TutorialMode(TutorialObject& item, ResourceManager& resources, Window* window)
    : item(&item), resources(resources), window(window), itemLife(item.GetLifeToken())
{
    RouteObjectMessage(Name("button_ok"), Name("ButtonClick"), &TutorialMode::OnOk);
}

TutorialMode::~TutorialMode() = default;

TutorialObject* TutorialMode::LiveItem() const
{
    return itemLife.expired() ? nullptr : item;
}

void TutorialMode::ShowSystemArrow()
{
    if (window != nullptr)
    {
        auto* image = resources.GetObject<Graphics::Image>(Name("CursorArrow"));
        window->SetCursor(CursorShape::Arrow, image, 0, 0);
        window->SetUseSystemCursor(true);
    }
}

void TutorialMode::Enter()
{
    SceneApplicationMode::Enter();
    ShowSystemArrow();
    const Name layoutName(kLayout);
    // The file is loaded only when its layout is not already in the resources; a failed load is
    // logged and the mode goes on without a layout.
    if (resources.GetObject<SceneLayout>(layoutName) == nullptr)
    {
        try
        {
            resources.Load(kFile);
        }
        catch (const std::exception& error)
        {
            LOG("The tutorial pop-up cannot be shown: %s\n", error.what());
        }
    }
    if (const SceneLayout* description = resources.GetObject<SceneLayout>(layoutName))
    {
        layout = InstantiateInMode(*description, *this);
        if (layout != nullptr)
            layout->SetParent(GetRoot());
    }
    else
        LOG("The tutorial pop-up layout \"%s\" is missing from %s.xml.\n", kLayout, kFile);
    // The arrow stays hidden unless ShowArrow finds its target on the screen.
    arrow = FindNodeBelow(layout, "arrow");
    arrowSpots = FindNodeBelow(layout, "arrow_spots");
    popup = FindNodeBelow(layout, "popup");
    if (arrow != nullptr)
        arrow->SetVisible(false);
    TutorialObject* shown = LiveItem();
    if (auto* caption = dynamic_cast<TextSpriteNode*>(FindNodeBelow(popup, "caption"));
        caption != nullptr && shown != nullptr)
        caption->SetText(shown->ItemCaption());
    if (auto* text = dynamic_cast<TextSpriteNode*>(FindNodeBelow(popup, "text")); text != nullptr && shown != nullptr)
    {
        text->SetText(shown->ItemText());
        // The player's text size, as far as the room above the OK button allows.
        if (const SceneNode* ok = FindNodeBelow(popup, "button_ok"))
            Comfort::KeepTextSizeFitted(*text, resources, kBodyFont, Comfort::RoomAbove(*text, *ok, kTextGap));
    }
    // Pointing comes after the text is set, and KeepPopupOnScreen after pointing, so the full
    // on-screen correction runs last, after ShowArrow has moved the layout.
    if (shown != nullptr)
        shown->ShowPointer(*this);
    KeepPopupOnScreen();
}

void TutorialMode::KeepPopupOnScreen()
{
    // Without it the lesson cannot go on; the arrow's correction only moves it along one side.
    if (popup == nullptr)
        return;
    // A second pass settles what the first lost to rounding when the data's position was huge.
    for (int pass = 0; pass < 2; ++pass)
    {
        // Each pass shifts the local position by the gap between the world position and the wanted
        // one: a pop-up at world x -30 with a wanted x of 2 moves right by 32.
        const Rectf world = popup->GetWorldRect();
        const Vector2f wanted = ArrowPlacement::OnScreenPosition(world);
        if (wanted.x == world.x && wanted.y == world.y)
            return;
        const auto& local = popup->GetLocal();
        popup->SetPosition(local.x + (wanted.x - world.x), local.y + (wanted.y - world.y));
    }
}

void TutorialMode::Activate()
{
    SceneApplicationMode::Activate();
    ShowSystemArrow();
}

void TutorialMode::Deactivate()
{
    // The game draws its own cursor.
    if (window != nullptr)
    {
        window->SetCursor(CursorShape::None, nullptr, 0, 0);
        window->SetUseSystemCursor(false);
    }
    SceneApplicationMode::Deactivate();
}

void TutorialMode::Exit()
{
    if (TutorialObject* closing = LiveItem())
    {
        // OnPopupClosed comes before Close; both are skipped when the item is gone.
        closing->OnPopupClosed();
        closing->Close();
    }
    SceneApplicationMode::Exit();
}

void TutorialMode::OnOk(const ObjectMessage&)
{
    // The pop is queued rather than done here, inside the button's message.
    if (window != nullptr)
        window->QueueModeOperation(this, ModeOperation::Pop);
}

void TutorialMode::ShowArrow(int wanted, float x, float y)
{
    if (layout == nullptr)
        return;
    if (!ArrowPlacement::IsOnScreen(x, y))
    {
        // An arrow must show the player something: the pop-up stays where it is, without one.
        LOG("Tutorial arrow target (%.0f, %.0f) is off the screen: no arrow\n", x, y);
        return;
    }
    // kAutomatic is resolved here and kept in direction; the arrow sprite's frame is the
    // direction's number.
    direction = wanted == kAutomatic ? ArrowPlacement::DirectionFor(x, y) : wanted;
    LOG("Tutorial arrow %d at (%.0f, %.0f)\n", direction, x, y);
    if (arrow != nullptr)
    {
        arrow->SetVisible(true);
        if (auto* sprite = dynamic_cast<AnimatedSpriteNode*>(arrow))
            sprite->SetFrame(direction);
    }
    // The spot of the direction, as an offset inside the layout.
    Vector2f spot{0.0f, 0.0f};
    // The spot's world position less the layout's gives its offset. Without a spots node or a
    // child at that index, the offset stays 0 and the layout's corner lands on the target.
    if (arrowSpots != nullptr)
    {
        const int count = static_cast<int>(arrowSpots->GetChildren().size());
        if (SceneNode* node = arrowSpots->ChildAt(ArrowPlacement::SpotIndex(direction, count)))
        {
            const Rectf at = node->GetWorldRect();
            const Rectf origin = layout->GetWorldRect();
            spot = {at.x - origin.x, at.y - origin.y};
        }
    }
    // The layout moves so that the spot lands on (x, y): a spot at offset (120, 40) and a target
    // at (300, 200) put the layout at (180, 160).
    layout->SetPosition(x - spot.x, y - spot.y);
    if (popup != nullptr)
    {
        // Correction moves the pop-up along one side only; when ShowArrow is called from Enter,
        // KeepPopupOnScreen settles the rest.
        const Vector2f move = ArrowPlacement::Correction(popup->GetWorldRect());
        popup->SetPosition(popup->GetLocal().x + move.x, popup->GetLocal().y + move.y);
    }
}
