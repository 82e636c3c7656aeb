#include "views/PolyEditor.h"

#include "engine/KstrProcessor.h"
#include "views/PolyEditorColours.h"
#include "views/PolyEditorStyles.h"
#include "views/TypedNumber.h"

// The controls of the three views: texts, ranges, colours, tooltips and the
// engine operation each one calls. Vertex actions do nothing while no vertex is
// selected; the engine clamps, refuses edits of a locked layer's pattern and
// bumps the revision itself.
namespace Kstr
{

using namespace PolyEditorStyles;

void PolyEditor::addSliderRow (juce::Slider& slider, juce::Label& label, const juce::String& name,
                               double minimum, double maximum, double step)
{
    styleLabel (label, name, 9.0f, juce::Justification::centred);
    addAndMakeVisible (label);

    // The bar's text box covers the whole slider and takes the slider's tooltip
    // when it is made, so the tooltip must be set before this.
    slider.setSliderStyle (juce::Slider::LinearBar);
    slider.setRange (minimum, maximum, step);
    slider.setTextBoxStyle (juce::Slider::TextBoxLeft, false, 32, 16);
    keepValueUnlessTypedANumber (slider);
    slider.setColour (juce::Slider::backgroundColourId, PolyEditorColours::rowGround);
    slider.setColour (juce::Slider::trackColourId, PolyEditorColours::edge);
    slider.setColour (juce::Slider::textBoxTextColourId, PolyEditorColours::valueText);
    slider.setColour (juce::Slider::textBoxBackgroundColourId, PolyEditorColours::textBoxGround);
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    addAndMakeVisible (slider);
}

} // namespace Kstr
