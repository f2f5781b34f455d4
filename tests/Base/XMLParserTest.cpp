/*
 * Checks XMLParser, which reads a document from a stream as a sequence of start tags, end tags and
 * text, with one current element reached through Current, Advance and AtEnd. When EnableProgress
 * is called before Open, the document is counted at Open: malformed input fails there, and
 * Progress and Peek see every element. Without counting, elements arrive as the stream is read and
 * errors can surface later from Advance. TrickleStream makes a MemoryStream read like a file, and
 * Sequence flattens a parse into kind-and-name pairs so the two stream kinds can be compared.
 */
#include "Base/XMLParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Base/Errors.h"
#include "Base/MemoryStream.h"

using Kestrum::MemoryStream;

namespace
{
// A stream over memory that reads like a file: no direct access, small pieces.
class TrickleStream : public MemoryStream
{
public:
    explicit TrickleStream(std::string bytes) : MemoryStream(std::move(bytes)) {}
    // With no direct access reported, readers of this stream must fall back to Read.
    bool HasReadOptimized() override { return false; }
    uint32_t Read(void* buffer, uint32_t count, uint32_t* countRead = nullptr) override
    {
        // Each read returns at most 7 bytes, so tags and text straddle read boundaries.
        return MemoryStream::Read(buffer, std::min<uint32_t>(count, 7), countRead);
    }
};

struct Item
{
    XMLParser::Element::Kind kind;
    std::string name;
    bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Item& item)
{
    return out << item.kind << ":\"" << item.name << '"';
}

// Runs a fresh parser over the whole stream, with counting on or off, and returns every element as
// its kind and name.
std::vector<Item> Sequence(Kestrum::IStream& stream, bool progress)
{
    XMLParser parser;
    if (progress)
        parser.EnableProgress();
    parser.Open(&stream, "doc");
    std::vector<Item> items;
    for (; !parser.AtEnd(); parser.Advance())
    {
        const auto& element = parser.Current();
        // Adjacent text pieces are one run of text to every reader.
        if (element.kind == XMLParser::Element::Text && !items.empty() && items.back().kind == element.kind)
            items.back().name += element.name;
        else
            items.push_back({element.kind, element.name});
    }
    return items;
}

// Short names for the three kinds keep the expected tables on a line or two.
constexpr auto S = XMLParser::Element::StartElement;
constexpr auto E = XMLParser::Element::EndElement;
constexpr auto T = XMLParser::Element::Text;
} // namespace

TEST(XMLParserTest, SequenceOfStartEndAndText)
{
    const std::string document = "<resources>\n  <int name=\"a\" value=\"1\"/>\n  <s>word</s>\n</resources>";
    // Whitespace between tags comes out as text, and the self-closing int gives both a start and
    // an end element.
    const std::vector<Item> expected = {{S, "resources"}, {T, "\n  "}, {S, "int"}, {E, "int"}, {T, "\n  "},
                                        {S, "s"},         {T, "word"}, {E, "s"},   {T, "\n"},  {E, "resources"}};
    // The same sequence is expected with and without counting, and from both stream kinds.
    for (bool progress : {false, true})
    {
        MemoryStream memory(document);
        EXPECT_EQ(Sequence(memory, progress), expected) << "progress " << progress;
        TrickleStream file(document);
        EXPECT_EQ(Sequence(file, progress), expected) << "file stream, progress " << progress;
    }
}

TEST(XMLParserTest, AttributesOfStartTags)
{
    MemoryStream stream("<r><float name=\"speed\" value=\"2.5\"/></r>");
    XMLParser parser;
    ASSERT_TRUE(parser.Open(&stream, "doc"));
    parser.Advance();
    const auto& element = parser.Current();
    EXPECT_EQ(element.kind, S);
    EXPECT_EQ(element.GetString("name"), "speed");
    EXPECT_FLOAT_EQ(element.GetFloat("value", 0), 2.5f);
    // Lines count from 1.
    EXPECT_EQ(element.line, 1);
    parser.Advance();
    // Advancing from a self-closing start tag lands on its end tag.
    EXPECT_FALSE(parser.Current().HasAttribute("name")) << "end tags carry no attributes";
}

