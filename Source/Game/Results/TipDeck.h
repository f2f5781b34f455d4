#pragma once
// The shuffled deck of tips the level intros draw from: every tip is shown once before any is
// shown again. The deck holds tip names and looks each one up when it is drawn, so tips unloaded
// and loaded again since the deck was filled are still found (and vanished ones are skipped).
#include <functional>
#include <string>
#include <vector>

#include "Framework/Name.h"

class ResourceManager;

class TipDeck
{
public:
    // The C library's generator unless another is given (tests).
    using Random = std::function<int()>;

    explicit TipDeck(Random random = {});

    // The text of the next tip: an empty deck is refilled with every live tip and shuffled
    // (element k swapped with element random() mod (k + 1), for k = 1 ... n-1), then the last
    // one is taken. "" when there are no tips at all.
    std::string Draw(const ResourceManager& resources);

    const std::vector<Name>& GetNames() const { return names; }

    // The deck every intro of the run shares.
    static TipDeck& Shared();

private:
    void Refill();

    Random random;
    std::vector<Name> names;
};
