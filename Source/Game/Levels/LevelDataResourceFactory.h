#pragma once
// The "level" tag: a story level. Its stage is the number after the last "_" of its resource name
// (else of the defining file's name), its city is stage / 2 + 1, and it joins the next-level chain
// after the last level loaded for its stage (or, for the first of a stage, the last of the stage
// before). Two story levels with one name stop the loading of the file.
#include <optional>
#include <string_view>

#include "Framework/IResourceFactory.h"

class LevelTable;

class LevelDataResourceFactory : public IResourceFactory
{
public:
    // The levels made are filed in table, which must outlive them or be cleared first.
    explicit LevelDataResourceFactory(LevelTable& table) : table(table) {}

    // The tutorial the first story level loaded is played after.
    static constexpr const char* kFirstTutorialLevel = "tutorial_level_beginner";

    std::shared_ptr<IResourceDescriptor> Create(const std::string& fileName, const Name& name,
                                                const IAttributeContainer& attributes, XMLParser& parser) override;

    // The decimal number written after the last "_" of text, or nothing.
    static std::optional<int> NumberAfterLastUnderscore(std::string_view text);
    static int CityOfStage(int stage) { return stage / 2 + 1; }

private:
    LevelTable& table;
};
