/*
 * Implements the listeners that follow one trophy task through a play. The base stores each
 * handler and subscribes it on the level's sender, keeps the satisfied flag, and reports every
 * change to the manager; on "LevelWon" it records completion. Each subclass adds one handler in
 * its constructor that recomputes the flag from the view or from scoring messages. The grade and
 * combo listeners set the flag from a fresh comparison each time. The scoring-based ones only ever
 * set it to true, so once met they stay met.
 */
#include "Game/Trophies/TrophyTaskListener.h"

#include <algorithm>

#include "Framework/GenericMessage.h"
#include "Game/Play/PlayMessages.h"
#include "Game/Trophies/ITrophyPlayView.h"
#include "Game/Trophies/TrophyManager.h"
#include "Game/Trophies/TrophyMessages.h"

TrophyTaskListener::TrophyTaskListener(Name task, Name level, int threshold, ITrophyPlayView& view,
                                       TrophyManager& manager)
    : task(task), level(level), threshold(threshold), view(view), manager(manager)
{
    // Every listener gets this handler, so a win records the task only if the flag is true at that
    // moment. A grade that dropped below its threshold before the win records nothing.
    Listen(TrophyMessages::LevelWon(), [this](const GenericMessage&) { OnLevelWon(); });
}

void TrophyTaskListener::Listen(Name message, Handler handler)
{
    SetHandler(message, std::move(handler));
    // With no level sender the handler is stored but never subscribed, so the listener stays
    // silent.
    if (GenericMessageSender* sender = view.GetLevelSender())
        Subscribe(sender, message);
}

void TrophyTaskListener::ListenToScoring(std::function<void(const QueueScoring& scoring)> onScoring)
{
    Listen(PlayMessages::ScoringAction(),
           [this, onScoring = std::move(onScoring)](const GenericMessage& message)
           {
               // Scoring the view cannot read is skipped without calling onScoring.
               if (const std::optional<QueueScoring> scoring = GetView().ReadScoring(message))
                   onScoring(*scoring);
           });
}

void TrophyTaskListener::SetSatisfied(bool value)
{
    // Repeating the same value sends nothing, so the manager hears only real transitions.
    if (value == satisfied)
        return;
    satisfied = value;
    // The values go in the order satisfied, level, task, which TrophyTaskIcon::OnSatisfied checks
    // by kind and position.
    GenericMessage(&manager, TrophyMessages::TrophyTaskSatisfied()).Add(satisfied).Add(level).Add(task).Send();
}

void TrophyTaskListener::OnLevelWon()
{
    // Only the win decides: being satisfied earlier in a play that is never won records nothing.
    if (satisfied)
        manager.MarkCompleted(task, level);
}

GradeListener::GradeListener(Name task, Name level, int threshold, ITrophyPlayView& view, TrophyManager& manager)
    : TrophyTaskListener(task, level, threshold, view, manager)
{
    Listen(PlayMessages::GradeChanged(),
           [this](const GenericMessage&) { SetSatisfied(GetView().GetGrade() >= GetThreshold()); });
}

ComboListener::ComboListener(Name task, Name level, int threshold, ITrophyPlayView& view, TrophyManager& manager)
    : TrophyTaskListener(task, level, threshold, view, manager)
{
    Listen(PlayMessages::BiggestComboChanged(),
           [this](const GenericMessage&) { SetSatisfied(GetView().GetBiggestCombo() >= GetThreshold()); });
}

SetsListener::SetsListener(Name task, Name level, int threshold, ITrophyPlayView& view, TrophyManager& manager)
    : TrophyTaskListener(task, level, threshold, view, manager)
{
    ListenToScoring(
        [this](const QueueScoring& scoring)
        {
            // Keeps the largest set count of any single scoring. For threshold 5, scorings of 3
            // and then 6 satisfy the task on the second one.
            best = std::max(best, scoring.SetCount());
            if (best >= GetThreshold())
                SetSatisfied(true);
        });
}

SetsAllListener::SetsAllListener(Name task, Name level, int threshold, ITrophyPlayView& view, TrophyManager& manager)
    : TrophyTaskListener(task, level, threshold, view, manager)
{
    ListenToScoring(
        [this](const QueueScoring& scoring)
        {
            // Sets add up per queue across scorings. Take threshold 3 and a view reporting 2
            // queues: queue 0 scoring 2 and then 1, plus queue 1 scoring 4, makes done 2, which
            // satisfies the task. A view reporting zero queues never satisfies it.
            setsByQueue[scoring.queue] += scoring.SetCount();
            int done = 0;
            for (const auto& [queue, sets] : setsByQueue)
                done += sets >= GetThreshold() ? 1 : 0;
            const int queues = GetView().GetQueueCount();
            if (queues > 0 && done >= queues)
                SetSatisfied(true);
        });
}

SetTypesListener::SetTypesListener(Name task, Name level, int threshold, ITrophyPlayView& view, TrophyManager& manager)
    : TrophyTaskListener(task, level, threshold, view, manager)
{
    ListenToScoring(
        [this](const QueueScoring& scoring)
        {
            // Types with zero sets in a scoring are not counted, and a type counts once however
            // often it recurs.
            for (const auto& [type, sets] : scoring.setsByType)
                if (sets > 0)
                    types.insert(type);
            if (static_cast<int>(types.size()) >= GetThreshold())
                SetSatisfied(true);
        });
}

SetsOfTypeListener::SetsOfTypeListener(Name task, Name level, int threshold, int setType, ITrophyPlayView& view,
                                       TrophyManager& manager)
    : TrophyTaskListener(task, level, threshold, view, manager), setType(setType)
{
    ListenToScoring(
        [this](const QueueScoring& scoring)
        {
            // Only sets of setType count, summed per queue. A scoring without that type still
            // creates the queue's entry at zero. For threshold 5, a queue scoring 2 and then 3 of
            // the type is satisfied on the second scoring.
            const auto found = scoring.setsByType.find(this->setType);
            int& sets = setsByQueue[scoring.queue];
            sets += found != scoring.setsByType.end() ? found->second : 0;
            if (sets >= GetThreshold())
                SetSatisfied(true);
        });
}
