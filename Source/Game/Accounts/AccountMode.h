#pragma once
// The profile screen: up to ten profiles in slots, one of them chosen; OK makes the chosen one
// current, New and Delete open their dialogs above it. It lists the profiles anew whenever it
// is on top again.
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

#include <map>

class Account;
class AccountManager;
class MainMenuMode;

class AccountMode : public MessageRouter<AccountMode, SceneApplicationMode>
{
public:
    static constexpr int kSlotCount = 10;
    // Portrait frames of the slots.
    static constexpr int kPortraitFemale = 0;
    static constexpr int kPortraitMale = 1;

    // menu may be null; its profile display is refreshed on OK.
    AccountMode(const GameServices& services, MainMenuMode* menu);
    ~AccountMode() override;

    void Enter() override;
    void Activate() override;

    // The profile of the chosen slot, or null.
    Account* GetSelected() const { return selected; }
    SceneNode* GetLayoutNode() const { return layoutNode; }

private:
    void Refresh();
    void ClearSlot(int slot);
    void FillSlot(int slot, Account& account);

    void OnNew(const ObjectMessage& message);
    void OnDelete(const ObjectMessage& message);
    void OnOk(const ObjectMessage& message);
    void OnCancel(const ObjectMessage& message);
    void OnSlotClick(const ObjectMessage& message);

    GameServices services;
    MainMenuMode* menu; // not owned; may be null
    AccountManager& accounts;
    SceneNode* layoutNode = nullptr;
    // Slot radio button name -> the profile it shows (not owned).
    std::map<Name, Account*> slots;
    Account* selected = nullptr;
};
