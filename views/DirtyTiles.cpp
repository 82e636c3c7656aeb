/*
 * Records touched areas on a grid of tiles and turns them back into rectangles. reset() sets the
 * picture size and clears the grid; mark() and reaches() both go through tilesOf(), which clips a
 * box and converts it to tile indices. area() merges the marked tiles without changing them.
 */
#include "views/DirtyTiles.h"

#include <algorithm>

namespace Kstr
{

void DirtyTiles::reset (int w, int h)
{
    width = std::max (0, w);
    height = std::max (0, h);
    // Rounds up so a partial tile at the edge counts: a width of 20 needs 3 columns.
    columns = (width + tileSize - 1) / tileSize;
    rows = (height + tileSize - 1) / tileSize;
    tiles.assign ((size_t) (columns * rows), 0);
    any = false;
}

bool DirtyTiles::tilesOf (juce::Rectangle<int> box, int& x0, int& y0, int& x1, int& y1) const noexcept
{
    box = box.getIntersection ({ 0, 0, width, height });
    if (box.isEmpty())
        return false;
    // The start rounds down and the end rounds up. A box from x = 5 to 17 gives x0 = 0 and x1 = 3.
    // Clipping first keeps the indices inside the grid.
    x0 = box.getX() / tileSize;
    y0 = box.getY() / tileSize;
    x1 = (box.getRight() + tileSize - 1) / tileSize;
    y1 = (box.getBottom() + tileSize - 1) / tileSize;
    return true;
}

void DirtyTiles::mark (juce::Rectangle<int> box)
{
    int x0, y0, x1, y1;
    if (! tilesOf (box, x0, y0, x1, y1))
        return;
    for (int y = y0; y < y1; ++y)
        std::fill (tiles.begin() + y * columns + x0, tiles.begin() + y * columns + x1, (uint8_t) 1);
    any = true;
}

// Answers by whole tiles, so a box may reach a marked tile without overlapping the box that marked
// it.
bool DirtyTiles::reaches (juce::Rectangle<int> box) const noexcept
{
    int x0, y0, x1, y1;
    if (! any || ! tilesOf (box, x0, y0, x1, y1))
        return false;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (tiles[(size_t) (y * columns + x)] != 0)
                return true;
    return false;
}

juce::RectangleList<int> DirtyTiles::area() const
{
    juce::RectangleList<int> result;
    if (! any)
        return result;

    // Each run of marked tiles in a row of tiles is a rectangle, grown
    // downwards while the rows below have the same run.
    std::vector<uint8_t> taken (tiles.size(), 0);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns;)
        {
            const auto at = (size_t) (y * columns + x);
            if (tiles[at] == 0 || taken[at] != 0)
            {
                ++x;
                continue;
            }

            int end = x;
            while (end < columns && tiles[(size_t) (y * columns + end)] != 0 && taken[(size_t) (y * columns + end)] == 0)
                ++end;

            // A lower row joins only if its run starts and ends at the same columns. A wider run
            // is left whole, to become a rectangle of its own.
            const auto sameRun = [&] (int row)
            {
                for (int i = x; i < end; ++i)
                    if (tiles[(size_t) (row * columns + i)] == 0 || taken[(size_t) (row * columns + i)] != 0)
                        return false;
                return (x == 0 || tiles[(size_t) (row * columns + x - 1)] == 0) && (end == columns || tiles[(size_t) (row * columns + end)] == 0);
            };

            int bottom = y + 1;
            while (bottom < rows && sameRun (bottom))
                ++bottom;

            // Claims the tiles so the scan of the lower rows does not hand them out again.
            for (int row = y; row < bottom; ++row)
                std::fill (taken.begin() + row * columns + x, taken.begin() + row * columns + end, (uint8_t) 1);

            result.addWithoutMerging (
                juce::Rectangle<int> (x * tileSize, y * tileSize, (end - x) * tileSize, (bottom - y) * tileSize).getIntersection ({ 0, 0, width, height }));
            x = end;
        }
    return result;
}

} // namespace Kstr
