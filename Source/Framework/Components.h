/*
 * Each class stores the state behind one interface and answers its getters and setters straight
 * from its fields, so an object gains an ability just by deriving from the class. Only the two
 * bounds classes keep fields in step with each other, in setters defined out of line. The drawable
 * and input classes supply do-nothing defaults for objects to override, and the font class borrows
 * its font rather than owning it.
 */
#pragma once
// Ready-made implementations of the object abilities, used as mix-in base classes of objects.
#include "Framework/ObjectInterfaces.h"

class LocationComponent : public ILocation
{
public:
    Vector2f GetLocation() const override { return location; }
    void SetLocation(const Vector2f& value) override { location = value; }
    virtual ~LocationComponent() = default;

protected:
    Vector2f location;
};

// One rectangle; its location is the top-left corner.
class BoundsComponent : public IBounds
{
public:
    // No separate location is stored; reading and writing it goes through the rectangle's corner,
    // so SetLocation keeps the width and height.
    Vector2f GetLocation() const override { return {bounds.x, bounds.y}; }
    void SetLocation(const Vector2f& value) override;
    Rectf GetBounds() const override { return bounds; }
    // Replaces all four values at once, so the location moves with the rectangle.
    void SetBounds(const Rectf& value) override { bounds = value; }
    // The edge rule for a point on the border is whatever Rectf::Contains uses.
    bool Contains(float x, float y) const override { return bounds.Contains(x, y); }
    virtual ~BoundsComponent() = default;

protected:
    Rectf bounds;
};

// Keeps bounds.x = location.x - regPoint.x and bounds.y = location.y - regPoint.y.
class RegBoundsComponent : public IRegBounds
{
public:
    Vector2f GetRegPoint() const override { return regPoint; }
    // Keeps the location and moves the rectangle.
    void SetRegPoint(const Vector2f& value) override;
    // With keepPlace the rectangle stays put and the location moves to its centre; without it the
    // location stays and the rectangle shifts so that its centre lands on the location.
    void CenterRegPoint(bool keepPlace) override;
    Vector2f GetLocation() const override { return location; }
    // Moves the rectangle with the location.
    void SetLocation(const Vector2f& value) override;
    Rectf GetBounds() const override { return bounds; }
    // Moves the location with the rectangle.
    void SetBounds(const Rectf& value) override;
    // Hit tests use the rectangle, not the location, so a moved registration point does not change
    // what is hit unless the rectangle moved.
    bool Contains(float x, float y) const override { return bounds.Contains(x, y); }
    virtual ~RegBoundsComponent() = default;

protected:
    // The three fields hold one redundant relation; a derived class that writes any of them
    // directly, instead of through the setters, must update the others itself.
    Rectf bounds;
    Vector2f regPoint;
    Vector2f location;
};

class ScaleComponent : public IScale
{
public:
    Vector2f GetScale() const override { return scale; }
    void SetScale(const Vector2f& value) override { scale = value; }
    void SetScale(float x, float y) override { scale = {x, y}; }
    virtual ~ScaleComponent() = default;

protected:
    // Starts unscaled on both axes.
    Vector2f scale{1.0f, 1.0f};
};

class AlphaComponent : public IAlpha
{
public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    virtual ~AlphaComponent() = default;

protected:
    float alpha = 1.0f;
};

// The alpha is the colour's alpha.
class ColorComponent : public IColor
{
public:
    // The alpha has no storage of its own, so SetColor replaces any alpha set earlier.
    float GetAlpha() const override { return color.a; }
    void SetAlpha(float value) override { color.a = value; }
    ColorF GetColor() const override { return color; }
    void SetColor(const ColorF& value) override { color = value; }
    virtual ~ColorComponent() = default;

protected:
    ColorF color;
};

class OrientationComponent : public IOrientation
{
public:
    float GetOrientation() const override { return orientation; }
    void SetOrientation(float value) override { orientation = value; }
    virtual ~OrientationComponent() = default;

protected:
    float orientation = 0.0f;
};

class VisibleComponent : public IVisible
{
public:
    bool IsVisible() const override { return visible; }
    void SetVisible(bool value) override { visible = value; }
    virtual ~VisibleComponent() = default;

protected:
    // Objects start visible.
    bool visible = true;
};

class EnableComponent : public IEnable
{
public:
    bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    virtual ~EnableComponent() = default;

protected:
    // Objects start enabled.
    bool enabled = true;
};

// Depth 0 and nothing to draw.
class DrawableComponent : public IDrawable
{
public:
    // The depth is fixed and cannot be set; DrawableLayerComponent below is the variant that
    // stores one.
    float GetDepth() const override { return 0.0f; }
    void Draw() override {}
    virtual ~DrawableComponent() = default;
};

class DrawableLayerComponent : public IDrawableLayer
{
public:
    float GetDepth() const override { return depth; }
    void Draw() override {}
    void SetDepth(float value) override { depth = value; }
    virtual ~DrawableLayerComponent() = default;

protected:
    // Every layer starts at depth 0 until SetDepth is called.
    float depth = 0.0f;
};

// Handles nothing; objects override the events they want.
class InputHandlerComponent : public IInputHandler
{
public:
    // Each event answers NotHandled unless a derived object overrides that one handler.
    MessageResult OnKeyDown(int) override { return MessageResult::NotHandled; }
    MessageResult OnKeyUp(int) override { return MessageResult::NotHandled; }
    MessageResult OnMouseMove(int, int) override { return MessageResult::NotHandled; }
    MessageResult OnMouseDown(MouseButton, int, int) override { return MessageResult::NotHandled; }
    MessageResult OnMouseUp(MouseButton, int, int) override { return MessageResult::NotHandled; }
    MessageResult OnMouseEnter() override { return MessageResult::NotHandled; }
    MessageResult OnMouseLeave() override { return MessageResult::NotHandled; }
    virtual ~InputHandlerComponent() = default;
};

class FontComponent : public IFontComponent
{
public:
    // HasFont is only a null test; the borrowed font must outlive this component, or be cleared
    // with SetFont(nullptr) first.
    bool HasFont() const override { return font != nullptr; }
    Graphics::Font* GetFont() const override { return font; }
    void SetFont(Graphics::Font* value) override { font = value; }
    virtual ~FontComponent() = default;

protected:
    Graphics::Font* font = nullptr; // not owned
};
