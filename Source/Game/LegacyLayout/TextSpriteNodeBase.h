#pragma once
// A text drawn at its location in its colour and font, anchored by its alignments, wrapped at its
// width when that is not 0. Screens set its text at run time.
#include <string>

#include "Framework/Components.h"
#include "Scene/DrawableNode.h"

class TextSpriteNodeBase : public DrawableNode, public FontComponent
{
public:
    // hAlign 0 left, 1 centre, 2 right; vAlign 0 top, 1 middle, 2 bottom.
    TextSpriteNodeBase(Graphics::Font* font, const std::string& text, float wrapWidth, int hAlign, int vAlign);

    void Draw(const Vector2f& offset) override;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);
    int GetHAlign() const { return hAlign; }
    int GetVAlign() const { return vAlign; }
    float GetWrapWidth() const { return wrapWidth; }

private:
    // The size follows the text, so that the object can be found and hit where it shows.
    void UpdateSize();

    std::string text;
    float wrapWidth;
    int hAlign;
    int vAlign;
};
