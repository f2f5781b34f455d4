/*
 * Runs the profile screen. Enter loads the profiles layout, moves each slot's radio button left,
 * routes the New, Delete, OK and Cancel buttons and radio clicks to their handlers, then fills the
 * slots. Refresh runs on Enter and on each Activate, and rebuilds the slot map from the account
 * manager's list. A slot with no profile is blanked and disabled. The current profile's slot
 * checks its radio button and sends a click to this mode, which is how selected is set again after
 * each refresh.
 */
#include "Game/Accounts/AccountMode.h"

#include "Framework/Application.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Accounts/AccountDeleteMode.h"
#include "Game/Accounts/AccountFiles.h"
#include "Game/Accounts/NewAccountMode.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/MainMenuMode.h"
#include "Game/Screens/NodeSearch.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

#include <string>

namespace
{
const Name kButtonClick("ButtonClick");
const Name kRadioButtonClick("RadioButtonClick");
// The slots' radio buttons sit this far left of where the layout puts them.
constexpr float kSlotShift = 20.0f;

// Builds a node name for one slot: prefix "portrait_" and slot 3 give "portrait_3". Slots are
// numbered from 1.
std::string SlotNode(const char* prefix, int slot)
{
    return prefix + std::to_string(slot);
}

// A node that is missing, or that does not implement IEnable, gives null from the dynamic_cast and
// is left untouched.
void SetEnabled(SceneNode* node, bool enabled)
{
    if (auto* control = dynamic_cast<IEnable*>(node))
        control->SetEnabled(enabled);
}
} // namespace

AccountMode::AccountMode(const GameServices& services, MainMenuMode* menu)
    : services(services), menu(menu), accounts(services.accounts)
{
    drawMode = kOpaque;
}

AccountMode::~AccountMode() = default;

void AccountMode::Enter()
{
    SceneApplicationMode::Enter();
    services.resources.LoadUnlessLoaded(kProfilesFile);
    layoutNode = InstantiateRequired(services.resources, *this, kProfilesLayout, kProfilesFile);
    // The shift is applied to the positions of the layout just instantiated. Running it again on
    // the same nodes would move them another kSlotShift.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (SceneNode* radio = FindNode(layoutNode, SlotNode("profile_slot_", slot)))
            radio->SetPosition(radio->GetLocal().x - kSlotShift, radio->GetLocal().y);
    RouteObjectMessage(Name("New"), kButtonClick, &AccountMode::OnNew);
    RouteObjectMessage(Name("Delete"), kButtonClick, &AccountMode::OnDelete);
    RouteObjectMessage(Name("OK"), kButtonClick, &AccountMode::OnOk);
    RouteObjectMessage(Name("Cancel"), kButtonClick, &AccountMode::OnCancel);
    // Radio clicks from any sender arrive here. OnSlotClick keeps only the radio buttons it has
    // mapped.
    RouteMessage(kRadioButtonClick, &AccountMode::OnSlotClick);
    Refresh();
}

void AccountMode::Activate()
{
    SceneApplicationMode::Activate();
    Refresh();
}

void AccountMode::Refresh()
{
    const std::vector<Account*> list = accounts.Accounts();
    // Delete needs at least two profiles, so the last profile can never be removed here. New is
    // disabled once all ten slots are used: with 10 profiles, 10 < 10 is false.
    SetEnabled(FindNode(layoutNode, "Delete"), list.size() > 1);
    SetEnabled(FindNode(layoutNode, "New"), list.size() < static_cast<size_t>(kSlotCount));
    // selected is cleared before filling. It is set again only by FillSlot's click on the current
    // profile, so it stays null when that profile lies beyond slot 10.
    slots.clear();
    selected = nullptr;
    for (int slot = 1; slot <= kSlotCount; ++slot)
    {
        // Slot n shows list[n-1]. With 3 profiles, slots 1 to 3 are filled and slots 4 to 10 are
        // cleared.
        if (static_cast<size_t>(slot) > list.size())
            ClearSlot(slot);
        else
            FillSlot(slot, *list[static_cast<size_t>(slot - 1)]);
    }
}

void AccountMode::ClearSlot(int slot)
{
    if (auto* name = FindNodeAs<TextSpriteNode>(layoutNode, SlotNode("text_name_", slot)))
        name->SetText("");
    if (auto* radio = FindNodeAs<RadioButtonNode>(layoutNode, SlotNode("profile_slot_", slot)))
    {
        radio->SetChecked(false);
        radio->SetEnabled(false);
    }
    if (SceneNode* portrait = FindNode(layoutNode, SlotNode("portrait_", slot)))
        portrait->SetVisible(false);
}

void AccountMode::FillSlot(int slot, Account& account)
{
    if (auto* name = FindNodeAs<TextSpriteNode>(layoutNode, SlotNode("text_name_", slot)))
        name->SetText(account.Name());
    if (auto* radio = FindNodeAs<RadioButtonNode>(layoutNode, SlotNode("profile_slot_", slot)))
    {
        // The radio is registered before the click below, so OnSlotClick can find this radio's
        // profile.
        slots[radio->GetName()] = &account;
        radio->SetEnabled(true);
        if (account.IsCurrent())
        {
            radio->SetChecked(true);
            // The click goes through the same routing as a real click, so selected becomes this
            // profile.
            HandleMessage(ObjectMessage{radio->GetHandle(), kRadioButtonClick});
        }
        else
            radio->SetChecked(false);
    }
    if (auto* portrait = FindNodeAs<AnimatedSpriteNode>(layoutNode, SlotNode("portrait_", slot)))
    {
        portrait->SetVisible(true);
        // Gender 1 picks the female frame; any other value shows the male frame.
        portrait->SetFrame(account.Gender() == 1 ? kPortraitFemale : kPortraitMale);
    }
}

void AccountMode::OnSlotClick(const ObjectMessage& message)
{
    const Object* sender = GetObject(message.sender);
    // A click whose sender is gone, or is not a radio button, is ignored. A name missing from
    // slots, as on a cleared slot, changes nothing.
    if (sender == nullptr || dynamic_cast<const RadioButtonNode*>(sender) == nullptr)
        return;
    if (const auto found = slots.find(sender->GetName()); found != slots.end())
        selected = found->second;
}

void AccountMode::OnNew(const ObjectMessage&)
{
    services.window->QueueModeOperation(std::make_unique<NewAccountMode>(services, false), ModeOperation::Push);
}

void AccountMode::OnDelete(const ObjectMessage&)
{
    if (selected == nullptr)
        return;
    services.window->QueueModeOperation(std::make_unique<AccountDeleteMode>(services, *selected), ModeOperation::Push);
}

void AccountMode::OnOk(const ObjectMessage&)
{
    // With more profile folders than slots the current one may have none: nothing to confirm.
    if (selected == nullptr)
        return;
    // The manager is asked to select only when the chosen profile is not already current.
    if (!selected->IsCurrent())
        accounts.Select(*selected);
    FadeClose();
    // The menu's profile display is refreshed after the fade starts; without a menu, nothing else
    // is told.
    if (menu != nullptr)
        menu->RefreshProfile();
}

void AccountMode::OnCancel(const ObjectMessage&)
{
    FadeClose();
}
