#pragma once
// The text of the play settings screen on a dark panel, one line after another, refreshed every
// frame from whoever owns the settings.
#include <functional>
#include <string>
#include <vector>

#include "Framework/Object.h"
#include "Framework/ObjectInterfaces.h"

namespace Graphics
{
class Font;
}

class PlaySettingsPanel : public Object, public IDrawable
{
public:
    using Lines = std::function<std::vector<std::string>()>;

    // Without a font only the panel is drawn.
    PlaySettingsPanel(Graphics::Font* font, Lines lines) : font(font), lines(std::move(lines)) {}

    float GetDepth() const override { return 10.0f; }
    void Draw() override;

private:
    Graphics::Font* font; // not owned: a resource
    Lines lines;
};
