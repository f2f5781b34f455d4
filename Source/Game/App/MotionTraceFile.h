#pragma once
// With ZEMBRALA_MOTION_TRACE=FILE, one line for every frame shown while a level plays: when it was
// seen (seconds), where the traced dot was drawn and where the heard music had it then (x y x y).
// The motion benchmark reads it.
#include <cstdio>
#include <memory>
#include <string>

class Application;
class Window;

class MotionTraceFile
{
public:
    // Null unless the variable names a file that can be written (a failure is logged).
    static std::unique_ptr<MotionTraceFile> FromEnvironment(Application& application, Window& window);
    ~MotionTraceFile();
    MotionTraceFile(const MotionTraceFile&) = delete;
    MotionTraceFile& operator=(const MotionTraceFile&) = delete;

private:
    MotionTraceFile(std::FILE* file, Application& application, Window& window)
        : file(file), application(application), window(window)
    {
    }
    void FrameShown(double shownAt);

    std::FILE* file;
    Application& application;
    Window& window;
};
