/*
 * Reads one animation element into a SpriteAnimation, including play count, ping-pong, linked name
 * and frames. Frames come either from attributes (frame list with a total duration or fps) or from
 * child "frame" elements, never both.
 */
#include "Scene/AnimationReader.h"

#include "Base/AttributeContainer.h"
#include "Base/ElementWalk.h"
#include "Scene/AnimationParseError.h"
#include "Scene/FrameListParser.h"

namespace
{
float PositiveOr(float value, float fallback)
{
    // Zero, negative and NaN values all fall back.
    return value > 0.0f ? value : fallback;
}
} // namespace

SpriteAnimation AnimationReader::Read(XMLParser& parser)
{
    // The name is read before the try block, so the catch handler can still add it to the error.
    const AttributeContainer attributes(parser.Current());
    SpriteAnimation animation;
    animation.name = Name(attributes.GetString("name"));
    try
    {
        animation.linkedName = Name(attributes.GetString("linkedAnimation"));
        if (attributes.HasAttribute("numPlays"))
        {
            // numPlays takes precedence over numLoops; 0 or a negative value becomes endless
            // below.
            animation.plays = attributes.GetInt("numPlays", 1);
        }
        else
        {
            const int loops = attributes.GetInt("numLoops", 0);
            // Loops count extra passes: numLoops 2 gives 3 plays; a negative value gives 1.
            animation.plays = loops >= 0 ? loops + 1 : 1;
        }
        if (animation.plays <= 0)
        {
            // -1 tells the controller to loop without end.
            animation.plays = -1;
        }
        animation.pingPong = attributes.GetBool("pingPong", false);

        const bool fromList = attributes.HasAttribute("duration") || attributes.HasAttribute("fps") ||
                              attributes.HasAttribute("frameList");
        if (fromList)
        {
            std::vector<int> indices = FrameListParser::Parse(attributes.GetString("frameList"));
            if (indices.empty())
            {
                indices.push_back(0);
            }
            float duration = 0.0f;
            if (attributes.HasAttribute("duration"))
            {
                // The duration is spread over the frames: duration 2 with 4 indices gives 0.5 per
                // frame.
                duration = PositiveOr(attributes.GetFloat("duration", 1.0f), 1.0f) / static_cast<float>(indices.size());
            }
            else
            {
                // fps 10 gives 0.1 per frame; a non-positive rate counts as 1.
                duration = 1.0f / PositiveOr(attributes.GetFloat("fps", 1.0f), 1.0f);
            }
            for (int index : indices)
            {
                animation.frames.push_back({index, duration});
            }
        }

        // The walk always runs, because it moves the parser past the element's end tag; in list
        // mode it ignores the frame children.
        WalkElement(parser,
                    [&](const XMLParser::Element& element, int depth)
                    {
                        // Depth 1 takes only direct children, so nested elements named frame are
                        // not read.
                        if (!fromList && depth == 1 && element.name == "frame")
                        {
                            animation.frames.push_back(
                                {element.GetInt("index", 0), PositiveOr(element.GetFloat("duration", 1.0f), 1.0f)});
                        }
                    });
        if (animation.frames.empty())
        {
            // Always leaves at least one frame, which the controller's Start relies on to set an
            // image.
            animation.frames.push_back({0, 1.0f});
        }
    }
    catch (AnimationParseError& error)
    {
        error.SetAnimationName(animation.name.GetString());
        throw;
    }
    return animation;
}
