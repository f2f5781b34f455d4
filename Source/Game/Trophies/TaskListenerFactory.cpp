/*
 * Builds the listener that watches one trophy task in a level. The listener is chosen by the
 * task's type from TrophyTaskParams and given the task's threshold. A null result means nothing
 * watches that task.
 */
#include "Game/Trophies/TaskListenerFactory.h"

#include "Base/Log.h"
#include "Game/Levels/BeatType.h"
#include "Game/Trophies/TrophyTaskListener.h"
#include "Game/Trophies/TrophyTaskParams.h"

std::unique_ptr<TrophyTaskListener> CreateTaskListener(Name task, Name level, ITrophyPlayView& view,
                                                       TrophyManager& manager)
{
    const TrophyTaskParams* params = TrophyTaskParams::Find(task);
    // An unknown task gives null without a log.
    if (params == nullptr)
        return nullptr;
    const std::string type = params->GetType();
    const int threshold = params->GetThreshold();
    if (type == "grade")
        return std::make_unique<GradeListener>(task, level, threshold, view, manager);
    if (type == "combo")
        return std::make_unique<ComboListener>(task, level, threshold, view, manager);
    if (type == "sets")
        return std::make_unique<SetsListener>(task, level, threshold, view, manager);
    if (type == "sets_all")
        return std::make_unique<SetsAllListener>(task, level, threshold, view, manager);
    if (type == "set_types")
        return std::make_unique<SetTypesListener>(task, level, threshold, view, manager);
    if (type == "sets_of_type")
    {
        // The set type word becomes the BeatType number that QueueScoring keys its counts by.
        const int setType = static_cast<int>(BeatTypeFromWord(params->GetSetTypeWord()));
        return std::make_unique<SetsOfTypeListener>(task, level, threshold, setType, view, manager);
    }
    // A type outside the six known ones is logged, and the level plays without that task.
    LOG("No trophy task called %s: its type \"%s\" is none of combo, grade, sets, sets_all, set_types, "
        "sets_of_type; level %s does not watch it\n",
        task.GetText(), type.c_str(), level.GetText());
    return nullptr;
}
