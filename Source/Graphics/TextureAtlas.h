#pragma once
// Small images share large textures, so that a frame of many small sprites needs few draw calls.
// Each image gets a slot framed by a copy of its own edge pixels: sampling at its border reads
// what a texture of its own, clamped at its edges, would give. A slot is handed back when its
// image's texture goes, and its page goes with its last slot.
#include "Platform/Display/IRenderer.h"

#include <cstdint>
#include <memory>

namespace Graphics
{

class TextureAtlas
{
public:
    static constexpr int kPageSize = 1024;
    // Images with a side longer than this get textures of their own.
    static constexpr int kLargestSide = 128;

    struct Page;
    struct Slot
    {
        std::shared_ptr<Page> page; // null for no slot
        int x = 0;                  // the image's own area in the page, inside its frame
        int y = 0;
        int width = 0;
        int height = 0;
        explicit operator bool() const { return page != nullptr; }
    };

    // Whether an image of this size is kept in an atlas on a renderer whose textures may be as
    // large as maxWidth x maxHeight (0: no limit).
    static bool Takes(int width, int height, int maxWidth, int maxHeight);
    // A slot in a page of renderer's, made when none has room; empty when no page can be made.
    static Slot Take(Kestrum::IRenderer& renderer, int width, int height);
    // Gives the slot back; a page without slots goes.
    static void Give(Slot& slot);
    // Copies width x height pixels (rows pitch bytes apart) into the slot, with its frame.
    static bool Fill(const Slot& slot, const uint32_t* pixels, int pitch);
    static Kestrum::IDeviceTexture* TextureOf(const Slot& slot);
    // Pages in use, over every renderer.
    static int GetPageCount();
};

} // namespace Graphics
