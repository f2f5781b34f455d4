#pragma once
// Which songs that can rest have their module players made. A player holds the module's decoded
// samples, the bulk of a song's memory, so only the few songs in use keep one: using one more lets
// the longest unused rest, unless something still holds it (a slot plays or pauses it).
// Main thread only.
#include <cstddef>
#include <functional>
#include <vector>

class MixerSound;

class AwakeSongs
{
public:
    static constexpr size_t kAwake = 3;

    // Marks the song as just used, and gives the songs that should rest now, longest unused first.
    std::vector<const MixerSound*> Use(const MixerSound* song, const std::function<bool(const MixerSound*)>& isHeld);
    // The song has rested or gone away.
    void Forget(const MixerSound* song);
    bool IsAwake(const MixerSound* song) const;
    size_t GetCount() const { return order.size(); }

private:
    std::vector<const MixerSound*> order; // longest unused first
};
