/*
 * Forwards type, bounds and interface queries to whichever canvas is set, answering neutrally
 * while none is, so holders keep one stable pointer.
 */
#include "Framework/Canvas/cCanvasProxy.h"

#include "Framework/Name.h"

namespace Graphics
{

Name cCanvasProxy::GetType() const
{
    return canvas == nullptr ? Name() : canvas->GetType();
}

Recti cCanvasProxy::GetBounds() const
{
    return canvas == nullptr ? Recti{} : canvas->GetBounds();
}

bool cCanvasProxy::QueryInterface(const Name& interfaceName, void** result)
{
    if (canvas == nullptr)
    {
        return false;
    }
    return canvas->QueryInterface(interfaceName, result);
}

} // namespace Graphics
