/*
 * Implements the text field, which holds its text as UTF-32 characters. Every edit, whether from
 * OnKeyDown, TypeAtCursor or EraseBeforeCursor, is made on a copy, checked by Accept against the
 * character and pixel-width limits, and only then stored through SetCharacters. SetCharacters
 * recomputes the cursor's pixel position and the scroll. Editing key codes are handled directly;
 * any other key goes through a process-wide translator to a character, which must be typeable and
 * present in the font. Draw clips the text to the inner area and, while focused, alternates
 * between a cursor image and a blank image.
 */
#include "Scene/TextEditNode.h"

#include "Base/PixelCoordinate.h"
#include "Base/Utf8.h"
#include "Framework/Application.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/Window.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "Graphics/ImageList.h"
#include "Graphics/TextDrawing.h"
#include "Scene/SliceDrawing.h"

#include <algorithm>
#include <cmath>

namespace
{
// The key code is ignored: the character is the one the main window reports, or 0 without an
// application or window, which IsTypeable refuses.
char32_t WindowCharacter(int)
{
    if (!Application::Exists() || Application::GetWindow() == nullptr)
    {
        return 0;
    }
    return static_cast<char32_t>(Application::GetWindow()->GetKeyCharacter());
}

TextEditNode::KeyTranslator& Translator()
{
    // A function-local static, so a single translator is shared by every field and created on
    // first use.
    static TextEditNode::KeyTranslator translator = WindowCharacter;
    return translator;
}

// Punctuation of the Latin-1 range, the characters the field accepts from keys other than
// letters, digits and space.
// A character a person can type into a line of text: no control characters (C0, DEL, C1), no
// surrogate halves, nothing beyond Unicode. Any keyboard layout's letters, digits, blanks and
// signs pass; whether the field's font draws them is checked on its own.
bool IsTypeable(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return false;
    // UTF-16 surrogate code points are not characters in UTF-32 and have no valid UTF-8 encoding,
    // so they are refused.
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    return c <= 0x10FFFF;
}

// The intersection of two clip rectangles, where one with a side of 0 or less counts as absent.
Recti CombineClips(const Recti& area, bool hasOwn, const Recti& own)
{
    if (!hasOwn || Graphics::IsEmptyRect(own))
    {
        return area;
    }
    if (Graphics::IsEmptyRect(area))
    {
        return own;
    }
    return Graphics::IntersectRect(area, own);
}
} // namespace

void TextEditNode::SetKeyTranslator(KeyTranslator translator)
{
    // An empty function restores the window default, so Translator() never holds an empty
    // std::function for TranslateKey to call.
    Translator() = translator ? std::move(translator) : KeyTranslator(WindowCharacter);
}

char32_t TextEditNode::TranslateKey(int key)
{
    return Translator()(key);
}

TextEditNode::TextEditNode(Graphics::ImageList* fieldImages, Graphics::Image* cursorImage, Graphics::Font* font,
                           float width, int maxCharacters, int maxStringWidth)
    : fieldImages(fieldImages), maxCharacters(maxCharacters), maxStringWidth(maxStringWidth)
{
    SetFont(font);
    const float lineHeight = font != nullptr ? static_cast<float>(font->GetLineHeight()) : 0.0f;
    float height = 0.0f;
    if (fieldImages != nullptr)
    {
        // The frame list is read by index. Image 3's width is the left inset and, together with
        // image 5's width, is subtracted from the node width. Image 0's height is the top inset
        // and, together with image 6's height, is added to the node height.
        insetX = static_cast<float>(fieldImages->GetWidth(3));
        insetY = static_cast<float>(fieldImages->GetHeight(0));
        areaWidth = width - static_cast<float>(fieldImages->GetWidth(3) + fieldImages->GetWidth(5));
        const float rowHeight = static_cast<float>(fieldImages->GetHeight(3));
        if (rowHeight > 0.0f)
        {
            // The text area grows in whole middle-row steps from 0 until it fits a line: with rows
            // of 8 and a line of 20, it goes 8, 16, 24 and stops at 24.
            while (areaHeight < lineHeight)
            {
                areaHeight += rowHeight;
            }
        }
        else
        {
            // A frame without a middle row would never grow to a line.
            areaHeight = lineHeight;
        }
        height = static_cast<float>(fieldImages->GetHeight(0) + fieldImages->GetHeight(6)) + areaHeight;
    }
    else
    {
        areaWidth = width;
        areaHeight = lineHeight;
        height = lineHeight;
    }
    SetSize(width, height);
    cursorX = insetX;
    cursorY = insetY;

    // Frame 0 is the cursor and frame 1 the blank image, the two frames Draw alternates between.
    cursor = std::make_unique<Graphics::ImageList>();
    if (cursorImage != nullptr)
    {
        cursor->AddUnowned(cursorImage);
    }
    else
    {
        // Without a cursor image, a 2-pixel-wide all-white bar one line tall is made. The max with
        // 0 keeps the pixel count from going negative.
        const int lines = static_cast<int>(lineHeight);
        ownCursorImage = std::make_unique<Graphics::Image>(
            2, lines, std::vector<uint32_t>(static_cast<size_t>(2 * std::max(lines, 0)), 0xFFFFFFFFu), true);
        cursor->AddUnowned(ownCursorImage.get());
    }
    blankImage = std::make_unique<Graphics::Image>();
    cursor->AddUnowned(blankImage.get());
    // Runs SetCharacters once so that cursorPos, cursorX and scrollX are consistent with the
    // insets set above.
    SetText({});
}

