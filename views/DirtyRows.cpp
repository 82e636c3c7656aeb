/*
 * Keeps one flag per picture row, set by the mark calls and joined into bands on request; reset()
 * must size it first, as marks are clipped to the current height.
 */
#include "views/DirtyRows.h"

#include <algorithm>

namespace Kstr
{

void DirtyRows::reset (int height)
{
    rows.assign ((size_t) std::max (0, height), 0);
    any = false;
}

void DirtyRows::mark (juce::Rectangle<int> box)
{
    // A box from y = -3 with height 5 marks rows 0 and 1.
    const int top = std::max (0, box.getY()), bottom = std::min ((int) rows.size(), box.getBottom());
    if (box.getWidth() <= 0 || top >= bottom)
        return;
    std::fill (rows.begin() + top, rows.begin() + bottom, (uint8_t) 1);
    any = true;
}

void DirtyRows::markAll()
{
    std::fill (rows.begin(), rows.end(), (uint8_t) 1);
    // Stays false for a picture without rows, so isEmpty() holds there.
    any = ! rows.empty();
}

void DirtyRows::mark (const juce::RectangleList<int>& boxes)
{
    for (const auto& box : boxes)
        mark (box);
}

juce::RectangleList<int> DirtyRows::bands (int width) const
{
    juce::RectangleList<int> result;
    if (! any || width <= 0)
        return result;

    const int height = (int) rows.size();
    for (int y = 0; y < height;)
    {
        if (rows[(size_t) y] == 0)
        {
            ++y;
            continue;
        }
        const int top = y;
        while (y < height && rows[(size_t) y] != 0)
            ++y;
        // Marked rows 2 to 4 give top 2 and height 3.
        result.addWithoutMerging ({ 0, top, width, y - top });
    }
    return result;
}

} // namespace Kstr
