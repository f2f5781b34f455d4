#pragma once
// The table behind Name: an open-addressed hash set of interned texts, compared without regard
// to ASCII case. Texts live in a character pool that only grows, so a pointer handed out stays
// valid until the table itself is destroyed.
//
// Threads: a text already interned is found without taking the lock. Entries are published by
// storing their text last, and a full slot array is replaced, never changed in place, when the
// table grows; the old arrays stay readable until the table is destroyed. A lookup that misses
// (perhaps in an array already replaced) takes the lock and looks again.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

class NameTable
{
public:
    NameTable();
    ~NameTable();
    NameTable(const NameTable&) = delete;
    NameTable& operator=(const NameTable&) = delete;

    // Returns the canonical copy of text, adding it when it is new; the first spelling is kept.
    // The empty text yields null. Safe to call from several threads at once.
    const char* Intern(std::string_view text);
    // The canonical copy when text is already interned, else null; never adds.
    const char* Find(std::string_view text) const;
    // Starts bringing the slot where text's lookup begins into the processor's caches, for a
    // lookup soon after.
    void Prefetch(std::string_view text) const;

    std::size_t GetCapacity() const;
    std::size_t GetCount() const;

    static uint32_t Hash(std::string_view text);
    // The next hash of the probe sequence after a slot held another text.
    static uint32_t Rehash(uint32_t hash);

    static constexpr std::size_t kInitialCapacity = 16;
    static constexpr std::size_t kPoolBlockSize = 65536;

private:
    struct Entry
    {
        std::atomic<const char*> text{nullptr}; // stored last: a reader seeing it sees the rest
        uint32_t hash = 0;
        uint32_t length = 0; // UINT32_MAX for this length and beyond
    };
    struct Slots
    {
        explicit Slots(std::size_t capacity) : capacity(capacity), entries(new Entry[capacity]) {}
        std::size_t capacity; // a power of two
        std::unique_ptr<Entry[]> entries;
    };

    // The entry holding text in slots, else the free entry where it would go; stored is the text
    // the entry held when it was read (null for the free entry). Changes need the lock.
    static Entry& FindEntry(const Slots& slots, std::string_view text, uint32_t hash, const char*& stored);
    // The canonical copy of text in slots, or null; safe without the lock.
    static const char* Lookup(const Slots& slots, std::string_view text, uint32_t hash);
    void Grow();
    const char* CopyToPool(std::string_view text);

    mutable std::mutex mutex;
    std::atomic<Slots*> current{nullptr};
    std::vector<std::unique_ptr<Slots>> allSlots; // the current array last; older ones still read
    std::size_t count = 0;
    std::vector<std::unique_ptr<char[]>> poolBlocks;
    char* poolNext = nullptr;
    std::size_t poolLeft = 0;
};
