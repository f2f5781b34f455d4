/*
 * Fills BeatSpotMeterBase's dot slots with EditBeatDot previews on the editor's origin and clock,
 * up to kEditStepsShown steps from the first shown step.
 */
#include "Game/Editor/EditDotMeter.h"

#include <vector>

#include "Framework/ObjectDatabase.h"
#include "Game/Editor/EditBeatDot.h"
#include "Game/Editor/EditGrid.h"
#include "Game/Levels/IBeat.h"
#include "Game/Play/PlayContext.h"

EditDotMeter::EditDotMeter(PlayContext& context, ObjectDatabase& database, const ILocation& origin)
    : BeatSpotMeterBase(context, database), origin(origin)
{
}

Object* EditDotMeter::CreateDot(int step, const IBeat& beat)
{
    // With no clock yet there is no dot for the step.
    if (context.clock == nullptr)
        return nullptr;
    auto dot =
        std::make_unique<EditBeatDot>(step, beat.GetColor(), beat.GetType(), origin, *context.clock, context.resources);
    Object* kept = dot.get();
    database.Add(std::move(dot));
    return kept;
}

int EditDotMeter::GetEndOfShownSteps() const
{
    return GetFirstShownStep() + kEditStepsShown;
}

void EditDotMeter::Clear()
{
    // The steps are copied first, so RemoveDot never runs while the loop walks GetDots.
    std::vector<int> steps;
    for (const auto& [step, dot] : GetDots())
        steps.push_back(step);
    for (int step : steps)
        RemoveDot(step);
}
