/*
 * Fills the high-score screen from the tables on disk. Enter instantiates the main layout and two
 * optional row views, routes every button, then clicks CityButton through Choose so that the
 * normal table shows first. The view buttons switch which row view is visible and pick a table.
 * ShowTable reads the tables anew and fills the visible rows through FillNormal or FillFreePlay,
 * or clears them when the table is absent. Free-play rows keep a matching replay in rowPlays, and
 * OnWatch turns it into a queued watch mode; the leaving flag stops this from happening twice.
 */
#include "Game/Menus/HighScoresMode.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Framework/LookupText.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Game/Menus/MenuFiles.h"
#include "Game/Play/LevelChoice.h"
#include "Game/Progress/Account.h"
#include "Game/Progress/AccountManager.h"
#include "Game/Progress/HighScoreTable.h"
#include "Game/Replay/ReplayShelf.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/GameModeMaker.h"
#include "Game/Screens/NodeSearch.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Scene/AnimatedSpriteNode.h"
#include "Scene/RadioButtonNode.h"
#include "Scene/SceneNode.h"
#include "Scene/TextSpriteNode.h"

#include <charconv>
#include <set>

namespace
{
const Name kButtonClick("ButtonClick");
const Name kRadioButtonClick("RadioButtonClick");
// Indexed by difficulty: 0 is easy, 1 is medium and 2 is hard, in the same order as the buttons
// that pick them.
constexpr const char* kFreePlayTables[] = {"freeplay.easy", "freeplay.medium", "freeplay.hard"};

// Rows count from 1. For example, RowNode("watch_", 3) gives "watch_3".
std::string RowNode(const char* prefix, int row)
{
    return prefix + std::to_string(row);
}

// The grade frame of a "grade" cell; -1 when it is empty or not a number.
int GradeFrame(const std::string& cell)
{
    int value = -1;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell must parse. "7" gives 7, while "7a", "-2" and "" all give -1.
    return error == std::errc() && end == cell.data() + cell.size() && value >= 0 ? value : -1;
}
} // namespace

HighScoresMode::HighScoresMode(const GameServices& services, std::string userDataDirectory, std::string tableName,
                               int rank)
    : services(services), userDataDirectory(std::move(userDataDirectory)), tableName(std::move(tableName)), rank(rank)
{
    drawMode = kOpaque;
}

HighScoresMode::~HighScoresMode() = default;

void HighScoresMode::Enter()
{
    SceneApplicationMode::Enter();
    services.resources.LoadUnlessLoaded(kHighScoresFile);
    layoutNode = InstantiateOptional(services.resources, *this, kHighScoresLayout);
    // Without the main layout, Enter stops before routing any button.
    if (layoutNode == nullptr)
    {
        LOG("The scene layout '%s' is missing from the resource file '%s.xml'\n", kHighScoresLayout, kHighScoresFile);
        return;
    }
    // The two row views are optional, and the view handlers only toggle them when they are
    // present.
    normalNode = InstantiateOptional(services.resources, *this, kHighScoresNormalLayout);
    freePlayNode = InstantiateOptional(services.resources, *this, kHighScoresFreePlayLayout);
    RouteObjectMessage(Name("CityButton"), kRadioButtonClick, &HighScoresMode::ShowNormalView);
    RouteObjectMessage(Name("FreePlayButton"), kRadioButtonClick, &HighScoresMode::ShowFreePlayView);
    RouteObjectMessage(Name("EasyButton"), kRadioButtonClick, &HighScoresMode::ShowEasy);
    RouteObjectMessage(Name("MediumButton"), kRadioButtonClick, &HighScoresMode::ShowMedium);
    RouteObjectMessage(Name("HardButton"), kRadioButtonClick, &HighScoresMode::ShowHard);
    RouteObjectMessage(Name("button_menu"), kButtonClick, &HighScoresMode::OnMenu);
    // Every row's WATCH button goes to the same handler, which finds its row from the sender's
    // name.
    for (int row = 1; row <= kRows; ++row)
        RouteObjectMessage(Name(RowNode("watch_", row)), kButtonClick, &HighScoresMode::OnWatch);
    // The routes are set up first so that this synthetic click reaches ShowNormalView and the
    // normal table is filled on entry.
    Choose(layoutNode, "CityButton");
    // The rank column lives in the main layout and shows the numbers 1 to 10 in every view, so it
    // is set only here.
    for (int row = 1; row <= kRows; ++row)
        if (auto* text = FindNodeAs<TextSpriteNode>(layoutNode, RowNode("text_rank_", row)))
            text->SetText(std::to_string(row));
}

