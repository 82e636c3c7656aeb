#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <vector>

namespace Kstr
{

/** The parts of a picture that something touched, kept as square tiles:
    cheap to mark however many boxes there are, and handed out as a few
    rectangles. */
class DirtyTiles
{
public:
    static constexpr int tileSize = 8;

    /** No tile marked, for a picture of the given size. */
    void reset (int width, int height);
    /** Marks every tile a box reaches, within the picture. */
    void mark (juce::Rectangle<int> box);

    bool isEmpty() const noexcept { return ! any; }
    /** Whether a box reaches a marked tile. */
    bool reaches (juce::Rectangle<int> box) const noexcept;
    /** The marked tiles as rectangles within the picture. */
    juce::RectangleList<int> area() const;

private:
    /** The tiles a box reaches: [x0, x1) x [y0, y1); empty when it misses the picture. */
    bool tilesOf (juce::Rectangle<int> box, int& x0, int& y0, int& x1, int& y1) const noexcept;

    int width = 0, height = 0, columns = 0, rows = 0;
    std::vector<uint8_t> tiles;
    bool any = false;
};

} // namespace Kstr
