/*
 * Draws a list of strings inside an optional nine-slice frame, and maps mouse presses onto its
 * rows. Rows are spaced by the font's line height and inset by kInset from the frame. The fields
 * items, selected and firstShown are shared by drawing, hit testing and the setters. The setters
 * keep firstShown between 0 and the last row that still fills the list, and keep selected inside
 * items or at -1. A press goes through RowAt, and a hit selects the row and broadcasts the change.
 */
#include "Game/LegacyLayout/ListNode.h"

#include <algorithm>

#include "Graphics/Font.h"
#include "Graphics/IImageList.h"
#include "Graphics/TextDrawing.h"
#include "Scene/SliceDrawing.h"

namespace
{
// Room between the frame and the text.
constexpr float kInset = 4.0f;
} // namespace

ListNode::ListNode(Graphics::IImageList* images, Graphics::Font* font, const ColorF& textColor,
                   const ColorF& selectedTextColor)
    : images(images), textColor(textColor), selectedTextColor(selectedTextColor)
{
    SetFont(font);
}

float ListNode::RowHeight() const
{
    // The height is at least 1, so the divisions in GetRowsShown and RowAt never divide by zero.
    // Without a font, every row counts as 1 pixel.
    return GetFont() != nullptr ? static_cast<float>(std::max(1, GetFont()->GetLineHeight())) : 1.0f;
}

int ListNode::GetRowsShown() const
{
    // Example: height 108, inset 4 and line height 20 give (108 - 8) / 20 = 5 rows. The result is
    // at least 1 even when the insets leave no room.
    return std::max(1, static_cast<int>((GetLocal().height - 2.0f * kInset) / RowHeight()));
}

void ListNode::SetItems(std::vector<std::string> value)
{
    items = std::move(value);
    selected = -1;
    // The old first row may lie past the end of the new list, so it is clamped again.
    SetFirstShown(firstShown);
}

void ListNode::SetSelected(int index)
{
    selected = index >= 0 && index < static_cast<int>(items.size()) ? index : -1;
}

void ListNode::SetFirstShown(int row)
{
    // Example: 12 items with 5 rows shown give last = 7, so rows 7 to 11 fill the list. Fewer
    // items than rows give 0.
    const int last = std::max(0, static_cast<int>(items.size()) - GetRowsShown());
    firstShown = std::clamp(row, 0, last);
}

int ListNode::RowAt(float x, float y)
{
    const Rectf rect = GetWorldRect();
    if (!rect.Contains(x, y))
        return -1;
    // A point in the top inset gives a quotient between -1 and 0, which truncates to row 0. The
    // next line rejects it by checking y itself.
    const int row = firstShown + static_cast<int>((y - rect.y - kInset) / RowHeight());
    // Points in the bottom inset or below the last item fall past the shown rows or past items,
    // and give -1.
    return y >= rect.y + kInset && row < static_cast<int>(items.size()) && row < firstShown + GetRowsShown() ? row : -1;
}

void ListNode::Draw(const Vector2f& offset)
{
    const Rectf rect = GetWorldRect();
    const float x = rect.x + offset.x;
    const float y = rect.y + offset.y;
    if (images != nullptr)
        DrawNineSlice(images, 0, x, y, rect.width, rect.height, ControlParameters(), Canvas());
    if (GetFont() == nullptr)
        return;
    // Drawing stops at whichever comes first: the end of the list or the last row that fits.
    const int end = std::min(static_cast<int>(items.size()), firstShown + GetRowsShown());
    for (int row = firstShown; row < end; ++row)
    {
        Graphics::DrawParameters parameters = TextParameters(GetFont(), 0, 0);
        parameters.color = row == selected ? selectedTextColor : textColor;
        Graphics::DrawText(items[static_cast<size_t>(row)], x + kInset,
                           y + kInset + static_cast<float>(row - firstShown) * RowHeight(), parameters, Canvas());
    }
}

MessageResult ListNode::OnMouseDown(MouseButton, int x, int y)
{
    const int row = RowAt(static_cast<float>(x), static_cast<float>(y));
    if (row < 0)
        return MessageResult::NotHandled;
    // RowAt only returns rows inside items, so selected needs no further range check here.
    selected = row;
    Broadcast("ListSelectionChange");
    return MessageResult::Handled;
}
