#pragma once
// One step's marker on the editor's row: a translucent rectangle that lights up under the mouse
// and writes the author's current beat onto its step when pressed. Every fourth marker is red so
// the bars of the song show; a random beat carries a question mark and shows its randomizer's
// name while hovered.
#include <functional>
#include <string>

#include "Framework/Components.h"
#include "Framework/Object.h"

class ResourceManager;
class IBeat;
class IBeatClock;

namespace Graphics
{
class Font;
class Image;
} // namespace Graphics

class EditBeat : public Object, public IDrawable, public IBounds, public IVisible, public InputHandlerComponent
{
public:
    static constexpr float kQuestionMarkRise = 25.0f;
    static constexpr float kNameRise = 60.0f;
    static constexpr float kCreatedAlpha = 0.5f;
    static constexpr float kHoverAlpha = 1.0f;
    static constexpr float kLeftAlpha = 0.3f;
    static constexpr float kPressedAlpha = 0.6f;
    static constexpr float kDepth = 900.0f;

    // Called with the step when the marker is pressed.
    using Writer = std::function<void(int step)>;

    // beat: the beat stored at the step, or null; only its description is kept.
    // The pictures and the font come from resources (none without them).
    EditBeat(int step, const IBeat* beat, bool accented, const ILocation& origin, const IBeatClock& clock,
             Writer writer, const ResourceManager* resources);

    Name GetName() const override { return name; }
    int GetStep() const { return step; }
    bool IsAccented() const { return accented; }
    bool IsHovered() const { return hovered; }
    bool HasRandomBeat() const { return !randomizerName.empty(); }
    const std::string& GetRandomizerName() const { return randomizerName; }
    bool IsNameShown() const { return hovered && HasRandomBeat(); }
    float GetAlpha() const { return alpha; }
    ColorF GetTint() const;
    Vector2f GetLocation() const override { return location; }

    // Moves the marker to its place for the clock's present reading.
    void Place();
    void OnUpdate(float step) override;

    // IDrawable
    float GetDepth() const override { return kDepth; }
    void Draw() override;
    // IBounds: the rectangle's image around the location.
    void SetLocation(const Vector2f& value) override { location = value; }
    Rectf GetBounds() const override;
    void SetBounds(const Rectf&) override {}
    bool Contains(float x, float y) const override { return GetBounds().Contains(x, y); }
    // IVisible
    bool IsVisible() const override { return true; }
    void SetVisible(bool) override {}
    // IInputHandler
    MessageResult OnMouseEnter() override;
    MessageResult OnMouseLeave() override;
    MessageResult OnMouseDown(MouseButton button, int x, int y) override;
    MessageResult OnMouseUp(MouseButton button, int x, int y) override;

private:
    int step;
    Name name;
    bool accented;
    std::string randomizerName;
    const ILocation& origin;
    const IBeatClock& clock;
    Writer writer;
    Vector2f location;
    float alpha = kCreatedAlpha;
    bool hovered = false;
    Graphics::Image* image = nullptr;        // "edit_rect"
    Graphics::Image* questionMark = nullptr; // "qmark"
    Graphics::Font* nameFont = nullptr;      // "Verdana8"
};
