/*
 * Keeps one name table behind a global slot that Name reaches through a lock-free pointer, and
 * builds names by interning text in it. Ordering compares folded text, while equality stays
 * pointer identity.
 */
#include "Framework/Name.h"

#include "Framework/NameTable.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
std::mutex tableMutex;
// The table in the slot, read without the lock: every name made takes this path.
std::atomic<NameTable*> currentTable{nullptr};

// The slot itself is never destroyed, so names stay readable in other objects' exit-time
// destructors; the table in it goes only through Name::ReleaseTable.
std::unique_ptr<NameTable>& TableSlot()
{
    static auto* slot = new std::unique_ptr<NameTable>();
    return *slot;
}

// Folds only ASCII letters, then compares bytes unsigned. The shorter text ends in NUL and so
// sorts first: "ab" against "AbC" gives -1.
int CompareNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b)
    {
        const unsigned char ca = (*a >= 'a' && *a <= 'z') ? *a - 'a' + 'A' : *a;
        const unsigned char cb = (*b >= 'a' && *b <= 'z') ? *b - 'a' + 'A' : *b;
        if (ca != cb || ca == 0)
        {
            return ca < cb ? -1 : (ca > cb ? 1 : 0);
        }
    }
}
} // namespace

NameTable& Name::GetTable()
{
    if (NameTable* table = currentTable.load(std::memory_order_acquire))
    {
        return *table;
    }
    // Slow path: the lock makes two first callers create one table, and the test below is repeated
    // under it.
    std::lock_guard lock(tableMutex);
    std::unique_ptr<NameTable>& table = TableSlot();
    if (!table)
    {
        table = std::make_unique<NameTable>();
        currentTable.store(table.get(), std::memory_order_release);
    }
    return *table;
}

void Name::ReleaseTable()
{
    std::lock_guard lock(tableMutex);
    // Cleared before the reset, so a caller after this no longer takes the fast path to the freed
    // table.
    currentTable.store(nullptr, std::memory_order_release);
    TableSlot().reset();
}

Name::Name(const char* text) : text(text ? GetTable().Intern(text) : nullptr) {}

Name::Name(const std::string& text) : text(GetTable().Intern(text)) {}

Name::Name(std::string_view text) : text(GetTable().Intern(text)) {}

Name Name::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // A null buffer only measures the result. The copy is needed because measuring consumes the
    // argument list.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    Name name;
    // An empty result or a formatting error leaves the empty name.
    if (length > 0)
    {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        name = Name(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
    }
    va_end(args);
    return name;
}

Name Name::Find(std::string_view text)
{
    Name name;
    name.text = GetTable().Find(text);
    return name;
}

std::strong_ordering Name::operator<=>(const Name& other) const
{
    if (text == other.text)
    {
        return std::strong_ordering::equal;
    }
    // The empty name reads as "", so it sorts before every other name.
    const int result = CompareNoCase(GetText(), other.GetText());
    if (result == 0)
    {
        // Only possible across a released table; fall back to identity.
        return std::less<const char*>()(text, other.text) ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    return result < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
}
