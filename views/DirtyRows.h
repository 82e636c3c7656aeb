#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <vector>

namespace Kstr
{

/** The rows of a picture that something touched, marked box by box and handed
    out as bands across the picture's whole width: cheap to mark however many
    boxes there are, and few bands to repaint. */
class DirtyRows
{
public:
    /** No row marked, for a picture `height` rows high. */
    void reset (int height);
    /** Marks the rows a box reaches, within the picture. */
    void mark (juce::Rectangle<int> box);
    void markAll();
    void mark (const juce::RectangleList<int>& boxes);

    bool isEmpty() const noexcept { return ! any; }
    /** The marked rows as bands `width` wide, each run of rows one band. */
    juce::RectangleList<int> bands (int width) const;

private:
    std::vector<uint8_t> rows;
    bool any = false;
};

} // namespace Kstr
