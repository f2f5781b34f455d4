#pragma once
// Tells the loading screen how far the last start-up file has been read.
#include "Framework/IResourceLoadProgress.h"

#include <atomic>

class LoadingProgress final : public IResourceLoadProgress
{
public:
    explicit LoadingProgress(std::atomic<float>& fraction) : fraction(fraction) {}

    void SetProgress(float value) override { fraction.store(value, std::memory_order_relaxed); }
    bool IsCancelled() override { return false; }

private:
    std::atomic<float>& fraction;
};