void HighScoresMode::Choose(SceneNode* under, const char* button)
{
    auto* radio = FindNodeAs<RadioButtonNode>(under, button);
    // A missing button leaves the current view and table unchanged.
    if (radio == nullptr)
        return;
    radio->SetChecked(true);
    // Going through HandleMessage runs the same route as a real click, so the view state and the
    // table match the checked button.
    HandleMessage(ObjectMessage{radio->GetHandle(), kRadioButtonClick});
}

void HighScoresMode::ShowNormalView(const ObjectMessage&)
{
    // This is cleared before ShowTable so that RowsNode and ClearRow work on the normal view.
    freePlayShown = false;
    if (normalNode != nullptr)
        normalNode->SetVisible(true);
    if (freePlayNode != nullptr)
        freePlayNode->SetVisible(false);
    ShowTable(kNormalTable);
}

void HighScoresMode::ShowFreePlayView(const ObjectMessage&)
{
    // This is set before Choose because the difficulty handlers only fill a table while the
    // free-play view is flagged.
    freePlayShown = true;
    if (freePlayNode != nullptr)
        freePlayNode->SetVisible(true);
    if (normalNode != nullptr)
        normalNode->SetVisible(false);
    // Every switch to free play starts on easy.
    Choose(freePlayNode, "EasyButton");
}

void HighScoresMode::ShowEasy(const ObjectMessage&)
{
    // This is ignored unless the free-play view is shown, so free-play data is never written into
    // the normal rows.
    if (freePlayShown)
        ShowTable(kFreePlayTables[0]);
}

void HighScoresMode::ShowMedium(const ObjectMessage&)
{
    if (freePlayShown)
        ShowTable(kFreePlayTables[1]);
}

void HighScoresMode::ShowHard(const ObjectMessage&)
{
    if (freePlayShown)
        ShowTable(kFreePlayTables[2]);
}

void HighScoresMode::OnMenu(const ObjectMessage&)
{
    FadeClose();
}

SceneNode* HighScoresMode::RowsNode() const
{
    return freePlayShown ? freePlayNode : normalNode;
}

void HighScoresMode::SetRowText(const char* prefix, int row, const std::string& text)
{
    if (auto* node = FindNodeAs<TextSpriteNode>(RowsNode(), RowNode(prefix, row)))
        node->SetText(text);
}

void HighScoresMode::ClearRow(int row)
{
    SetRowText("text_name_", row, "");
    SetRowText("text_scores_", row, "");
    // Forgetting the row's play means a WATCH click on an empty row finds nothing to start.
    rowPlays[static_cast<size_t>(row - 1)] = {};
    // WATCH buttons are looked up in the free-play view and hidden there, whichever view is shown.
    if (SceneNode* watch = FindNode(freePlayNode, RowNode("watch_", row)))
        watch->SetVisible(false);
    // Song names belong to the free-play rows and grades to the normal rows.
    if (freePlayShown)
        SetRowText("song_name_", row, "");
    else if (SceneNode* grade = FindNode(normalNode, RowNode("grade_", row)))
        grade->SetVisible(false);
}

void HighScoresMode::ShowTable(const std::string& name)
{
    // The name is recorded before reading so that FillFreePlay can work out the difficulty from
    // it.
    shownTable = name;
    // Read anew: a level won since the last look may have changed the files.
    const HighScoreTables tables(userDataDirectory);
    const HighScoreTable* table = tables.Find(name);
    // An absent table shows kRows empty rows rather than whatever the last table left behind.
    if (table == nullptr)
    {
        for (int row = 1; row <= kRows; ++row)
            ClearRow(row);
        return;
    }
    if (freePlayShown)
        FillFreePlay(*table);
    else
        FillNormal(*table);
}

