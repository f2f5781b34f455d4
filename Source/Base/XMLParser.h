#pragma once
// Reads one XML document from a stream as a forward-only sequence of elements (start tag with its
// attributes, end tag, character data) that the consumer pulls one at a time.
//
// Reading conventions: a reader of a construct spanning several elements is entered on its own
// start tag, advances once, sets depth 1 and loops while not at the end and depth > 0 (a start tag
// raises depth, an end tag lowers it, advancing at the bottom of each turn), so it returns on the
// element after its own end tag (WalkElement of Base/ElementWalk.h is that loop). A reader of a
// simple construct reads Current() and leaves the position where it is. Text may arrive in several
// Text elements; readers concatenate them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
        // Where the element begins in the document (1-based line, 0-based byte column).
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
    // The element ahead elements after the position when it has been parsed already, else null;
    // lets a reader prepare for what comes, without moving.
    const Element* Peek(size_t ahead) const;
    // Consumed elements over the document's total; meaningful after an Open with progress.
    float Progress() const;
    void Close();

    const std::string& GetDocumentName() const { return documentName; }
    // The number of elements in the document; known after an Open with progress counting.
    int64_t GetTotalCount() const { return total; }
    // Advance steps since the document began: tells a caller whether a reader moved the parser.
    int64_t GetConsumedCount() const { return consumed; }
    // "document (line L)" of the current element, for the messages of readers.
    std::string DescribePosition() const;

private:
    void Begin();
    void ParseBlock();
    void FreeExpat();
    [[noreturn]] void ThrowError();
    void Locate(Element& element);

    static void OnStart(void* user, const char* name, const char** attributes);
    static void OnEnd(void* user, const char* name);
    static void OnText(void* user, const char* text, int length);

    Kestrum::IStream* stream = nullptr;
    std::string documentName;
    XML_Parser expat = nullptr;
    bool finished = false;          // the final block was handed to expat
    bool mergeText = false;         // the last element is text from the block being parsed
    std::string ownBytes;           // what was read from a file stream
    const char* document = nullptr; // the document's first byte (in ownBytes or the stream)
    size_t fed = 0;                 // bytes handed to expat
    size_t counted = 0;             // bytes whose line breaks are counted
    size_t lineStart = 0;           // where the current line begins
    int line = 1;
    // Elements in fixed blocks: one allocation per many elements, and references stay valid
    // while more are added.
    class ElementStore
    {
    public:
        Element& Add()
        {
            if (count % kBlock == 0 && count / kBlock == blocks.size())
                blocks.push_back(std::make_unique<Element[]>(kBlock));
            Element& element = blocks[count / kBlock][count % kBlock];
            ++count;
            return element;
        }
        Element& operator[](size_t index) { return blocks[index / kBlock][index % kBlock]; }
        const Element& operator[](size_t index) const { return blocks[index / kBlock][index % kBlock]; }
        Element& Back() { return (*this)[count - 1]; }
        size_t size() const { return count; }
        bool empty() const { return count == 0; }
        void clear()
        {
            blocks.clear();
            count = 0;
        }

    private:
        static constexpr size_t kBlock = 256;
        std::vector<std::unique_ptr<Element[]>> blocks;
        size_t count = 0;
    };
    ElementStore elements;
    // The attribute blocks of the document's elements, carved from shared chunks.
    AttributeContainer::BlockPool attributePool;
    size_t position = 0;
    int64_t consumed = 0;
    int64_t total = 0;
    bool progressEnabled = false;
};
