#pragma once
// The tip line of the level intro and the results ("text_tips", whose captions change as the
// pointer goes over the goals) takes the player's text size as far as its frame allows.
class ResourceManager;
class SceneNode;

// frame: the panel the line sits in, a sibling of the line. Nothing happens without either node.
void FitTipText(SceneNode* layout, const SceneNode* frame, const ResourceManager& resources);
