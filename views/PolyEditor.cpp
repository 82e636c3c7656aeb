#include "views/PolyEditor.h"

#include "engine/KstrProcessor.h"
#include "views/PolyEditorColours.h"
#include "views/PolygonCanvas.h"

// The panel's construction, its selection and curve mode, and its three menus.
namespace Kstr
{

PolyEditor::PolyEditor (KstrProcessor& p, juce::Component* canvas) : processor (p), canvasToRepaint (canvas)
{
    headerLabel.setFont (juce::Font (11.0f, juce::Font::bold));
    headerLabel.setColour (juce::Label::textColourId, PolyEditorColours::headerText);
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

void PolyEditor::repaintCanvas()
{
    if (auto* canvas = dynamic_cast<PolygonCanvas*> (canvasToRepaint.getComponent()))
        canvas->refresh();
    else if (canvasToRepaint != nullptr)
        canvasToRepaint->repaint();
}

//==============================================================================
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
