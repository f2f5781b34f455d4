#pragma once
// Value resources read their numbers by the C decimal rules, which clamp a number beyond its
// type. These log such a number, naming the file, line and attribute, so that it is never taken
// without a word. An absent attribute logs nothing.
#include <string_view>

#include "Base/IAttributeContainer.h"
#include "Base/XMLParser.h"

// parser is on the element whose attributes are given.
void LogIfIntClamped(const XMLParser& parser, const IAttributeContainer& attributes, std::string_view name);
void LogIfFloatClamped(const XMLParser& parser, const IAttributeContainer& attributes, std::string_view name);
