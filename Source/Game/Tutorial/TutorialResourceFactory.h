#pragma once
// The "tutorialItemList" tag. Items read their attributes; "caption" and "text" elements add
// their text to the item before them; an item without "beatline" plays the line of the one
// before it. The list's next level, song and tutorial name come with its first item (or the
// list element itself); without a next level the first story level loaded follows.
#include <functional>

#include "Framework/ResourceFactory.h"
#include "Game/Tutorial/TutorialResource.h"

class TutorialResourceFactory : public ResourceFactory<TutorialResource>
{
public:
    using FirstStoryLevel = std::function<Name()>;

    explicit TutorialResourceFactory(FirstStoryLevel firstStoryLevel = {}) : firstStoryLevel(std::move(firstStoryLevel))
    {
    }

    // Null for a list without items.
    std::unique_ptr<TutorialResource> Load(const IAttributeContainer& attributes, XMLParser& parser) override;

private:
    FirstStoryLevel firstStoryLevel;
};
