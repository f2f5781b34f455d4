#pragma once
// The control a player most likely wants when a screen opens, by the screen: Play on the title,
// the next level on a map, Continue on the results. Screens not named here start on their button
// for Return, else on their first control in reading order.
#include <string>
#include <vector>

// The names to try in order for the screen (the class of its mode); empty when it names none. A
// name ending in '*' stands for the last control in reading order whose name begins so: the
// newest stage or level a player has opened.
const std::vector<std::string>& PreferredStartControls(const std::string& screen);

// How the control takes the player back the way they came, the nearest way first (Back, Cancel,
// then Main menu, No); -1 when it does not. Escape presses the nearest on a screen that has no
// Escape of its own.
int BackControlRank(const std::string& name);

// Whether the control's name is what the preferred name asks for.
bool MatchesPreferred(const std::string& preferred, const std::string& name);
