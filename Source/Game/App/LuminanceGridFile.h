#pragma once
// With ZEMBRALA_LUMINANCE_GRID=FILE, one line for every frame shown: when it was shown (seconds)
// and the mean luminance (0 … 1, Rec. 709 weights on the stored values) of each region of an
// 8 × 6 grid over the screen, row by row. The first line is "# grid 8 6 WIDTH HEIGHT". It reads
// the pixels of the software screen (headless runs, -no3d); the flash measurement of the tests
// counts the regions' swings from it.
#include <cstdio>
#include <memory>

class Application;
class Window;

class LuminanceGridFile
{
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 6;

    // Null unless the variable names a file that can be written (a failure is logged).
    static std::unique_ptr<LuminanceGridFile> FromEnvironment(Application& application, Window& window);
    ~LuminanceGridFile();
    LuminanceGridFile(const LuminanceGridFile&) = delete;
    LuminanceGridFile& operator=(const LuminanceGridFile&) = delete;

private:
    LuminanceGridFile(std::FILE* file, Application& application, Window& window)
        : file(file), application(application), window(window)
    {
    }
    void FrameShown(double shownAt);

    std::FILE* file;
    Application& application;
    Window& window;
    bool headerWritten = false;
    bool warned = false;
};
