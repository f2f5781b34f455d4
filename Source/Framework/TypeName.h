#pragma once
// Readable run-time class names for log lines and error messages.
#include <string>
#include <typeinfo>

std::string GetTypeName(const std::type_info& type);
