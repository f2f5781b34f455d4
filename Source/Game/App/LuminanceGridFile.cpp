/*
 * Writes, when an environment variable names a file, one line per shown frame with the mean
 * luminance of each cell of a kColumns × kRows grid over the software screen. FromEnvironment
 * opens the file and registers FrameShown as the application's frame observer, and the destructor
 * clears that observer before closing the file. FrameShown unwraps the window's canvas to the
 * screen buffer, writes the header on the first frame it can measure, then sums luminance per cell
 * and prints the time and each cell's mean.
 */
#include "Game/App/LuminanceGridFile.h"

#include <array>
#include <cstdlib>

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/Canvas/cCanvasProxy.h"
#include "Framework/Window.h"
#include "Graphics/cScreenCanvas2d.h"

std::unique_ptr<LuminanceGridFile> LuminanceGridFile::FromEnvironment(Application& application, Window& window)
{
    const char* path = std::getenv("ZEMBRALA_LUMINANCE_GRID");
    if (path == nullptr || *path == '\0')
        return nullptr;
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr)
    {
        LOG("The luminance grid %s cannot be written\n", path);
        return nullptr;
    }
    std::unique_ptr<LuminanceGridFile> grid(new LuminanceGridFile(file, application, window));
    // The observer holds a raw pointer to the grid; it does not outlive the grid because the
    // destructor clears the observer first.
    application.SetFrameObserver([raw = grid.get()](double shownAt) { raw->FrameShown(shownAt); });
    return grid;
}

LuminanceGridFile::~LuminanceGridFile()
{
    application.SetFrameObserver(nullptr);
    std::fclose(file);
}

void LuminanceGridFile::FrameShown(double shownAt)
{
    // The window hands out a proxy that follows display changes; the pixels are in what it holds.
    Graphics::ICanvas* canvas = window.GetCanvas();
    if (const auto* proxy = dynamic_cast<const Graphics::cCanvasProxy*>(canvas))
        canvas = proxy->GetCanvas();
    const auto* screen = dynamic_cast<const Graphics::cScreenCanvas2d*>(canvas);
    if (screen == nullptr)
    {
        if (!warned)
            LOG("The luminance grid needs the software screen (--headless or -no3d)\n");
        warned = true;
        return;
    }
    const Recti bounds = screen->GetBounds();
    const int width = bounds.width;
    const int height = bounds.height;
    const std::vector<uint32_t>& pixels = screen->GetBuffer();
    // A buffer shorter than width × height would be read past its end, so such a frame, like an
    // empty screen, writes nothing.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return;
    if (!headerWritten)
    {
        std::fprintf(file, "# grid %d %d %d %d\n", kColumns, kRows, width, height);
        headerWritten = true;
    }
    std::array<double, kColumns * kRows> sums{};
    std::array<int, kColumns * kRows> counts{};
    for (int y = 0; y < height; ++y)
    {
        // Integer scaling maps every row to a grid row 0 … kRows − 1: with a height of 600, y =
        // 599 gives 599 × 6 / 600 = 5.
        const int row = y * kRows / height;
        const uint32_t* line = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x)
        {
            const uint32_t pixel = line[x];
            const double luminance =
                0.2126 * ((pixel >> 16) & 0xFF) + 0.7152 * ((pixel >> 8) & 0xFF) + 0.0722 * (pixel & 0xFF);
            // Likewise with a width of 800, x = 799 gives column 7, so the last cell is 5 × 8 + 7
            // = 47.
            const size_t cell = static_cast<size_t>(row * kColumns + x * kColumns / width);
            sums[cell] += luminance;
            ++counts[cell];
        }
    }
    std::fprintf(file, "%.6f", shownAt);
    for (size_t i = 0; i < sums.size(); ++i)
        std::fprintf(file, " %.4f", counts[i] > 0 ? sums[i] / counts[i] / 255.0 : 0.0);
    std::fputc('\n', file);
}
