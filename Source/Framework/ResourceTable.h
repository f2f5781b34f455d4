#pragma once
// The resource manager's table of named resources: an open-addressed map from Name to descriptor.
// Names compare by identity, so a lookup hashes one pointer and reads one run of slots, without the
// per-entry allocation of a node-based map. Not locked: the manager guards it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Framework/IResourceDescriptor.h"
#include "Framework/Name.h"

class ResourceTable
{
public:
    using Descriptor = std::shared_ptr<IResourceDescriptor>;

    // The descriptor stored under name (it may be null), or null when name has no entry.
    Descriptor* Find(const Name& name);
    const Descriptor* Find(const Name& name) const;
    // The entry of name, made (holding null) when missing. The reference lasts until the next
    // change of the table. name must not be empty.
    Descriptor& operator[](const Name& name);
    // Starts bringing the slot where name's lookup begins into the processor's caches.
    void Prefetch(const Name& name) const
    {
        if (!slots.empty())
            __builtin_prefetch(&slots[Home(name)]);
    }
    // Removes the entry of name; false when there was none.
    bool Erase(const Name& name);

    // Entries, including those holding null.
    std::size_t size() const { return count; }
    // Room for count entries without growing.
    void Reserve(std::size_t count);
    void Swap(ResourceTable& other) noexcept;
    void Clear();

    // Calls visit(name, descriptor) for every entry, in no particular order; visit must not change
    // the table.
    template <typename Visit> void ForEach(const Visit& visit) const
    {
        for (const Slot& slot : slots)
            if (!slot.name.IsEmpty())
                visit(slot.name, slot.descriptor);
    }

private:
    struct Slot
    {
        Name name; // empty: a free slot
        Descriptor descriptor;
    };

    // Where name is, else the free slot that ends its run; there is always a free slot.
    std::size_t Locate(const Name& name) const;
    std::size_t Home(const Name& name) const;
    void Rebuild(std::size_t capacity);
    static std::size_t CapacityFor(std::size_t count);

    std::vector<Slot> slots;
    std::size_t count = 0;
    unsigned shift = 64; // 64 - log2(capacity)
};
