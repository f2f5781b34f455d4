/*
 * Answers the trophy listeners' questions straight from the live GameLevel. It turns a
 * ScoringAction message into set counts by finding the message's queue in the object database.
 */
#include "Game/Trophies/GameLevelPlayView.h"

#include "Framework/GenericMessage.h"
#include "Framework/ObjectDatabase.h"
#include "Game/Play/DanceSpotSetGroup.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/SpotQueue.h"

GenericMessageSender* GameLevelPlayView::GetLevelSender()
{
    return &level;
}

int GameLevelPlayView::GetGrade() const
{
    return level.GetScore().GetGrade();
}

int GameLevelPlayView::GetBiggestCombo() const
{
    return level.GetJudge().GetBiggestCombo();
}

int GameLevelPlayView::GetQueueCount() const
{
    int count = 0;
    // Counts which of the four floors exist.
    for (int i = 0; i < 4; ++i)
        count += level.GetFloor(i) != nullptr ? 1 : 0;
    return count;
}

std::optional<QueueScoring> GameLevelPlayView::ReadScoring(const GenericMessage& message) const
{
    if (message.GetKind(0) != MessageValue::kObject)
        return std::nullopt;
    const int handle = message.Get<ObjectHandle>(0).handle;
    const auto* queue = dynamic_cast<const SpotQueue*>(database.GetObject(handle));
    if (queue == nullptr)
        return std::nullopt;
    QueueScoring scoring;
    scoring.queue = handle;
    // Groups with no sets are skipped, and sizes add up per type, so two groups of one type with 2
    // and 3 sets give 5. A queue with no sets still yields a scoring, with an empty map.
    for (const DanceSpotSetGroup* group : queue->GetGroups())
        if (!group->GetSets().empty())
            scoring.setsByType[group->GetType()] += static_cast<int>(group->GetSets().size());
    return scoring;
}
