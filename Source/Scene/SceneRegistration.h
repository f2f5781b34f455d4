#pragma once
// The scene graph's part of the game's start-up: its resource tags and its node types.
class ResourceManager;

// "group", "imagelayer" and "textlayer" (the last two also as child types of "group"), then
// "spriteanimationlist", "spritetype" and "scenelayout".
void RegisterSceneResourceFactories(ResourceManager& manager);
// The node tags of scene layouts, from "sceneref" to "slidernode".
void RegisterSceneNodeTypes();
