#pragma once
// The key a game pad's button stands for on screens that take no pad: the D-pad (and the left
// stick, which presses it) the arrow keys, A and Start Return, B Escape. The key goes the way a
// real one goes, so that whatever the keyboard works, the pad works.
#include <optional>

// The virtual key of a PadButton, none for a button without one.
std::optional<int> MenuKeyOfPadButton(int button);
