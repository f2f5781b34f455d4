/*
 * Writes, when an environment variable names a file, one line per shown frame for which a game
 * mode reports motion. The frame observer is set when the trace is created and cleared in the
 * destructor before the file closes. FrameShown turns the mode's drawn and heard step offsets into
 * screen positions and prints them with the time the frame was shown.
 */
#include "Game/App/MotionTraceFile.h"

#include <cstdlib>

#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/Window.h"
#include "Game/Board/BeatCenter.h"
#include "Game/Play/BeatDot.h"
#include "Game/Play/GameMode.h"

std::unique_ptr<MotionTraceFile> MotionTraceFile::FromEnvironment(Application& application, Window& window)
{
    const char* path = std::getenv("ZEMBRALA_MOTION_TRACE");
    if (path == nullptr || *path == '\0')
        return nullptr;
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr)
    {
        LOG("The motion trace %s cannot be written\n", path);
        return nullptr;
    }
    std::unique_ptr<MotionTraceFile> trace(new MotionTraceFile(file, application, window));
    application.SetFrameObserver([raw = trace.get()](double shownAt) { raw->FrameShown(shownAt); });
    return trace;
}

MotionTraceFile::~MotionTraceFile()
{
    application.SetFrameObserver(nullptr);
    std::fclose(file);
}

void MotionTraceFile::FrameShown(double shownAt)
{
    for (size_t i = 0; i < window.GetModeCount(); ++i)
    {
        // Only the first game mode among the window's modes is traced; the loop returns after it
        // whether or not it had motion.
        const auto* mode = dynamic_cast<const GameMode*>(window.GetMode(i));
        if (mode == nullptr)
            continue;
        if (const std::optional<FrameMotion> motion = mode->MotionOfLastFrame(shownAt))
        {
            // Falling towards the ring's starting place, as the dots fall towards the ring.
            const Vector2f target{BeatCenter::kStartX, BeatCenter::kStartY};
            // Both positions use the same fixed target, so they differ only through their step
            // counts.
            const Vector2f drawn = BeatDot::PositionAt(target, motion->drawnStepsBefore, motion->stepsShown);
            const Vector2f heard = BeatDot::PositionAt(target, motion->heardStepsBefore, motion->stepsShown);
            std::fprintf(file, "%.6f %.3f %.3f %.3f %.3f\n", motion->shownAt, drawn.x, drawn.y, heard.x, heard.y);
        }
        return;
    }
}
