#pragma once
// Reads one XML document from a stream as a forward-only sequence of elements (start tag with its
// attributes, end tag, character data) that the consumer pulls one at a time.
//
// Reading conventions: a reader of a construct spanning several elements is entered on its own
// start tag, advances once, sets depth 1 and loops while not at the end and depth > 0 (a start tag
// raises depth, an end tag lowers it, advancing at the bottom of each turn), so it returns on the
// element after its own end tag. A reader of a simple construct reads Current() and leaves the
// position where it is. Text may arrive in several Text elements; readers concatenate them.
#include <cstdint>
#include <deque>
#include <string>

#include "Base/AttributeContainer.h"
#include "Base/IStream.h"

typedef struct XML_ParserStruct* XML_Parser;

class XMLParser
{
public:
    class Element : public AttributeContainer
    {
    public:
        enum Kind : int32_t
        {
            StartElement = 0,
            EndElement = 1,
            Text = 2,
        };

        Kind kind = Text;
        // The tag name, or for Text the characters of that piece of character data.
        std::string name;
        // Where the element begins in the document (1-based line, 0-based column).
        int line = 0;
        int column = 0;
    };

    XMLParser();
    ~XMLParser();
    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

    // Asks for progress counting at the next Open: the whole document is then parsed by Open, so
    // malformed XML fails before the first element is handed out.
    void EnableProgress() { progressEnabled = true; }
    // False for a null stream; otherwise positions on the first element. The stream is borrowed.
    // Throws xml_error naming the document, line and column.
    bool Open(Kestrum::IStream* stream, const std::string& documentName);
    bool AtEnd() const;
    // The element at the position; an empty Text element when at the end.
    const Element& Current() const;
    // Moves to the next element, parsing more when needed. Throws xml_error.
    void Advance();
    // Consumed elements over the document's total; meaningful after an Open with progress.
    float Progress() const;
    void Close();

    const std::string& GetDocumentName() const { return documentName; }
    // "document (line L)" of the current element, for the messages of readers.
    std::string DescribePosition() const;

private:
    void Begin();
    void ParseBlock();
    void FreeExpat();
    [[noreturn]] void ThrowError();

    static void OnStart(void* user, const char* name, const char** attributes);
    static void OnEnd(void* user, const char* name);
    static void OnText(void* user, const char* text, int length);

    Kestrum::IStream* stream = nullptr;
    std::string documentName;
    XML_Parser expat = nullptr;
    bool finished = false;  // the final block was handed to expat
    bool mergeText = false; // the last element is text from the block being parsed
    std::deque<Element> elements;
    size_t position = 0;
    int64_t consumed = 0;
    int64_t total = 0;
    bool progressEnabled = false;
};
