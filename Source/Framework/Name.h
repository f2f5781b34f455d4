#pragma once
// Name: an interned, case-insensitive text. Equal texts (ignoring ASCII case) share one canonical
// copy in the process-wide name table, so names compare by pointer. The text keeps the spelling
// it was first interned with. The empty name holds null.
#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class NameTable;

class Name
{
public:
    constexpr Name() = default;
    Name(const char* text);
    Name(const std::string& text);
    explicit Name(std::string_view text);

    // printf-style maker.
    static Name Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The name of text when it was already interned, else the empty name; never adds to the table.
    static Name Find(std::string_view text);

    // Never null: the empty name reads as "".
    const char* GetText() const { return text ? text : ""; }
    std::string GetString() const { return GetText(); }
    const char* c_str() const { return GetText(); }
    bool IsEmpty() const { return text == nullptr; }
    explicit operator bool() const { return text != nullptr; }

    bool operator==(const Name& other) const { return text == other.text; }
    // Ordered by text without regard to case, so maps keyed by names iterate in a stable order.
    std::strong_ordering operator<=>(const Name& other) const;

    // The process-wide table; created on first use.
    static NameTable& GetTable();
    // Frees the table and every interned text at shutdown. Names made before it must not be used
    // afterwards; a later interning starts a fresh table.
    static void ReleaseTable();

private:
    const char* text = nullptr;
};

template <> struct std::hash<Name>
{
    std::size_t operator()(const Name& name) const noexcept
    {
        return std::hash<const void*>()(name.IsEmpty() ? nullptr : name.GetText());
    }
};
