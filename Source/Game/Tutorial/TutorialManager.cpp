/*
 * Runs a tutorial's items one at a time. The constructor copies the resource, makes one object per
 * item in the mode (keeping raw pointers in queue and handles for teardown) and calls Advance.
 * Advance arms the front item and switches the beat line. Items call back OpenPopup when triggered
 * and OnItemClosed when their pop-up closes; each close advances again until the queue is empty
 * and Finish reports to the host.
 */
#include "Game/Tutorial/TutorialManager.h"

#include "Base/Log.h"
#include "Framework/GenericMessage.h"
#include "Game/Tutorial/TutorialItemKinds.h"
#include "Scene/MyApplicationMode.h"

TutorialManager::TutorialManager(const TutorialResource& resource, MyApplicationMode& mode, TutorialHost host)
    : resource(resource), mode(mode), host(std::move(host)), nextLevel(resource.nextLevel)
{
    for (const TutorialItemData& item : this->resource.items)
    {
        const IBeatLine* line = nullptr;
        // An item before any beat line names none: there is no file to look for.
        if (!item.beatline.IsEmpty() && this->host.findBeatLine)
            line = this->host.findBeatLine(item.beatline);
        auto object = MakeTutorialObject(item, *this, mode, line);
        queue.push_back(object.get());
        handles.push_back(mode.Add(std::move(object)));
    }
    // With no items, this finishes the tutorial from inside the constructor.
    Advance();
}

TutorialManager::~TutorialManager()
{
    // Items left in the mode must not call a script that is gone.
    for (int handle : handles)
    {
        if (auto* item = dynamic_cast<TutorialObject*>(mode.GetObject(handle)))
        {
            item->GenericMessageReceiver::DisconnectAll();
            item->ClearTasks(Name());
        }
    }
}

int TutorialManager::NextBlockStart(int nextStep, int stepOffset)
{
    // Integer division: nextStep 37 with offset 5 gives 32 / 16 = 2, so block 3 starts at 48. A
    // clock exactly at a block start (21, 5) still moves on to 32, and a clock behind its offset
    // (2, 5) gives 16.
    return ((nextStep - stepOffset) / kBlockSteps + 1) * kBlockSteps;
}

void TutorialManager::Advance()
{
    if (queue.empty())
    {
        current = nullptr;
        Finish();
        return;
    }
    current = queue.front();
    queue.pop_front();
    current->Arm();
    PlayBeatLineOf(*current);
}

void TutorialManager::PlayBeatLineOf(const TutorialObject& item)
{
    const Name name = item.GetItem().beatline;
    if (name.IsEmpty())
        return;
    const IBeatLine* line = item.GetBeatLine();
    // A line written or added since the script was made.
    if (line == nullptr && host.findBeatLine)
        line = host.findBeatLine(name);
    if (line == nullptr)
    {
        LOG("Tutorial %s: there is no beat line \"%s\"; the lesson keeps its line.\n", resource.tutorialName.GetText(),
            name.GetText());
        return;
    }
    // Without a clock both steps are 0 and the line starts at step 16.
    const TutorialHost::ClockSteps steps = host.clock ? host.clock() : TutorialHost::ClockSteps{};
    beatLine.SetSegment(NextBlockStart(steps.nextStep, steps.stepOffset), line);
}

void TutorialManager::OpenPopup(TutorialObject& item)
{
    if (!IsCurrent(item))
        return;
    // An item triggers once.
    item.GenericMessageReceiver::DisconnectAll();
    if (item.GetItem().silent)
        item.Dismiss();
    else if (host.pushPopup)
        host.pushPopup(item);
}

void TutorialManager::OnItemClosed(TutorialObject& item)
{
    if (!IsCurrent(item))
        return;
    if (host.runInMode)
        host.runInMode([this] { Advance(); });
    else
        Advance();
    GenericMessage(&mode, Name("TutorialClosed")).Add(item.ItemName()).Send();
    item.DisconnectAll();
}

void TutorialManager::Finish()
{
    // Only the first call records completion and calls finished.
    if (finished)
        return;
    finished = true;
    current = nullptr;
    // An unnamed tutorial is not recorded, but the next level still follows.
    if (host.markCompleted && !resource.tutorialName.IsEmpty())
        host.markCompleted(resource.tutorialName.GetString());
    if (host.finished)
        host.finished(nextLevel);
}

std::optional<Rectf> TutorialManager::FindNodeRect(const std::string& path) const
{
    return host.findNodeRect ? host.findNodeRect(path) : std::nullopt;
}
