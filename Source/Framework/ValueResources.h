#pragma once
// The value tags, "bool" to "colorfarray", registered with a resource manager.
#include <string>
#include <vector>

#include "Base/Geometry.h"

class ResourceManager;

using BoolArray = std::vector<bool>;
using IntArray = std::vector<int>;
using FloatArray = std::vector<float>;
using StringArray = std::vector<std::string>;
using Vector2fArray = std::vector<Vector2f>;
using RectfArray = std::vector<Rectf>;
using ColorFArray = std::vector<ColorF>;

// Registers the factories of every value tag: "bool" (value, "true" or "false", default false),
// "int" and "float" (value, default 0), "string" (value, default empty), "vector2f" (x, y),
// "rectf" (x, y, w, h; default 0 each) and "colorf" (r, g, b, a; default 1 each), each with its
// list.
void RegisterValueResourceFactories(ResourceManager& manager);
