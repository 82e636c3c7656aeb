#include "views/PolyEditor.h"

#include "engine/KstrProcessor.h"
#include "views/LayerPalette.h"
#include "nodes/ui/Palette.h"
#include "views/TypedNumber.h"

// The controls of the three views: texts, ranges, colours, tooltips and the
// engine operation each one calls. Vertex actions do nothing while no vertex is
// selected; the engine clamps, refuses edits of a locked layer's pattern and
// bumps the revision itself.
namespace Kstr
{

namespace
{
    const juce::String resetArrow = juce::String::fromUTF8 ("\xe2\x86\xba");

    void styleLabel (juce::Label& label, const juce::String& text, float height, juce::Justification justification,
                     juce::Colour colour = juce::Colour (Palette::labelGrey), int fontStyle = juce::Font::plain)
    {
        label.setText (text, juce::dontSendNotification);
        label.setFont (juce::Font (height, fontStyle));
        label.setColour (juce::Label::textColourId, colour);
        label.setJustificationType (justification);
    }

    /** A ROT slider: a hairline without a text box, double-click back to 0. */
    void styleRotSlider (juce::Slider& slider, juce::Colour track)
    {
        slider.setSliderStyle (juce::Slider::LinearHorizontal);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        slider.setRange (-0.5, 0.5, 0.0);
        slider.setValue (0.0, juce::dontSendNotification);
        slider.setDoubleClickReturnValue (true, 0.0);
        slider.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::ruleGrey));
        slider.setColour (juce::Slider::trackColourId, track.withAlpha ((juce::uint8) 0x99));
        slider.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::white));
    }

    void styleComboBox (juce::ComboBox& box)
    {
        box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (Palette::wellGrey));
        box.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::brightGrey));
        box.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outlineGrey));
        box.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::labelGrey));
    }
}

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
    slider.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::sliderRowGround));
    slider.setColour (juce::Slider::trackColourId, juce::Colour (Palette::edgeGrey));
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (Palette::brightGrey));
    slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (Palette::groundGrey));
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    addAndMakeVisible (slider);
}

//==============================================================================
void PolyEditor::buildLayerView()
{
    styleLabel (rotLabel, "ROT", 9.0f, juce::Justification::centredRight);
    addAndMakeVisible (rotLabel);
    styleRotSlider (rotSlider, juce::Colour (Palette::layerColours[0]));
    rotSlider.setTooltip ("ROT  - Rotate all vertices of this layer. Double-click to reset to zero.");
    rotSlider.onValueChange = [this] { processor.setLayerRotation (layerIndex, (float) rotSlider.getValue()); };
    addAndMakeVisible (rotSlider);

    rotResetButton.setButtonText (resetArrow);
    rotResetButton.setLookAndFeel (&look.get());
    rotResetButton.setTooltip ("Reset layer rotation to zero");
    rotResetButton.onClick = [this]
    {
        processor.setLayerRotation (layerIndex, 0.0f);
        rotSlider.setValue (0.0, juce::dontSendNotification);
    };
    addAndMakeVisible (rotResetButton);

    styleLabel (noteLabel, "NOTE", 9.0f, juce::Justification::centred);
    addAndMakeVisible (noteLabel);
    fillNoteMenu();
    styleComboBox (noteBox);
    noteBox.setTooltip ("NOTE  - MIDI note for this layer (C-2 to G8). All vertices fire this note unless overridden per vertex.");
    noteBox.onChange = [this]
    {
        const int id = noteBox.getSelectedId();
        if (id >= 1 && id <= 128)
            processor.setLayerNote (layerIndex, id - 1);
    };
    addAndMakeVisible (noteBox);

    styleLabel (channelLabel, "CH", 9.0f, juce::Justification::centred);
    addAndMakeVisible (channelLabel);
    fillChannelMenu();
    styleComboBox (channelBox);
    channelBox.setTooltip ("CH  - MIDI channel for this layer (1 -16). Each layer can drive a different instrument.");
    channelBox.onChange = [this]
    {
        const int id = channelBox.getSelectedId();
        if (id >= 1 && id <= 16)
            processor.setLayerChannel (layerIndex, id);
    };
    addAndMakeVisible (channelBox);

    velocitySlider.setTooltip ("VEL  - Base velocity for all notes on this layer (1 -127). Individual vertices can override this.");
    addSliderRow (velocitySlider, velocityLabel, "VEL", 1.0, 127.0, 1.0);
    velocitySlider.onValueChange = [this] { processor.setLayerVelocity (layerIndex, juce::roundToInt (velocitySlider.getValue())); };

    gateSlider.setTooltip ("GATE  - Note length as a fraction of step duration (0.01 -1.0). 1.0 = full legato, 0.1 = very short staccato.");
    addSliderRow (gateSlider, gateLabel, "GATE", 0.01, 1.0, 0.01);
    gateSlider.onValueChange = [this] { processor.setLayerGate (layerIndex, (float) gateSlider.getValue()); };

    jitterSlider.setTooltip ("JITTER  - Global timing jitter for this layer: all vertices fire slightly early or late at random (0 = exact, 0.5 = half a step)");
    addSliderRow (jitterSlider, jitterLabel, "JITTER", 0.0, 0.5, 0.001);
    jitterSlider.onValueChange = [this] { processor.setLayerJitter (layerIndex, (float) jitterSlider.getValue()); };
}