TextEditNode::~TextEditNode() = default;

bool TextEditNode::HasFocus() const
{
    // The focus is held by the node's mode; a node with no mode never has it.
    const ObjectDatabase* database = GetMode();
    return database != nullptr && database->GetFocusObject() == this;
}

std::string TextEditNode::GetText() const
{
    return EncodeUtf8(characters);
}

void TextEditNode::SetText(const std::string& text)
{
    SetCharacters(DecodeUtf8(text));
}

void TextEditNode::SetMaxCharacters(int limit)
{
    maxCharacters = limit;
    SetCharacters(characters);
}

void TextEditNode::SetCharacters(std::u32string text)
{
    // -1 means no limit; any other negative limit counts as 0 and empties the text. With a limit
    // of 3, "hello" becomes "hel".
    if (maxCharacters != -1 && text.size() > static_cast<size_t>(std::max(maxCharacters, 0)))
    {
        text.resize(static_cast<size_t>(std::max(maxCharacters, 0)));
    }
    characters = std::move(text);
    // Clamps the cursor so it stays within a text that may have become shorter.
    cursorPos = std::min(cursorPos, static_cast<int>(characters.size()));
    cursorX = insetX;
    if (Graphics::Font* font = GetFont())
    {
        // cursorX is the left inset plus the advance of each character before the cursor, each
        // paired with the character after it (0 after the last). With the cursor at 2 in "abc"
        // that is advance(a,b) + advance(b,c).
        for (int i = 0; i < cursorPos; ++i)
        {
            const size_t at = static_cast<size_t>(i);
            const char32_t next = at + 1 < characters.size() ? characters[at + 1] : 0;
            cursorX += static_cast<float>(font->GetAdvance(characters[at], next));
        }
    }
    cursorY = insetY;
    // Keeps the drawn cursor between insetX and insetX+areaWidth. With insetX 4, areaWidth 100 and
    // cursorX 134, scrollX becomes 100-130 = -30, putting the cursor at 104, the right edge. The
    // else branch puts a cursor that is too far left on the left edge.
    if (scrollX + cursorX > insetX + areaWidth)
    {
        scrollX = areaWidth - (cursorX - insetX);
    }
    else if (scrollX + cursorX < insetX)
    {
        scrollX = insetX - cursorX;
    }
}

bool TextEditNode::TypeCharacter(char32_t c, std::u32string& edited, int& newCursor)
{
    if (!IsTypeable(c))
    {
        return false;
    }
    // Refused rather than shown as an empty box.
    if (GetFont() == nullptr || !GetFont()->HasGlyph(c))
    {
        return false;
    }
    // Only the caller's copy and cursor change; characters stays as it was until Accept.
    edited.insert(static_cast<size_t>(newCursor), 1, c);
    newCursor += 1;
    return true;
}

bool TextEditNode::Accept(std::u32string edited, int newCursor)
{
    // Refuses over-limit edits before anything is stored, so the text, cursor and scroll all stay
    // unchanged. The pixel width is measured on the UTF-8 form and is not checked when there is no
    // font.
    if (maxCharacters != -1 && edited.size() > static_cast<size_t>(std::max(maxCharacters, 0)))
    {
        return false;
    }
    if (maxStringWidth != -1 && GetFont() != nullptr && GetFont()->GetTextWidth(EncodeUtf8(edited)) > maxStringWidth)
    {
        return false;
    }
    // Set before SetCharacters so that the cursor's pixel position and the scroll are computed for
    // the new position.
    cursorPos = newCursor;
    SetCharacters(std::move(edited));
    // Sent on every accepted edit, even one that only moved the cursor.
    Broadcast("TextEditChange");
    return true;
}

