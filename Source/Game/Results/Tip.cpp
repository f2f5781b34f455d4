/*
 * Keeps a process-wide list of tip names. Each Tip joins the list when constructed and leaves it
 * when destroyed. The factory builds tips from the "name" and "value" attributes.
 */
#include "Game/Results/Tip.h"

#include <algorithm>

#include "Base/IAttributeContainer.h"

namespace
{
std::vector<Name>& LiveNames()
{
    // A function-local static is created on first use, so it exists before any tip adds itself.
    static std::vector<Name> names;
    return names;
}
} // namespace

Tip::Tip(Name name, std::string text) : name(name), text(std::move(text))
{
    LiveNames().push_back(name);
}

Tip::~Tip()
{
    std::vector<Name>& names = LiveNames();
    // Only the first matching entry is erased. If two live tips share a name, destroying one
    // leaves the other's entry.
    if (const auto it = std::find(names.begin(), names.end(), name); it != names.end())
        names.erase(it);
}

const std::vector<Name>& Tip::LiveTipNames()
{
    return LiveNames();
}

std::unique_ptr<Tip> TipResourceFactory::Load(const IAttributeContainer& attributes, XMLParser&)
{
    return std::make_unique<Tip>(Name(attributes.GetString("name")), attributes.GetString("value"));
}