//==============================================================================
void PolyEditor::buildVertexView()
{
    styleLabel (vertexHeading, {}, 10.0f, juce::Justification::centred);
    addAndMakeVisible (vertexHeading);

    styleLabel (offsetLabel, "ROT", 9.0f, juce::Justification::centredRight);
    addAndMakeVisible (offsetLabel);
    styleRotSlider (offsetSlider, juce::Colour (Palette::layerColours[5]));
    offsetSlider.setTooltip ("ROT  - Fine-tune the timing position of this single vertex within the cycle. Double-click to reset.");
    offsetSlider.onValueChange = [this]
    {
        if (vertexIndex >= 0)
            processor.setStepOffset (layerIndex, vertexIndex, (float) offsetSlider.getValue());
    };
    addAndMakeVisible (offsetSlider);

    offsetResetButton.setButtonText (resetArrow);
    offsetResetButton.setLookAndFeel (&look.get());
    offsetResetButton.setTooltip ("Reset this vertex position offset to zero");
    offsetResetButton.onClick = [this]
    {
        if (vertexIndex < 0)
            return;
        processor.setStepOffset (layerIndex, vertexIndex, 0.0f);
        offsetSlider.setValue (0.0, juce::dontSendNotification);
    };
    addAndMakeVisible (offsetResetButton);

    probSlider.setTooltip ("PROB  - Trigger probability for this vertex (1.0 = always fires, 0.5 = fires 50% of the time, 0 = never)");
    addSliderRow (probSlider, probLabel, "PROB", 0.0, 1.0, 0.01);
    probSlider.onValueChange = [this]
    {
        if (vertexIndex >= 0)
            processor.setStepProbability (layerIndex, vertexIndex, (float) probSlider.getValue());
    };

    probResetButton.setButtonText (resetArrow);
    probResetButton.setLookAndFeel (&look.get());
    probResetButton.onClick = [this]
    {
        if (vertexIndex < 0)
            return;
        processor.setStepProbability (layerIndex, vertexIndex, 1.0f);
        probSlider.setValue (1.0, juce::dontSendNotification);
    };
    addAndMakeVisible (probResetButton);

    vertexJitterSlider.setTooltip ("JITTER  - Timing jitter for this single vertex: fires slightly early or late at random (0 = exact, 0.5 = half a step)");
    addSliderRow (vertexJitterSlider, vertexJitterLabel, "JITTER", 0.0, 0.5, 0.001);
    vertexJitterSlider.onValueChange = [this]
    {
        if (vertexIndex >= 0)
            processor.setStepJitter (layerIndex, vertexIndex, (float) vertexJitterSlider.getValue());
    };

    vertexJitterResetButton.setButtonText (resetArrow);
    vertexJitterResetButton.setLookAndFeel (&look.get());
    vertexJitterResetButton.onClick = [this]
    {
        if (vertexIndex < 0)
            return;
        processor.setStepJitter (layerIndex, vertexIndex, 0.0f);
        vertexJitterSlider.setValue (0.0, juce::dontSendNotification);
    };
    addAndMakeVisible (vertexJitterResetButton);

    resetVertexButton.setButtonText ("RESET VERTEX");
    resetVertexButton.setLookAndFeel (&look.get());
    resetVertexButton.setTooltip ("RESET VERTEX  - Reset all parameters of the selected vertex to defaults (position offset, probability, jitter)");
    resetVertexButton.onClick = [this]
    {
        if (vertexIndex < 0)
            return;
        processor.resetStep (layerIndex, vertexIndex);
        repaintCanvas();
        refreshTexts();
    };
    addAndMakeVisible (resetVertexButton);
}

