/*
 * Each setter and the constructor rebuild the what() text through Compose, so it follows the
 * detail and layout name.
 */
#include "Scene/SceneLayoutException.h"

SceneLayoutException::SceneLayoutException(const std::string& detail) : std::runtime_error(detail), detail(detail)
{
    Compose();
}

void SceneLayoutException::SetDetail(const std::string& value)
{
    detail = value;
    Compose();
}

void SceneLayoutException::SetLayoutName(const std::string& value)
{
    layoutName = value;
    Compose();
}

void SceneLayoutException::Compose()
{
    // Layout "menu" with detail "bad width" gives: in SceneLayout "menu": bad width.
    message = layoutName.empty() ? detail : "in SceneLayout \"" + layoutName + "\": " + detail;
}
