#pragma once
// Reads one "animation" element of a sprite type or an animation list.
#include "Scene/SpriteAnimation.h"

class XMLParser;

class AnimationReader
{
public:
    // The parser is on the animation's start tag; it is left on the element after its end tag.
    // Throws AnimationParseError carrying the animation's name.
    static SpriteAnimation Read(XMLParser& parser);
    // Reads the animations among the direct children of the element the parser is on and hands
    // each to `add`; other children are skipped. Leaves the parser on the element after the
    // element's end tag.
    template <typename Add> static void ReadChildren(XMLParser& parser, Add add);
};

#include "Base/ElementWalk.h"

template <typename Add> void AnimationReader::ReadChildren(XMLParser& parser, Add add)
{
    WalkElement(parser,
                [&](const XMLParser::Element& element, int depth)
                {
                    if (depth != 1 || element.name != "animation")
                        return ElementRead::StartTagOnly;
                    add(Read(parser));
                    return ElementRead::Whole;
                });
}
