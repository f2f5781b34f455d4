/*
 * Runs the new-profile dialog. Enter loads the profiles file when needed, dims the screen and
 * instantiates the dialog layout. It routes OK, Cancel (only when not replacing), the two gender
 * radios and every letter-grid key. The name entry stays hidden until a gender is clicked, and
 * grid keys and Return do nothing until then. UpdateOkButton runs after each change to the name;
 * OnConfirm creates and selects the profile, deletes the old current one when replacing, and pops
 * the dialog.
 */
#include "Game/Accounts/NewAccountMode.h"

#include "Platform/VirtualKeys.h"

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Accounts/AccountFiles.h"
#include "Game/Accounts/DialogDimming.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Screens/NodeSearch.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Platform/ScreenKeyboard.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/TextEditNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
const Name kRadioButtonClick("RadioButtonClick");
// The name entry appears once a gender is chosen.
constexpr const char* kNameEntryNodes[] = {"name", "text_instruction_2", "insert_field", "letter_grid"};
constexpr const char* kLetterGridNode = "letter_grid";
constexpr const char* kNameTakenNode = "text_name_taken";
} // namespace

NewAccountMode::NewAccountMode(const GameServices& services, bool replacing)
    : services(services), replacing(replacing), accounts(services.accounts)
{
    drawMode = kTranslucent;
}

NewAccountMode::~NewAccountMode() = default;

void NewAccountMode::Enter()
{
    SceneApplicationMode::Enter();
    // Over the profile screen the file is loaded already; in the first run nothing has loaded it.
    if (replacing || services.resources.GetObject<SceneLayout>(Name(kNewProfileLayout)) == nullptr)
        services.resources.Load(kProfilesFile);
    AddDialogDimming(*this);
    // A missing layout is logged and Enter returns early. layoutNode and nameField then stay null,
    // no routes are set and GetName gives an empty string.
    layoutNode = InstantiateOptional(services.resources, *this, kNewProfileLayout);
    if (layoutNode == nullptr)
    {
        LOG("The scene layout '%s' is missing from the resource file '%s.xml'\n", kNewProfileLayout, kProfilesFile);
        return;
    }
    nameField = FindNodeAs<TextEditNode>(layoutNode, "name");
    if (nameField != nullptr)
    {
        SetFocus(nameField);
        nameField->SetMaxCharacters(kMaxNameCharacters);
        nameField->SetText("");
    }
    if (SceneNode* cancel = FindNode(layoutNode, "button_cancel"))
        cancel->SetVisible(!replacing);
    RouteObjectMessage(Name("button_ok"), kButtonClick, &NewAccountMode::OnConfirm);
    if (!replacing)
        RouteObjectMessage(Name("button_cancel"), kButtonClick, &NewAccountMode::OnCancel);
    RouteObjectMessage(Name("male_new_profile"), kRadioButtonClick, &NewAccountMode::OnMale);
    RouteObjectMessage(Name("female_new_profile"), kRadioButtonClick, &NewAccountMode::OnFemale);
    RouteLetterGrid();
    UpdateOkButton();
    ShowNameEntry(false);
    // A system with a screen keyboard shows it while the dialog is open.
    ScreenKeyboard::SetWanted(true);
}

void NewAccountMode::Exit()
{
    ScreenKeyboard::SetWanted(false);
    SceneApplicationMode::Exit();
}

void NewAccountMode::RouteLetterGrid()
{
    const SceneNode* grid = FindNode(layoutNode, kLetterGridNode);
    if (grid == nullptr)
        return;
    for (const SceneNode* button : grid->GetChildren())
    {
        const Name name = button->GetName();
        const LetterKey key = ReadLetterKey(name.GetString());
        if (key.kind == LetterKey::Kind::None)
        {
            LOG("The letter grid's button '%s' is no key: it types nothing\n", name.c_str());
            continue;
        }
        // Each key is copied into its own route, which is looked up by the button's name and the
        // click message.
        objectMessageRoutes[{name, kButtonClick}] = [this, key](const ObjectMessage&) { PressLetterKey(key); };
    }
}

