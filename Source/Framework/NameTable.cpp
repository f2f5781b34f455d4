#include "Framework/NameTable.h"

#include <algorithm>
#include <cstring>

namespace
{
// ASCII upper case of every byte, by table: the hash and the comparison fold each character, and a
// lookup has no branch to mispredict.
struct FoldTable
{
    unsigned char upper[256];
    constexpr FoldTable() : upper()
    {
        for (int c = 0; c < 256; ++c)
        {
            upper[c] = static_cast<unsigned char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
        }
    }
};
constexpr FoldTable kFold;

unsigned char FoldCase(char c)
{
    return kFold.upper[static_cast<unsigned char>(c)];
}

// stored holds exactly length characters (no NUL among them), as text must to be equal.
bool EqualNoCase(const char* stored, std::string_view text)
{
    // Most lookups spell a name as it was first interned: one exact comparison settles them.
    if (std::memcmp(stored, text.data(), text.size()) == 0)
    {
        return true;
    }
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (FoldCase(stored[i]) != FoldCase(text[i]))
        {
            return false;
        }
    }
    return true;
}

uint32_t StoredLength(std::size_t length)
{
    return static_cast<uint32_t>(std::min<std::size_t>(length, UINT32_MAX));
}
} // namespace

NameTable::NameTable()
{
    allSlots.push_back(std::make_unique<Slots>(kInitialCapacity));
    current.store(allSlots.back().get(), std::memory_order_release);
}

NameTable::~NameTable() = default;

uint32_t NameTable::Hash(std::string_view text)
{
    if (text.empty())
    {
        return 0;
    }
    uint32_t h = FoldCase(text[0]);
    std::size_t i = 1;
    // Four characters a turn: the recurrence is serial, but the loop's own counting need not be.
    for (; i + 4 <= text.size(); i += 4)
    {
        h = FoldCase(text[i]) ^ (h * 31u);
        h = FoldCase(text[i + 1]) ^ (h * 31u);
        h = FoldCase(text[i + 2]) ^ (h * 31u);
        h = FoldCase(text[i + 3]) ^ (h * 31u);
    }
    for (; i < text.size(); ++i)
    {
        h = FoldCase(text[i]) ^ (h * 31u);
    }
    return h;
}

uint32_t NameTable::Rehash(uint32_t hash)
{
    return (hash * 1987u) ^ ~(hash >> 8);
}

NameTable::Entry& NameTable::FindEntry(const Slots& slots, std::string_view text, uint32_t hash, const char*& stored)
{
    // The capacity is a power of two and the load stays below three quarters, so a free slot
    // always ends the probe.
    const std::size_t mask = slots.capacity - 1;
    uint32_t h = hash;
    for (;;)
    {
        Entry& entry = slots.entries[h & mask];
        // Read once: without the lock, a free slot may be filled with another text meanwhile.
        stored = entry.text.load(std::memory_order_acquire);
        if (stored == nullptr)
        {
            return entry;
        }
        // The hash and the length reject almost every other text without reading it; a text too
        // long for the length field is measured.
        if (entry.hash == hash && entry.length == StoredLength(text.size()) &&
            (entry.length != UINT32_MAX || std::strlen(stored) == text.size()) && EqualNoCase(stored, text))
        {
            return entry;
        }
        h = Rehash(h);
    }
}

const char* NameTable::Lookup(const Slots& slots, std::string_view text, uint32_t hash)
{
    const char* stored = nullptr;
    FindEntry(slots, text, hash, stored);
    return stored;
}

const char* NameTable::Find(std::string_view text) const
{
    if (text.empty())
    {
        return nullptr;
    }
    const uint32_t hash = Hash(text);
    if (const char* found = Lookup(*current.load(std::memory_order_acquire), text, hash))
    {
        return found;
    }
    std::lock_guard lock(mutex);
    return Lookup(*current.load(std::memory_order_relaxed), text, hash);
}

void NameTable::Prefetch(std::string_view text) const
{
    if (text.empty())
    {
        return;
    }
    const Slots& slots = *current.load(std::memory_order_acquire);
    __builtin_prefetch(&slots.entries[Hash(text) & (slots.capacity - 1)]);
}

const char* NameTable::Intern(std::string_view text)
{
    if (text.empty())
    {
        return nullptr;
    }
    // Names stop at the first NUL, as C strings do.
    text = text.substr(0, text.find('\0'));
    if (text.empty())
    {
        return nullptr;
    }
    const uint32_t hash = Hash(text);
    if (const char* found = Lookup(*current.load(std::memory_order_acquire), text, hash))
    {
        return found;
    }
    // Every change is made under the lock, so what is read here stays so until it is released.
    std::lock_guard lock(mutex);
    const char* found = nullptr;
    Entry* entry = &FindEntry(*current.load(std::memory_order_relaxed), text, hash, found);
    if (found != nullptr)
    {
        return found; // added by another thread meanwhile
    }
    if ((count + 1) * 128 >= current.load(std::memory_order_relaxed)->capacity * 96)
    {
        Grow();
        entry = &FindEntry(*current.load(std::memory_order_relaxed), text, hash, found);
    }
    const char* copy = CopyToPool(text);
    entry->hash = hash;
    entry->length = StoredLength(text.size());
    entry->text.store(copy, std::memory_order_release);
    ++count;
    return copy;
}

void NameTable::Grow()
{
    const Slots& old = *current.load(std::memory_order_relaxed);
    auto grown = std::make_unique<Slots>(old.capacity * 2);
    const std::size_t mask = grown->capacity - 1;
    for (std::size_t i = 0; i < old.capacity; ++i)
    {
        const Entry& entry = old.entries[i];
        const char* text = entry.text.load(std::memory_order_relaxed);
        if (text == nullptr)
        {
            continue;
        }
        // Every text is distinct: the first free slot of its probe sequence is its place.
        uint32_t h = entry.hash;
        while (grown->entries[h & mask].text.load(std::memory_order_relaxed) != nullptr)
        {
            h = Rehash(h);
        }
        Entry& moved = grown->entries[h & mask];
        moved.hash = entry.hash;
        moved.length = entry.length;
        moved.text.store(text, std::memory_order_relaxed);
    }
    allSlots.push_back(std::move(grown));
    current.store(allSlots.back().get(), std::memory_order_release);
}

const char* NameTable::CopyToPool(std::string_view text)
{
    const std::size_t size = text.size() + 1;
    if (size > poolLeft)
    {
        // A text longer than a block gets a block of its own size.
        const std::size_t blockSize = std::max(size, kPoolBlockSize);
        poolBlocks.push_back(std::make_unique<char[]>(blockSize));
        poolNext = poolBlocks.back().get();
        poolLeft = blockSize;
    }
    char* copy = poolNext;
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    poolNext += size;
    poolLeft -= size;
    return copy;
}

std::size_t NameTable::GetCapacity() const
{
    std::lock_guard lock(mutex);
    return current.load(std::memory_order_relaxed)->capacity;
}

std::size_t NameTable::GetCount() const
{
    std::lock_guard lock(mutex);
    return count;
}
