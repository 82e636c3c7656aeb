#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "engine/LayerCopy.h"
#include "views/CurveView.h"
#include "views/KstrLookAndFeel.h"
#include "views/LayerView.h"
#include "views/VertexView.h"

namespace Kstr
{

class KstrProcessor;

/** The editing panel of the polygon inspector: the layer view (rotation, note,
    channel, velocity, gate, jitter and live readouts), the vertex view (offset,
    probability, jitter, reset) or the curve view (style, on/off, invert, range,
    controller, reset) of the selected layer and vertex.

    It holds no model data between ticks: each refresh copies the layer out of
    the engine in one lock hold, writes the controls from that copy without
    change notification (leaving a slider alone while it is held), and the
    paint draws from the same copy. Edits go through the engine's operations
    only. */
class PolyEditor : public juce::Component
{
public:
    /** `canvas` is repainted after the vertex and curve resets; it may be null,
        and it may go away before this panel does. */
    PolyEditor (KstrProcessor& processor, juce::Component* canvas);
    ~PolyEditor() override;

    /** Shows a layer (0..7) and vertex (-1 = none), refreshed. */
    void setSelection (int layer, int vertex);
    /** Shows the curve view while on; a vertex selection does not leave it. */
    void setCurveMode (bool on);
    /** Reloads the header, readouts and the shown view's controls from the engine. */
    void refreshTexts();

    void resized() override;
    void paint (juce::Graphics&) override;

    /** "C-1" for note 0, "C4" for 60, "G9" for 127. */
    static juce::String midiNoteName (int note);

private:
    enum class View
    {
        layer,
        vertex,
        curve
    };
    View shownView() const noexcept;

    void addSliderRow (juce::Slider&, juce::Label&, const juce::String& name, double minimum, double maximum, double step);
    void fillNoteMenu();
    void fillChannelMenu();
    void fillCcMenu();

    void repaintCanvas();

    void paintReadouts (juce::Graphics&, juce::Colour layerColour, int w);

    /** What the panel's own painting shows of the layer and its live values. */
    struct Readouts
    {
        juce::Colour colour;
        bool fired = false;
        bool shown = false; // the layer view's readouts are drawn
        int top = 0;
        float nextHit = 0.0f;
        float phase = 0.0f;
    };
    Readouts paintedReadouts() const;
    /** After a refresh: repaints what of the panel's own painting changed
        since `before` (all of it where the window repaints only whole). */
    void repaintReadouts (const Readouts& before);

    // Outlives every button that points at it.
    juce::SharedResourcePointer<KstrLookAndFeel> look;

    KstrProcessor& processor;
    juce::Component::SafePointer<juce::Component> canvasToRepaint;
    int layerIndex = 0;
    int vertexIndex = -1;
    bool firedLamp = false;
    LayerCopy shown; // the layer as the last refresh copied it; the paint draws from it

    juce::Label headerLabel;
    juce::Label rotLabel;
    juce::Slider rotSlider;
    juce::TextButton rotResetButton;
    juce::Label noteLabel;
    juce::ComboBox noteBox;
    juce::Label channelLabel;
    juce::ComboBox channelBox;
    juce::Label velocityLabel;
    juce::Slider velocitySlider;
    juce::Label gateLabel;
    juce::Slider gateSlider;
    juce::Label jitterLabel;
    juce::Slider jitterSlider;

    juce::Label vertexHeading;
    juce::Label offsetLabel;
    juce::Slider offsetSlider;
    juce::TextButton offsetResetButton;
    juce::Label probLabel;
    juce::Slider probSlider;
    juce::TextButton probResetButton;
    juce::Label vertexJitterLabel;
    juce::Slider vertexJitterSlider;
    juce::TextButton vertexJitterResetButton;
    juce::TextButton resetVertexButton;

    float nextHitDistance = 0.0f;
    float shownPhase = 0.0f;
    int infoTop = 286;
    bool curveMode = false;

    juce::TextButton styleButtons[5];
    juce::TextButton curveOnButton;
    juce::TextButton invertButton;
    juce::Label rangeLabel;
    juce::Slider rangeSlider;
    juce::Label ccLabel;
    juce::ComboBox ccBox;
    juce::TextButton resetCurveButton;
    juce::Label tensionHint;

    /** Set up, show, place and refresh the three views' controls. */
    LayerView layerView { *this };
    VertexView vertexView { *this };
    CurveView curveView { *this };

    friend struct PolyEditorAccess; // test access to the controls
    friend class PolyEditorView;
    friend class LayerView;
    friend class VertexView;
    friend class CurveView;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolyEditor)
};

} // namespace Kstr
