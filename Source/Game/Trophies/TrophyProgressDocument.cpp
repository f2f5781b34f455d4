/*
 * Converts between the bytes of the trophy progress XML and a TrophyProgressState, in both
 * directions. ParseTrophyProgress clears the state, parses with tinyxml2 and checks the root
 * element. It then fills the screen flag, the task groups and the viewed map through the helpers
 * in the anonymous namespace. FormatTrophyProgress builds a fresh document from the maps and
 * prints it. The maps are ordered by Name, so elements are written in name order and equal states
 * always format to equal text.
 */
#include "Game/Trophies/TrophyProgressDocument.h"

#include <tinyxml2.h>

#include "Base/AttributeContainer.h"

namespace
{
using tinyxml2::XMLElement;

// True only when the attribute exists and its text parses to a nonzero int. A missing attribute
// reads as false, and "2" reads as true just like "1".
bool FlagOf(const XMLElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text != nullptr && AttributeContainer::ParseInt(text) != 0;
}

// Calls visit on each direct child element named tag, in document order; children with other tags
// are skipped.
template <typename Visit> void ForEachChild(const XMLElement& parent, const char* tag, Visit visit)
{
    for (const XMLElement* element = parent.FirstChildElement(tag); element != nullptr;
         element = element->NextSiblingElement(tag))
        visit(*element);
}

// A missing "TrophyGroups" element leaves the groups map empty. A group with no name or an empty
// name is skipped along with all its tasks. A named group gets its map entry even when none of its
// tasks is kept. Repeated group names merge into one map, and a repeated level keeps the last
// value.
void ReadGroups(const XMLElement& root, TrophyProgressState& state)
{
    const XMLElement* groups = root.FirstChildElement("TrophyGroups");
    if (groups == nullptr)
        return;
    ForEachChild(*groups, "TrophyGroup",
                 [&](const XMLElement& group)
                 {
                     const char* task = group.Attribute("name");
                     if (task == nullptr || *task == '\0')
                         return;
                     std::map<Name, bool>& levels = state.groups[Name(task)];
                     ForEachChild(group, "TrophyTask",
                                  [&](const XMLElement& entry)
                                  {
                                      const char* level = entry.Attribute("name");
                                      // Requiring the attribute leaves a task without "complete"
                                      // out of the map instead of storing it as false.
                                      if (level == nullptr || *level == '\0' || entry.Attribute("complete") == nullptr)
                                          return;
                                      levels[Name(level)] = FlagOf(entry, "complete");
                                  });
                 });
}

void ReadViewed(const XMLElement& root, TrophyProgressState& state)
{
    const XMLElement* trophies = root.FirstChildElement("Trophies");
    if (trophies == nullptr)
        return;
    ForEachChild(*trophies, "Trophy",
                 [&](const XMLElement& trophy)
                 {
                     const char* name = trophy.Attribute("name");
                     // The same rule as for tasks applies: an unnamed trophy, or one without
                     // "viewed", is left out, and a repeated name keeps the last value.
                     if (name == nullptr || *name == '\0' || trophy.Attribute("viewed") == nullptr)
                         return;
                     state.viewed[Name(name)] = FlagOf(trophy, "viewed");
                 });
}
} // namespace

bool ParseTrophyProgress(std::string_view bytes, TrophyProgressState& state, std::string* error)
{
    // Clearing first means a failed parse leaves an empty state rather than a half-filled or
    // earlier one.
    state = TrophyProgressState{};
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
    {
        if (error != nullptr)
            *error = std::string(document.ErrorStr() != nullptr ? document.ErrorStr() : "not XML");
        return false;
    }
    const XMLElement* root = document.RootElement();
    if (root == nullptr || std::string_view(root->Name()) != "TrophyProgress")
    {
        if (error != nullptr)
            *error = "the root element is not \"TrophyProgress\"";
        return false;
    }
    // A missing attribute yields false.
    state.seenTrophyScreen = FlagOf(*root, "seenTrophyScreen");
    ReadGroups(*root, state);
    ReadViewed(*root, state);
    return true;
}

std::string FormatTrophyProgress(const TrophyProgressState& state)
{
    tinyxml2::XMLDocument document;
    XMLElement* root = document.NewElement("TrophyProgress");
    document.InsertEndChild(root);
    // Writing 1 or 0 lets FlagOf read back the same boolean.
    root->SetAttribute("seenTrophyScreen", state.seenTrophyScreen ? 1 : 0);
    // Both container elements are written even when their maps are empty, so the output always has
    // the full structure.
    XMLElement* groups = root->InsertNewChildElement("TrophyGroups");
    for (const auto& [task, levels] : state.groups)
    {
        XMLElement* group = groups->InsertNewChildElement("TrophyGroup");
        group->SetAttribute("name", task.GetText());
        for (const auto& [level, complete] : levels)
        {
            XMLElement* entry = group->InsertNewChildElement("TrophyTask");
            entry->SetAttribute("name", level.GetText());
            entry->SetAttribute("complete", complete ? 1 : 0);
        }
    }
    XMLElement* trophies = root->InsertNewChildElement("Trophies");
    for (const auto& [name, viewed] : state.viewed)
    {
        XMLElement* trophy = trophies->InsertNewChildElement("Trophy");
        trophy->SetAttribute("name", name.GetText());
        trophy->SetAttribute("viewed", viewed ? 1 : 0);
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // CStrSize counts the terminating null, so one character is dropped. A size of zero gives an
    // empty string instead of a negative length.
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
}
