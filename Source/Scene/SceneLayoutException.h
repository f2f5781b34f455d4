#pragma once
// A scene layout that cannot be read. The message is the detail, prefixed with the layout's name
// once that is known.
#include <stdexcept>
#include <string>

class SceneLayoutException : public std::runtime_error
{
public:
    explicit SceneLayoutException(const std::string& detail);

    const char* what() const noexcept override { return message.c_str(); }
    const std::string& GetDetail() const { return detail; }
    const std::string& GetLayoutName() const { return layoutName; }
    void SetDetail(const std::string& value);
    void SetLayoutName(const std::string& value);

private:
    void Compose();

    std::string detail;
    std::string layoutName;
    std::string message;
};
