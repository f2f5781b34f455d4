#pragma once
// The table behind Name: an open-addressed hash set of interned texts, compared without regard
// to ASCII case. Texts live in a character pool that only grows, so a pointer handed out stays
// valid until the table itself is destroyed.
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
        const char* text = nullptr;
        uint32_t hash = 0;
    };

    std::size_t FindSlot(std::string_view text, uint32_t hash) const;
    void Grow();
    const char* CopyToPool(std::string_view text);

    mutable std::mutex mutex;
    std::vector<Entry> entries;
    std::size_t count = 0;
    std::vector<std::unique_ptr<char[]>> poolBlocks;
    char* poolNext = nullptr;
    std::size_t poolLeft = 0;
};
