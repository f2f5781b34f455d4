/*
 * Stores a trophy task's name and attributes and answers questions about its type, threshold and
 * lookup. Each instance adds itself to the shared registry when constructed, and Find scans that
 * registry.
 */
#include "Game/Trophies/TrophyTaskParams.h"

#include <array>
#include <utility>

namespace
{
struct TypeDefault
{
    std::string_view type;
    int threshold;
};
// The default param1 for each known type; a type not listed here counts as unknown.
constexpr std::array<TypeDefault, 6> kTypes = {{
    {"combo", 25},
    {"grade", 3},
    {"sets", 5},
    {"sets_all", 3},
    {"set_types", 5},
    {"sets_of_type", 5},
}};
} // namespace

TrophyTaskParams::TrophyTaskParams(Name name, const IAttributeContainer& attributes)
    : name(name), attributes(attributes)
{
    Hold();
}

int TrophyTaskParams::GetThreshold() const
{
    const int fallback = DefaultThreshold(GetType());
    // An unknown type falls back to 0 instead of -1, so a missing param1 never yields a negative
    // threshold. For "grade" without param1 the result is 3.
    return attributes.GetInt("param1", fallback < 0 ? 0 : fallback);
}

int TrophyTaskParams::DefaultThreshold(std::string_view type)
{
    for (const TypeDefault& entry : kTypes)
        if (entry.type == type)
            return entry.threshold;
    return -1;
}

const TrophyTaskParams* TrophyTaskParams::Find(Name name)
{
    const TrophyTaskParams* found = nullptr;
    // The scan does not stop at the first match, so among duplicate names the last in registry
    // order wins.
    for (const TrophyTaskParams* task : GetHeld())
        if (task->name == name)
            found = task;
    return found;
}
