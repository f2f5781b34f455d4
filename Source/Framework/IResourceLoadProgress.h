#pragma once
// Told how far a resource file has been read; may stop the load. Called on the loading thread.
class IResourceLoadProgress
{
public:
    // fraction: 0 to 1 of the file's elements processed.
    virtual void SetProgress(float fraction) = 0;
    // True stops the load; what was loaded stays.
    virtual bool IsCancelled() = 0;

protected:
    ~IResourceLoadProgress() = default;
};
