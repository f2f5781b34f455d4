#pragma once
// The comfort settings of the player now: the effects, the camera and the text read them where
// they are made or drawn, deep below any screen. The application sets them when the profile
// changes and the options screen when the player changes them; without either they are the
// defaults (tests, tools).
#include "Base/Geometry.h"
#include "Game/Comfort/ComfortSettings.h"

namespace Comfort
{
const ComfortSettings& Current();
void SetCurrent(const ComfortSettings& settings);

// Reduced motion: how much of a shake, a zoom or a background's travel is kept.
inline constexpr float kCalmMotion = 0.15f;
// Reduced flashing: how much of a full-screen flash's brightness is kept.
inline constexpr float kSoftFlash = 0.35f;

// 1, or kCalmMotion with reduced motion on.
float MotionScale();
// A zoom to scale, calmed: its distance from 1 times MotionScale().
float CalmZoom(float scale);
// 1, or kSoftFlash with reduced flashing on.
float FullScreenFlashScale();
// The far end of a full-screen colour swing from `from` to `to`, brought closer to `from` with
// reduced flashing on.
ColorF SoftenedSwing(const ColorF& from, const ColorF& to);
bool ReducedFlashing();
} // namespace Comfort
