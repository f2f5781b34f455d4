/*
 * Hands out tip texts from a shuffled copy of the live tip names. It refills and reshuffles only
 * when the copy runs out, and the shared deck lasts for the whole run.
 */
#include "Game/Results/TipDeck.h"

#include <cstdlib>
#include <utility>

#include "Framework/ResourceManager.h"
#include "Game/Results/Tip.h"

TipDeck::TipDeck(Random random) : random(std::move(random))
{
    // An empty generator is replaced by std::rand.
    if (!this->random)
        this->random = [] { return std::rand(); };
}

TipDeck& TipDeck::Shared()
{
    static TipDeck deck;
    return deck;
}

void TipDeck::Refill()
{
    names = Tip::LiveTipNames();
    // A Fisher–Yates shuffle over positions 1 to n-1. With three names, k = 1 swaps with index 0
    // or 1, and k = 2 swaps with 0, 1 or 2.
    for (size_t k = 1; k < names.size(); ++k)
    {
        // The value is made unsigned before the modulo, so even a negative result from the
        // generator gives an index from 0 to k.
        const auto pick = static_cast<size_t>(static_cast<unsigned>(random())) % (k + 1);
        std::swap(names[k], names[pick]);
    }
}

std::string TipDeck::Draw(const ResourceManager& resources)
{
    // A refill is tried once per draw, so a deck of vanished tips cannot loop.
    bool refilled = false;
    while (true)
    {
        if (names.empty())
        {
            if (refilled)
                return {};
            Refill();
            refilled = true;
            if (names.empty())
                return {};
        }
        // The deck is taken from the back. A name whose tip is no longer loaded is dropped, and
        // the loop tries the next one.
        const Name name = names.back();
        names.pop_back();
        if (const Tip* tip = resources.GetObject<Tip>(name))
            return tip->GetText();
    }
}
