/*
 * Keeps a floor's waiting line of symbol dancers and the groups of sets formed from it. Join
 * appends a dancer, trims the line to the wait spots, places everyone and tries to form a set from
 * the head. A set takes symbolsPerSet dancers of one type into a DanceSpotSet under the group for
 * that type. A cue point holds the set's completion until every task given that cue point has
 * reached it. Score cashes in the line and groups, and Release removes them outright. The objects
 * live in the mode; the queue keeps only pointers.
 */
#include "Game/Play/SpotQueue.h"

#include <algorithm>
#include <set>

#include "Framework/CuePoint.h"
#include "Framework/GenericMessage.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/PropertyTasks.h"
#include "Framework/SimpleTasks.h"
#include "Game/Play/DanceFloor.h"
#include "Game/Play/DanceSpotSet.h"
#include "Game/Play/DanceSpotSetGroup.h"
#include "Game/Play/Dancer.h"
#include "Game/Play/IPlayFeedback.h"
#include "Game/Play/PlayContext.h"
#include "Game/Play/PlayMessages.h"

namespace
{
// Without feedback the sound is skipped; owner is handed to the feedback with the sound.
void QueueSound(const PlayContext& context, const char* sound, Object* owner)
{
    if (context.feedback)
    {
        context.feedback->QueueSound(Name(sound), owner);
    }
}

// Runs the function once every task given the cue point so far has reached it.
std::unique_ptr<Task> ThenCall(std::function<void()> function)
{
    // The task ignores its object and the frame step and reports Done after one run, so the
    // function is called once.
    return std::make_unique<FunctionTask<Object>>(
        [function = std::move(function)](Object*, float)
        {
            function();
            return TaskStatus::Done;
        });
}
} // namespace

SpotQueue::SpotQueue(DanceFloor* floor, const std::vector<Vector2f>& waitNodes, const std::vector<Vector2f>& setNodes)
    : floor(floor)
{
    const GlobalConstants& constants = floor->GetContext().constants;
    // Clamped both by the constant and by the number of wait nodes: 6 allowed with 4 nodes gives
    // 4, and a negative constant gives 0.
    maxLooseSymbols = std::clamp(constants.maxLooseSymbols, 0, static_cast<int>(waitNodes.size()));
    for (int i = 0; i < maxLooseSymbols; ++i)
    {
        const Vector2f node = waitNodes[static_cast<std::size_t>(i)];
        waitSpots.push_back(
            std::make_unique<DanceSpot>(floor, i, DanceSpot::kWait, Vector2f{node.x - 5.0f, node.y - 5.0f}));
    }
    maxSymbolSets = std::clamp(constants.maxSymbolSets, 0, static_cast<int>(setNodes.size()));
    // Only the first maxSymbolSets nodes are kept, so every node index a group uses stays below
    // maxSymbolSets.
    this->setNodes.assign(setNodes.begin(), setNodes.begin() + maxSymbolSets);
    setNodeVisible.assign(static_cast<std::size_t>(maxSymbolSets), false);
    // A set of no dancers would have no symbol.
    symbolsPerSet = std::max(constants.symbolsPerSet, 1);
    if (!waitSpots.empty())
    {
        // The queue stands at the first wait spot, the head of the line; with no wait spots its
        // location is left unset.
        SetLocation(waitSpots.front()->GetLocation());
    }
}

SpotQueue::~SpotQueue() = default;

void SpotQueue::Join(Dancer* dancer)
{
    loose.push_back(dancer);
    QueueSound(floor->GetContext(), "sfx_group_add_to_set", this);
    // The line held at most maxLooseSymbols dancers before, so only the dancer who just joined can
    // be over the length and be sent away. With 0 wait spots, every dancer leaves at once.
    while (static_cast<int>(loose.size()) > maxLooseSymbols)
    {
        Dancer* newest = loose.back();
        loose.pop_back();
        floor->Leave(newest);
    }
    // Only a dancer who stayed in the line announces itself.
    if (!loose.empty() && loose.back() == dancer)
    {
        dancer->AnnounceAfterWalk();
    }
    // Dancers are placed before a set forms, so the ones taken into a set still have the spot from
    // this placement.
    PlaceLooseDancers();
    TryToFormSet();
}

