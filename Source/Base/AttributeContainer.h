#pragma once
// The engine's attribute map: name -> text, both UTF-8. Numbers always read
// with "." as the decimal point, whatever the locale.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/IAttributeContainer.h"

class AttributeContainer : public IAttributeContainer
{
public:
    using Attribute = std::pair<std::string_view, std::string_view>;

    AttributeContainer() = default;
    // Copies share the attribute text until one of them is changed.
    AttributeContainer(const AttributeContainer&) = default;
    AttributeContainer(AttributeContainer&&) noexcept = default;
    AttributeContainer& operator=(const AttributeContainer&) = default;
    AttributeContainer& operator=(AttributeContainer&&) noexcept = default;
    // Copies the attributes of any container of ours.
    explicit AttributeContainer(const IAttributeContainer& other);

    bool GetBool(std::string_view name, bool defaultValue) const override;
    float GetFloat(std::string_view name, float defaultValue) const override;
    int GetInt(std::string_view name, int defaultValue) const override;
    const char* GetString(std::string_view name, const char* defaultValue) const override;
    std::string GetString(std::string_view name) const override;
    bool HasAttribute(std::string_view name) const override;

    // Adds or replaces one attribute.
    void SetAttribute(std::string_view name, std::string_view value);
    // Hands out the blocks of many containers from shared chunks, so that filling a container
    // needs no allocation of its own. A chunk lives while any container holding a block of it
    // does, so a container kept long may keep a chunk's other blocks in memory too.
    class BlockPool
    {
    public:
        // size bytes, aligned for the block's offsets; owner then shares the chunk holding them.
        // Null for a block too large to share a chunk.
        char* Take(size_t size, std::shared_ptr<const char[]>& owner);
        // Lets go of the chunk being filled; containers keep theirs.
        void Reset();

    private:
        static constexpr size_t kChunkSize = 16384;
        std::shared_ptr<char[]> chunk;
        size_t used = kChunkSize;
    };

    // Replaces every attribute with the pairs of a null-terminated list: name, value, name, ...
    // Names must be unique. The block comes from pool when one is given.
    void AssignPairs(const char* const* pairs, BlockPool* pool = nullptr);
    // The attributes in the order they were given; the views live as long as this container is
    // neither changed nor destroyed.
    std::vector<Attribute> GetAttributes() const;
    size_t GetAttributeCount() const { return count; }
    void ClearAttributes();

    // The conversion rules, shared with every reader of attribute-like text.
    static bool ParseBool(std::string_view text, bool defaultValue);
    static int ParseInt(std::string_view text);
    static float ParseFloat(std::string_view text);
    // The same rules, telling whether the number the text writes fits the type: false when it
    // does not, value then being the nearest the type holds (what the plain forms return).
    static bool ParseIntInRange(std::string_view text, int& value);
    static bool ParseFloatInRange(std::string_view text, float& value);

private:
    // The value of an attribute, null-terminated, or null when absent.
    const char* Find(std::string_view name) const;
    // String i of the block (names at even, values at odd indexes) and its length.
    const char* Text(uint32_t index) const;
    size_t Length(uint32_t index) const;
    void Assign(const std::vector<Attribute>& attributes);
    // Makes the block from strings name, value, name, ... given by textOf(index).
    template <typename TextOf>
    static void Build(AttributeContainer& container, size_t strings, const TextOf& textOf, BlockPool* pool);

    // Every name and value in one block shared by copies; replaced, never changed.
    std::shared_ptr<const char[]> block;
    uint32_t count = 0;
};
