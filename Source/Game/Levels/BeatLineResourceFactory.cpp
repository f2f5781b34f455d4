/*
 * Builds a BeatLine from a "beatline" element. The attributes are read through
 * CheckedAttributeReader, then each "beat" element found by the walk becomes one Store call. A
 * random beat is tied to its randomizer at load time through the manager. A bad colour or
 * rowsPerBeat is logged and replaced, and does not fail the load.
 */
#include "Game/Levels/BeatLineResourceFactory.h"

#include "Game/Levels/BeatRandomizer.h"

#include "Base/CheckedAttributeReader.h"
#include "Base/ElementWalk.h"
#include "Base/Log.h"
#include "Framework/ResourceManager.h"
#include "Game/Levels/RandomBeat.h"

namespace
{
// Colours index the four floors; anything else would point past them.
int ReadColor(const XMLParser& parser, const XMLParser::Element& element)
{
    // A missing colour defaults to kAnyFloor.
    const int color = CheckedAttributeReader(parser, element).GetInt("color", kAnyFloor);
    if (IsValidBeatColor(color))
        return color;
    LOG("%s: beat colour %d is no floor; the beat counts for any floor.\n", DescribeElement(parser, element).c_str(),
        color);
    return kAnyFloor;
}
} // namespace

std::unique_ptr<BeatLine> BeatLineResourceFactory::Load(const IAttributeContainer& attributes, XMLParser& parser)
{
    const Name name(attributes.GetString("name"));
    const CheckedAttributeReader reader(attributes, parser.DescribePosition());
    // A loop point of 0 or less makes a line that does not loop.
    auto line = std::make_unique<BeatLine>(name, reader.GetInt("loopPoint", 0));
    int rowsPerBeat = reader.GetInt("rowsPerBeat", 4);
    if (rowsPerBeat < 1)
    {
        // The music clock divides by it.
        LOG("%s: beat line \"%s\" has rowsPerBeat %d; 4 is used.\n", parser.DescribePosition().c_str(), name.GetText(),
            rowsPerBeat);
        rowsPerBeat = 4;
    }
    line->SetRowsPerBeat(rowsPerBeat);
    // Only the exact word "heard" turns this on.
    line->SetCountsHeardSteps(attributes.GetString("steps") == "heard");

    // position counts every "beat" element, including those that store nothing, so later default
    // steps still match file order. Example: three beats without num, the second of type None,
    // fill steps 0 and 2.
    int position = -1;
    WalkElement(parser,
                [&](const XMLParser::Element& element, int)
                {
                    if (element.name != "beat")
                        return;
                    ++position;
                    // A step number beyond an int is an error, not a beat stored somewhere else.
                    const auto step = [&] { return CheckedAttributeReader(parser, element).GetInt("num", position); };
                    const std::string randomizerName = element.GetString("randomBeat");
                    if (!randomizerName.empty())
                    {
                        std::unique_ptr<IBeat> beat;
                        // A randomizer that is not loaded yet gives null, and the beat falls back
                        // to a fixed one.
                        if (BeatRandomizer* randomizer = manager.GetObject<BeatRandomizer>(Name(randomizerName)))
                            beat = std::make_unique<RandomBeat>(*randomizer);
                        else
                            beat = std::make_unique<Beat>(BeatTypeFromWord(element.GetString("type", "plain")),
                                                          ReadColor(parser, element));
                        // Store reduces the step on a looping line, so a num past the loop point
                        // replaces the beat at its reduced step.
                        line->Store(step(), std::move(beat));
                        return;
                    }
                    const BeatType type = BeatTypeFromWord(element.GetString("type", ""));
                    if (type == BeatType::None)
                        return;
                    line->Store(step(), std::make_unique<Beat>(type, ReadColor(parser, element)));
                });
    return line;
}
