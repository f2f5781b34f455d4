/*
 * Carries a tutorial item from its trigger to its closing. Arm subscribes the item on the game
 * mode for its trigger message, and the handler calls Trigger. Trigger lets only the first arrival
 * through to ShowPopup, which reaches OpenNow at once or after a timed task; OpenNow leaves to the
 * script whether the pop-up opens. Closing is reported to the script from a task, so it happens on
 * a later update, not inside the caller. DisconnectAll also removes the item from the game mode,
 * but only while the mode's handle still maps to this object.
 */
#include "Game/Tutorial/TutorialObject.h"

#include "Framework/CompositeTasks.h"
#include "Framework/GenericMessage.h"
#include "Framework/SimpleTasks.h"
#include "Framework/TimedTask.h"
#include "Game/Tutorial/ITutorialPopup.h"
#include "Game/Tutorial/ITutorialScript.h"
#include "Scene/MyApplicationMode.h"

TutorialObject::TutorialObject(TutorialItemData item, ITutorialScript& script, MyApplicationMode& mode,
                               const IBeatLine* beatLine)
    : item(std::move(item)), script(script), mode(mode), beatLine(beatLine)
{
}

TutorialObject::~TutorialObject()
{
    // Qualified call: only the receiver's subscriptions end here, and the game mode is not asked
    // to remove the object.
    GenericMessageReceiver::DisconnectAll();
}

void TutorialObject::ShowPointer(ITutorialPopup& popup)
{
    if (item.point)
        popup.ShowArrow(ITutorialPopup::kAutomatic, item.pointX, item.pointY);
}

void TutorialObject::Arm()
{
    const Name message = TriggerMessage();
    // The handler captures this, so it is only valid while the subscription lives; the destructor
    // ends it.
    SetHandler(message, [this](const GenericMessage& received) { HandleSubscribed(received); });
    mode.Subscribe(message, this);
}

void TutorialObject::HandleSubscribed(const GenericMessage&)
{
    Trigger();
}

void TutorialObject::Trigger()
{
    // Several triggers may arrive before a delayed pop-up opens; the first one counts.
    if (triggered)
        return;
    triggered = true;
    ShowPopup();
}

void TutorialObject::ShowPopup()
{
    if (item.delay <= 0.0f)
    {
        OpenNow();
        return;
    }
    auto sequence = std::make_unique<SerialTask>();
    sequence->Add(std::make_unique<TimedTask>(item.delay));
    sequence->Add(std::make_unique<FunctionTask<TutorialObject>>(
        [](TutorialObject* self, float)
        {
            // The opening is skipped when the task runs without an object.
            if (self != nullptr)
                self->OpenNow();
            return TaskStatus::Done;
        }));
    AddTask(std::move(sequence));
}

void TutorialObject::OpenNow()
{
    script.OpenPopup(*this);
}

void TutorialObject::Dismiss()
{
    Close();
}

void TutorialObject::Close()
{
    AddTask(std::make_unique<FunctionTask<TutorialObject>>(
        [this](TutorialObject*, float)
        {
            script.OnItemClosed(*this);
            return TaskStatus::Done;
        }));
}

void TutorialObject::DisconnectAll()
{
    GenericMessageReceiver::DisconnectAll();
    // The handle check stops an item that was never added, or whose handle now maps to another
    // object, from removing that object.
    if (GetHandle() >= 0 && mode.GetObject(GetHandle()) == this)
        mode.Remove(GetHandle());
}

Object* TutorialObject::ObjectOf(const GenericMessage& message, std::size_t index) const
{
    // The kind is checked first, so the value is read as a handle only when it is one; any other
    // kind gives null.
    if (message.GetKind(index) != MessageValue::kObject)
        return nullptr;
    return mode.GetObject(message.Get<ObjectHandle>(index).handle);
}

int TutorialObject::IntOf(const GenericMessage& message, std::size_t index, int fallback)
{
    if (message.GetKind(index) != MessageValue::kInt)
        return fallback;
    return message.Get<int32_t>(index);
}
