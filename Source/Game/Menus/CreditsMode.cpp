/*
 * Shows the credits as a set of pages. Enter loads and instantiates the layout, looks up one node
 * per page name, routes the three buttons and shows page 0. ShowPage makes only the current page
 * visible and turns Previous and Next on or off at the ends. The button handlers move one page at
 * a time and stay within 0 to kPageCount - 1.
 */
#include "Game/Menus/CreditsMode.h"

#include "Framework/ObjectInterfaces.h"
#include "Framework/ResourceManager.h"
#include "Game/Menus/MenuFiles.h"
#include "Game/Screens/FadeInMode.h"
#include "Game/Screens/NodeSearch.h"
#include "Game/Screens/ScreenLayouts.h"
#include "Scene/SceneNode.h"

namespace
{
const Name kButtonClick("ButtonClick");
constexpr const char* kPageNames[CreditsMode::kPageCount] = {"Narvane", "quorvix", "partners"};

void SetEnabled(SceneNode* node, bool enabled)
{
    // Null nodes and nodes that are not IEnable controls are left as they are.
    if (auto* control = dynamic_cast<IEnable*>(node))
        control->SetEnabled(enabled);
}
} // namespace

CreditsMode::CreditsMode(const GameServices& services) : services(services)
{
    drawMode = kOpaque;
}

CreditsMode::~CreditsMode() = default;

void CreditsMode::Enter()
{
    SceneApplicationMode::Enter();
    services.resources.LoadUnlessLoaded(kCreditsFile);
    layoutNode = InstantiateRequired(services.resources, *this, kCreditsLayout, kCreditsFile);
    for (int i = 0; i < kPageCount; ++i)
        pages[static_cast<size_t>(i)] = FindNode(layoutNode, kPageNames[i]);
    RouteObjectMessage(Name("Next"), kButtonClick, &CreditsMode::OnNext);
    RouteObjectMessage(Name("Previous"), kButtonClick, &CreditsMode::OnPrevious);
    RouteObjectMessage(Name("button_menu"), kButtonClick, &CreditsMode::OnMenu);
    ShowPage(0);
}

void CreditsMode::ShowPage(int index)
{
    page = index;
    for (int i = 0; i < kPageCount; ++i)
        if (SceneNode* node = pages[static_cast<size_t>(i)])
            node->SetVisible(i == page);
    SetEnabled(FindNode(layoutNode, "Previous"), page != 0);
    // With 3 pages, page 0 disables Previous and page 2 disables Next.
    SetEnabled(FindNode(layoutNode, "Next"), page < kPageCount - 1);
}

void CreditsMode::OnNext(const ObjectMessage&)
{
    if (page < kPageCount - 1)
        ShowPage(page + 1);
}

void CreditsMode::OnPrevious(const ObjectMessage&)
{
    if (page > 0)
        ShowPage(page - 1);
}

void CreditsMode::OnMenu(const ObjectMessage&)
{
    FadeClose();
}
