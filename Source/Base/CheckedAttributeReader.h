#pragma once
// Reads the numbers of one element for readers whose fields must hold what the file says: a number
// its type cannot hold, or one outside the field's range, is an error naming the place (document
// and line) and the attribute, never a silent clamp. Absent attributes take their defaults.
#include <cfloat>
#include <climits>
#include <string>
#include <string_view>

#include "Base/IAttributeContainer.h"
#include "Base/XMLParser.h"

class CheckedAttributeReader
{
public:
    // place: "document (line L)", as XMLParser::DescribePosition gives it.
    CheckedAttributeReader(const IAttributeContainer& attributes, std::string place);
    // An element of the parser's document; the place is made only for an error, so reading the
    // many elements of a file stays cheap. Both must outlive the reader.
    CheckedAttributeReader(const XMLParser& parser, const XMLParser::Element& element);

    // Throw engine_error for a number beyond the type or outside [min, max].
    int GetInt(std::string_view name, int defaultValue, int min = INT_MIN, int max = INT_MAX) const;
    float GetFloat(std::string_view name, float defaultValue, float min = -FLT_MAX, float max = FLT_MAX) const;

    const IAttributeContainer& GetAttributes() const { return attributes; }
    std::string GetPlace() const;

private:
    [[noreturn]] void Fail(std::string_view name, const char* text, const std::string& reason) const;

    const IAttributeContainer& attributes;
    std::string place;
    const std::string* document = nullptr; // with line, when place is made on demand
    int line = 0;
};
