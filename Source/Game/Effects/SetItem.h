#pragma once
// The icon of a beat's symbol, carried by beat dots and dancers: the symbol's image list looped
// at ten frames a second, tinted by the beat's colour. The owner places it and removes it.
#include "Game/Levels/BeatType.h"
#include "Scene/MySimpleAnim.h"

#include <optional>

class ResourceManager;

class SetItem : public MySimpleAnim
{
public:
    static constexpr float kFrameRate = 10.0f;

    // The image list is the resource of ImageListName (none without resources) unless one is given.
    SetItem(const ResourceManager* resources, int color, BeatType type, float depth = 0.0f);
    SetItem(int color, BeatType type, float depth, Graphics::ImageList* frames);

    int GetBeatColor() const { return beatColor; }
    BeatType GetBeatType() const { return beatType; }

    // "set_keyboard", "set_keyboard_rainbow" ...; empty for types without an icon.
    static std::string ImageListName(int color, BeatType type);
    // The tint of a beat colour; none for any-floor beats and unknown colours.
    static std::optional<ColorF> Tint(int color);

private:
    int beatColor;
    BeatType beatType;
};
