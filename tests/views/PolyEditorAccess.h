/*
 * Lends tests the editor's own controls by reference, so reading a text or setting a value acts on
 * the live control and not on a copy. Two pieces of state that are not controls, the top of the
 * readouts and the lamp flag, come back by value and must be read again after the editor changes.
 * The struct keeps a reference to the editor and no state of its own, so several of these can wrap
 * different editors side by side.
 */
#pragma once

#include "views/PolyEditor.h"

namespace Kstr
{

/** Reaches the editor's controls and sampled readouts from tests. */
struct PolyEditorAccess
{
    // Explicit, so an editor never turns into an accessor unasked.
    explicit PolyEditorAccess (PolyEditor& e) : editor (e) {}

    juce::Label& header() { return editor.headerLabel; }
    juce::Label& rotLabel() { return editor.rotLabel; }
    juce::Slider& rot() { return editor.rotSlider; }
    juce::TextButton& rotReset() { return editor.rotResetButton; }
    juce::Label& noteLabel() { return editor.noteLabel; }
    juce::ComboBox& note() { return editor.noteBox; }
    juce::Label& channelLabel() { return editor.channelLabel; }
    juce::ComboBox& channel() { return editor.channelBox; }
    juce::Label& velocityLabel() { return editor.velocityLabel; }
    juce::Slider& velocity() { return editor.velocitySlider; }
    juce::Label& gateLabel() { return editor.gateLabel; }
    juce::Slider& gate() { return editor.gateSlider; }
    juce::Label& jitterLabel() { return editor.jitterLabel; }
    juce::Slider& jitter() { return editor.jitterSlider; }

    juce::Label& heading() { return editor.vertexHeading; }
    juce::Label& offsetLabel() { return editor.offsetLabel; }
    juce::Slider& offset() { return editor.offsetSlider; }
    juce::TextButton& offsetReset() { return editor.offsetResetButton; }
    juce::Label& probLabel() { return editor.probLabel; }
    juce::Slider& prob() { return editor.probSlider; }
    juce::TextButton& probReset() { return editor.probResetButton; }
    juce::Label& vertexJitterLabel() { return editor.vertexJitterLabel; }
    juce::Slider& vertexJitter() { return editor.vertexJitterSlider; }
    juce::TextButton& vertexJitterReset() { return editor.vertexJitterResetButton; }
    juce::TextButton& resetVertex() { return editor.resetVertexButton; }

    // The index goes straight into the button array. The tests use 0 to 4, in the order STEP, LIN,
    // SMO, SINE, SPL, which are also the style numbers the engine stores.
    juce::TextButton& style (int i) { return editor.styleButtons[i]; }
    juce::TextButton& curveOn() { return editor.curveOnButton; }
    juce::TextButton& invert() { return editor.invertButton; }
    juce::Label& rangeLabel() { return editor.rangeLabel; }
    juce::Slider& range() { return editor.rangeSlider; }
    juce::Label& ccLabel() { return editor.ccLabel; }
    juce::ComboBox& cc() { return editor.ccBox; }
    juce::TextButton& resetCurve() { return editor.resetCurveButton; }
    juce::Label& tensionHint() { return editor.tensionHint; }

    int infoTop() const { return editor.infoTop; }
    bool firedLamp() const { return editor.firedLamp; }

    // Not owned: the editor must outlive this struct and any control reference taken through it.
    PolyEditor& editor;
};

} // namespace Kstr
