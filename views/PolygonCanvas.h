#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <functional>

namespace Kstr
{

class KstrProcessor;

/** The sequencer's main picture: one ring per layer around the centre, each
    carrying its layer's polygon, with the playhead sweeping over them. In
    polygon mode it edits vertices and rotates rings; in curve mode it shows and
    edits the selected layer's breakpoint curve. The static part of the picture
    is cached and rebuilt only when the layers change. */
class PolygonCanvas : public juce::Component
{
public:
    explicit PolygonCanvas (KstrProcessor& processor);
    ~PolygonCanvas() override;

    /** Fired when a mouse gesture selects a vertex or a layer; vertex -1 = the layer alone. */
    std::function<void (int layer, int vertex)> onSelectionChanged;

    void setCurveMode (bool on);
    bool isCurveMode() const noexcept;
    /** Selects a layer (no vertex, no callback); ignored outside 0..7 or when already selected. */
    void setSelectedLayer (int layer);
    int getSelectedLayer() const noexcept;
    int getSelectedVertex() const noexcept;
    /** A layer's display colour, read under the sequencer lock. */
    juce::Colour getLayerColour (int layer) const;

    /** Milliseconds at which each layer's velocity, gate and probability
        scatter amount last changed; the owner ends every preview at once by
        setting each entry to -100000. */
    int64_t scatterChangedAt[8][3] {};

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    KstrProcessor& processor;
    int selectedLayer = 0;
    int selectedVertex = -1;
    bool curveMode = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolygonCanvas)
};

} // namespace Kstr
