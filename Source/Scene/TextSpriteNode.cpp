/*
 * Implements the text label. The node's size is recomputed by UpdateSize whenever the font or the
 * text is changed through this class. Draw renders the text at the node's world position in its
 * world colour, clipped when the node has a clip.
 */
#include "Scene/TextSpriteNode.h"

#include "Graphics/Font.h"
#include "Graphics/TextDrawing.h"

TextSpriteNode::TextSpriteNode(Graphics::Font* font, const std::string& text, float wrapWidth, int hAlign)
    : text(text), wrapWidth(wrapWidth), hAlign(hAlign)
{
    // Calls the base setter and then UpdateSize once, after text and wrapWidth have been
    // initialised.
    FontComponent::SetFont(font);
    UpdateSize();
}

void TextSpriteNode::SetFont(Graphics::Font* value)
{
    FontComponent::SetFont(value);
    UpdateSize();
}

void TextSpriteNode::SetText(const std::string& value)
{
    text = value;
    UpdateSize();
}

void TextSpriteNode::UpdateSize()
{
    // No font or empty text gives a 0 by 0 node.
    if (font == nullptr || text.empty())
    {
        SetSize(0.0f, 0.0f);
        return;
    }
    if (wrapWidth != 0.0f)
    {
        // When wrapped, the width is exactly wrapWidth and the height is the font's wrapped height
        // at that width truncated to whole pixels.
        SetSize(wrapWidth, static_cast<float>(font->GetWrappedHeight(text, static_cast<int>(wrapWidth))));
    }
    else
    {
        SetSize(static_cast<float>(font->GetTextWidth(text)), static_cast<float>(font->GetLineHeight()));
    }
}

void TextSpriteNode::Draw(const Vector2f& offset)
{
    if (!IsWorldVisible())
    {
        return;
    }
    const Rectf rect = GetWorldRect();
    Graphics::DrawParameters parameters;
    parameters.color = GetWorldColor();
    parameters.font = font;
    parameters.alignH = hAlign;
    if (hasClip)
    {
        // Without a clip, the default clip in parameters is kept.
        parameters.clip = clipRect;
    }
    const float x = rect.x + offset.x;
    const float y = rect.y + offset.y;
    if (wrapWidth != 0.0f)
    {
        Graphics::DrawWrappedText(text, x, y, static_cast<int>(wrapWidth), parameters, Canvas());
    }
    else
    {
        Graphics::DrawText(text, x, y, parameters, Canvas());
    }
}
