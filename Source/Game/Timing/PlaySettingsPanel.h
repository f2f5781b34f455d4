#pragma once
// The text of the play settings screen on a dark panel, one line after another, refreshed every
// frame from whoever owns the settings. Named, with the whole screen as its bounds, so that a
// script can wait for the screen.
#include <functional>
#include <string>
#include <vector>

#include "Framework/Components.h"
#include "Framework/Object.h"
#include "Framework/ObjectInterfaces.h"

namespace Graphics
{
class Font;
}

class PlaySettingsPanel : public Object, public IDrawable, public BoundsComponent
{
public:
    using Lines = std::function<std::vector<std::string>()>;
    static constexpr const char* kName = "play_settings_panel";
    static constexpr float kLeft = 80.0f;
    static constexpr float kTop = 90.0f;
    static constexpr float kLineStep = 26.0f;

    // The area of the line at index, as drawn, with a little room around the text.
    static Rectf LineRect(size_t index)
    {
        return Rectf{kLeft - 8.0f, kTop + kLineStep * static_cast<float>(index) - 5.0f, 656.0f, kLineStep - 4.0f};
    }

    // Without a font only the panel is drawn.
    PlaySettingsPanel(Graphics::Font* font, Lines lines) : font(font), lines(std::move(lines))
    {
        SetBounds(Rectf{0.0f, 0.0f, 800.0f, 600.0f});
    }

    Name GetName() const override { return Name(kName); }

    float GetDepth() const override { return 10.0f; }
    void Draw() override;

private:
    Graphics::Font* font; // not owned: a resource
    Lines lines;
};
