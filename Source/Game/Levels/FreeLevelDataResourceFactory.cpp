/*
 * Reads a free-play song from three consecutive level elements. The first is the element the
 * parser is on; the next two are the following start tags, which must carry the same name. Each
 * Read leaves the parser after its element's end tag, so the loop first skips ahead to the next
 * start tag. A group cut short or misnamed posts a message box and returns null, discarding the
 * records already read.
 */
#include "Game/Levels/FreeLevelDataResourceFactory.h"

#include "Framework/MessageBoxQueue.h"

std::unique_ptr<FreeLevelData> FreeLevelDataResourceFactory::Load(const IAttributeContainer& attributes,
                                                                  XMLParser& parser)
{
    const Name name(attributes.GetString("name"));
    FreeLevelData::Records records;
    records[0] = std::make_unique<GameLevelDataBase>();
    records[0]->Read(AttributeContainer(attributes), parser);

    for (int difficulty = 1; difficulty < FreeLevelData::kDifficultyCount; ++difficulty)
    {
        // Skips whatever lies between sibling elements, such as end tags or text, up to the next
        // start tag.
        while (!parser.AtEnd() && parser.Current().kind != XMLParser::Element::StartElement)
            parser.Advance();
        if (parser.AtEnd())
        {
            PostMessageBox(kProblemCaption, "Probably, the number of levels isn't a multiple of 3.");
            return nullptr;
        }
        const AttributeContainer next(parser.Current());
        // On a mismatch the parser is left on the differing element, unread.
        if (Name(next.GetString("name")) != name)
        {
            PostMessageBox(kProblemCaption, std::string(kProblemCaption) +
                                                " Levels must be named in groups of three (see level '" +
                                                name.GetString() + "')");
            return nullptr;
        }
        auto record = std::make_unique<GameLevelDataBase>();
        record->Read(next, parser);
        records[static_cast<size_t>(difficulty)] = std::move(record);
    }
    return std::make_unique<FreeLevelData>(name, std::move(records));
}
