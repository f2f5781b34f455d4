#pragma once
// Something that holds device objects of the display: released when the display goes away and
// restored after the device was reset. Every instance is in a registry while it lives.
namespace Graphics
{

class DisplayResource
{
public:
    DisplayResource();
    virtual ~DisplayResource();
    DisplayResource(const DisplayResource&) = delete;
    DisplayResource& operator=(const DisplayResource&) = delete;

    virtual void ReleaseDeviceObjects() = 0;
    virtual void RestoreDeviceObjects() = 0;

    static void ReleaseAll();
    static void RestoreAll();
};

} // namespace Graphics
