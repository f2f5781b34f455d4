#pragma once
// The player's text size applied to a label in a frame. The sizes of a font "NAME" are the fonts
// "NAME_125" and "NAME_150"; the label takes the largest size, up to the player's, at which its
// text (wrapped at the label's width) is no taller than the room the frame leaves it. Nothing
// larger that fits, or a size the data lacks, leaves the smaller one: the text never overflows.
#include <string>

class ResourceManager;
class SceneNode;
class TextSpriteNode;

namespace Graphics
{
class Font;
}

namespace Comfort
{
// The font of fontName at percent (100: fontName itself), or null when the data has none.
Graphics::Font* FontAtSize(const ResourceManager& resources, const std::string& fontName, int percent);

// Fits the label once, for the text it has now; returns the percent it took.
int FitTextSize(TextSpriteNode& label, const ResourceManager& resources, const std::string& fontName, float room,
                int percent);

// Fits the label now with the player's text size, and again whenever its text changes (a
// caption that follows the pointer). room: the height from the label's top to the frame's end.
void KeepTextSizeFitted(TextSpriteNode& label, const ResourceManager& resources, const std::string& fontName,
                        float room);
// The room from the label's top down to gap above the top of below, or above the bottom of a
// frame that holds it; the nodes are children of one group.
float RoomAbove(const SceneNode& label, const SceneNode& below, float gap);
float RoomInside(const SceneNode& label, const SceneNode& frame, float gap);
} // namespace Comfort
