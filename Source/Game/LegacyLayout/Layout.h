#pragma once
// A flat screen description of the older kind: the tag and attributes of every element inside a
// "layout" element, in document order. Instantiate turns the entries into objects of a mode.
#include <string>
#include <vector>

#include "Base/AttributeContainer.h"

class Layout
{
public:
    struct Entry
    {
        std::string tag;
        AttributeContainer attributes;
        // "document (line L)", for messages about the entry.
        std::string place;
    };

    void AddEntry(std::string tag, const IAttributeContainer& attributes, std::string place = {});
    const std::vector<Entry>& GetEntries() const { return entries; }

private:
    std::vector<Entry> entries;
};
