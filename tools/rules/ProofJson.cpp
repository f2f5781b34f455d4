/*
 * Builds the JSON text for a level's proof by hand. Quoted escapes strings, Number writes floats
 * with three decimals, and PlayJson writes one simulated play as an object. ProofJson joins the
 * report's fields with the proof's in a fixed key order, one key per line.
 */
#include "ProofJson.h"

#include <algorithm>
#include <cstdio>

#include "Game/Simulation/LevelProof.h"

namespace
{
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text)
    {
        // A quote or backslash inside a string would end or break the JSON string, so it gets a
        // backslash in front.
        if (c == '"' || c == '\\')
        {
            out += '\\';
            out += c;
        }
        else if (static_cast<unsigned char>(c) < 0x20)
        {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        }
        else
        {
            out += c;
        }
    }
    return out + "\"";
}

std::string Number(double value)
{
    char text[32];
    // Fixed at three decimals, so 12.3456 is written as "12.346".
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string PlayJson(const SimulatedResult& play)
{
    const LevelResult& r = play.result;
    // lost_at_step is null when the play has no step at which it was lost.
    return std::string("{\"won\": ") + (r.won ? "true" : "false") + ", \"score\": " + std::to_string(r.score) +
           ", \"perfect\": " + std::to_string(r.perfect) + ", \"good\": " + std::to_string(r.good) +
           ", \"bad\": " + std::to_string(r.bad) + ", \"horrible\": " + std::to_string(r.horrible) +
           ", \"missed\": " + std::to_string(r.missed) + ", \"lowest_health\": " + Number(play.lowestHealth) +
           ", \"lost_at_step\": " + (play.lostAtStep ? std::to_string(*play.lostAtStep) : "null") +
           ", \"sets\": " + std::to_string(play.setsFormed) + "}";
}
} // namespace

std::string ProofJson(const ProofReport& report, const LevelProof& proof)
{
    std::string json = "{\n";
    json += " \"level\": " + Quoted(report.level) + ",\n";
    json += " \"beatline\": " + Quoted(report.beatline) + ",\n";
    json += " \"steps\": " + std::to_string(report.steps) + ",\n";
    json += " \"draws\": " + std::to_string(report.draws) + ",\n";
    json += std::string(" \"proven\": ") + (proof.IsProven() ? "true" : "false") + ",\n";
    // The failure key is always present, as null for a proven level, so readers never have to test
    // for it.
    json += " \"failure\": " + (proof.IsProven() ? std::string("null") : Quoted(proof.failure)) + ",\n";
    json += " \"grades\": [" + std::to_string(proof.grades[0]) + ", " + std::to_string(proof.grades[1]) + ", " +
            std::to_string(proof.grades[2]) + ", " + std::to_string(proof.grades[3]) + "],\n";
    json += " \"perfect\": " + PlayJson(proof.perfect) + ",\n";
    json += " \"naive\": " + PlayJson(proof.naive) + ",\n";
    json += " \"idle\": " + PlayJson(proof.idle) + ",\n";
    json += " \"average_score\": " + std::to_string(proof.averageScore) + ",\n";
    // Starting at 100 means an empty averages list reports 100.000.
    float lowest = 100.0f;
    for (const SimulatedResult& average : proof.averages)
    {
        lowest = std::min(lowest, average.lowestHealth);
    }
    json += " \"average_lowest_health\": " + Number(lowest) + ",\n";
    // The last key has no trailing comma, as JSON requires.
    json += " \"needed_skill\": " + (report.neededSkill ? Number(*report.neededSkill) : std::string("null")) + "\n";
    return json + "}\n";
}