MessageResult TextEditNode::OnKeyDown(int key)
{
    // A hidden field keeps no keys, though the screen may have left it the focus.
    if (!HasFocus() || !IsWorldVisible())
    {
        return MessageResult::NotHandled;
    }
    // Edits a copy, so a refused key leaves the field untouched.
    std::u32string edited = characters;
    const int p = cursorPos;
    const int length = static_cast<int>(edited.size());
    int newCursor = p;
    bool characterKey = false;
    switch (key)
    {
    case 8: // backspace
        if (p > 0)
        {
            edited.erase(static_cast<size_t>(p - 1), 1);
            newCursor = p - 1;
        }
        else
        {
            // At the start of the text, backspace falls back to typing, so the translated
            // character decides; one that is not typeable leaves the key unhandled.
            characterKey = true;
        }
        break;
    // These codes are never taken, so the key passes on to other handlers even while the field has
    // focus.
    case 9:
    case 13:
    case 27:
        return MessageResult::NotHandled;
    case 35: // end
        newCursor = length;
        break;
    case 36: // home
        newCursor = 0;
        break;
    case 37: // left
        if (p > 0)
        {
            newCursor = p - 1;
        }
        else
        {
            characterKey = true;
        }
        break;
    case 39: // right
        // At the end of the text the cursor stays put, but the key is still accepted and
        // broadcast.
        newCursor = std::min(p + 1, length);
        break;
    case 46: // delete
        if (p < length)
        {
            edited.erase(static_cast<size_t>(p), 1);
        }
        else
        {
            characterKey = true;
        }
        break;
    default:
        characterKey = true;
        break;
    }
    // The character the keyboard layout gave, whatever key it sits on.
    if (characterKey && !TypeCharacter(TranslateKey(key), edited, newCursor))
    {
        return MessageResult::NotHandled;
    }
    return Accept(std::move(edited), newCursor) ? MessageResult::Handled : MessageResult::NotHandled;
}

bool TextEditNode::TypeAtCursor(char32_t character)
{
    std::u32string edited = characters;
    int newCursor = cursorPos;
    // Accept runs only when the character was typed; the && short-circuits otherwise.
    return TypeCharacter(character, edited, newCursor) && Accept(std::move(edited), newCursor);
}

bool TextEditNode::EraseBeforeCursor()
{
    if (cursorPos <= 0)
    {
        return false;
    }
    std::u32string edited = characters;
    edited.erase(static_cast<size_t>(cursorPos - 1), 1);
    return Accept(std::move(edited), cursorPos - 1);
}

MessageResult TextEditNode::OnMouseDown(MouseButton, int x, int y)
{
    // A click outside leaves the focus as it was. A click inside is handled even when there is no
    // mode to give the focus to.
    if (!GetWorldRect().Contains(static_cast<float>(x), static_cast<float>(y)))
    {
        return MessageResult::NotHandled;
    }
    if (ObjectDatabase* database = GetMode())
    {
        database->SetFocus(this);
    }
    return MessageResult::Handled;
}

void TextEditNode::OnUpdate(float step)
{
    // blinkTime only grows; it is used solely for the cursor's blink phase.
    blinkTime += step;
}

void TextEditNode::Draw(const Vector2f& offset)
{
    if (!IsWorldVisible())
    {
        return;
    }
    const Rectf rect = GetWorldRect();
    const Vector2f p{rect.x + offset.x, rect.y + offset.y};
    const float width = GetLocal().width;
    const float height = GetLocal().height;
    if (fieldImages != nullptr)
    {
        DrawNineSlice(fieldImages, 0, p.x, p.y, width, height, ControlParameters(), Canvas());
    }
    Graphics::DrawParameters text = TextParameters(GetFont(), 0, 0);
    const Recti area{PixelCoordinate(p.x + insetX), PixelCoordinate(p.y + insetY), PixelCoordinate(areaWidth),
                     PixelCoordinate(areaHeight)};
    // Clips the text to the inner area, intersected with the node's own clip when it has one. Text
    // shifted left by scrollX is hidden outside that area.
    text.clip = CombineClips(area, hasClip, clipRect);
    Graphics::DrawText(GetText(), p.x + insetX + scrollX, p.y + insetY, text, Canvas());
    if (HasFocus())
    {
        Graphics::DrawParameters parameters;
        // The cursor takes only the node's world alpha, not its colour.
        parameters.imageColor.a = GetWorldColor().a;
        parameters.alignH = 1;
        // Alternates every half unit of blinkTime: at 1.3, floor(2.6) % 2 = 0 draws the cursor; at
        // 1.6, floor(3.2) % 2 = 1 draws the blank.
        const int frame = static_cast<int>(std::floor(blinkTime * 2.0f)) % 2;
        cursor->Draw(frame, p.x + cursorX + scrollX, p.y + cursorY, parameters, Canvas());
    }
}
