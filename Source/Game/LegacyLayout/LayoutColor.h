#pragma once
// Colours of legacy layouts: "#rrggbbaa", the first character not read, each pair of hexadecimal
// digits divided by 255. Upper-case digits read as their lower-case values.
#include <optional>
#include <string_view>

#include "Base/Geometry.h"

// Nothing when the text is not nine characters or holds a character that is no hexadecimal digit.
std::optional<ColorF> ParseLayoutColor(std::string_view text);
// The colour of the text; opaque black when it is no colour.
ColorF LayoutColorOr(std::string_view text, const ColorF& fallback = ColorF{0.0f, 0.0f, 0.0f, 1.0f});
