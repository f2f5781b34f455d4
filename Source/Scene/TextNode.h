#pragma once
// A layer that draws a text at its place in the tree, wrapped when its bounds have a width. The
// glyphs are not scaled or turned.
#include "Scene/SceneGroup.h"

class TextNode : public SceneGroup, public ColorComponent, public FontComponent
{
public:
    explicit TextNode(Name name = {}, bool isTemplate = false);

    // Clones text, font, alignments, placement, colour, visibility and the bounds' width.
    std::unique_ptr<SceneGroup> Clone() const override;
    void UpdateWorld(const SceneNodeData& parentData, float& depthCounter) override;
    const char* GetTypeName() const override { return "textlayer"; }
    void Draw() override;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value) { text = value; }
    // 0 left, 1 centre, 2 right; 0 top, 1 middle, 2 bottom.
    int hAlign = 0;
    int vAlign = 0;
    const SceneNodeData& GetDrawData() const { return drawData; }

private:
    SceneNodeData drawData;
    std::string text;
};
