#pragma once
// A hint shown on the level intro: the resource of tag "tip" with its text in "value". Every live
// tip is listed, in load order, under its name; the list forgets a tip when it is destroyed, so
// unloading the tips never leaves a stale entry behind.
#include <memory>
#include <string>
#include <vector>

#include "Framework/Name.h"
#include "Framework/ResourceFactory.h"

class Tip
{
public:
    Tip(Name name, std::string text);
    ~Tip();
    Tip(const Tip&) = delete;
    Tip& operator=(const Tip&) = delete;

    Name GetName() const { return name; }
    const std::string& GetText() const { return text; }

    // The names of the live tips, in the order they were loaded.
    static const std::vector<Name>& LiveTipNames();

private:
    Name name;
    std::string text;
};

class TipResourceFactory : public ResourceFactory<Tip>
{
public:
    static constexpr const char* kTag = "tip";

    std::unique_ptr<Tip> Load(const IAttributeContainer& attributes, XMLParser& parser) override;
};
