#pragma once
// A named resource in the resource manager's table: which file defined it and under what name.
#include <string>

#include "Framework/Name.h"

class IResourceDescriptor
{
public:
    virtual ~IResourceDescriptor() = default;
    // The base name (no extension) of the resource file that defined the resource.
    virtual std::string GetFileName() const = 0;
    virtual Name GetName() const = 0;
};
