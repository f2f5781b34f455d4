#pragma once
// The "randomBeat" tag: attributes name and levels (level names separated by ","; "all" or none
// means every level); every element inside is one choice with weight (choices whose weight is not
// above 0 are skipped), type (a type word) and color (default 4).
#include "Framework/ResourceFactory.h"
#include "Game/Levels/BeatRandomizer.h"

class BeatRandomizerResourceFactory : public ResourceFactory<BeatRandomizer>
{
public:
    std::unique_ptr<BeatRandomizer> Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
