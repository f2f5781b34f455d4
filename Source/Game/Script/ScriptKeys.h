#pragma once
// The key names a script may press, and the key a typed character arrives with.
#include <optional>
#include <string>

// The virtual-key number of a key name ("Escape", "Return", "A", "F1", ...), case-insensitive.
std::optional<int> KeyFromName(const std::string& name);
// The key a person presses for the character (letters and digits their own key, a blank the
// space bar); for other characters the number of a character typed without a key of its own, as
// a composed letter arrives.
int KeyForCharacter(char32_t character);
