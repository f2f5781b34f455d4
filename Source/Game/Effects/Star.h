#pragma once
// A slowly turning star of light rays drawn with the triangle image.
#include "Game/Effects/RayFan.h"

#include "Framework/Components.h"
#include "Framework/Object.h"

class Star : public Object,
             public LocationComponent,
             public VisibleComponent,
             public DrawableLayerComponent,
             public ColorComponent,
             public ScaleComponent
{
public:
    static constexpr float kRayStep = 0.78539816f; // a quarter of pi: eight rays cover the circle

    // The rays are drawn with the image (the "tri_test" resource in the game; null: none).
    Star(int rayCount, float size, Graphics::Image* image = nullptr);

    void OnUpdate(float step) override;
    void Draw() override;
    // The drawing result (kNothingToDraw while hidden).
    int DrawStar();

    int GetRayCount() const { return fan.rayCount; }
    float GetSize() const { return size; }
    const RayFan& GetFan() const { return fan; }
    float GetRotation() const { return rotation; }
    void SetRotation(float value) { rotation = value; }
    float GetRotationSpeed() const { return rotationSpeed; }
    void SetRotationSpeed(float value) { rotationSpeed = value; }

private:
    RayFan fan;
    float size;
    float rotation = 1.0f;      // radians
    float rotationSpeed = 0.5f; // radians per second
};
