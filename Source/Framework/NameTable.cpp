#include "Framework/NameTable.h"

#include <algorithm>
#include <cstring>

namespace
{
char FoldCase(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualNoCase(const char* stored, std::string_view text)
{
    std::size_t i = 0;
    for (; i < text.size(); ++i)
    {
        if (stored[i] == '\0' || FoldCase(stored[i]) != FoldCase(text[i]))
        {
            return false;
        }
    }
    return stored[i] == '\0';
}
} // namespace

NameTable::NameTable() : entries(kInitialCapacity) {}

NameTable::~NameTable() = default;

uint32_t NameTable::Hash(std::string_view text)
{
    if (text.empty())
    {
        return 0;
    }
    uint32_t h = static_cast<unsigned char>(FoldCase(text[0]));
    for (std::size_t i = 1; i < text.size(); ++i)
    {
        h = static_cast<unsigned char>(FoldCase(text[i])) ^ (h * 31u);
    }
    return h;
}

uint32_t NameTable::Rehash(uint32_t hash)
{
    return (hash * 1987u) ^ ~(hash >> 8);
}

std::size_t NameTable::FindSlot(std::string_view text, uint32_t hash) const
{
    // The capacity is a power of two and the load stays below three quarters, so a free slot
    // always ends the probe.
    const std::size_t mask = entries.size() - 1;
    uint32_t h = hash;
    std::size_t slot = h & mask;
    while (entries[slot].text != nullptr)
    {
        if (entries[slot].hash == hash && EqualNoCase(entries[slot].text, text))
        {
            return slot;
        }
        h = Rehash(h);
        slot = h & mask;
    }
    return slot;
}

const char* NameTable::Find(std::string_view text) const
{
    if (text.empty())
    {
        return nullptr;
    }
    std::lock_guard lock(mutex);
    return entries[FindSlot(text, Hash(text))].text;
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
    std::lock_guard lock(mutex);
    std::size_t slot = FindSlot(text, hash);
    if (entries[slot].text != nullptr)
    {
        return entries[slot].text;
    }
    if ((count + 1) * 128 >= entries.size() * 96)
    {
        Grow();
        slot = FindSlot(text, hash);
    }
    entries[slot].text = CopyToPool(text);
    entries[slot].hash = hash;
    ++count;
    return entries[slot].text;
}

void NameTable::Grow()
{
    std::vector<Entry> old(entries.size() * 2);
    old.swap(entries);
    for (const Entry& entry : old)
    {
        if (entry.text != nullptr)
        {
            entries[FindSlot(entry.text, entry.hash)] = entry;
        }
    }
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
    return entries.size();
}

std::size_t NameTable::GetCount() const
{
    std::lock_guard lock(mutex);
    return count;
}
