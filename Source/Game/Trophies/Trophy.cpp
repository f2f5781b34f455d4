/*
 * Works out each trophy's state from the TrophyManager it points to. Every query goes through the
 * progress pointer, which the manager sets in Reload and clears when it goes; a trophy with no
 * manager counts zero levels done. The constructor takes its ordinal from the registry size before
 * holding itself, so ordinals follow construction order. The static lookups scan the whole
 * registry.
 */
#include "Game/Trophies/Trophy.h"

#include <algorithm>

#include "Base/IAttributeContainer.h"
#include "Game/Trophies/TrophyManager.h"
#include "Graphics/TextFormat.h"

Trophy::Trophy(const Fields& fields) : fields(fields)
{
    // The size is read before Hold: the first trophy made gets 0, the second 1, and so on.
    ordinal = static_cast<int>(GetHeld().size());
    Hold();
}

Trophy::~Trophy()
{
    // Dropping it from the manager's task lists keeps CurrentTrophy from handing out a trophy that
    // is gone.
    if (progress != nullptr)
        progress->Forget(this);
}

void Trophy::StopReadingFrom(const TrophyManager& manager)
{
    // Only a match clears the pointer, so a newer manager that has already claimed this trophy
    // keeps it.
    if (progress == &manager)
        progress = nullptr;
}

Trophy::Fields Trophy::Read(const IAttributeContainer& attributes)
{
    Fields fields;
    fields.name = Name(attributes.GetString("name"));
    fields.taskName = Name(attributes.GetString("task_name"));
    // A missing num_levels reads as 0, and such a trophy counts as complete at once (0 >= 0).
    fields.numLevels = attributes.GetInt("num_levels", 0);
    fields.textComplete = attributes.GetString("text_complete");
    fields.textIncomplete = attributes.GetString("text_incomplete");
    return fields;
}

int Trophy::CompletedLevels() const
{
    return progress != nullptr ? progress->CompletedCount(fields.taskName) : 0;
}

bool Trophy::IsComplete() const
{
    return CompletedLevels() >= fields.numLevels;
}

float Trophy::Progress() const
{
    // This avoids dividing by zero: a trophy that asks for no levels shows a full meter. For
    // example, 3 of 4 levels gives 0.75.
    if (fields.numLevels <= 0)
        return 1.0f;
    // A task done on more levels than this trophy asks for still shows a full meter, not more.
    return std::min(1.0f, static_cast<float>(CompletedLevels()) / static_cast<float>(fields.numLevels));
}

std::string Trophy::Text() const
{
    if (IsComplete())
        return fields.textComplete;
    // For example, incomplete text "Collect stars" with 2 of 5 levels done gives "Collect stars
    // (2/5)".
    Graphics::TextFormat format("%1% (%2%/%3%)");
    format.Arg(fields.textIncomplete)
        .Arg(static_cast<int32_t>(CompletedLevels()))
        .Arg(static_cast<int32_t>(fields.numLevels));
    return format.Str();
}

std::vector<Trophy*> Trophy::InOrdinalOrder()
{
    std::vector<Trophy*> trophies(GetHeld().begin(), GetHeld().end());
    // The stable sort keeps registry order among trophies that share an ordinal.
    std::stable_sort(trophies.begin(), trophies.end(),
                     [](const Trophy* a, const Trophy* b) { return a->ordinal < b->ordinal; });
    return trophies;
}

Trophy* Trophy::Find(Name name)
{
    Trophy* found = nullptr;
    // The loop does not stop at the first match, so among duplicate names the last in registry
    // order wins.
    for (Trophy* trophy : GetHeld())
        if (trophy->fields.name == name)
            found = trophy;
    return found;
}

Trophy* Trophy::WithOrdinal(int ordinal)
{
    Trophy* found = nullptr;
    // As in Find, the last match in registry order wins when ordinals repeat.
    for (Trophy* trophy : GetHeld())
        if (trophy->ordinal == ordinal)
            found = trophy;
    return found;
}
