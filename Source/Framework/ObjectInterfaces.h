#pragma once
// The abilities an object may have. Code that works on an object asks for an ability with a
// dynamic cast and never needs to know the object's class.
#include "Base/Geometry.h"
#include "Framework/ObjectMessage.h"

namespace Graphics
{
class Font;
}

class ILocation
{
public:
    virtual Vector2f GetLocation() const = 0;
    virtual void SetLocation(const Vector2f& location) = 0;

protected:
    ~ILocation() = default;
};

class IBounds : public ILocation
{
public:
    virtual Rectf GetBounds() const = 0;
    virtual void SetBounds(const Rectf& bounds) = 0;
    virtual bool Contains(float x, float y) const = 0;

protected:
    ~IBounds() = default;
};

class IRegPoint
{
public:
    virtual Vector2f GetRegPoint() const = 0;
    virtual void SetRegPoint(const Vector2f& regPoint) = 0;

protected:
    ~IRegPoint() = default;
};

class IRegBounds : public IRegPoint, public IBounds
{
public:
    // Puts the registration point at the centre; with keepPlace the rectangle stays where it is.
    virtual void CenterRegPoint(bool keepPlace) = 0;

protected:
    ~IRegBounds() = default;
};

class IScale
{
public:
    virtual Vector2f GetScale() const = 0;
    virtual void SetScale(const Vector2f& scale) = 0;
    virtual void SetScale(float x, float y) = 0;

protected:
    ~IScale() = default;
};

class IAlpha
{
public:
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~IAlpha() = default;
};

class IColor : public IAlpha
{
public:
    virtual ColorF GetColor() const = 0;
    virtual void SetColor(const ColorF& color) = 0;

protected:
    ~IColor() = default;
};

class IOrientation
{
public:
    // Radians.
    virtual float GetOrientation() const = 0;
    virtual void SetOrientation(float orientation) = 0;

protected:
    ~IOrientation() = default;
};

class IVisible
{
public:
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;

protected:
    ~IVisible() = default;
};

class IEnable
{
public:
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

protected:
    ~IEnable() = default;
};

// Drawn by the database in ascending depth, into the current drawing context's canvas.
class IDrawable
{
public:
    virtual float GetDepth() const = 0;
    virtual void Draw() = 0;

protected:
    ~IDrawable() = default;
};

class IDrawableLayer : public IDrawable
{
public:
    virtual void SetDepth(float depth) = 0;

protected:
    ~IDrawableLayer() = default;
};

// Key codes are virtual-key numbers; x and y are client pixels.
class IInputHandler
{
public:
    virtual MessageResult OnKeyDown(int key) = 0;
    virtual MessageResult OnKeyUp(int key) = 0;
    virtual MessageResult OnMouseMove(int x, int y) = 0;
    virtual MessageResult OnMouseDown(MouseButton button, int x, int y) = 0;
    virtual MessageResult OnMouseUp(MouseButton button, int x, int y) = 0;
    virtual MessageResult OnMouseEnter() = 0;
    virtual MessageResult OnMouseLeave() = 0;

protected:
    ~IInputHandler() = default;
};

class IFontComponent
{
public:
    virtual bool HasFont() const = 0;
    virtual Graphics::Font* GetFont() const = 0;
    virtual void SetFont(Graphics::Font* font) = 0;

protected:
    ~IFontComponent() = default;
};
