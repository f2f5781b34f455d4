#pragma once
// The "tutorialLevel" tag: a level definition with the name of its tutorial script ("tutorial").
// When that script is loaded and has items, the level plays the beat line of its first item.
#include <functional>

#include "Framework/ResourceFactory.h"
#include "Game/Levels/TutorialLevelData.h"

class TutorialLevelDataResourceFactory : public ResourceFactory<TutorialLevelData>
{
public:
    // The beat line of the first item of the loaded tutorial script of that name; the empty name
    // when the script is not loaded or has no items.
    using FirstItemBeatLine = std::function<Name(const Name& tutorial)>;

    explicit TutorialLevelDataResourceFactory(FirstItemBeatLine firstItemBeatLine = {})
        : firstItemBeatLine(std::move(firstItemBeatLine))
    {
    }

    std::unique_ptr<TutorialLevelData> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    FirstItemBeatLine firstItemBeatLine;
};
