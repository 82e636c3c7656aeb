/*
 * Ties a set of the editor's controls to one vertex of one layer. An edit travels from a slider or
 * button through the handlers that build() installs to a setter of the processor; values travel
 * back through refresh(), which writes them from a polygon it is given. The handlers read
 * layerIndex and vertexIndex when they run, so the same controls serve whichever vertex is
 * selected at that moment. layOut() only sets bounds and depends on nothing but the width.
 */
#include "views/VertexView.h"

#include "engine/KstrProcessor.h"
#include "views/HeldSlider.h"
#include "views/LayerPalette.h"
#include "views/PolyEditor.h"
#include "views/PolyEditorStyles.h"
#include "nodes/ui/Palette.h"

// The vertex view's controls: texts, ranges, colours, tooltips and the engine
// operation each one calls. Its actions do nothing while no vertex is
// selected; the engine clamps, refuses edits of a locked layer's pattern and
// bumps the revision itself.
namespace Kstr
{

using namespace PolyEditorStyles;

// The list handed to the base names the controls it treats as one group, and the references below
// are this class's own access to them. A new control needs an entry in both. The view owns none of
// them, so the editor's members must outlive it.
VertexView::VertexView (PolyEditor& e)
    : PolyEditorView (e, { &e.vertexHeading, &e.offsetLabel, &e.offsetSlider, &e.offsetResetButton, &e.probLabel, &e.probSlider, &e.probResetButton,
                           &e.vertexJitterLabel, &e.vertexJitterSlider, &e.vertexJitterResetButton, &e.resetVertexButton }),
      vertexHeading (e.vertexHeading), offsetLabel (e.offsetLabel), offsetSlider (e.offsetSlider), offsetResetButton (e.offsetResetButton),
      probLabel (e.probLabel), probSlider (e.probSlider), probResetButton (e.probResetButton), vertexJitterLabel (e.vertexJitterLabel),
      vertexJitterSlider (e.vertexJitterSlider), vertexJitterResetButton (e.vertexJitterResetButton), resetVertexButton (e.resetVertexButton)
{}

void VertexView::build()
{
    // The text starts empty because refresh() writes it.
    styleLabel (vertexHeading, {}, 10.0f, juce::Justification::centred);
    editor.addAndMakeVisible (vertexHeading);

    styleLabel (offsetLabel, "ROT", 9.0f, juce::Justification::centredRight);
    editor.addAndMakeVisible (offsetLabel);
    styleRotSlider (offsetSlider, juce::Colour (Palette::layerColours[5]));
    offsetSlider.setTooltip ("ROT  - Fine-tune the timing position of this single vertex within the cycle. Double-click to reset.");
    editor.addAndMakeVisible (offsetSlider);

    offsetResetButton.setButtonText (resetArrow);
    // A component does not take ownership of its look, so the look has to stay alive while the
    // button uses it.
    offsetResetButton.setLookAndFeel (&look.get());
    offsetResetButton.setTooltip ("Reset this vertex position offset to zero");
    editor.addAndMakeVisible (offsetResetButton);

    probSlider.setTooltip ("PROB  - Trigger probability for this vertex (1.0 = always fires, 0.5 = fires 50% of the time, 0 = never)");
    editor.addSliderRow (probSlider, probLabel, "PROB", 0.0, 1.0, 0.01);

    probResetButton.setButtonText (resetArrow);
    probResetButton.setLookAndFeel (&look.get());
    editor.addAndMakeVisible (probResetButton);

    vertexJitterSlider.setTooltip ("JITTER  - Timing jitter for this single vertex: fires slightly early or late at random (0 = exact, 0.5 = half a step)");
    editor.addSliderRow (vertexJitterSlider, vertexJitterLabel, "JITTER", 0.0, 0.5, 0.001);

    vertexJitterResetButton.setButtonText (resetArrow);
    vertexJitterResetButton.setLookAndFeel (&look.get());
    editor.addAndMakeVisible (vertexJitterResetButton);

    // Each row edits its value of the vertex; its reset button sets the value back to its standard.
    editsVertex (offsetSlider, offsetResetButton, &KstrProcessor::setStepOffset, 0.0f);
    // The standard here is 1, at which the vertex fires every time; for the two timing values it
    // is 0, meaning no shift.
    editsVertex (probSlider, probResetButton, &KstrProcessor::setStepProbability, 1.0f);
    editsVertex (vertexJitterSlider, vertexJitterResetButton, &KstrProcessor::setStepJitter, 0.0f);

    resetVertexButton.setButtonText ("RESET VERTEX");
    resetVertexButton.setLookAndFeel (&look.get());
    resetVertexButton.setTooltip ("RESET VERTEX  - Reset all parameters of the selected vertex to defaults (position offset, probability, jitter)");
    resetVertexButton.onClick = [this]
    {
        if (vertexIndex < 0)
            return;
        // The engine changes first, so that the repaint and the texts come after the reset.
        processor.resetStep (layerIndex, vertexIndex);
        editor.repaintCanvas();
        editor.refreshTexts();
    };
    editor.addAndMakeVisible (resetVertexButton);
}

// One function wires all three rows, as the setters share a signature. The handlers copy `set` and
// `standard`, which end with this call, but may hold the slider by reference because it is the
// editor's member.
void VertexView::editsVertex (juce::Slider& slider, juce::TextButton& resetButton, void (KstrProcessor::*set) (int layer, int step, float value),
                              float standard)
{
    slider.onValueChange = [this, &slider, set]
    {
        // Index 0 is the first vertex; a negative index means none is selected.
        if (vertexIndex >= 0)
            (processor.*set) (layerIndex, vertexIndex, (float) slider.getValue());
    };
    resetButton.onClick = [this, &slider, set, standard]
    {
        if (vertexIndex < 0)
            return;
        (processor.*set) (layerIndex, vertexIndex, standard);
        // The engine already has the value, so a notification would only send it again through
        // onValueChange.
        slider.setValue (standard, juce::dontSendNotification);
    };
}

//==============================================================================
void VertexView::layOut (int w)
{
    // Margins are 6 on both sides. At w = 200, g is 188, the sliders end at 164 and the reset
    // buttons span 168 to 194.
    const int g = w - 12;
    vertexHeading.setBounds (6, 30, g, 20);
    offsetLabel.setBounds (6, 56, 28, 22);
    offsetSlider.setBounds (36, 56, w - 72, 22);
    offsetResetButton.setBounds (w - 32, 56, 26, 22);
    // From here a label sits above its slider, and each such row starts 44 below the last.
    probLabel.setBounds (6, 84, g, 14);
    probSlider.setBounds (6, 100, w - 42, 22);
    probResetButton.setBounds (w - 32, 100, 26, 22);
    vertexJitterLabel.setBounds (6, 128, g, 14);
    vertexJitterSlider.setBounds (6, 144, w - 42, 22);
    vertexJitterResetButton.setBounds (w - 32, 144, 26, 22);
    resetVertexButton.setBounds (6, 178, g, 28);
}

//==============================================================================
void VertexView::refresh (const LayerPolygon& polygon)
{
    // The index counts from 0 and the heading from 1: index 0 of 5 reads "Vertex 1 / 5".
    vertexHeading.setText ("Vertex " + juce::String (vertexIndex + 1) + " / " + juce::String (polygon.count), juce::dontSendNotification);

    // The selection can lie past the polygon's end: with index 6 and a count of 5 the sliders keep
    // what they show. The maxSteps bound holds the read to that many steps even if count is
    // larger.
    if (vertexIndex < std::min (polygon.count, maxSteps))
    {
        const auto& step = polygon.steps[vertexIndex];
        showUnlessHeld (offsetSlider, step.offset);
        showUnlessHeld (probSlider, step.prob);
        showUnlessHeld (vertexJitterSlider, step.jitter);
    }
}

} // namespace Kstr
