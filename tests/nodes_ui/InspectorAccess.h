/*
 * Hands tests direct references to the controls inside the node inspectors, displays and popup, so
 * that they can click buttons, move sliders and read texts without going through the screen. The
 * functions are static and keep no state: a test passes in the widget it built and gets back the
 * member itself, not a copy. Such a reference is valid only as long as the widget lives. Members
 * are reached by name, so renaming one in a widget class means changing it here too.
 */
#pragma once

#include "nodes/ui/CompactNodeInspector.h"
#include "nodes/ui/HarmonyNodeDisplay.h"
#include "nodes/ui/HarmonyNodeInspector.h"
#include "nodes/ui/HarmonyNodePopup.h"
#include "nodes/ui/MathNodeInspector.h"

namespace Kstr
{

/** Reaches the node inspectors' and displays' controls from tests. */
struct CompactNodeInspectorAccess
{
    using Row = CompactNodeInspector::ParamRow;
    static juce::Label& title (CompactNodeInspector& i) { return i.titleLabel; }
    // The inspector keeps owning the rows; moving a pointer out of this vector would take the row
    // away from it.
    static std::vector<std::unique_ptr<Row>>& rows (CompactNodeInspector& i) { return i.rows; }
};

struct MathNodeInspectorAccess
{
    // The index is not checked here, and a negative one turns into a huge size_t. The math tests
    // use 0 to 8.
    static juce::TextButton& operationButton (MathNodeInspector& i, int index) { return i.operationButtons[(size_t) index]; }
    static juce::TextButton& minusButton (MathNodeInspector& i) { return i.minusButton; }
    static juce::TextButton& plusButton (MathNodeInspector& i) { return i.plusButton; }
    static juce::Label& inputCountLabel (MathNodeInspector& i) { return i.inputCountLabel; }
    static juce::Slider& clampMinSlider (MathNodeInspector& i) { return i.clampMinSlider; }
    static juce::Slider& clampMaxSlider (MathNodeInspector& i) { return i.clampMaxSlider; }
    static juce::Label& clampMinLabel (MathNodeInspector& i) { return i.clampMinLabel; }
    static juce::Label& formulaLabel (MathNodeInspector& i) { return i.formulaLabel; }
    static juce::TextEditor& formulaEditor (MathNodeInspector& i) { return i.formulaEditor; }
    static juce::Label& formulaStatusLabel (MathNodeInspector& i) { return i.formulaStatusLabel; }
    static juce::Label& valuesLabel (MathNodeInspector& i) { return i.valuesLabel; }
    static juce::Label& inputValueLabel (MathNodeInspector& i, int index) { return i.inputValueLabels[(size_t) index]; }
    static juce::Label& outputLabel (MathNodeInspector& i) { return i.outputLabel; }
};

struct HarmonyNodeDisplayAccess
{
    static ToneCircleCanvas& toneCircle (HarmonyNodeDisplay& d) { return d.toneCircle; }
    static juce::TextButton& polygonButton (HarmonyNodeDisplay& d) { return d.polygonButton; }
    static juce::TextButton& coltraneButton (HarmonyNodeDisplay& d) { return d.coltraneButton; }
    static bool timerRunning (HarmonyNodeDisplay& d) { return d.isTimerRunning(); }
    // In milliseconds, as juce::Timer counts it.
    static int timerInterval (HarmonyNodeDisplay& d) { return d.getTimerInterval(); }
};

struct HarmonyNodeInspectorAccess
{
    static juce::TextButton& modelPolygonButton (HarmonyNodeInspector& i) { return i.modelPolygonButton; }
    static juce::TextButton& modelColtraneButton (HarmonyNodeInspector& i) { return i.modelColtraneButton; }
    // Indices 0 to 2, as for the transition and corner controls below; they are not checked.
    static juce::TextButton& voiceModeButton (HarmonyNodeInspector& i, int index) { return i.voiceModeButtons[(size_t) index]; }
    static juce::TextButton& transitionButton (HarmonyNodeInspector& i, int index) { return i.transitionButtons[(size_t) index]; }
    static juce::ComboBox& rootCombo (HarmonyNodeInspector& i) { return i.rootCombo; }
    static juce::Slider& octaveSlider (HarmonyNodeInspector& i) { return i.octaveSlider; }
    static juce::Slider& cornerSlider (HarmonyNodeInspector& i, int index) { return i.cornerSliders[(size_t) index]; }
    static juce::Label& cornerLabel (HarmonyNodeInspector& i, int index) { return i.cornerLabels[(size_t) index]; }
    static juce::Label& transitionLabel (HarmonyNodeInspector& i) { return i.transitionLabel; }
};

// The two parts can be passed on to the display and inspector access structs above, which is how a
// test reaches a button inside the popup.
struct HarmonyNodePopupAccess
{
    static HarmonyNodeDisplay& display (HarmonyNodePopup& p) { return p.display; }
    static HarmonyNodeInspector& inspector (HarmonyNodePopup& p) { return p.inspector; }
};

} // namespace Kstr
