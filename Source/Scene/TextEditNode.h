#pragma once
// A single-line text field: an optional nine-slice frame, the text scrolled so that the cursor
// stays inside the text area, and a blinking cursor while the field has the keyboard focus (taken
// by a click on it). Every accepted key, cursor movements included, broadcasts "TextEditChange".
#include "Scene/ControlNode.h"

#include <functional>
#include <memory>
#include <string>

namespace Graphics
{
class Image;
class ImageList;
} // namespace Graphics

class TextEditNode : public ControlNode
{
public:
    // The character a key typed, from the key and the keyboard state (0 for none). By default the
    // main window's character paired with the key-down being dispatched.
    using KeyTranslator = std::function<char32_t(int key)>;
    static void SetKeyTranslator(KeyTranslator translator);
    static char32_t TranslateKey(int key);

    TextEditNode(Graphics::ImageList* fieldImages, Graphics::Image* cursorImage, Graphics::Font* font, float width,
                 int maxCharacters, int maxStringWidth);
    ~TextEditNode() override;

    void OnUpdate(float step) override;
    void Draw(const Vector2f& offset) override;
    MessageResult OnKeyDown(int key) override;
    MessageResult OnMouseDown(MouseButton button, int x, int y) override;

    // UTF-8.
    std::string GetText() const;
    // Cut to maxCharacters; the cursor stays in the text and in view.
    void SetText(const std::string& text);
    // -1 for no limit; a longer text is cut to it.
    void SetMaxCharacters(int limit);
    int GetMaxCharacters() const { return maxCharacters; }
    int GetCursorPos() const { return cursorPos; }
    float GetCursorX() const { return cursorX; }
    float GetScrollX() const { return scrollX; }
    float GetAreaWidth() const { return areaWidth; }
    float GetAreaHeight() const { return areaHeight; }
    float GetInsetX() const { return insetX; }
    bool HasFocus() const;
    // What a key press does, for keys that are not the keyboard's (a letter grid on the screen):
    // types a character at the cursor, or takes back the one before it. False, with the text as
    // it was, for a character nobody types, one the font lacks, past the limits, or at the start.
    bool TypeAtCursor(char32_t character);
    bool EraseBeforeCursor();

private:
    void SetCharacters(std::u32string characters);
    // Applies an edit: false (not handled) when it breaks a limit.
    bool Accept(std::u32string edited, int newCursor);
    bool TypeCharacter(char32_t character, std::u32string& edited, int& newCursor);

    Graphics::ImageList* fieldImages; // not owned; may be null
    std::unique_ptr<Graphics::ImageList> cursor;
    std::unique_ptr<Graphics::Image> ownCursorImage;
    std::unique_ptr<Graphics::Image> blankImage;
    float insetX = 0.0f;
    float insetY = 0.0f;
    float areaWidth = 0.0f;
    float areaHeight = 0.0f;
    float blinkTime = 0.0f;
    float cursorX = 0.0f;
    float cursorY = 0.0f;
    float scrollX = 0.0f;
    int cursorPos = 0;
    std::u32string characters;
    int maxCharacters;
    int maxStringWidth;
};
