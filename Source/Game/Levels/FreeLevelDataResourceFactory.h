#pragma once
// The "freeLevel" tag: three consecutive elements with the same name make one free-play song,
// easy, medium and hard. A group that is cut short by the end of the file, or whose name changes
// within it, is reported in a message box (shown by the main thread) and yields no resource.
#include "Framework/ResourceFactory.h"
#include "Game/Levels/FreeLevelData.h"

class FreeLevelDataResourceFactory : public ResourceFactory<FreeLevelData>
{
public:
    static constexpr const char* kProblemCaption = "Problem in freeplay_levels.xml:";

    std::unique_ptr<FreeLevelData> Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
