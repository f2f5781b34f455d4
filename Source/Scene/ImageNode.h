#pragma once
// A layer that draws an image (or part of one) at its registration point, scaled and turned by
// the combined state of its tree.
#include "Scene/SceneGroup.h"

#include <boost/signals2/signal.hpp>

namespace Graphics
{
class Image;
}

class ImageNode : public SceneGroup, public ColorComponent
{
public:
    explicit ImageNode(Name name = {}, bool isTemplate = false);

    // Clones the image, placement, colour and visibility; not the children or the orientation.
    std::unique_ptr<SceneGroup> Clone() const override;
    void UpdateWorld(const SceneNodeData& parentData, float& depthCounter) override;
    const char* GetTypeName() const override { return "imagelayer"; }
    void Draw() override;
    void OnMessage(const ObjectMessage& message) override;

    // Whether the point (client pixels) is in the bounds, and with pixelTest on an opaque pixel.
    virtual bool HitTest(float x, float y, bool pixelTest);
    virtual boost::signals2::signal<void(const ObjectMessage&, int)>& GetRemovedSignal() { return removed; }

    // The bounds keep their corner and take the image's size times the current scale.
    void SetImage(Graphics::Image* value);
    // The Image resource of the name, else frame 0 of the ImageList of the name, else none.
    void SetImageByName(Name value);
    Graphics::Image* GetImage() const { return image; }
    Name GetImageName() const { return imageName; }
    void SetSourceRect(const Recti& rect)
    {
        sourceRect = rect;
        hasSourceRect = true;
    }
    void ClearSourceRect() { hasSourceRect = false; }
    const SceneNodeData& GetDrawData() const { return drawData; }

    boost::signals2::signal<void(const ObjectMessage&, int)> removed;

protected:
    // Without a parent the node is placed by its own state alone.
    void RefreshDrawData();
    void UpdateDrawData(const SceneNodeData& parentData);

    SceneNodeData drawData;
    Graphics::Image* image = nullptr; // not owned
    Name imageName;
    bool hasSourceRect = false;
    Recti sourceRect;
};
