/*
 * Draws a single text at the node's world position, using its font and alignments. The text is
 * wrapped when wrapWidth is above 0. The node's size follows the text: it is recomputed on
 * construction and on each SetText, so the node covers its text for finding and hitting.
 */
#include "Game/LegacyLayout/TextSpriteNodeBase.h"

#include "Graphics/Font.h"
#include "Graphics/TextDrawing.h"

TextSpriteNodeBase::TextSpriteNodeBase(Graphics::Font* font, const std::string& text, float wrapWidth, int hAlign,
                                       int vAlign)
    : text(text), wrapWidth(wrapWidth), hAlign(hAlign), vAlign(vAlign)
{
    SetFont(font);
    // The size is set from the start, so the node can be hit before any SetText.
    UpdateSize();
}

void TextSpriteNodeBase::SetText(const std::string& value)
{
    text = value;
    UpdateSize();
}

void TextSpriteNodeBase::UpdateSize()
{
    // Without a font the size is left unchanged.
    if (GetFont() == nullptr)
        return;
    // A wrapped text takes the wrap width. The height is one line height whether or not the text
    // wraps onto more lines.
    const float width = wrapWidth > 0.0f ? wrapWidth : static_cast<float>(GetFont()->GetTextWidth(text));
    SetSize(width, static_cast<float>(GetFont()->GetLineHeight()));
}

void TextSpriteNodeBase::Draw(const Vector2f& offset)
{
    if (text.empty() || GetFont() == nullptr)
        return;
    const Rectf rect = GetWorldRect();
    const Graphics::DrawParameters parameters = TextParameters(GetFont(), hAlign, vAlign);
    if (wrapWidth > 0.0f)
        Graphics::DrawWrappedText(text, rect.x + offset.x, rect.y + offset.y, static_cast<int>(wrapWidth), parameters,
                                  Canvas());
    else
        Graphics::DrawText(text, rect.x + offset.x, rect.y + offset.y, parameters, Canvas());
}
