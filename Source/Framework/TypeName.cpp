/*
 * Demangles a run-time type name through the C++ ABI and returns the raw name when that fails; the
 * result buffer is freed.
 */
#include "Framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string GetTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    return (status == 0 && readable) ? std::string(readable.get()) : std::string(type.name());
}
