#pragma once
// The factories of the value tags, made from one format per value type: a single value read from
// the element's attributes, and a list of such values (the "...array" tags).
#include <functional>
#include <memory>
#include <vector>

#include "Framework/ResourceFactory.h"

// How a value is read from one element's attributes.
template <typename T> struct ValueFormat
{
    using Reader = std::function<T(const IAttributeContainer& attributes)>;
    using RangeCheck = std::function<void(const XMLParser& parser, const IAttributeContainer& attributes)>;

    ValueFormat(Reader read, RangeCheck checkRange = {}) : read(std::move(read)), checkRange(std::move(checkRange)) {}

    Reader read;
    // Logs a number beyond its type, which the reading clamps; empty for values without numbers.
    RangeCheck checkRange;

    T Read(const XMLParser& parser, const IAttributeContainer& attributes) const
    {
        if (checkRange)
            checkRange(parser, attributes);
        return read(attributes);
    }
};

template <typename T> class ValueResourceFactory : public ResourceFactory<T>
{
public:
    explicit ValueResourceFactory(ValueFormat<T> format) : format(std::move(format)) {}

    std::unique_ptr<T> Load(const IAttributeContainer& attributes, XMLParser& parser) override
    {
        return std::make_unique<T>(format.Read(parser, attributes));
    }

private:
    ValueFormat<T> format;
};

// Every start tag inside the list element, however deeply nested and whatever its tag, contributes
// one value, in document order. A compound reader: it returns with the parser after the list's end
// tag.
template <typename T> class ValueArrayResourceFactory : public ResourceFactory<std::vector<T>>
{
public:
    explicit ValueArrayResourceFactory(ValueFormat<T> format) : format(std::move(format)) {}

    std::unique_ptr<std::vector<T>> Load(const IAttributeContainer&, XMLParser& parser) override
    {
        auto values = std::make_unique<std::vector<T>>();
        int depth = 1;
        for (;;)
        {
            parser.Advance();
            if (parser.AtEnd() || depth <= 0)
                break;
            const XMLParser::Element& element = parser.Current();
            if (element.kind == XMLParser::Element::EndElement)
                --depth;
            else if (element.kind == XMLParser::Element::StartElement)
            {
                ++depth;
                values->push_back(format.Read(parser, element));
            }
        }
        return values;
    }

private:
    ValueFormat<T> format;
};
