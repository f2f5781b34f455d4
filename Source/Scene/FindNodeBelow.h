#pragma once
// Finding a named node anywhere below a node: its children first, then each child's subtree in
// order. Screens look their parts up this way below the layout that holds them.
#include <string>

class SceneNode;

// Null when the parent is null or nothing below it has that node name.
SceneNode* FindNodeBelow(SceneNode* parent, const std::string& name);
