/*
 * Checks WalkElement, which walks the children of the start tag a parser is on. It calls a visitor
 * for each nested start tag with its depth below that tag, and leaves the parser just past the
 * matching end tag. A visitor may return ElementRead::Whole to say it has moved the parser past
 * that child itself, so the walk does not enter it again. A visitor that returns nothing or
 * StartTagOnly lets the walk go on inside. Document holds a stream and a parser moved to a named
 * tag, and Where reports where the walk stopped.
 */
#include "Base/ElementWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/MemoryStream.h"

namespace
{
// A parser over a document, moved to the first start tag named `at`.
class Document
{
    Kestrum::MemoryStream stream; // outlives the parser that borrows it

public:
    // The stream is declared before the parser, so it is built before Open borrows it. The loop
    // stops at the first start tag named at, or at the end when there is none.
    Document(const std::string& text, const std::string& at) : stream(text)
    {
        parser.Open(&stream, "doc.xml");
        while (!parser.AtEnd() &&
               !(parser.Current().kind == XMLParser::Element::StartElement && parser.Current().name == at))
            parser.Advance();
    }

    XMLParser parser;

    // The kind and name of the element the parser is on, "end of document" past the last one.
    std::string Where() const
    {
        if (parser.AtEnd())
            return "end of document";
        const XMLParser::Element& element = parser.Current();
        // Any kind other than a start or end tag is shown as "text".
        switch (element.kind)
        {
        case XMLParser::Element::StartElement:
            return "<" + element.name + ">";
        case XMLParser::Element::EndElement:
            return "</" + element.name + ">";
        default:
            return "text";
        }
    }
};

struct Visit
{
    std::string name;
    int depth;
    bool operator==(const Visit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Visit& visit)
{
    return out << visit.name << "@" << visit.depth;
}
} // namespace

TEST(ElementWalkTest, VisitsEveryStartTagInsideWithItsDepthAndStopsAfterTheEndTag)
{
    Document document("<r><list><a><b/><c><d/></c></a>text<e/></list><after/></r>", "list");
    std::vector<Visit> visits;
    WalkElement(document.parser,
                [&](const XMLParser::Element& element, int depth) {
                    visits.push_back({element.name, depth});
                });
    // Direct children have depth 1: b and c sit inside a, and d inside c. The text between </a>
    // and <e/> is never passed to the visitor.
    const std::vector<Visit> expected = {{"a", 1}, {"b", 2}, {"c", 2}, {"d", 3}, {"e", 1}};
    EXPECT_EQ(visits, expected);
    // The walk consumes </list> and stops on the following sibling.
    EXPECT_EQ(document.Where(), "<after>");
}

TEST(ElementWalkTest, LeavesTheParserAfterTheEndTagWhateverFollows)
{
    struct Case
    {
        std::string text;
        std::string at;
        std::string after;
    };
    // Cases cover a self-closing tag, an empty pair, text after the end tag, the end of the
    // document, and a nested tag with the same name whose inner end tag must not end the walk.
    const Case cases[] = {
        {"<r><list/><next/></r>", "list", "<next>"},        {"<r><list></list></r>", "list", "</r>"},
        {"<r><list><a/></list>tail</r>", "list", "text"},   {"<list><a/></list>", "list", "end of document"},
        {"<r><list><list/></list><x/></r>", "list", "<x>"},
    };
    for (const Case& c : cases)
    {
        Document document(c.text, c.at);
        WalkElement(document.parser, [](const XMLParser::Element&, int) {});
        EXPECT_EQ(document.Where(), c.after) << c.text;
    }
}

TEST(ElementWalkTest, ChildrenReadWholeByTheVisitorAreNotWalkedAgain)
{
    Document document("<r><group><group><x/></group><y><z/></y><group/><w/></group><after/></r>", "group");
    std::vector<Visit> visits;
    std::vector<std::string> readWhole;
    WalkElement(document.parser,
                [&](const XMLParser::Element& element, int depth)
                {
                    visits.push_back({element.name, depth});
                    // StartTagOnly lets the outer walk go into y and reach z at depth 2.
                    if (element.name != "group")
                        return ElementRead::StartTagOnly;
                    // A reader of its own: skips the child and lands after its end tag.
                    WalkElement(document.parser,
                                [&](const XMLParser::Element& inner, int) { readWhole.push_back(inner.name); });
                    // Whole tells the outer walk that the parser is already past this group's end
                    // tag, so x is neither visited nor counted again.
                    return ElementRead::Whole;
                });
    // Each group appears at depth 1 but x is missing, because only the inner walk saw it.
    const std::vector<Visit> expected = {{"group", 1}, {"y", 1}, {"z", 2}, {"group", 1}, {"w", 1}};
    EXPECT_EQ(visits, expected);
    EXPECT_EQ(readWhole, std::vector<std::string>{"x"});
    EXPECT_EQ(document.Where(), "<after>");
}

TEST(ElementWalkTest, ASiblingRightAfterAWholeChildIsVisited)
{
    // The visitor leaves the parser on <b> itself, not past it. b is still visited, so after a
    // Whole child the walk looks at the element it lands on before advancing.
    Document document("<r><list><a/><b/></list></r>", "list");
    std::vector<std::string> visits;
    WalkElement(document.parser,
                [&](const XMLParser::Element& element, int)
                {
                    visits.push_back(element.name);
                    if (element.name != "a")
                        return ElementRead::StartTagOnly;
                    document.parser.Advance(); // onto </a>
                    document.parser.Advance(); // onto <b>
                    return ElementRead::Whole;
                });
    EXPECT_EQ(visits, (std::vector<std::string>{"a", "b"}));
    // After </list>, the parser stops on the enclosing </r>.
    EXPECT_EQ(document.Where(), "</r>");
}

TEST(ElementWalkTest, DescribesAnElementByDocumentAndLine)
{
    Document document("<r>\n\n<list/>\n</r>", "list");
    EXPECT_EQ(DescribeElement(document.parser, document.parser.Current()), "doc.xml (line 3)");
}
