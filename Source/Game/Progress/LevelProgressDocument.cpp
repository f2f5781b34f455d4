/*
 * Converts a ProgressState to and from the XML of the progress file, using tinyxml2.
 * ParseLevelProgress resets the state, then fills stages, levels, tutorials and songs from groups
 * found under the root, reading each group through ForEachChild. FormatLevelProgress prints the
 * same four groups under a "LevelProgress" root. A group missing from the file keeps its defaults,
 * and a parsed state always has stage 1 unlocked.
 */
#include "Game/Progress/LevelProgressDocument.h"

#include <algorithm>
#include <tinyxml2.h>

#include "Base/AttributeContainer.h"

namespace
{
using tinyxml2::XMLElement;

// Integers follow the C rules of the engine's attribute reader; absent gives the default.
int IntOf(const XMLElement& element, const char* name, int absent = 0)
{
    const char* text = element.Attribute(name);
    // An absent attribute gives the default; text that is present goes through the engine's
    // integer reader.
    return text != nullptr ? AttributeContainer::ParseInt(text) : absent;
}

bool FlagOf(const XMLElement& element, const char* name)
{
    // Any nonzero value counts as set.
    return IntOf(element, name) != 0;
}

template <typename Visit> void ForEachChild(const XMLElement& root, const char* group, const char* item, Visit visit)
{
    // Only the first group element is read, and children with another name are passed over.
    const XMLElement* container = root.FirstChildElement(group);
    if (container == nullptr)
        return;
    for (const XMLElement* element = container->FirstChildElement(item); element != nullptr;
         element = element->NextSiblingElement(item))
        visit(*element);
}

void ReadStages(const XMLElement& root, ProgressState& state)
{
    // Stages are matched by position. A file that lists more stages than the state holds grows the
    // list to fit.
    size_t index = 0;
    ForEachChild(root, "stages", "stage",
                 [&](const XMLElement& stage)
                 {
                     if (index >= state.stages.size())
                         state.stages.resize(index + 1);
                     // An absent attribute keeps the stage's current value instead of clearing it.
                     if (stage.Attribute("unlocked") != nullptr)
                         state.stages[index].unlocked = FlagOf(stage, "unlocked");
                     if (stage.Attribute("seen") != nullptr)
                         state.stages[index].seen = FlagOf(stage, "seen");
                     ++index;
                 });
}

void ReadLevels(const XMLElement& root, ProgressState& state)
{
    ForEachChild(root, "levels", "level",
                 [&](const XMLElement& level)
                 {
                     const char* name = level.Attribute("name");
                     if (name == nullptr)
                         return;
                     LevelRecord record;
                     record.name = name;
                     record.unlocked = FlagOf(level, "unlocked");
                     // A completed level is also treated as unlocked and seen unlocked, whatever
                     // the file says about those.
                     if (FlagOf(level, "completed"))
                         record.completed = record.unlocked = record.seenUnlocked = true;
                     // Grades outside F ... A come only from a damaged or edited file.
                     record.grade = std::clamp(IntOf(level, "grade"), 0, ProgressState::kHighestGrade);
                     // Scores are taken as read, without clamping.
                     record.score = IntOf(level, "score");
                     record.seenCompleted = FlagOf(level, "seenCompleted");
                     // "seenUnlocked" is not read: an unlock not yet completed is shown again.
                     state.levels[record.name] = record;
                 });
}

void ReadTutorials(const XMLElement& root, ProgressState& state)
{
    ForEachChild(root, "tutorials", "tutorial",
                 [&](const XMLElement& tutorial)
                 {
                     const char* name = tutorial.Attribute("name");
                     if (name == nullptr)
                         return;
                     // A repeated tutorial name updates the same record, so the last element
                     // decides.
                     TutorialRecord& record = state.tutorials[name];
                     record.name = name;
                     record.completed = FlagOf(tutorial, "completed");
                 });
}

void ReadSongs(const XMLElement& root, ProgressState& state)
{
    state.unlockedSongs.clear();
    ForEachChild(root, "unlockedSongs", "unlockedSong",
                 [&](const XMLElement& song)
                 {
                     if (const char* name = song.Attribute("name"))
                         state.unlockedSongs.insert(name);
                 });
}
} // namespace

bool ParseLevelProgress(std::string_view bytes, ProgressState& state, std::string* error)
{
    // Resetting first means nothing of the caller's state survives, and missing groups keep their
    // defaults.
    state = ProgressState{};
    tinyxml2::XMLDocument document;
    // The length is passed, so the bytes need no terminating NUL.
    const tinyxml2::XMLError result = document.Parse(bytes.data(), bytes.size());
    const XMLElement* root = result == tinyxml2::XML_SUCCESS ? document.RootElement() : nullptr;
    if (root == nullptr)
    {
        if (error != nullptr)
            *error = result != tinyxml2::XML_SUCCESS
                         ? std::string(document.ErrorStr() != nullptr ? document.ErrorStr() : document.ErrorName())
                         : std::string("the document has no root element");
        // Even on failure the state is usable, with stage 1 open.
        state.stages[0].unlocked = true;
        return false;
    }
    ReadStages(*root, state);
    ReadLevels(*root, state);
    ReadTutorials(*root, state);
    ReadSongs(*root, state);
    // Stage 1 is opened even when the file says unlocked="0".
    state.stages[0].unlocked = true;
    return true;
}

std::string FormatLevelProgress(const ProgressState& state)
{
    tinyxml2::XMLPrinter printer;
    // The groups are written in this order, but the reader finds each group by name, so their
    // order in the file does not matter.
    printer.OpenElement("LevelProgress");

    printer.OpenElement("tutorials");
    for (const auto& [key, tutorial] : state.tutorials)
    {
        printer.OpenElement("tutorial");
        printer.PushAttribute("name", tutorial.name.c_str());
        printer.PushAttribute("completed", tutorial.completed ? 1 : 0);
        printer.CloseElement();
    }
    printer.CloseElement();

    printer.OpenElement("stages");
    for (const StageRecord& stage : state.stages)
    {
        printer.OpenElement("stage");
        printer.PushAttribute("unlocked", stage.unlocked ? 1 : 0);
        printer.PushAttribute("seen", stage.seen ? 1 : 0);
        printer.CloseElement();
    }
    printer.CloseElement();

    printer.OpenElement("levels");
    for (const auto& [key, level] : state.levels)
    {
        // A nameless level is dropped; ReadLevels would skip it when reading anyway.
        if (level.name.empty())
            continue;
        printer.OpenElement("level");
        printer.PushAttribute("name", level.name.c_str());
        printer.PushAttribute("completed", level.completed ? 1 : 0);
        printer.PushAttribute("grade", level.grade);
        printer.PushAttribute("score", level.score);
        printer.PushAttribute("seenCompleted", level.seenCompleted ? 1 : 0);
        printer.PushAttribute("unlocked", level.unlocked ? 1 : 0);
        // Written, though ReadLevels does not read it back.
        printer.PushAttribute("seenUnlocked", level.seenUnlocked ? 1 : 0);
        printer.CloseElement();
    }
    printer.CloseElement();

    printer.OpenElement("unlockedSongs");
    for (const std::string& song : state.unlockedSongs)
    {
        printer.OpenElement("unlockedSong");
        printer.PushAttribute("name", song.c_str());
        printer.CloseElement();
    }
    printer.CloseElement();

    printer.CloseElement();
    // CStrSize counts the terminating NUL, which the returned string leaves out.
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}
