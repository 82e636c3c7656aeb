#include "views/PolyEditor.h"

#include "engine/KstrProcessor.h"
#include "nodes/ui/Palette.h"
#include "views/PolyEditorStyles.h"
#include "views/PolygonCanvas.h"
#include "views/TypedNumber.h"

// The panel's construction, its selection and curve mode, its layout, its
// refresh and its three menus. Its three views set up, place and refresh
// their own controls.
namespace Kstr
{

PolyEditor::PolyEditor (KstrProcessor& p, juce::Component* canvas) : processor (p), canvasToRepaint (canvas)
{
    headerLabel.setFont (juce::Font (11.0f, juce::Font::bold));
    headerLabel.setColour (juce::Label::textColourId, juce::Colour (Palette::editorHeaderText));
    headerLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (headerLabel);

    layerView.build();
    vertexView.build();
    curveView.build();

    setSelection (0, -1);
}

PolyEditor::~PolyEditor() = default;

void PolyEditor::setSelection (int layer, int vertex)
{
    // Another view lays the panel out anew; within one, the refresh repaints
    // what changed of the panel and its controls repaint themselves.
    const auto viewBefore = shownView();
    layerIndex = layer;
    vertexIndex = vertex;
    refreshTexts();
    resized();
    if (shownView() != viewBefore)
        repaint();
}

void PolyEditor::setCurveMode (bool on)
{
    curveMode = on;
    resized();
    repaint();
}

PolyEditor::View PolyEditor::shownView() const noexcept
{
    if (curveMode)
        return View::curve;
    return vertexIndex >= 0 ? View::vertex : View::layer;
}

//==============================================================================
// The layout: one view shown below the header, the other two hidden. Rows sit
// at fixed heights from the top; widths follow the panel.
void PolyEditor::resized()
{
    const int w = getWidth();
    const auto view = shownView();

    curveView.setVisible (view == View::curve);
    layerView.setVisible (view == View::layer);
    vertexView.setVisible (view == View::vertex);

    // The header line ends short of the lamp at its right end (w - 19).
    headerLabel.setBounds (6, 4, w - 32, 20);

    switch (view)
    {
        case View::curve: curveView.layOut (w); break;
        case View::layer: layerView.layOut (w); break;
        case View::vertex: vertexView.layOut (w); break;
    }

    infoTop = view == View::layer ? 286 : 0;
}

//==============================================================================
// The 33-ms refresh: one copy of the layer under the sequencer lock, then the
// header, the readout values and the shown view's controls written from it
// without change notification, so a refresh never calls back into the engine.
// A slider held with the mouse keeps the value the user is dragging.
void PolyEditor::refreshTexts()
{
    const auto before = paintedReadouts();
    processor.copyLayer (layerIndex, shown);

    const bool valid = isValidLayer (layerIndex);
    firedLamp = valid && processor.hasLayerFired (layerIndex);
    nextHitDistance = valid ? processor.getDistanceToNextHit (layerIndex) : 0.0f;
    shownPhase = processor.transport.warpedPhase.load();

    const auto base = shown.label.name.isNotEmpty() ? shown.label.name.toUpperCase() : "LAYER " + juce::String (layerIndex + 1);
    switch (shownView())
    {
        case View::curve:
            headerLabel.setText (base + "   -  CURVE", juce::dontSendNotification);
            curveView.refresh (shown.curve);
            break;
        case View::layer:
            headerLabel.setText (base + "   -  POLYGON", juce::dontSendNotification);
            layerView.refresh (shown.polygon);
            break;
        case View::vertex:
            headerLabel.setText (base + "   -  VERTEX " + juce::String (vertexIndex + 1), juce::dontSendNotification);
            vertexView.refresh (shown.polygon);
            break;
    }

    repaintReadouts (before);
}

void PolyEditor::repaintCanvas()
{
    if (auto* canvas = dynamic_cast<PolygonCanvas*> (canvasToRepaint.getComponent()))
        canvas->refresh();
    else if (canvasToRepaint != nullptr)
        canvasToRepaint->repaint();
}

//==============================================================================
void PolyEditor::addSliderRow (juce::Slider& slider, juce::Label& label, const juce::String& name, double minimum, double maximum, double step)
{
    PolyEditorStyles::styleLabel (label, name, 9.0f, juce::Justification::centred);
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

juce::String PolyEditor::midiNoteName (int note)
{
    static const char* const names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    return juce::String (names[((note % 12) + 12) % 12]) + juce::String (note / 12 - 1);
}

void PolyEditor::fillNoteMenu()
{
    noteBox.clear (juce::dontSendNotification);
    for (int note = 0; note < 128; ++note)
        noteBox.addItem (midiNoteName (note), note + 1);
}

void PolyEditor::fillChannelMenu()
{
    channelBox.clear (juce::dontSendNotification);
    for (int channel = 1; channel <= 16; ++channel)
        channelBox.addItem (channel == 10 ? juce::String ("Ch 10 (Drums)") : "Ch " + juce::String (channel), channel);
}

void PolyEditor::fillCcMenu()
{
    ccBox.clear (juce::dontSendNotification);
    ccBox.addItem ("AUTO", 1);
    for (int controller = 0; controller < 128; ++controller)
        ccBox.addItem ("CC " + juce::String (controller), controller + 2);
}

} // namespace Kstr