void NewAccountMode::PressLetterKey(const LetterKey& key)
{
    // Keys do nothing before a gender has revealed the name entry.
    if (nameField == nullptr || !nameEntryShown)
        return;
    switch (key.kind)
    {
    case LetterKey::Kind::Character:
        nameField->TypeAtCursor(key.character);
        break;
    case LetterKey::Kind::Delete:
        nameField->EraseBeforeCursor();
        break;
    case LetterKey::Kind::Done:
        // Done confirms the same way OK does and returns before UpdateOkButton runs.
        OnConfirm({});
        return;
    case LetterKey::Kind::None:
        return;
    }
    UpdateOkButton();
}

std::string NewAccountMode::GetName() const
{
    return nameField != nullptr ? nameField->GetText() : std::string();
}

MessageResult NewAccountMode::KeyDown(int key)
{
    // Return after the name confirms it, as OK does.
    if (key == VirtualKey::Return && nameEntryShown)
    {
        OnConfirm(ObjectMessage{});
        return MessageResult::Handled;
    }
    // Other keys go to the base mode first, where the focused name field may take them. OK is then
    // checked again against a name that may have changed.
    const MessageResult result = SceneApplicationMode::KeyDown(key);
    UpdateOkButton();
    return result;
}

void NewAccountMode::UpdateOkButton()
{
    const std::string name = GetName();
    const bool available = accounts.IsNameAvailable(name);
    if (auto* ok = dynamic_cast<IEnable*>(FindNode(layoutNode, "button_ok")))
        ok->SetEnabled(available);
    // A greyed OK says nothing by itself: a name some profile has gets its word why.
    if (SceneNode* taken = FindNode(layoutNode, kNameTakenNode))
        taken->SetVisible(nameEntryShown && !name.empty() && !available);
}

bool NewAccountMode::IsNameTakenShown() const
{
    const SceneNode* taken = FindNode(layoutNode, kNameTakenNode);
    // Reads the node's own visibility flag.
    return taken != nullptr && taken->GetLocal().visible;
}

void NewAccountMode::ShowNameEntry(bool shown)
{
    nameEntryShown = shown;
    for (const char* name : kNameEntryNodes)
        if (SceneNode* node = FindNode(layoutNode, name))
            node->SetVisible(shown);
    UpdateOkButton();
}

void NewAccountMode::OnMale(const ObjectMessage& message)
{
    gender = kMale;
    // The clicked radio is brought to the front among its siblings. A sender that is not a scene
    // node is skipped.
    if (auto* radio = dynamic_cast<SceneNode*>(GetObject(message.sender)))
        radio->BringToFront();
    ShowNameEntry(true);
}

void NewAccountMode::OnFemale(const ObjectMessage& message)
{
    gender = kFemale;
    if (auto* radio = dynamic_cast<SceneNode*>(GetObject(message.sender)))
        radio->BringToFront();
    ShowNameEntry(true);
}

void NewAccountMode::OnConfirm(const ObjectMessage&)
{
    const std::string name = GetName();
    // The check is repeated here because Return and the Done key reach this method whether or not
    // the OK button is enabled.
    if (!accounts.IsNameAvailable(name))
        return;
    Account* made = accounts.Create(name, gender);
    if (made == nullptr)
        return;
    // The profile to replace is read before Select, which changes the current account.
    Account* replaced = replacing ? accounts.CurrentAccount() : nullptr;
    accounts.Select(*made);
    made->SetGender(gender);
    // The profile is deleted only when it differs from the one just made, so the new profile is
    // never removed.
    if (replaced != nullptr && replaced != made)
        accounts.Delete(*replaced);
    services.window->QueueModeOperation(this, ModeOperation::Pop);
}

void NewAccountMode::OnCancel(const ObjectMessage&)
{
    services.window->QueueModeOperation(this, ModeOperation::Pop);
}
