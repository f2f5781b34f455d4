#pragma once
// The small animations the results screens reveal their parts with.
#include <memory>

#include "Base/Geometry.h"

class SceneNode;
class Task;

// After the delay the node pops up from nothing past its size and settles (it is hidden at
// scale 0 until then).
void PopInAfter(SceneNode* node, float delay);
// The node is hidden until the delay has passed.
void ShowAfter(SceneNode* node, float delay);
// The node's colour goes from a to b and back, each way over the seconds, for as long as it lives.
void CycleColors(SceneNode* node, const ColorF& a, const ColorF& b, float seconds);
// A black cover over the whole screen, above the node's other children, that fades away.
void FadeInFromBlack(class SceneApplicationMode& mode, float seconds);
// The node slides in from that far left of its place.
void SlideIn(SceneNode* node, float fromLeft, float seconds);
