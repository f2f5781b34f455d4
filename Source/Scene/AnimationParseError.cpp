/*
 * Builds an exception message from the detail and the names added as the error rises through the
 * readers. Each setter stores one name and rebuilds the message at once, so what() is current
 * whatever order the names arrive in.
 */
#include "Scene/AnimationParseError.h"

AnimationParseError::AnimationParseError(const std::string& detail) : std::runtime_error(detail), detail(detail)
{
    // what() returns message rather than the base class text, so the message must exist from the
    // start.
    Compose();
}

void AnimationParseError::SetSpriteTypeName(const std::string& value)
{
    spriteTypeName = value;
    Compose();
}

void AnimationParseError::SetAnimationListName(const std::string& value)
{
    animationListName = value;
    Compose();
}

void AnimationParseError::SetAnimationName(const std::string& value)
{
    animationName = value;
    Compose();
}

void AnimationParseError::Compose()
{
    message.clear();
    // The sprite type name wins over the list name; only one of them is shown. For example: in
    // SpriteType "Hero": in animation "walk": bad frame.
    if (!spriteTypeName.empty())
    {
        message += "in SpriteType \"" + spriteTypeName + "\": ";
    }
    else if (!animationListName.empty())
    {
        message += "in SpriteAnimationList \"" + animationListName + "\": ";
    }
    if (!animationName.empty())
    {
        message += "in animation \"" + animationName + "\": ";
    }
    message += detail.empty() ? "(unspecified error)" : detail;
}
