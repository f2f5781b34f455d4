/*
 * Finds the shared services with fallbacks, so each call still answers when no application, window
 * or stream has been set up.
 */
#include "Game/Effects/EffectsContext.h"

#include "Framework/Application.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/RandomNumberStream.h"
#include "Framework/Window.h"

namespace Effects
{

Graphics::ICanvas* CurrentCanvas()
{
    // A canvas set on the drawing context wins over the window's canvas.
    if (Graphics::ICanvas* canvas = Graphics::GetDrawingContext().canvas)
    {
        return canvas;
    }
    if (Application::Exists())
    {
        if (Window* window = Application::GetWindow())
        {
            return window->GetCanvas();
        }
    }
    return nullptr;
}

namespace
{
IRandomNumberStream* emitterRandom = nullptr;
} // namespace

void UseEmitterRandom(IRandomNumberStream* stream)
{
    // Not owned; passing null makes EmitterRandom go back to the private stream.
    emitterRandom = stream;
}

IRandomNumberStream& EmitterRandom()
{
    if (emitterRandom != nullptr)
    {
        return *emitterRandom;
    }
    constexpr int kEmitterStream = 2;
    // Built on first use only, with the same stream number the application hands in.
    static RandomNumberStream fallback(kEmitterStream);
    return fallback;
}

double GameSeconds()
{
    return Application::Exists() ? Application::Instance().GetGameTime() : 0.0;
}

} // namespace Effects
