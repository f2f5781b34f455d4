/*
 * Builds a BeatRandomizer from a "randomBeat" element. The levels attribute is split on commas,
 * each piece is trimmed, and every non-empty piece goes to AddLevel. Then every start tag inside
 * the element, at any depth (the walk's depth is ignored), becomes one choice. A weight not above
 * zero drops the choice without a message. A colour outside 0 to 4 is logged and counts as
 * kAnyFloor.
 */
#include "Game/Levels/BeatRandomizerResourceFactory.h"

#include "Base/CheckedAttributeReader.h"
#include "Base/ElementWalk.h"
#include "Base/Log.h"

namespace
{
// Returns the empty view when text is only spaces, tabs, CR and LF; otherwise it cuts them from
// both ends, so " a b " gives "a b".
std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
} // namespace

std::unique_ptr<BeatRandomizer> BeatRandomizerResourceFactory::Load(const IAttributeContainer& attributes,
                                                                    XMLParser& parser)
{
    auto randomizer = std::make_unique<BeatRandomizer>(Name(attributes.GetString("name")));
    const std::string levels = attributes.GetString("levels");
    std::string_view rest = levels;
    while (!rest.empty())
    {
        // Example: "city1, ,city2" yields "city1", then a blank piece that is skipped, then
        // "city2".
        const size_t comma = rest.find(',');
        const std::string_view level = Trim(rest.substr(0, comma));
        if (!level.empty())
            randomizer->AddLevel(Name(level));
        // Without a further comma the rest empties and the loop ends; a trailing comma also leaves
        // an empty rest, so nothing follows it.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }

    WalkElement(parser,
                [&](const XMLParser::Element& element, int)
                {
                    const CheckedAttributeReader reader(parser, element);
                    const float weight = reader.GetFloat("weight", 0.0f);
                    // Written as a negation so that a NaN weight, for which every comparison is
                    // false, is dropped too.
                    if (!(weight > 0.0f))
                        return;
                    // Read straight from the element, unchecked; a word BeatTypeFromWord does not
                    // know makes a Plain beat.
                    const BeatType type = BeatTypeFromWord(element.GetString("type", ""));
                    int color = reader.GetInt("color", kAnyFloor);
                    if (!IsValidBeatColor(color))
                    {
                        LOG("%s: random beat \"%s\" has colour %d, which is no floor; it counts for any floor.\n",
                            DescribeElement(parser, element).c_str(), randomizer->GetName().GetText(), color);
                        color = kAnyFloor;
                    }
                    // The weight is already above zero here, so by AddChoice's contract only a
                    // non-finite weight is refused.
                    if (!randomizer->AddChoice(weight, color, type))
                        LOG("%s: random beat \"%s\" has an unusable weight; the choice is skipped.\n",
                            DescribeElement(parser, element).c_str(), randomizer->GetName().GetText());
                });
    return randomizer;
}