//==============================================================================
void PolyEditor::buildCurveView()
{
    static const char* const styleNames[] = { "STEP", "LIN", "SMO", "SINE", "SPL" };
    static const char* const styleTips[] = {
        "STEP  - Curve style: stepped (holds value until next point)",
        "LIN  - Curve style: linear interpolation between points",
        "SMO  - Curve style: smooth S-curve between points",
        "SINE  - Curve style: sine wave interpolation",
        "SPL  - Curve style: spline (tension-controlled smooth curve)",
    };

    for (int i = 0; i < 5; ++i)
    {
        auto& button = styleButtons[i];
        button.setButtonText (styleNames[i]);
        button.setLookAndFeel (&look.get());
        button.setTooltip (styleTips[i]);
        button.onClick = [this, i]
        {
            if (isValidLayer (layerIndex))
                processor.setCurveStyle (layerIndex, i);
            refreshTexts();
        };
        addAndMakeVisible (button);
    }

    curveOnButton.setButtonText ("OFF");
    curveOnButton.setLookAndFeel (&look.get());
    curveOnButton.setClickingTogglesState (true);
    curveOnButton.onClick = [this]
    {
        const bool on = curveOnButton.getToggleState();
        processor.setCurveEnabled (layerIndex, on);
        curveOnButton.setButtonText (on ? "ON" : "OFF");
    };
    addAndMakeVisible (curveOnButton);

    invertButton.setButtonText ("INV");
    invertButton.setLookAndFeel (&look.get());
    invertButton.setClickingTogglesState (true);
    invertButton.onClick = [this] { processor.setCurveInvert (layerIndex, invertButton.getToggleState()); };
    addAndMakeVisible (invertButton);

    styleLabel (rangeLabel, "RANGE", 9.0f, juce::Justification::centred);
    addAndMakeVisible (rangeLabel);
    rangeSlider.setSliderStyle (juce::Slider::TwoValueHorizontal);
    rangeSlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    rangeSlider.setRange (0.0, 1.0, 0.01);
    rangeSlider.setMinAndMaxValues (0.0, 1.0, juce::dontSendNotification);
    rangeSlider.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::sliderRowGround));
    rangeSlider.setColour (juce::Slider::trackColourId, juce::Colour (Palette::rangeTrack));
    rangeSlider.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::rangeThumb));
    rangeSlider.onValueChange = [this]
    {
        processor.setCurveRange (layerIndex, (float) rangeSlider.getMinValue(), (float) rangeSlider.getMaxValue());
    };
    addAndMakeVisible (rangeSlider);

    styleLabel (ccLabel, "CC OUT", 9.0f, juce::Justification::centredRight);
    addAndMakeVisible (ccLabel);
    fillCcMenu();
    styleComboBox (ccBox);
    ccBox.onChange = [this]
    {
        const int id = ccBox.getSelectedId();
        processor.setCurveOutputChannel (layerIndex, id >= 2 && id <= 129 ? id - 2 : 255);
    };
    addAndMakeVisible (ccBox);

    resetCurveButton.setButtonText ("RESET CURVE");
    resetCurveButton.setLookAndFeel (&look.get());
    resetCurveButton.onClick = [this]
    {
        if (isValidLayer (layerIndex))
            processor.resetLevels (layerIndex);
        repaintCanvas();
        refreshTexts();
    };
    addAndMakeVisible (resetCurveButton);

    styleLabel (tensionHint, "scroll wheel: adjust tension", 9.0f, juce::Justification::centred,
                juce::Colour (Palette::faintGrey), juce::Font::italic);
    addAndMakeVisible (tensionHint);
}

} // namespace Kstr