TEST(XMLParserTest, NestingRuleLeavesTheReaderAfterItsEndTag)
{
    MemoryStream stream("<r><list><a/><b><c/></b></list><after/></r>");
    XMLParser parser;
    parser.Open(&stream, "doc");
    parser.Advance();
    ASSERT_EQ(parser.Current().name, "list");
    std::vector<std::string> seen;
    parser.Advance();
    // depth starts at 1 for list. The end tag that brings it to 0 is list's own, and the loop's
    // Advance still runs once more, so the parser stops on <after>.
    for (int depth = 1; !parser.AtEnd() && depth > 0; parser.Advance())
    {
        const auto& element = parser.Current();
        if (element.kind == S)
        {
            ++depth;
            seen.push_back(element.name);
        }
        else if (element.kind == E)
            --depth;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(parser.Current().name, "after");
    EXPECT_EQ(parser.Current().kind, S);
}

TEST(XMLParserTest, MalformedDocumentFailsAtOpenWithPlace)
{
    MemoryStream stream("<resources>\n  <int name=\"a\">\n</resources>");
    XMLParser parser;
    parser.EnableProgress();
    try
    {
        parser.Open(&stream, "constants");
        FAIL() << "expected xml_error";
    }
    catch (const xml_error& error)
    {
        // what() begins with the document name followed by a colon.
        EXPECT_EQ(std::string(error.what()).rfind("constants: ", 0), 0u) << error.what();
        EXPECT_EQ(error.GetDocument(), "constants");
        EXPECT_EQ(error.GetDocumentLine(), 3);
        EXPECT_EQ(error.GetDocumentColumn(), 2);
        EXPECT_EQ(error.GetDescription(), "mismatched tag");
    }
}

TEST(XMLParserTest, UnclosedRootFailsAtOpenWhenCounting)
{
    // Only counting reads to the end at Open, so only then does the missing </resources> fail at
    // Open.
    MemoryStream stream("<resources><int/>");
    XMLParser parser;
    parser.EnableProgress();
    EXPECT_THROW(parser.Open(&stream, "doc"), xml_error);
}

TEST(XMLParserTest, EmptyDocumentSaysNoElementFound)
{
    MemoryStream stream("");
    XMLParser parser;
    // Even without counting, an empty document fails at Open, where there is no first element to
    // stand on.
    try
    {
        parser.Open(&stream, "strings");
        FAIL();
    }
    catch (const xml_error& error)
    {
        EXPECT_EQ(error.GetDescription(), "no element found");
        EXPECT_EQ(std::string(error.what()).rfind("strings: no element found", 0), 0u);
    }
}

TEST(XMLParserTest, WithoutCountingTheErrorComesFromAdvance)
{
    // The 200000 spaces put the mismatched </c> well past the start. Open succeeds on <r>, and the
    // error is thrown only when Advance reaches </c>.
    std::string document = "<r><a/>" + std::string(200000, ' ') + "<b></c></r>";
    TrickleStream stream(document);
    XMLParser parser;
    ASSERT_TRUE(parser.Open(&stream, "doc"));
    EXPECT_EQ(parser.Current().name, "r");
    EXPECT_THROW(
        {
            while (!parser.AtEnd())
                parser.Advance();
        },
        xml_error);
}

TEST(XMLParserTest, NullStreamIsNotAnError)
{
    XMLParser parser;
    // A null stream makes Open return false without throwing, and the parser then acts as if it
    // were at the end.
    EXPECT_FALSE(parser.Open(nullptr, "doc"));
    EXPECT_TRUE(parser.AtEnd());
    parser.Advance();
    EXPECT_TRUE(parser.AtEnd());
    EXPECT_EQ(parser.Current().kind, T) << "past the end there is an empty element, not a crash";
}

TEST(XMLParserTest, ProgressRisesToOne)
{
    MemoryStream stream("<r><a/><b/></r>"); // 6 elements
    XMLParser parser;
    parser.EnableProgress();
    parser.Open(&stream, "doc");
    EXPECT_FLOAT_EQ(parser.Progress(), 0.0f);
    parser.Advance();
    // Progress is the share of counted elements passed: one of six after the first Advance.
    EXPECT_FLOAT_EQ(parser.Progress(), 1.0f / 6.0f);
    while (!parser.AtEnd())
        parser.Advance();
    EXPECT_FLOAT_EQ(parser.Progress(), 1.0f);
}

TEST(XMLParserTest, ReopenStartsAFreshSequence)
{
    MemoryStream first("<one/>");
    MemoryStream second("<two/>");
    XMLParser parser;
    parser.Open(&first, "1");
    // Opening a second stream replaces the first one's elements and name. Close then leaves the
    // parser at the end.
    parser.Open(&second, "2");
    EXPECT_EQ(parser.Current().name, "two");
    EXPECT_EQ(parser.GetDocumentName(), "2");
    parser.Close();
    EXPECT_TRUE(parser.AtEnd());
}

TEST(XMLParserTest, EncodingsAndEntities)
{
    // UTF-8 text passes through; a Latin-1 declaration is converted to UTF-8; character entities
    // are expanded.
    MemoryStream utf8("<r v=\"caf\xC3\xA9 &amp; &#x263A;\"/>");
    XMLParser parser;
    parser.Open(&utf8, "doc");
    // &amp; and the numeric reference are expanded, and the reference comes out as UTF-8.
    EXPECT_EQ(parser.Current().GetString("v"), "caf\xC3\xA9 & \xE2\x98\xBA");

    MemoryStream latin1("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r v=\"caf\xE9\"/>");
    parser.Open(&latin1, "doc");
    EXPECT_EQ(parser.Current().GetString("v"), "caf\xC3\xA9");
}

TEST(XMLParserTest, ExternalEntitiesAreNotFetched)
{
    // The DOCTYPE declares an external entity. Open succeeds and &x; yields no text, so the
    // referenced file is not read into the document.
    MemoryStream stream("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>");
    XMLParser parser;
    parser.EnableProgress();
    ASSERT_NO_THROW(parser.Open(&stream, "doc"));
    std::string text;
    for (; !parser.AtEnd(); parser.Advance())
        if (parser.Current().kind == T)
            text += parser.Current().name;
    EXPECT_EQ(text, "");
}

TEST(XMLParserTest, PeekShowsParsedElementsAheadWithoutMoving)
{
    MemoryStream stream(std::string("<a><b x=\"1\"/>text<c/></a>"));
    XMLParser parser;
    parser.EnableProgress();
    parser.Open(&stream, "doc");
    // Peek(0) returns the very object Current refers to.
    ASSERT_EQ(parser.Peek(0), &parser.Current());
    ASSERT_NE(parser.Peek(1), nullptr);
    EXPECT_EQ(parser.Peek(1)->name, "b");
    EXPECT_EQ(parser.Peek(1)->GetInt("x", 0), 1);
    // Offsets count every element: 1 is <b>, 2 is its end tag and 3 is the text.
    EXPECT_EQ(parser.Peek(3)->kind, T);
    EXPECT_EQ(parser.Current().name, "a") << "peeking does not move";
    // After <a> come b start, b end, text, c start, c end and a end, so offset 6 is </a> and
    // offset 7 is past the last element.
    EXPECT_EQ(parser.Peek(6)->kind, E);
    EXPECT_EQ(parser.Peek(7), nullptr) << "past the last element";
    EXPECT_EQ(parser.Peek(1000), nullptr);
    parser.Advance();
    EXPECT_EQ(parser.Peek(0)->name, "b");
    // After one Advance, offsets count from <b>, so 5 reaches </a>.
    EXPECT_EQ(parser.Peek(5)->name, "a");
    // Six more steps from <b> pass </a>, after which Peek(0) returns null.
    for (int i = 0; i < 6; ++i)
        parser.Advance();
    EXPECT_TRUE(parser.AtEnd());
    EXPECT_EQ(parser.Peek(0), nullptr);
}

TEST(XMLParserTest, PeekSeesOnlyWhatIsParsedWhenNotCounting)
{
    // Without counting, elements arrive as the stream is read: what is shown ahead is exactly
    // what the reader meets there, and nothing beyond the parsed part is shown.
    TrickleStream stream(std::string("<a><b/><c/></a>"));
    XMLParser parser;
    parser.Open(&stream, "doc");
    std::vector<const XMLParser::Element*> peeked;
    // Peeks up to 10 elements ahead before moving. Each non-null pointer is later matched against
    // the element met at that offset.
    for (size_t ahead = 0; ahead < 10; ++ahead)
        peeked.push_back(parser.Peek(ahead));
    ASSERT_NE(peeked[0], nullptr);
    std::vector<const XMLParser::Element*> met;
    std::vector<std::string> names;
    for (; !parser.AtEnd(); parser.Advance())
    {
        met.push_back(&parser.Current());
        names.push_back(parser.Current().name);
    }
    // Names repeat because each self-closing tag gives both a start and an end element.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "b", "c", "c", "a"}));
    for (size_t ahead = 0; ahead < peeked.size(); ++ahead)
        if (peeked[ahead] != nullptr)
        {
            ASSERT_LT(ahead, met.size());
            // An element shown by Peek has the same address Current gives once the reader gets
            // there.
            EXPECT_EQ(peeked[ahead], met[ahead]) << ahead;
        }
}
