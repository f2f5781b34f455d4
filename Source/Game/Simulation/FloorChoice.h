#pragma once
// Which floor a player clicks a beat on. A beat of one floor's colour goes there; a rainbow beat
// goes where a thoughtful player puts it: a symbol to a queue of its kind, a Score beat to the
// most sets, a plain beat to the smallest crowd.
#include <vector>

class DanceFloor;
class GameLevel;
class IBeat;

namespace FloorChoice
{
// The open floors, in index order.
std::vector<const DanceFloor*> OpenFloors(const GameLevel& level);
// The first open floor; -1 when none is.
int FirstOpenFloor(const GameLevel& level);
// The floor a thoughtful player clicks the beat on; -1 when no floor is open.
int ChooseFloor(const GameLevel& level, const IBeat& beat);
} // namespace FloorChoice
