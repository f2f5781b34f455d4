#include "Graphics/TextureAtlas.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace Graphics
{

// Slots are laid out in shelves, each as tall as its first slot; a slot given back is reused by
// the next slot of exactly its size.
struct TextureAtlas::Page
{
    Kestrum::IRenderer* renderer = nullptr;
    std::unique_ptr<Kestrum::IDeviceTexture> texture;
    int shelfTop = 0;
    int shelfHeight = 0;
    int shelfEnd = 0; // where the next slot of the shelf begins
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> freeSlots; // framed size -> corners
};

namespace
{
constexpr int kFrame = 1; // pixels of edge copy on every side

// The pages in use: each lives while a slot of it does.
std::vector<std::weak_ptr<TextureAtlas::Page>>& Pages()
{
    static std::vector<std::weak_ptr<TextureAtlas::Page>> pages;
    auto gone = [](const std::weak_ptr<TextureAtlas::Page>& page) { return page.expired(); };
    pages.erase(std::remove_if(pages.begin(), pages.end(), gone), pages.end());
    return pages;
}

// The framed slot's top-left corner in page, or false when the page has no room.
bool Place(TextureAtlas::Page& page, int framedWidth, int framedHeight, int& x, int& y)
{
    auto reusable = page.freeSlots.find({framedWidth, framedHeight});
    if (reusable != page.freeSlots.end() && !reusable->second.empty())
    {
        std::tie(x, y) = reusable->second.back();
        reusable->second.pop_back();
        return true;
    }
    if (framedWidth > TextureAtlas::kPageSize)
    {
        return false;
    }
    if (framedHeight > page.shelfHeight || page.shelfEnd + framedWidth > TextureAtlas::kPageSize)
    {
        // A new shelf below the current one.
        const int top = page.shelfTop + page.shelfHeight;
        if (top + framedHeight > TextureAtlas::kPageSize)
        {
            return false;
        }
        page.shelfTop = top;
        page.shelfHeight = framedHeight;
        page.shelfEnd = 0;
    }
    x = page.shelfEnd;
    y = page.shelfTop;
    page.shelfEnd += framedWidth;
    return true;
}
} // namespace

bool TextureAtlas::Takes(int width, int height, int maxWidth, int maxHeight)
{
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide &&
           (maxWidth <= 0 || maxWidth >= kPageSize) && (maxHeight <= 0 || maxHeight >= kPageSize);
}

TextureAtlas::Slot TextureAtlas::Take(Kestrum::IRenderer& renderer, int width, int height)
{
    const int framedWidth = width + 2 * kFrame;
    const int framedHeight = height + 2 * kFrame;
    Slot slot;
    if (width <= 0 || height <= 0 || framedWidth > kPageSize || framedHeight > kPageSize)
    {
        return slot;
    }
    int x = 0;
    int y = 0;
    for (const std::weak_ptr<Page>& candidate : Pages())
    {
        std::shared_ptr<Page> page = candidate.lock();
        if (page != nullptr && page->renderer == &renderer && Place(*page, framedWidth, framedHeight, x, y))
        {
            slot.page = std::move(page);
            break;
        }
    }
    if (!slot)
    {
        auto page = std::make_shared<Page>();
        page->renderer = &renderer;
        page->texture = renderer.CreateTexture(kPageSize, kPageSize);
        if (page->texture == nullptr || !Place(*page, framedWidth, framedHeight, x, y))
        {
            return slot;
        }
        Pages().push_back(page);
        slot.page = std::move(page);
    }
    slot.x = x + kFrame;
    slot.y = y + kFrame;
    slot.width = width;
    slot.height = height;
    return slot;
}

void TextureAtlas::Give(Slot& slot)
{
    if (!slot)
    {
        return;
    }
    slot.page->freeSlots[{slot.width + 2 * kFrame, slot.height + 2 * kFrame}].push_back(
        {slot.x - kFrame, slot.y - kFrame});
    slot = Slot{}; // the last slot of a page takes the page with it
}

bool TextureAtlas::Fill(const Slot& slot, const uint32_t* pixels, int pitch)
{
    if (!slot || pixels == nullptr)
    {
        return false;
    }
    const int framedWidth = slot.width + 2 * kFrame;
    const int framedHeight = slot.height + 2 * kFrame;
    std::vector<uint32_t> framed(static_cast<size_t>(framedWidth) * framedHeight);
    for (int y = 0; y < framedHeight; ++y)
    {
        const int sourceY = std::clamp(y - kFrame, 0, slot.height - 1);
        const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                            static_cast<ptrdiff_t>(sourceY) * pitch);
        uint32_t* target = framed.data() + static_cast<size_t>(y) * framedWidth;
        for (int x = 0; x < framedWidth; ++x)
        {
            target[x] = row[std::clamp(x - kFrame, 0, slot.width - 1)];
        }
    }
    const Kestrum::RenderRect area{slot.x - kFrame, slot.y - kFrame, framedWidth, framedHeight};
    return slot.page->texture->UpdateArea(area, framed.data(), framedWidth * 4);
}

Kestrum::IDeviceTexture* TextureAtlas::TextureOf(const Slot& slot)
{
    return slot ? slot.page->texture.get() : nullptr;
}

int TextureAtlas::GetPageCount()
{
    return static_cast<int>(Pages().size());
}

} // namespace Graphics
