#pragma once
// The current drawing context (a canvas and its parameters) and a stack of 64 saved ones.
// Main thread only.
#include "Framework/Canvas/DrawParameters.h"

#include <array>

namespace Graphics
{
class ICanvas;

struct DrawingContext
{
    ICanvas* canvas = nullptr; // not owned
    DrawParameters parameters;
};

class DrawingContextStack
{
public:
    static constexpr int kCapacity = 64;

    static DrawingContext& Current() { return current; }

    // Saves the current context and makes the given one current. Callers keep pushes and pops
    // paired; a push beyond the capacity replaces the top entry rather than overrun the stack.
    static void Push(const DrawingContext& context)
    {
        if (depth < kCapacity)
        {
            ++depth;
        }
        saved[depth - 1] = current;
        current = context;
    }

    // Restores the last saved context; nothing happens when none is saved.
    static void Pop()
    {
        if (depth == 0)
        {
            return;
        }
        current = saved[--depth];
    }

    static int Depth() { return depth; }

private:
    static inline DrawingContext current{};
    static inline std::array<DrawingContext, kCapacity> saved{};
    static inline int depth = 0;
};

inline DrawingContext& GetDrawingContext()
{
    return DrawingContextStack::Current();
}
inline void PushDrawingContext(const DrawingContext& context)
{
    DrawingContextStack::Push(context);
}
inline void PopDrawingContext()
{
    DrawingContextStack::Pop();
}

} // namespace Graphics
