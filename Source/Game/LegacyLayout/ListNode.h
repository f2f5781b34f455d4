#pragma once
// A list of text rows to choose from: an optional nine-slice frame over its size, one row per
// line of its font, the selected row in its own colour. A click on a row selects it and broadcasts
// "ListSelectionChange"; rows that do not fit are reached by scrolling.
#include <string>
#include <vector>

#include "Scene/ControlNode.h"

class ListNode : public ControlNode
{
public:
    ListNode(Graphics::IImageList* images, Graphics::Font* font, const ColorF& textColor,
             const ColorF& selectedTextColor);

    void Draw(const Vector2f& offset) override;
    MessageResult OnMouseDown(MouseButton button, int x, int y) override;

    void SetItems(std::vector<std::string> items);
    const std::vector<std::string>& GetItems() const { return items; }
    // -1 when nothing is selected.
    int GetSelected() const { return selected; }
    // Out of range selects nothing.
    void SetSelected(int index);
    int GetFirstShown() const { return firstShown; }
    // Kept between 0 and the last row that still fills the list.
    void SetFirstShown(int row);
    int GetRowsShown() const;
    // The row under a point of the screen, or -1.
    int RowAt(float x, float y);

private:
    float RowHeight() const;

    Graphics::IImageList* images; // not owned; may be null
    ColorF textColor;
    ColorF selectedTextColor;
    std::vector<std::string> items;
    int selected = -1;
    int firstShown = 0;
};
