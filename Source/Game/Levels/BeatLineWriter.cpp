/*
 * Turns a BeatLine into "beatline" XML and saves it. FormatBeatLine builds a tinyxml2 document in
 * memory and prints it to a string. SaveBeatLine formats first, then makes the folder and writes
 * the text atomically, turning each failure into an engine_error. BeatLineFilePath builds the path
 * under a folder after checking the name.
 */
#include "Game/Levels/BeatLineWriter.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <tinyxml2.h>

#include "Base/Errors.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/BeatRandomizer.h"
#include "Game/Levels/RandomBeat.h"
#include "Platform/AtomicFile.h"

namespace
{
// Shortest text that reads back as the same float, always with ".".
std::string FloatText(float value)
{
    // 32 characters hold the shortest form of any float. std::to_chars ignores the locale, so the
    // decimal point is always ".".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void WriteBeat(tinyxml2::XMLElement& element, const IBeat& beat)
{
    // The cast tells random beats from fixed ones.
    const auto* random = dynamic_cast<const RandomBeat*>(&beat);
    if (random == nullptr)
    {
        element.SetAttribute("type", BeatTypeWord(beat.GetType()));
        element.SetAttribute("color", beat.GetColor());
        return;
    }
    // The name is written even when the beat has no randomizer, so a reload looks it up again.
    element.SetAttribute("randomBeat", random->GetRandomizerName().GetText());
    // A beat without a randomizer gets no "choice1" children.
    if (const BeatRandomizer* randomizer = random->GetRandomizer())
    {
        for (const BeatRandomizer::Choice& choice : randomizer->GetChoices())
        {
            tinyxml2::XMLElement* child = element.InsertNewChildElement("choice1");
            child->SetAttribute("weight", FloatText(choice.weight).c_str());
            child->SetAttribute("type", BeatTypeWord(choice.type));
            child->SetAttribute("color", choice.color);
        }
    }
}
} // namespace

std::string FormatBeatLine(const BeatLine& line)
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("resources");
    document.InsertEndChild(root);
    tinyxml2::XMLElement* lineElement = root->InsertNewChildElement("beatline");
    lineElement->SetAttribute("name", line.GetName().GetText());
    // BeatLine ignores the argument to GetRowsPerBeat.
    lineElement->SetAttribute("rowsPerBeat", line.GetRowsPerBeat(0));
    // The reader's default loop point of 0 means no loop, so leaving the attribute out reads back
    // the same way.
    if (line.IsLooping())
        lineElement->SetAttribute("loopPoint", line.GetLoopPoint());
    if (line.CountsHeardSteps())
        lineElement->SetAttribute("steps", "heard");
    for (const auto& [step, beat] : line.GetBeats())
    {
        tinyxml2::XMLElement* beatElement = lineElement->InsertNewChildElement("beat");
        // num is always written, so the reader never falls back to counting positions. The map
        // gives the steps in ascending order.
        beatElement->SetAttribute("num", step);
        WriteBeat(*beatElement, *beat);
    }

    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // CStrSize counts the closing null, which the string leaves out.
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
}

std::string BeatLineFilePath(const std::string& folder, const Name& lineName)
{
    // The name comes from a data file; it must not lead the file out of the folder.
    const std::string name = lineName.GetString();
    // Example: "../x" is rejected for its slash.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        THROW_ENGINE_ERROR("A beat line named \"" + name + "\" cannot be saved: the name must be a plain file name.");
    std::string path = folder;
    // A slash is added only when the folder is not empty and does not already end in one.
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + "config/beatlines/" + name + ".xml";
}

void SaveBeatLine(const BeatLine& line, const std::string& path)
{
    const std::string text = FormatBeatLine(line);
    // The document is built in memory, so the writer's only failures are those of the file; they
    // have no row of their own.
    const int writerRow = 0;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
    {
        std::error_code error;
        // The error_code overload lets the failure become an engine_error instead of a
        // filesystem_error.
        std::filesystem::create_directories(folder, error);
        if (error)
            throw engine_error(path.c_str(), writerRow + 1,
                               "Could not make the folder \"" + folder.string() + "\": " + error.message());
    }
    try
    {
        // An os_error from the atomic write is rethrown as an engine_error naming the path.
        Kestrum::WriteFileAtomically(path, text);
    }
    catch (const os_error& error)
    {
        throw engine_error(path.c_str(), writerRow + 1, error.GetMessage());
    }
}
