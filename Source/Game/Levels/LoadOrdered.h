#pragma once
// A serial number in creation order. The live sets of levels, beat lines and randomizers are
// ordered by it, so every screen that lists them sees them in the order their files were loaded,
// the same on every run.
#include <cstdint>

class LoadOrdered
{
public:
    uint64_t GetLoadSerial() const { return loadSerial; }

protected:
    LoadOrdered();
    LoadOrdered(const LoadOrdered&) = delete;
    LoadOrdered& operator=(const LoadOrdered&) = delete;
    ~LoadOrdered() = default;

private:
    uint64_t loadSerial;
};

struct LoadOrderLess
{
    template <typename T> bool operator()(const T* a, const T* b) const
    {
        return a->GetLoadSerial() < b->GetLoadSerial();
    }
};
