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
// The stream the emitters draw from: the one handed in (the application hands in its stream
// number 2 at start-up and takes it back at shut-down), else a private stream.
void UseEmitterRandom(IRandomNumberStream* stream);
IRandomNumberStream& EmitterRandom();
// The seconds of game time run so far; 0 without an application. The flash limits count in it.
double GameSeconds();
} // namespace Effects
