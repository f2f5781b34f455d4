#include "Base/XMLParser.h"

#include <algorithm>
#include <cstring>
#include <expat.h>
#include <vector>

#include "Base/Errors.h"

namespace
{
// Files are read in blocks of this size; memory streams hand over all their bytes at once.
constexpr uint32_t kBlockSize = 64 * 1024;
} // namespace

XMLParser::XMLParser() = default;

XMLParser::~XMLParser()
{
    FreeExpat();
}

void XMLParser::FreeExpat()
{
    if (expat != nullptr)
        XML_ParserFree(expat);
    expat = nullptr;
}

bool XMLParser::Open(Kestrum::IStream* newStream, const std::string& name)
{
    if (newStream == nullptr)
        return false;
    Close();
    stream = newStream;
    documentName = name;
    consumed = 0;
    total = 0;
    Begin();
    if (progressEnabled)
    {
        // One pass buffers the whole document: its size is the total, and a malformed document
        // fails here, before any element is used.
        while (!finished)
            ParseBlock();
        total = static_cast<int64_t>(elements.size());
    }
    return true;
}

void XMLParser::Begin()
{
    FreeExpat();
    elements.clear();
    attributePool.Reset();
    position = 0;
    finished = false;
    mergeText = false;
    ownBytes.clear();
    document = nullptr;
    fed = 0;
    counted = 0;
    lineStart = 0;
    line = 1;
    // No encoding override: expat takes it from the byte-order mark or declaration, else UTF-8.
    // No namespaces and no external entities.
    expat = XML_ParserCreate(nullptr);
    if (expat == nullptr)
        throw xml_error(__FILE__, __LINE__, documentName, XML_ErrorString(XML_ERROR_NO_MEMORY), 0, 0);
    XML_SetUserData(expat, this);
    XML_SetElementHandler(expat, &XMLParser::OnStart, &XMLParser::OnEnd);
    XML_SetCharacterDataHandler(expat, &XMLParser::OnText);
    while (elements.empty() && !finished)
        ParseBlock();
}

void XMLParser::ParseBlock()
{
    if (finished || stream == nullptr)
        return;
    mergeText = false;
    const char* data;
    uint32_t count;
    if (stream->HasReadOptimized())
    {
        // The stream's own bytes stay valid while it lives, which covers the whole parse.
        count = stream->GetSize() - std::min(stream->Tell(), stream->GetSize());
        data = reinterpret_cast<const char*>(stream->ReadOptimized(count));
        finished = true;
    }
    else
    {
        // File streams are read into our own copy, which the line count also reads.
        if (ownBytes.empty())
            ownBytes.reserve(static_cast<size_t>(stream->GetSize()) + 1);
        const size_t before = ownBytes.size();
        ownBytes.resize(before + kBlockSize);
        count = stream->Read(ownBytes.data() + before, kBlockSize);
        ownBytes.resize(before + count);
        data = ownBytes.data() + before;
        // A read that yields nothing ends the document, so a failing stream cannot loop forever.
        finished = count == 0 || stream->IsAtEnd();
    }
    if (document == nullptr || data != document + fed)
    {
        // The first block, or the copy moved: positions are counted from the document's start.
        document = data - fed;
    }
    fed += count;
    if (XML_Parse(expat, data, static_cast<int>(count), finished ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
        ThrowError();
}

void XMLParser::ThrowError()
{
    const XML_Error code = XML_GetErrorCode(expat);
    const int line = static_cast<int>(XML_GetCurrentLineNumber(expat));
    const int column = static_cast<int>(XML_GetCurrentColumnNumber(expat));
    const char* text = XML_ErrorString(code);
    // The document cannot be continued after an error.
    finished = true;
    throw xml_error(__FILE__, __LINE__, documentName, text ? text : "unknown XML error", line, column);
}

void XMLParser::Locate(Element& element)
{
    // Expat's own line count rescans the text at every call; counting line breaks in our copy of
    // the document since the last element is much cheaper.
    const XML_Index index = XML_GetCurrentByteIndex(expat);
    if (index < 0 || static_cast<size_t>(index) > fed)
        return;
    const size_t end = static_cast<size_t>(index);
    if (end > counted)
    {
        const char* begin = document + counted;
        const char* stop = document + end;
        for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', stop - p))) != nullptr; ++p)
        {
            ++line;
            lineStart = static_cast<size_t>(p - document) + 1;
        }
        counted = end;
    }
    element.line = line;
    element.column = static_cast<int>(end - lineStart);
}

void XMLParser::OnStart(void* user, const char* name, const char** attributes)
{
    auto* self = static_cast<XMLParser*>(user);
    Element& element = self->elements.Add();
    element.kind = Element::StartElement;
    element.name = name;
    self->Locate(element);
    if (attributes[0] != nullptr)
        element.AssignPairs(attributes, &self->attributePool);
    self->mergeText = false;
}

void XMLParser::OnEnd(void* user, const char* name)
{
    auto* self = static_cast<XMLParser*>(user);
    Element& element = self->elements.Add();
    element.kind = Element::EndElement;
    element.name = name;
    self->Locate(element);
    self->mergeText = false;
}

void XMLParser::OnText(void* user, const char* text, int length)
{
    auto* self = static_cast<XMLParser*>(user);
    // Expat splits a run of text at line breaks; pieces from one block, which nobody has seen
    // yet, are joined, and readers cannot tell that apart from separate pieces.
    if (self->mergeText)
    {
        self->elements.Back().name.append(text, static_cast<size_t>(length));
        return;
    }
    Element& element = self->elements.Add();
    element.kind = Element::Text;
    element.name.assign(text, static_cast<size_t>(length));
    self->Locate(element);
    self->mergeText = true;
}

bool XMLParser::AtEnd() const
{
    return stream == nullptr || position >= elements.size();
}

const XMLParser::Element& XMLParser::Current() const
{
    static const Element empty;
    return AtEnd() ? empty : elements[position];
}

void XMLParser::Advance()
{
    if (AtEnd())
        return;
    while (position + 1 >= elements.size() && !finished)
        ParseBlock();
    ++position;
    ++consumed;
}

const XMLParser::Element* XMLParser::Peek(size_t ahead) const
{
    if (AtEnd() || ahead >= elements.size() - position)
        return nullptr;
    return &elements[position + ahead];
}

float XMLParser::Progress() const
{
    if (total <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(consumed) / static_cast<double>(total));
}

void XMLParser::Close()
{
    FreeExpat();
    elements.clear();
    attributePool.Reset();
    ownBytes.clear();
    ownBytes.shrink_to_fit();
    document = nullptr;
    fed = 0;
    position = 0;
    stream = nullptr;
    finished = false;
}

std::string XMLParser::DescribePosition() const
{
    return documentName + " (line " + std::to_string(Current().line) + ")";
}
