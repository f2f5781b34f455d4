#pragma once
// Where the effects find the engine's shared services: the canvas to draw into, the random number
// stream of the emitters and the current mode. Each works without an application (tests, tools).
#include <memory>

class IRandomNumberStream;
class Object;
class ObjectDatabase;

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
// Hands the object to the current mode and returns it; null (and the object deleted) without one.
template <typename T> T* AddToCurrentMode(std::unique_ptr<T> object);
ObjectDatabase* CurrentMode();
} // namespace Effects

#include "Framework/ObjectDatabase.h"

template <typename T> T* Effects::AddToCurrentMode(std::unique_ptr<T> object)
{
    ObjectDatabase* database = ObjectDatabase::GetCurrent();
    if (database == nullptr || object == nullptr)
    {
        return nullptr;
    }
    T* raw = object.get();
    database->Add(std::move(object));
    return raw;
}