void HighScoresMode::FillFreePlay(const HighScoreTable& table)
{
    int difficulty = 0;
    // This maps the table name back to its index; for example, "freeplay.medium" stops at 1.
    // Reaching 2 ends the search without a comparison, so hard is the fallback.
    while (difficulty < 2 && shownTable != kFreePlayTables[difficulty])
        ++difficulty;
    for (int row = 1; row <= kRows; ++row)
    {
        SetRowText("text_name_", row, table.Cell(row, "Name"));
        SetRowText("text_scores_", row, table.Cell(row, "Score"));
        const std::string song = table.Cell(row, "song");
        // The song cell holds a key, and the displayed name is looked up as "song." plus that key.
        // An empty key shows nothing.
        SetRowText("song_name_", row, song.empty() ? std::string() : LookupText("song." + song));
        RowPlay& shown = rowPlays[static_cast<size_t>(row - 1)];
        // Each row keeps its play, level and difficulty so that OnWatch needs no table lookup
        // later.
        shown = {FindRowPlay(table, row, difficulty), table.Cell(row, "level"), difficulty};
        if (SceneNode* watch = FindNode(freePlayNode, RowNode("watch_", row)))
            watch->SetVisible(shown.play != nullptr);
    }
}

std::shared_ptr<const Replay> HighScoresMode::FindRowPlay(const HighScoreTable& table, int row, int difficulty) const
{
    const std::string level = table.Cell(row, "level");
    const Account* player = services.accounts.FindByName(table.Cell(row, "Name"));
    // A row with no level, or whose name has no account, has nothing to watch.
    if (level.empty() || player == nullptr)
        return nullptr;
    std::shared_ptr<const Replay> best = ReplayShelf(player->Directory()).Best(level, difficulty);
    // The profile keeps its best play: it is this row's when it scored what the row says.
    return best && std::to_string(best->score) == table.Cell(row, "Score") ? best : nullptr;
}

void HighScoresMode::OnWatch(const ObjectMessage& message)
{
    const Object* sender = GetObject(message.sender);
    // The leaving flag stops a second WATCH click from queueing another mode before this one takes
    // over.
    if (leaving || sender == nullptr)
        return;
    for (int row = 1; row <= kRows; ++row)
    {
        const RowPlay& shown = rowPlays[static_cast<size_t>(row - 1)];
        // The loop goes on only for the row whose button sent the click and which holds a play.
        if (sender->GetName() != Name(RowNode("watch_", row)) || !shown.play)
            continue;
        // ChooseLevel or MakeWatchMode may throw engine_error. The error is logged and the screen
        // stays as it is.
        try
        {
            const LevelChoice choice = ChooseLevel(services.resources, shown.level, shown.difficulty);
            if (auto mode = MakeWatchMode(choice, shown.play); mode && services.window != nullptr)
            {
                // The leaving flag is set only once a mode is actually queued, so a failed attempt
                // leaves WATCH usable.
                leaving = true;
                services.window->QueueModeOperation(std::move(mode), ModeOperation::PopTo);
            }
        }
        catch (const engine_error& error)
        {
            LOG("%s\n", error.what());
        }
        // Only one row can match the sender, so the later rows are not checked.
        return;
    }
}

void HighScoresMode::FillNormal(const HighScoreTable& table)
{
    // A player whose older entry is still below the newer one is shown once, at the best place.
    std::set<std::string> shown;
    // The row counter tracks filled rows and the entry counter tracks table entries. They differ
    // once a repeated name has been skipped.
    int row = 0;
    const int count = static_cast<int>(table.GetEntryCount());
    // The loop stops after kRows filled rows, even if entries remain.
    for (int entry = 1; entry <= count && row < kRows; ++entry)
    {
        const std::string name = table.Cell(entry, "Name");
        // Insertion fails for a name already seen earlier in the table, and that later entry is
        // skipped. For example, entries A, B, A, C fill rows with A, B, C.
        if (!shown.insert(name).second)
            continue;
        ++row;
        SetRowText("text_name_", row, name);
        SetRowText("text_scores_", row, table.Cell(entry, "Score"));
        if (auto* grade = FindNodeAs<AnimatedSpriteNode>(normalNode, RowNode("grade_", row)))
        {
            const int frame = GradeFrame(table.Cell(entry, "grade"));
            // An empty or non-numeric grade hides the sprite rather than showing frame -1.
            grade->SetVisible(frame >= 0);
            if (frame >= 0)
                grade->SetFrame(frame);
        }
    }
    // Clearing starts from the row after the last filled one. With 4 rows filled, rows 5 to 10 are
    // cleared.
    for (++row; row <= kRows; ++row)
        ClearRow(row);
}
