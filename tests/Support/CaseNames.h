#pragma once
// Readable names for the cases of parameterised tests: gtest shows a case as "Suite/Test/Name" and
// prints its parameter with PrintTo, instead of an index and the parameter's raw bytes.
#include <cctype>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

// Turns a description into a test name: letters and digits kept, runs of anything else become one
// underscore; the case's index comes first, so equal descriptions never collide.
inline std::string CaseName(std::size_t index, const std::string& description)
{
    std::string name = std::to_string(index);
    bool gap = true;
    for (unsigned char c : description)
    {
        if (std::isalnum(c))
        {
            if (gap)
                name += '_';
            name += static_cast<char>(c);
            gap = false;
        }
        else
        {
            gap = true;
        }
    }
    return name;
}

// The name generator for a case type with a Describe(const Case&) overload.
struct DescribedCaseName
{
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return CaseName(info.index, Describe(info.param));
    }
};
