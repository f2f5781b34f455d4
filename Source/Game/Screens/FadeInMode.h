#pragma once
// The fade between two screens. A fade with a target mode (or a Pop) covers the screen in its
// colour, applies the stack operation under the cover, and hands over to a second fade that
// uncovers the new top screen. While a cover is up the fade is the top mode, so the screens
// below get no input.
#include "Base/Geometry.h"
#include "Framework/Window.h"
#include "Scene/SceneApplicationMode.h"

#include <memory>

class FadeInMode : public SceneApplicationMode
{
public:
    FadeInMode(std::unique_ptr<ApplicationMode> target, ModeOperation operation, float duration, const ColorF& color);
    ~FadeInMode() override;

    // Any draw mode but the two named ones draws over the modes below as they are.
    static constexpr int kOverlay = 1;

    void Enter() override;
    void Exit() override;

    bool IsFadingOut() const { return fadingOut; }

private:
    ApplicationMode* ModeBelow(const Window& window) const;

    std::unique_ptr<ApplicationMode> target; // handed to the stack under the cover
    ModeOperation operation;
    float duration;
    ColorF color;
    bool fadingOut;
    bool handedOver = false;
};

// Every screen fades for this long, through black.
inline constexpr float kFadeSeconds = 0.25f;
inline constexpr ColorF kFadeColor{0.0f, 0.0f, 0.0f, 1.0f};

// Fades out, applies the operation with the mode, fades back in.
void FadeTo(std::unique_ptr<ApplicationMode> mode, ModeOperation operation, float duration = kFadeSeconds,
            const ColorF& color = kFadeColor);
// Fades out, closes the screen below the fade, fades back in.
void FadeClose(float duration = kFadeSeconds, const ColorF& color = kFadeColor);
