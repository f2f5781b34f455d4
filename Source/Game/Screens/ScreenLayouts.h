#pragma once
// Screens build themselves from scene layouts. A layout a screen cannot work without is checked
// when it is used: a missing one is an error naming the layout and its resource file.
#include <string>

class ResourceManager;
class SceneApplicationMode;
class SceneLayout;
class SceneNode;

// The loaded layout; throws engine_error naming the layout and the file when it is missing.
const SceneLayout& RequireLayout(const ResourceManager& resources, const std::string& layoutName,
                                 const std::string& fileName);
// Instantiates the layout under the mode's root and returns its node; throws like RequireLayout.
SceneNode* InstantiateRequired(const ResourceManager& resources, SceneApplicationMode& mode,
                               const std::string& layoutName, const std::string& fileName);
// The same for a layout a screen can do without; null when it is missing.
SceneNode* InstantiateOptional(const ResourceManager& resources, SceneApplicationMode& mode,
                               const std::string& layoutName);
// Instantiates a layout already found under the mode's root.
SceneNode* InstantiateUnderRoot(SceneApplicationMode& mode, const SceneLayout& layout);