void SpotQueue::PlaceLooseDancers()
{
    // Line position i goes to wait spot i. The old spot is cleared only if it still names this
    // dancer, so a spot another dancer has already taken is left alone.
    for (std::size_t i = 0; i < loose.size() && i < waitSpots.size(); ++i)
    {
        Dancer* dancer = loose[i];
        DanceSpot* spot = waitSpots[i].get();
        if (DanceSpot* old = dancer->GetSpot(); old && old != spot && old->occupant == dancer)
        {
            old->occupant = nullptr;
        }
        spot->occupant = dancer;
        dancer->WalkTo(spot);
    }
}

DanceSpotSetGroup* SpotQueue::FindGroup(int type) const
{
    // Groups are created only when none of the type exists, so there is at most one per type.
    auto found = std::find_if(groups.begin(), groups.end(), [type](auto* group) { return group->GetType() == type; });
    return found == groups.end() ? nullptr : *found;
}

void SpotQueue::TryToFormSet()
{
    const std::size_t count = static_cast<std::size_t>(symbolsPerSet);
    if (loose.size() < count)
    {
        return;
    }
    const int type = loose.front()->GetBeatType();
    // Only the head of the line is checked. With 3 per set, a line A A B A forms nothing, even
    // though three A's wait.
    if (!std::all_of(loose.begin(), loose.begin() + static_cast<long>(count),
                     [type](Dancer* dancer) { return dancer->GetBeatType() == type; }))
    {
        return;
    }

    DanceSpotSetGroup* group = FindGroup(type);
    if (!group)
    {
        // With no free group slot, the dancers simply keep waiting.
        if (static_cast<int>(groups.size()) >= maxSymbolSets)
        {
            return;
        }
        // Takes the lowest node index no group uses. There are fewer groups than maxSymbolSets and
        // their nodes are distinct, so the result is always below maxSymbolSets and setNodes[node]
        // is in range.
        int node = 0;
        while (std::any_of(groups.begin(), groups.end(), [node](auto* g) { return g->GetNodeIndex() == node; }))
        {
            ++node;
        }
        group =
            floor->AddToMode(std::make_unique<DanceSpotSetGroup>(type, node, setNodes[static_cast<std::size_t>(node)]));
        groups.push_back(group);
        setNodeVisible[static_cast<std::size_t>(node)] = true;
    }

    DanceSpotSet* set =
        floor->AddToMode(std::make_unique<DanceSpotSet>(floor, type, group->GetNodeLocation(), symbolsPerSet));
    for (int i = 0; i < 3; ++i)
    {
        QueueSound(floor->GetContext(), "sfx_group_define_set", set);
    }
    // A fresh cue for each set. Each dancer and the set wait on it, so the call below runs only
    // after the dancers have finished the tasks queued before it.
    CuePoint* cue = CuePoint::FindOrCreate(CuePoint::MakeUniqueName());
    for (std::size_t i = 0; i < count; ++i)
    {
        Dancer* dancer = loose.front();
        // Dancers leave from the front, keeping their arrival order in the set.
        loose.pop_front();
        set->AddDancer(dancer);
        dancer->AddTask(std::make_unique<CuePointTask>(cue));
    }
    group->AddSet(set);

    set->AddTask(std::make_unique<CuePointTask>(cue));
    // SetFormed looks the group up by type when the cue releases, instead of keeping the pointer,
    // and does nothing if no group of that type exists by then.
    set->AddTask(ThenCall(
        [this, set, type]
        {
            set->SendComplete();
            SetFormed(type);
        }));
}

void SpotQueue::SetFormed(int type)
{
    if (DanceSpotSetGroup* group = FindGroup(type))
    {
        group->ShowSets();
    }
}

int SpotQueue::GetDancerCount() const
{
    int count = static_cast<int>(loose.size());
    for (const DanceSpotSetGroup* group : groups)
    {
        for (const DanceSpotSet* set : group->GetSets())
        {
            count += static_cast<int>(set->GetDancers().size());
        }
    }
    return count;
}

int SpotQueue::GetSetCount() const
{
    int count = 0;
    for (const DanceSpotSetGroup* group : groups)
    {
        count += static_cast<int>(group->GetSets().size());
    }
    return count;
}

