#include "Game/Screens/MenuCursor.h"

#include "Framework/Application.h"
#include "Framework/ResourceManager.h"
#include "Framework/Window.h"
#include "Graphics/Image.h"

void UseMenuCursor()
{
    if (!Application::Exists() || Application::GetWindow() == nullptr)
        return;
    Window& window = *Application::GetWindow();
    window.SetUseSystemCursor(false);
    auto* arrow = ResourceManager::Instance().GetObject<Graphics::Image>(Name("CursorArrow"));
    window.SetCursor(CursorShape::Arrow, arrow, 0, 0);
}
