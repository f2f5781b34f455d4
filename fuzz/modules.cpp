// Feeds arbitrary bytes to the tracker-module loading path: libopenmpt through our player, then a
// little playback with the row, end and sync-effect detection, seeks and channel muting.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Audio/ModulePlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto player = ModulePlayer::Load(data, size, 48000, &error);
    if (player == nullptr)
        return 0;
    std::vector<float> buffer(2 * 512);
    std::vector<ModuleEvent> events;
    // A bounded amount of playback: a damaged song may be hours long.
    for (int block = 0; block < 8; ++block)
        player->Render(buffer.data(), 512, static_cast<uint64_t>(block) * 512, block % 2 == 0, events);
    const std::vector<int>& orders = player->GetOrderLengths();
    for (size_t order = 0; order < orders.size() && order < 4; ++order)
    {
        player->SetPosition(static_cast<int>(order), orders[order] - 1);
        player->SetPosition(static_cast<int>(order), orders[order]); // refused
        player->Render(buffer.data(), 300, 0, false, events);
    }
    for (int channel = -1; channel <= player->GetChannelCount() && channel < 70; ++channel)
        player->SetChannelVolume(channel, channel % 3 == 0 ? 0 : 100);
    player->Restart();
    player->Render(buffer.data(), 512, 0, true, events);
    return 0;
}
