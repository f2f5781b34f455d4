/*
 * Pages a list of shelf entries onto kRows row nodes. The constructor collects the rows and turns
 * row clicks into OnRowClicked. SetEntries replaces the list, clears the selection and the note,
 * and shows page 0. ShowRows redraws the current page, the previous and next buttons and the note.
 * OnRowClicked and Choose set `selected`, an index into `entries`, and pass the entry to `chosen`.
 * SetFacts and SetProblem update every entry with a given path and then redraw.
 */
#include "Game/Selection/MyMusicShelf.h"

#include <algorithm>

#include "Game/Screens/ScreenNodeLookup.h"
#include "Scene/SceneNode.h"

namespace
{
std::string RowName(int index)
{
    // Rows are numbered from 1: index 0 becomes "my_row_1".
    return "my_row_" + std::to_string(index + 1);
}
} // namespace

MyMusicShelf::MyMusicShelf(SceneNode* shelf, std::string folder, std::function<void(const ShelfEntry&)> chosen)
    : shelf(shelf), folder(std::move(folder)), chosen(std::move(chosen))
{
    for (int i = 0; i < kRows; ++i)
    {
        SceneNode* row = FindNodeBelow(shelf, RowName(i));
        // A missing row stays in `rows` as null, so rows[i] always matches row i.
        rows.push_back(row);
        if (row != nullptr)
            buttons.Add(row);
    }
    buttons.songSelected.connect([this](const std::string& rowName) { OnRowClicked(rowName); });
}

std::string MyMusicShelf::RowTitle(const ShelfEntry& entry)
{
    std::string title = PrintableText(entry.Title());
    // The file name is the fallback when the printable title is empty.
    if (title.empty())
        title = PrintableText(entry.fileName);
    if (title.size() > kTitleLength)
        title = title.substr(0, kTitleLength - 3) + "...";
    return title;
}

std::string MyMusicShelf::EmptyText(const std::string& folder)
{
    return "Put tracker modules in\n" + folder + "\nor drop them onto this window.";
}

int MyMusicShelf::GetPageCount() const
{
    // Rounds up and never goes below 1: kRows+1 entries give 2 pages, and none give 1, so page 0
    // always exists.
    return std::max<int>(1, static_cast<int>((entries.size() + kRows - 1) / kRows));
}

const ShelfEntry* MyMusicShelf::GetSelected() const
{
    return selected ? &entries[*selected] : nullptr;
}

void MyMusicShelf::SetEntries(std::vector<ShelfEntry> list)
{
    entries = std::move(list);
    // Old indices would point at other entries in the new list.
    selected.reset();
    note.clear();
    SetTextBelow(shelf, "my_empty", entries.empty() ? EmptyText(folder) : std::string());
    ShowPage(0);
}

void MyMusicShelf::SetShown(bool shown)
{
    if (shelf != nullptr)
        shelf->SetVisible(shown);
}

void MyMusicShelf::ShowPage(int value)
{
    // An out-of-range page is clamped to the first or the last page.
    page = std::clamp(value, 0, GetPageCount() - 1);
    ShowRows();
}

void MyMusicShelf::ShowRows()
{
    for (int i = 0; i < kRows; ++i)
    {
        SceneNode* row = rows[static_cast<size_t>(i)];
        // Example: row 0 of page 1 shows entry kRows.
        const size_t index = static_cast<size_t>(page * kRows + i);
        const bool used = index < entries.size();
        if (row == nullptr)
            continue;
        row->SetVisible(used);
        CassetteButton& button = *buttons.GetButtons()[static_cast<size_t>(i)];
        // Every row is deselected first; then only the row holding the selected entry is selected
        // again, so the selection follows its entry across pages.
        button.Deselect();
        if (!used)
            continue;
        const ShelfEntry& entry = entries[index];
        SetTextBelow(row, "title", RowTitle(entry));
        // A module with a problem shows no length.
        SetTextBelow(row, "length", entry.problem.empty() ? entry.Length() : std::string());
        // A module that cannot be played shows the warning mark in place of its tempo.
        SetTextBelow(row, "tempo", entry.problem.empty() ? entry.Tempo() : std::string());
        ShowBelow(row, "problem", !entry.problem.empty());
        if (selected == index)
        {
            button.SetSelected(true);
            ShowBelow(row, "hilite", true);
        }
    }
    const int count = GetPageCount();
    if (SceneNode* previous = FindNodeBelow(shelf, "MyPrevButton"))
        count > 1 && page > 0 ? ShowAndEnable(previous) : HideAndDisable(previous);
    if (SceneNode* next = FindNodeBelow(shelf, "MyNextButton"))
        count > 1 && page + 1 < count ? ShowAndEnable(next) : HideAndDisable(next);
    // The stored note is applied again, so the page indicator matches the new page.
    SetNote(note);
}

void MyMusicShelf::SetNote(const std::string& text)
{
    note = text;
    std::string shown = text;
    if (shown.empty() && GetPageCount() > 1)
        shown = "page " + std::to_string(page + 1) + " of " + std::to_string(GetPageCount());
    SetTextBelow(shelf, "my_note", shown);
}

void MyMusicShelf::OnRowClicked(const std::string& rowName)
{
    for (int i = 0; i < kRows; ++i)
        if (rowName == RowName(i))
        {
            const size_t index = static_cast<size_t>(page * kRows + i);
            // A click on an empty row of the last page is ignored.
            if (index >= entries.size())
                return;
            // The selection is stored, but the rows are not redrawn here.
            selected = index;
            if (chosen)
                chosen(entries[index]);
            return;
        }
}

bool MyMusicShelf::Choose(const std::string& path)
{
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const ShelfEntry& entry) { return entry.path == path; });
    if (it == entries.end())
        return false;
    selected = static_cast<size_t>(it - entries.begin());
    // Jumps straight to the entry's page: entry kRows+2 is on page 1.
    page = static_cast<int>(*selected) / kRows;
    ShowRows();
    if (chosen)
        chosen(*it);
    return true;
}

void MyMusicShelf::SetFacts(const std::string& path, const ChartFacts& facts)
{
    for (ShelfEntry& entry : entries)
        if (entry.path == path)
        {
            entry.facts = facts;
            // New facts clear an earlier problem on the entry.
            entry.problem.clear();
        }
    ShowRows();
}

void MyMusicShelf::SetProblem(const std::string& path, const std::string& reason)
{
    for (ShelfEntry& entry : entries)
        if (entry.path == path)
            entry.problem = reason;
    // The reason also becomes the note, which replaces the page indicator.
    note = reason;
    ShowRows();
}
