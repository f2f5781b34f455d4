/*
 * Builds a tutorial level from a tag. It reads the common level fields and the tutorial name, then
 * takes the tutorial's first-item beat line when a lookup was supplied and returns a non-empty
 * name.
 */
#include "Game/Levels/TutorialLevelDataResourceFactory.h"

std::unique_ptr<TutorialLevelData> TutorialLevelDataResourceFactory::Load(const IAttributeContainer& attributes,
                                                                          XMLParser& parser)
{
    const AttributeContainer copy(attributes);
    auto level = std::make_unique<TutorialLevelData>();
    level->Read(copy, parser);
    level->tutorial = Name(copy.GetString("tutorial"));
    if (firstItemBeatLine && !level->tutorial.IsEmpty())
    {
        const Name beatline = firstItemBeatLine(level->tutorial);
        if (!beatline.IsEmpty())
            level->beatline = beatline;
    }
    return level;
}
