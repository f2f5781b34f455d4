#pragma once
// The delete confirmation: any of its buttons closes it; "button_yes" deletes the profile first,
// unless it is the only one left.
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Scene/SceneApplicationMode.h"

#include <string>

class Account;
class AccountManager;

class AccountDeleteMode : public MessageRouter<AccountDeleteMode, SceneApplicationMode>
{
public:
    AccountDeleteMode(const GameServices& services, const Account& account);
    ~AccountDeleteMode() override;

    void Enter() override;

    const std::string& GetProfileName() const { return name; }

private:
    void OnButton(const ObjectMessage& message);

    GameServices services;
    AccountManager& accounts;
    std::string name;
    // Two folders may hold profiles of the same name: the one shown is the one deleted.
    std::string directory;
};
