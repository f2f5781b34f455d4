#pragma once
// Where a floor's parts stand, read from the floor's scene node as the board layout places them:
// the centre of "bkg", the dancers' spots "1" ... "21" in its "dancer" group, the queue's
// "wait_N" and "set_N" nodes and the "multiset_score" node. The nodes must be laid out.
#include "Game/Play/DanceFloor.h"

class SceneNode;

DanceFloorLayout ReadFloorLayout(SceneNode& floor);
