#pragma once
// The error types every part of the engine throws. Set-up and loading failures are exceptions;
// per-frame work returns result codes instead.
#include <cstdint>
#include <stdexcept>
#include <string>

class engine_error : public std::runtime_error
{
public:
    engine_error(const char* file, int line, const std::string& message);

    const std::string& GetFile() const { return file; }
    int GetLine() const { return line; }
    const std::string& GetMessage() const { return message; }

private:
    std::string file;
    int line;
    std::string message;
};

// A display or audio device call failed. The code is one of the device layer's named constants
// (kSurfaceLost, kWrongMode, ...); the description is its symbolic name or the library's own text.
class device_error : public engine_error
{
public:
    device_error(const char* file, int line, const std::string& message, int32_t code,
                 const std::string& description = {});

    int32_t GetCode() const { return code; }

private:
    int32_t code;
};

// A system call failed; carries errno and its strerror text.
class os_error : public engine_error
{
public:
    os_error(const char* file, int line, const std::string& message, int errorNumber);

    int GetErrorNumber() const { return errorNumber; }

private:
    int errorNumber;
};

// A resource or data file is not well-formed XML. The message begins with the document name and
// gives the line and column where the parser stopped.
class xml_error : public engine_error
{
public:
    xml_error(const char* file, int line, const std::string& document, const std::string& description, int documentLine,
              int documentColumn);

    const std::string& GetDocument() const { return document; }
    const std::string& GetDescription() const { return description; }
    int GetDocumentLine() const { return documentLine; }
    int GetDocumentColumn() const { return documentColumn; }

private:
    std::string document;
    std::string description;
    int documentLine;
    int documentColumn;
};

#define THROW_ENGINE_ERROR(message) throw engine_error(__FILE__, __LINE__, (message))
#define THROW_DEVICE_ERROR(message, code) throw device_error(__FILE__, __LINE__, (message), (code))
#define THROW_OS_ERROR(message, errorNumber) throw os_error(__FILE__, __LINE__, (message), (errorNumber))
