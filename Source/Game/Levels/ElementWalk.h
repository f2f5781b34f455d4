#pragma once
// Reading the inside of a compound resource element: entered on the element's start tag, the walk
// hands every start tag inside it to visit with its depth (1 for a direct child) and returns with
// the parser on the element after the element's own end tag, as compound readers must.
#include <string>

#include "Base/XMLParser.h"

template <typename Visit> void WalkElement(XMLParser& parser, Visit visit)
{
    int depth = 0;
    for (;;)
    {
        parser.Advance();
        if (parser.AtEnd())
            return;
        const XMLParser::Element& element = parser.Current();
        if (element.kind == XMLParser::Element::StartElement)
        {
            ++depth;
            visit(element, depth);
        }
        else if (element.kind == XMLParser::Element::EndElement)
        {
            if (depth == 0)
            {
                parser.Advance();
                return;
            }
            --depth;
        }
    }
}

// "document (line L)" of an element, for the messages of readers.
inline std::string DescribeElement(const XMLParser& parser, const XMLParser::Element& element)
{
    return parser.GetDocumentName() + " (line " + std::to_string(element.line) + ")";
}
