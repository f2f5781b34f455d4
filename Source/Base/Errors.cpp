/*
 * Builds the full message of each error type before handing it to engine_error. engine_error keeps
 * file, line and message, and passes the same text to runtime_error, so what() matches GetMessage.
 * Device errors append the code in hex, and the description on a new line when it is not empty. OS
 * errors append the number, then the strerror text on a new line. XML errors put the document name
 * first and append its line and column.
 */
#include "Base/Errors.h"

#include <cstdio>
#include <cstring>

namespace
{
std::string DeviceMessage(const std::string& message, int32_t code, const std::string& description)
{
    char hex[32];
    // The cast to unsigned prints a negative code as its 32-bit pattern: -1 gives " (code
    // 0xffffffff)".
    std::snprintf(hex, sizeof hex, " (code 0x%x)", static_cast<unsigned>(code));
    std::string text = message + hex;
    if (!description.empty())
        text += "\n" + description;
    return text;
}

std::string OsMessage(const std::string& message, int errorNumber)
{
    std::string text = message + " (error " + std::to_string(errorNumber) + ")";
    const char* systemText = std::strerror(errorNumber);
    if (systemText != nullptr && *systemText != '\0')
        text += "\n" + std::string(systemText);
    return text;
}
} // namespace

engine_error::engine_error(const char* file, int line, const std::string& message)
    : std::runtime_error(message), file(file ? file : ""), line(line), message(message)
{
}

device_error::device_error(const char* file, int line, const std::string& message, int32_t code,
                           const std::string& description)
    : engine_error(file, line, DeviceMessage(message, code, description)), code(code)
{
}

os_error::os_error(const char* file, int line, const std::string& message, int errorNumber)
    : engine_error(file, line, OsMessage(message, errorNumber)), errorNumber(errorNumber)
{
}

xml_error::xml_error(const char* file, int line, const std::string& document, const std::string& description,
                     int documentLine, int documentColumn)
    : engine_error(file, line,
                   document + ": " + description + " (line " + std::to_string(documentLine) + ", column " +
                       std::to_string(documentColumn) + ")"),
      document(document), description(description), documentLine(documentLine), documentColumn(documentColumn)
{
}
