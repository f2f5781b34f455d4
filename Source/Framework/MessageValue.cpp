#include "Framework/MessageValue.h"

#include <iterator>

int MessageValue::GetKind() const
{
    // Alternatives in declaration order; kind 3 has no alternative.
    static constexpr int kinds[] = {kNone, kBool, kInt, kString, kFloat, kName, kObject, kVector, kBeat};
    static_assert(std::size(kinds) == std::variant_size_v<decltype(value)>);
    return kinds[value.index()];
}
