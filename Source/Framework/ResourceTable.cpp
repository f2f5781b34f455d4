#include "Framework/ResourceTable.h"

#include <bit>
#include <functional>
#include <utility>

namespace
{
// The capacity is a power of two, kept at most 70% full so that runs of occupied slots stay short.
constexpr std::size_t kMinimumCapacity = 16;

bool Crowded(std::size_t count, std::size_t capacity)
{
    return count * 10 > capacity * 7;
}
} // namespace

std::size_t ResourceTable::CapacityFor(std::size_t wanted)
{
    std::size_t capacity = kMinimumCapacity;
    while (Crowded(wanted, capacity))
        capacity *= 2;
    return capacity;
}

std::size_t ResourceTable::Home(const Name& name) const
{
    // Fibonacci hashing of the interned text's address: its high bits pick the slot.
    const auto key = static_cast<uint64_t>(std::hash<Name>()(name));
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
}

std::size_t ResourceTable::Locate(const Name& name) const
{
    const std::size_t mask = slots.size() - 1;
    std::size_t at = Home(name);
    while (!slots[at].name.IsEmpty() && !(slots[at].name == name))
        at = (at + 1) & mask;
    return at;
}

ResourceTable::Descriptor* ResourceTable::Find(const Name& name)
{
    if (count == 0 || name.IsEmpty())
        return nullptr;
    Slot& slot = slots[Locate(name)];
    return slot.name.IsEmpty() ? nullptr : &slot.descriptor;
}

const ResourceTable::Descriptor* ResourceTable::Find(const Name& name) const
{
    return const_cast<ResourceTable*>(this)->Find(name);
}

ResourceTable::Descriptor& ResourceTable::operator[](const Name& name)
{
    if (slots.empty() || Crowded(count + 1, slots.size()))
        Rebuild(CapacityFor(count + 1));
    Slot& slot = slots[Locate(name)];
    if (slot.name.IsEmpty())
    {
        slot.name = name;
        ++count;
    }
    return slot.descriptor;
}

bool ResourceTable::Erase(const Name& name)
{
    if (count == 0 || name.IsEmpty())
        return false;
    const std::size_t mask = slots.size() - 1;
    std::size_t hole = Locate(name);
    if (slots[hole].name.IsEmpty())
        return false;
    slots[hole] = Slot();
    --count;
    // Moves back each later entry of the run that may sit in the hole, so that no lookup of it
    // stops at the hole before reaching it.
    for (std::size_t at = (hole + 1) & mask; !slots[at].name.IsEmpty(); at = (at + 1) & mask)
    {
        const std::size_t home = Home(slots[at].name);
        // The entry may move when its home is not inside the cyclic range (hole, at].
        const bool homeAfterHole = ((home - hole - 1) & mask) < ((at - hole) & mask);
        if (!homeAfterHole)
        {
            slots[hole] = std::move(slots[at]);
            slots[at] = Slot();
            hole = at;
        }
    }
    return true;
}

void ResourceTable::Reserve(std::size_t wanted)
{
    const std::size_t capacity = CapacityFor(wanted);
    if (capacity > slots.size())
        Rebuild(capacity);
}

void ResourceTable::Rebuild(std::size_t capacity)
{
    std::vector<Slot> old(capacity);
    old.swap(slots);
    shift = 64u - static_cast<unsigned>(std::countr_zero(capacity));
    for (Slot& slot : old)
        if (!slot.name.IsEmpty())
            slots[Locate(slot.name)] = std::move(slot);
}

void ResourceTable::Swap(ResourceTable& other) noexcept
{
    slots.swap(other.slots);
    std::swap(count, other.count);
    std::swap(shift, other.shift);
}

void ResourceTable::Clear()
{
    ResourceTable empty;
    Swap(empty);
}
