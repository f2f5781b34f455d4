#pragma once
// The "My music" shelf of the free-play screen: the modules of the player's music folder, a page
// of rows at a time, each with its title, length and tempo. A click on a row chooses the module;
// the screen then charts it and says here how that went. Drives the layout's "my_music" nodes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game/MyMusic/MusicFolder.h"
#include "Game/Selection/CassetteButton.h"

class SceneNode;

class MyMusicShelf
{
public:
    static constexpr int kRows = 6;
    // Longer titles are cut, so a row never runs into its length column.
    static constexpr size_t kTitleLength = 46;

    // shelf: the layout's "my_music" node; chosen hears each module the player picks.
    MyMusicShelf(SceneNode* shelf, std::string folder, std::function<void(const ShelfEntry&)> chosen);

    // Shows the entries from the first page, nothing selected; an empty list tells where modules go.
    void SetEntries(std::vector<ShelfEntry> list);
    void SetShown(bool shown);
    void ShowPage(int page);
    void NextPage() { ShowPage(page + 1); }
    void PreviousPage() { ShowPage(page - 1); }
    // Selects the entry of the path and shows its page, as a click on it would, telling chosen.
    bool Choose(const std::string& path);
    // The selected entry's facts, once charted.
    void SetFacts(const std::string& path, const ChartFacts& facts);
    // The entry cannot be played: its row shows a warning mark, and the note says why.
    void SetProblem(const std::string& path, const std::string& reason);
    // A line under the rows: what is being done, or why the chosen module cannot be played. Empty
    // shows the page number again.
    void SetNote(const std::string& text);

    const std::vector<ShelfEntry>& GetEntries() const { return entries; }
    int GetPage() const { return page; }
    int GetPageCount() const;
    const ShelfEntry* GetSelected() const;

    // The text a row shows: the title cut to fit, kept to the characters the font draws.
    static std::string RowTitle(const ShelfEntry& entry);
    static std::string EmptyText(const std::string& folder);

private:
    void ShowRows();
    void OnRowClicked(const std::string& rowName);

    SceneNode* shelf;
    std::string folder;
    std::function<void(const ShelfEntry&)> chosen;
    std::vector<ShelfEntry> entries;
    int page = 0;
    std::optional<size_t> selected;
    std::string note;
    std::vector<SceneNode*> rows;
    CassetteButtonGroup buttons;
};
