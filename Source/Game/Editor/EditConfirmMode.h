#pragma once
// Asked when the author leaves the editor with changes: save and leave, leave without saving, or
// go back. A save that fails says why and goes back to the editor with the changes kept.
#include <string>

#include "Framework/ApplicationMode.h"
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"

class EditConfirmMode : public MessageRouter<EditConfirmMode, ApplicationMode>
{
public:
    // Saved lines go below userDirectory.
    EditConfirmMode(const GameServices& services, std::string userDirectory);

    void Enter() override;

    const std::string& GetLastSaveError() const { return lastSaveError; }

private:
    GameServices services;
    void OnYes(const ObjectMessage& message);
    void OnNo(const ObjectMessage& message);
    void OnCancel(const ObjectMessage& message);

    std::string userDirectory;
    std::string lastSaveError;
};
