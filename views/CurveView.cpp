/*
 * Connects the editor's curve controls to the engine and keeps both sides in step. build() gives
 * the controls their looks and handlers, and the handlers send user edits to the processor for the
 * layer in layerIndex. layOut() places the controls by fixed offsets and the given width.
 * refresh() goes the other way and writes a curve's settings into the controls, without
 * notification, so showing a value does not come back as an edit. Style numbers and controller ids
 * must mean the same in the handlers and in refresh().
 */
#include "views/CurveView.h"

#include "engine/KstrProcessor.h"
#include "views/HeldSlider.h"
#include "views/PolyEditor.h"
#include "nodes/ui/Palette.h"
#include "views/PolyEditorStyles.h"

// The curve view's controls: texts, ranges, colours, tooltips and the engine
// operation each one calls. The engine clamps and bumps the revision itself.
namespace Kstr
{

using namespace PolyEditorStyles;

// The base class gets the controls as a list of pointers, while the references here name the same
// objects for direct use. The editor owns them all, so it must outlive this view.
CurveView::CurveView (PolyEditor& e)
    : PolyEditorView (e, { &e.styleButtons[0], &e.styleButtons[1], &e.styleButtons[2], &e.styleButtons[3], &e.styleButtons[4], &e.curveOnButton,
                           &e.invertButton, &e.rangeLabel, &e.rangeSlider, &e.ccLabel, &e.ccBox, &e.resetCurveButton, &e.tensionHint }),
      styleButtons (e.styleButtons), curveOnButton (e.curveOnButton), invertButton (e.invertButton), rangeLabel (e.rangeLabel), rangeSlider (e.rangeSlider),
      ccLabel (e.ccLabel), ccBox (e.ccBox), resetCurveButton (e.resetCurveButton), tensionHint (e.tensionHint)
{}

void CurveView::build()
{
    // The position in both tables is the style number: a click passes it to setCurveStyle() and
    // refresh() compares it with curve.style. Reordering the entries would change which style a
    // button selects.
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
            // The layer is read when the click comes, not when the button is built, so one handler
            // serves whichever layer is current.
            if (isValidLayer (layerIndex))
                processor.setCurveStyle (layerIndex, i);
            editor.refreshTexts();
        };
        editor.addAndMakeVisible (button);
    }

    curveOnButton.setButtonText ("OFF");
    curveOnButton.setLookAndFeel (&look.get());
    curveOnButton.setClickingTogglesState (true);
    curveOnButton.onClick = [this]
    {
        // With setClickingTogglesState the button has already flipped when onClick runs, so this
        // is the new state, not the one before the click.
        const bool on = curveOnButton.getToggleState();
        processor.setCurveEnabled (layerIndex, on);
        curveOnButton.setButtonText (on ? "ON" : "OFF");
    };
    editor.addAndMakeVisible (curveOnButton);

    invertButton.setButtonText ("INV");
    invertButton.setLookAndFeel (&look.get());
    invertButton.setClickingTogglesState (true);
    invertButton.onClick = [this] { processor.setCurveInvert (layerIndex, invertButton.getToggleState()); };
    editor.addAndMakeVisible (invertButton);

    styleLabel (rangeLabel, "RANGE", 9.0f, juce::Justification::centred);
    editor.addAndMakeVisible (rangeLabel);
    rangeSlider.setSliderStyle (juce::Slider::TwoValueHorizontal);
    rangeSlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    rangeSlider.setRange (0.0, 1.0, 0.01);
    // Starts at the full range, silently and before onValueChange is attached, so setting up the
    // slider writes nothing to the engine.
    rangeSlider.setMinAndMaxValues (0.0, 1.0, juce::dontSendNotification);
    rangeSlider.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::sliderRowGround));
    rangeSlider.setColour (juce::Slider::trackColourId, juce::Colour (Palette::rangeTrack));
    rangeSlider.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::rangeThumb));
    rangeSlider.onValueChange = [this] { processor.setCurveRange (layerIndex, (float) rangeSlider.getMinValue(), (float) rangeSlider.getMaxValue()); };
    editor.addAndMakeVisible (rangeSlider);

    styleLabel (ccLabel, "CC OUT", 9.0f, juce::Justification::centredRight);
    editor.addAndMakeVisible (ccLabel);
    editor.fillCcMenu();
    styleComboBox (ccBox);
    ccBox.onChange = [this]
    {
        const int id = ccBox.getSelectedId();
        // Item ids 2 to 129 stand for controllers 0 to 127, so id 76 sends 74. Another id,
        // including 0 for no selection, sends 255, the value refresh() shows as item 1.
        processor.setCurveOutputChannel (layerIndex, id >= 2 && id <= 129 ? id - 2 : 255);
    };
    editor.addAndMakeVisible (ccBox);

    resetCurveButton.setButtonText ("RESET CURVE");
    resetCurveButton.setLookAndFeel (&look.get());
    resetCurveButton.onClick = [this]
    {
        if (isValidLayer (layerIndex))
            processor.resetLevels (layerIndex);
        editor.repaintCanvas();
        editor.refreshTexts();
    };
    editor.addAndMakeVisible (resetCurveButton);

    styleLabel (tensionHint, "scroll wheel: adjust tension", 9.0f, juce::Justification::centred, juce::Colour (Palette::faintGrey), juce::Font::italic);
    editor.addAndMakeVisible (tensionHint);
}

//==============================================================================
void CurveView::layOut (int w)
{
    // The row keeps 6 pixels free on either side. With w = 212, g is 200 and each style button
    // gets a 40 pixel step, 39 of it button. The division drops any remainder, which stays free at
    // the right.
    const int g = w - 12;
    for (int i = 0; i < 5; ++i)
        styleButtons[i].setBounds (6 + i * (g / 5), 30, g / 5 - 1, 20);

    // Two equal halves with 5 pixels between them: w = 212 gives 97 each, from 6 to 103 and from
    // 108 to 205.
    const int half = (w - 17) / 2;
    curveOnButton.setBounds (6, 55, half, 20);
    invertButton.setBounds (half + 11, 55, half, 20);
    rangeLabel.setBounds (6, 80, g, 12);
    rangeSlider.setBounds (6, 94, g, 20);
    ccLabel.setBounds (6, 119, 44, 20);
    ccBox.setBounds (52, 119, w - 58, 20);
    resetCurveButton.setBounds (6, 149, g, 26);
    tensionHint.setBounds (6, 180, g, 14);
}

//==============================================================================
void CurveView::refresh (const LayerCurve& curve)
{
    const bool on = curve.enabled != 0;
    curveOnButton.setToggleState (on, juce::dontSendNotification);
    curveOnButton.setButtonText (on ? "ON" : "OFF");
    invertButton.setToggleState (curve.invert != 0, juce::dontSendNotification);
    if (! isHeld (rangeSlider))
        rangeSlider.setMinAndMaxValues (curve.rangeMin, curve.rangeMax, juce::dontSendNotification);
    // The reverse of the mapping in onChange: 255 selects item 1, and controller 74 selects item
    // 76.
    ccBox.setSelectedId (curve.outputChannel == 255 ? 1 : curve.outputChannel + 2, juce::dontSendNotification);

    // The current style's button is lit; the look draws a button from its toggle state.
    for (int i = 0; i < 5; ++i)
        styleButtons[i].setToggleState (curve.style == i, juce::dontSendNotification);
}

} // namespace Kstr
