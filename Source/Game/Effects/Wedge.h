#pragma once
// A narrow fan of light rays drawn with the triangle image, turned by its orientation.
#include "Game/Effects/RayFan.h"

#include "Framework/Components.h"
#include "Framework/Object.h"

class Wedge : public Object,
              public LocationComponent,
              public VisibleComponent,
              public DrawableLayerComponent,
              public ColorComponent,
              public ScaleComponent,
              public OrientationComponent
{
public:
    static constexpr float kRayStep = 0.135f;

    // The rays are drawn with the image (the "tri_test" resource in the game; null: none).
    Wedge(int rayCount, float size, Graphics::Image* image = nullptr);

    void Draw() override;
    // The drawing result (kNothingToDraw while hidden).
    int DrawWedge();

    int GetRayCount() const { return fan.rayCount; }
    float GetSize() const { return size; }
    const RayFan& GetFan() const { return fan; }

private:
    RayFan fan;
    float size;
};
