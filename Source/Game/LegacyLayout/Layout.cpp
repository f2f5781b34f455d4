/*
 * Stores each entry's tag, a copy of its attributes and its place, in the order they are added.
 */
#include "Game/LegacyLayout/Layout.h"

void Layout::AddEntry(std::string tag, const IAttributeContainer& attributes, std::string place)
{
    entries.push_back(Entry{std::move(tag), AttributeContainer(attributes), std::move(place)});
}
