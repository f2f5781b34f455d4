#pragma once
// Reading the inside of a compound resource element: entered on the element's start tag, the walk
// hands every start tag inside it to visit with its depth (1 for a direct child) and returns with
// the parser on the element after the element's own end tag, as compound readers must.
//
// A visitor that returns ElementRead may read a child element whole with a reader of its own
// (which leaves the parser on the element after the child's end tag) and say so with
// ElementRead::Whole; the walk then goes on from there. A visitor returning nothing only looks.
#include <string>
#include <type_traits>

#include "Base/XMLParser.h"

enum class ElementRead
{
    StartTagOnly, // the walk goes on inside the element
    Whole,        // the visitor's reader moved past the element's end tag
};

template <typename Visit> void WalkElement(XMLParser& parser, Visit visit)
{
    int depth = 0;
    parser.Advance();
    while (!parser.AtEnd())
    {
        const XMLParser::Element& element = parser.Current();
        if (element.kind == XMLParser::Element::StartElement)
        {
            if constexpr (std::is_same_v<std::invoke_result_t<Visit&, const XMLParser::Element&, int>, ElementRead>)
            {
                if (visit(element, depth + 1) == ElementRead::Whole)
                    continue;
            }
            else
            {
                visit(element, depth + 1);
            }
            ++depth;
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
        parser.Advance();
    }
}

// "document (line L)" of an element, for the messages of readers.
inline std::string DescribeElement(const XMLParser& parser, const XMLParser::Element& element)
{
    return parser.GetDocumentName() + " (line " + std::to_string(element.line) + ")";
}
