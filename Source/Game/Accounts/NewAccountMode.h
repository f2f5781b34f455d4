#pragma once
// The new-profile dialog: the player picks male or female, which reveals the name field, and
// types a name, on the keyboard or by clicking the letter grid below the field; OK is enabled
// only for a name no profile has, and a taken name is named as such. In the first run it
// replaces the stand-in profile made at start-up and cannot be cancelled.
#include "Framework/MessageRouter.h"
#include "Game/Accounts/LetterKeys.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

#include <string>

class AccountManager;
class TextEditNode;

class NewAccountMode : public MessageRouter<NewAccountMode, SceneApplicationMode>
{
public:
    static constexpr int kMaxNameCharacters = 12;
    static constexpr int kMale = 0;
    static constexpr int kFemale = 1;

    NewAccountMode(const GameServices& services, bool replacing);
    ~NewAccountMode() override;

    void Enter() override;
    void Exit() override;
    MessageResult KeyDown(int key) override;

    bool IsReplacing() const { return replacing; }
    int GetGender() const { return gender; }
    // The name field's text, or "" without a field.
    std::string GetName() const;
    SceneNode* GetLayoutNode() const { return layoutNode; }
    // The warning that the name typed is a profile's already.
    bool IsNameTakenShown() const;

private:
    void UpdateOkButton();
    void RouteLetterGrid();
    void PressLetterKey(const LetterKey& key);
    void ShowNameEntry(bool shown);

    void OnMale(const ObjectMessage& message);
    void OnFemale(const ObjectMessage& message);
    void OnConfirm(const ObjectMessage& message);
    void OnCancel(const ObjectMessage& message);

    GameServices services;
    bool replacing;
    AccountManager& accounts;
    int gender = kFemale;
    SceneNode* layoutNode = nullptr;
    TextEditNode* nameField = nullptr;
    bool nameEntryShown = false;
};
