#pragma once
// One item of a running tutorial script, living in the game mode's database. The plain item
// waits for the game message named like the item, then (after its delay) opens its pop-up; the
// kinds in TutorialItemKinds listen for other messages and test them first. Disconnecting an
// item also removes it from the game mode.
#include <memory>
#include <optional>
#include <string>

#include "Base/Geometry.h"
#include "Framework/GenericMessageReceiver.h"
#include "Framework/Object.h"
#include "Game/Tutorial/TutorialItemData.h"

class IBeatLine;
class ITutorialPopup;
class ITutorialScript;
class MyApplicationMode;

class TutorialObject : public Object, public GenericMessageReceiver
{
public:
    // The script, the mode and the beat line (may be null) must outlive the object.
    TutorialObject(TutorialItemData item, ITutorialScript& script, MyApplicationMode& mode, const IBeatLine* beatLine);
    ~TutorialObject() override;

    // With the pop-up open: places the arrow; the plain item only when it has a point.
    virtual void ShowPointer(ITutorialPopup& popup);
    // The pop-up is closing.
    virtual void OnPopupClosed() {}
    // Starts listening for the trigger on the game mode.
    virtual void Arm();
    virtual void Trigger();
    // Opens the pop-up now, or after the item's delay.
    virtual void ShowPopup();
    virtual void Dismiss();
    // Tells the script, on the next update, that the item is closed.
    virtual void Close();

    Name ItemName() const { return item.itemName; }
    const std::string& ItemCaption() const { return item.caption; }
    const std::string& ItemText() const { return item.text; }
    const TutorialItemData& GetItem() const { return item; }
    const IBeatLine* GetBeatLine() const { return beatLine; }
    bool IsTriggered() const { return triggered; }

    // Ends every subscription and removes the item from the game mode.
    void DisconnectAll() override;

    // Expires when the item is destroyed, for a pop-up that may outlive it.
    std::weak_ptr<const int> GetLifeToken() const { return life; }

protected:
    // The message the item waits for.
    virtual Name TriggerMessage() const { return item.itemName; }
    // Decides whether the message triggers the item.
    virtual void HandleSubscribed(const GenericMessage& message);
    // The end of ShowPopup: the script decides whether the pop-up opens.
    void OpenNow();

    // The object a message value names in the game mode, when it is an object handle.
    Object* ObjectOf(const GenericMessage& message, std::size_t index) const;
    // An int message value; fallback when the value is missing or of another kind.
    static int IntOf(const GenericMessage& message, std::size_t index, int fallback);

    const TutorialItemData item;
    ITutorialScript& script;
    MyApplicationMode& mode;

private:
    const IBeatLine* beatLine;
    bool triggered = false;
    std::shared_ptr<const int> life = std::make_shared<const int>(0);
};
