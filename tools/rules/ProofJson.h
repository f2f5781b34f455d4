#pragma once
// A level's proof and needed skill as one JSON object, for the content step.
#include <optional>
#include <string>

struct LevelProof;

struct ProofReport
{
    std::string level;
    std::string beatline;
    int steps = 0;
    int draws = 1;
    // None when the proof failed and nothing was measured.
    std::optional<double> neededSkill;
};

std::string ProofJson(const ProofReport& report, const LevelProof& proof);
