#include "views/PolyEditor.h"

#include "engine/KstrProcessor.h"
#include "views/LayerPalette.h"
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

//==============================================================================
void PolyEditor::buildLayerView()
{
    styleLabel (rotLabel, "ROT", 9.0f, juce::Justification::centredRight);
    addAndMakeVisible (rotLabel);
    styleRotSlider (rotSlider, juce::Colour (layerPalette[0]));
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
    rangeSlider.setColour (juce::Slider::backgroundColourId, PolyEditorColours::rowGround);
    rangeSlider.setColour (juce::Slider::trackColourId, PolyEditorColours::rangeTrack);
    rangeSlider.setColour (juce::Slider::thumbColourId, PolyEditorColours::rangeThumb);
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
                PolyEditorColours::faintText, juce::Font::italic);
    addAndMakeVisible (tensionHint);
}

} // namespace Kstr