std::vector<int> SpotQueue::GetSetTypes() const
{
    // A std::set drops duplicate types and sorts them; groups without sets are skipped.
    std::set<int> types;
    for (const DanceSpotSetGroup* group : groups)
    {
        if (!group->GetSets().empty())
        {
            types.insert(group->GetType());
        }
    }
    return {types.begin(), types.end()};
}

bool SpotQueue::IsSetNodeVisible(int index) const
{
    // Any index outside the kept nodes reads as hidden.
    return index >= 0 && index < static_cast<int>(setNodeVisible.size()) &&
           setNodeVisible[static_cast<std::size_t>(index)];
}

void SpotQueue::Score()
{
    const PlayContext& context = floor->GetContext();
    GenericMessage(context.levelSender, PlayMessages::ScoringAction()).Add(ObjectHandle{GetHandle()}).Send();

    // Swapping empties the line before any dancer is handed off; the loop walks the local copy.
    std::deque<Dancer*> leaving;
    leaving.swap(loose);
    for (Dancer* dancer : leaving)
    {
        // Each loose dancer leaves a plain dancer of its color where it stands.
        floor->PlaceOnFloor(dancer->GetBeatColor(), static_cast<int>(BeatType::Plain), dancer->GetLocation());
        if (DanceSpot* spot = dancer->GetSpot(); spot && spot->occupant == dancer)
        {
            spot->occupant = nullptr;
        }
        dancer->SetSpot(nullptr);
        dancer->StopWalking();
        dancer->FadeIconOut(0.75f);
        const Vector2f at = dancer->GetLocation();
        // The dancer moves 20 units along y in 0.75 s while its icon fades over the same time;
        // only then does the next task make the floor drop it.
        dancer->AddTask(std::make_unique<LocationTask>(Vector2f{at.x, at.y + 20.0f}, 0.75f));
        DanceFloor* owner = floor;
        dancer->AddTask(std::make_unique<FunctionTask<Dancer>>(
            [owner](Dancer* self, float)
            {
                owner->Leave(self);
                return TaskStatus::Done;
            }));
    }

    // Taken before groups is cleared, to decide the sound and attrition reset below.
    const bool scoredGroups = !groups.empty();
    for (DanceSpotSetGroup* group : groups)
    {
        CuePoint* cue = CuePoint::FindOrCreate(CuePoint::MakeUniqueName());
        for (DanceSpotSet* set : group->GetSets())
        {
            // All sets of one group wait on the same cue, so they send their completion and are
            // released together.
            set->ClearTasks({});
            set->AddTask(std::make_unique<CuePointTask>(cue));
            DanceFloor* owner = floor;
            set->AddTask(ThenCall(
                [owner, set]
                {
                    set->SendComplete();
                    owner->ReleaseSet(set);
                }));
        }
        if (context.feedback)
        {
            context.feedback->ShowScoredSetGroup(group->GetNodeLocation());
        }
        // The node is freed for a later group to use.
        setNodeVisible[static_cast<std::size_t>(group->GetNodeIndex())] = false;
        floor->RemoveFromDatabase(group);
    }
    groups.clear();
    if (scoredGroups)
    {
        if (context.feedback)
        {
            context.feedback->PlaySound(Name("sfx_group_set_score"));
        }
        // A value of 0 or less leaves attrition untouched.
        if (context.constants.safeBeatsOnScoredSet > 0)
        {
            floor->ResetAttrition(context.constants.safeBeatsOnScoredSet);
        }
    }
    if (context.inGameMode)
    {
        GenericMessage(context.modeSender, PlayMessages::QueueScored()).Send();
    }
}

void SpotQueue::Release()
{
    // Unlike Score, loose dancers are removed outright, with no plain dancer left behind.
    for (Dancer* dancer : loose)
    {
        floor->RemoveFromDatabase(dancer);
    }
    loose.clear();
    for (DanceSpotSetGroup* group : groups)
    {
        for (DanceSpotSet* set : group->GetSets())
        {
            floor->ReleaseSet(set);
        }
        floor->RemoveFromDatabase(group);
    }
    groups.clear();
}
