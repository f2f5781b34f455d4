#pragma once
// Finding and setting the named nodes of a screen's layout. Every helper takes a null parent or
// a missing node quietly: screens skip the optional nodes their layout lacks.
#include <string>

#include "Scene/FindNodeBelow.h"

class AnimatedSpriteNode;
class SceneNode;
class TextSpriteNode;

TextSpriteNode* FindTextBelow(SceneNode* parent, const std::string& name);
AnimatedSpriteNode* FindAnimBelow(SceneNode* parent, const std::string& name);
// Sets the text of the text node found below the parent; false when there is none.
bool SetTextBelow(SceneNode* parent, const std::string& name, const std::string& text);
bool SetFrameBelow(SceneNode* parent, const std::string& name, int frame);
bool ShowBelow(SceneNode* parent, const std::string& name, bool visible);
// A control that can be neither seen nor clicked, and back.
void HideAndDisable(SceneNode* node);
void ShowAndEnable(SceneNode* node);
