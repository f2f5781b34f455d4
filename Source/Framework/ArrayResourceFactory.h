#pragma once
// The list tags ("intarray" and the others): every start tag inside the list element, however
// deeply nested and whatever its tag, contributes one value read by ElementFactory, in document
// order. A compound reader: it returns with the parser after the list's end tag.
#include <memory>
#include <vector>

#include "Framework/ResourceFactory.h"

template <typename T, typename ElementFactory> class ArrayResourceFactory : public ResourceFactory<std::vector<T>>
{
public:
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
                if constexpr (requires { ElementFactory::CheckRange(parser, element); })
                    ElementFactory::CheckRange(parser, element);
                values->push_back(ElementFactory::Read(element));
            }
        }
        return values;
    }
};
