/*
 * Each object takes the next value of one shared atomic counter, which starts at 1.
 */
#include "Game/Levels/LoadOrdered.h"

#include <atomic>

namespace
{
std::atomic<uint64_t> nextSerial{1};
}

LoadOrdered::LoadOrdered() : loadSerial(nextSerial.fetch_add(1, std::memory_order_relaxed)) {}
