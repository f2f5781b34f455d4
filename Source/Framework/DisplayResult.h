#pragma once
// The frame loop's result code for what the render device said of a presented frame.
#include "Framework/IDisplayBackend.h"
#include "Platform/Display/IRenderDevice.h"

inline int32_t ToDisplayResult(Kestrum::PresentResult result)
{
    switch (result)
    {
    case Kestrum::PresentResult::Ok:
    case Kestrum::PresentResult::Unchanged:
        return kDisplayOk;
    case Kestrum::PresentResult::Lost:
        return kSurfaceLost;
    default:
        return kDisplayFailed;
    }
}
