#pragma once
// The profile dialogs darken the screen under them by half before their own scene.
class SceneApplicationMode;

inline constexpr float kDialogDimming = 0.5f;

// Adds the half-black cover as the first node under the mode's root, so it is drawn first.
void AddDialogDimming(SceneApplicationMode& mode);
