#pragma once
// Where the effects find the engine's shared services: the canvas to draw into and the random
// number stream of the emitters. Each works without an application (tests, tools).
class IRandomNumberStream;

namespace Graphics
{
class ICanvas;
}

namespace Effects
{
// The current drawing context's canvas, else the window's canvas, else null.
Graphics::ICanvas* CurrentCanvas();
// The application's random number stream number 2; a private stream when there is no application.
IRandomNumberStream& EmitterRandom();
} // namespace Effects
