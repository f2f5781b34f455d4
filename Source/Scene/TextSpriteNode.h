#pragma once
// A text label: one line, or wrapped at a given width. Its size follows the text and font.
#include "Framework/Components.h"
#include "Scene/DrawableNode.h"

#include <string>

class TextSpriteNode : public DrawableNode, public FontComponent
{
public:
    // hAlign: 0 left, 1 centre, 2 right, about the node's x. wrapWidth 0 keeps one line.
    TextSpriteNode(Graphics::Font* font, const std::string& text, float wrapWidth, int hAlign);

    void Draw(const Vector2f& offset) override;
    void SetFont(Graphics::Font* value) override;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);
    float GetWrapWidth() const { return wrapWidth; }
    int GetHAlign() const { return hAlign; }
    void UpdateSize();

private:
    std::string text;
    float wrapWidth;
    int hAlign;
};
