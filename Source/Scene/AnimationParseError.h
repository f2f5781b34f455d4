#pragma once
// An animation that cannot be read. Readers at each level add the names they know (animation,
// list, sprite type) as the error passes through them; the message is recomposed each time.
#include <stdexcept>
#include <string>

class AnimationParseError : public std::runtime_error
{
public:
    explicit AnimationParseError(const std::string& detail);

    const char* what() const noexcept override { return message.c_str(); }
    const std::string& GetDetail() const { return detail; }
    void SetSpriteTypeName(const std::string& value);
    void SetAnimationListName(const std::string& value);
    void SetAnimationName(const std::string& value);

private:
    void Compose();

    std::string spriteTypeName;
    std::string animationListName;
    std::string animationName;
    std::string detail;
    std::string message;
};
