#pragma once
// A "trophy_task" resource: a goal that can be met while a story level is played. It keeps the
// element's attributes; its name is the resource name, by which levels and trophies refer to it.
// Every live task is held in a registry, in load order.
#include <string>
#include <string_view>

#include "Base/AttributeContainer.h"
#include "Framework/GenericHeldObject.h"
#include "Framework/Name.h"
#include "Game/Levels/LoadOrdered.h"

class TrophyTaskParams : public LoadOrdered, public GenericHeldObject<TrophyTaskParams, LoadOrderLess>
{
public:
    TrophyTaskParams(Name name, const IAttributeContainer& attributes);

    Name GetName() const { return name; }
    const IAttributeContainer& GetAttributes() const { return attributes; }
    // "combo", "grade", "sets", "sets_all", "set_types" or "sets_of_type" for a usable task.
    std::string GetType() const { return attributes.GetString("type"); }
    // param1, else the default of the type (0 for a type nobody knows).
    int GetThreshold() const;
    // param2: the symbol word of a "sets_of_type" task, "keyboard" when absent.
    std::string GetSetTypeWord() const { return attributes.GetString("param2", "keyboard"); }

    // The threshold when param1 is absent; -1 for a type nobody knows.
    static int DefaultThreshold(std::string_view type);
    static bool IsKnownType(std::string_view type) { return DefaultThreshold(type) >= 0; }
    // The live task of that name loaded last, or null.
    static const TrophyTaskParams* Find(Name name);

private:
    Name name;
    AttributeContainer attributes;
};
