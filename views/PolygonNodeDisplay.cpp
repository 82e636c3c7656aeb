/*
 * Connects the canvas, the header buttons, the knobs and the layer columns to the processor. Edits
 * travel one way, from a control's callback into the processor; a timer carries the processor's
 * state back to the controls, setting toggles without notification so that showing a state is not
 * taken for a click. A variant other than 0 is a bare canvas: it builds no controls, and most
 * methods return early for it. The current layer is shared through the processor's selected layer,
 * which the timer follows.
 */
#include "views/PolygonNodeDisplay.h"

#include "engine/KstrProcessor.h"
#include "nodes/ui/Palette.h"
#include "views/HeldSlider.h"
#include "views/ScatterColours.h"
#include "views/StripControls.h"

namespace Kstr
{

namespace
{
using namespace StripControls;

// The cycle buttons' captions and tips, by choice.
const char* const cycleLabels[CycleChoices::count] = { "1/2", "1x", "2x", "M" };

// Indexed by cycle choice like the captions above. The texts hold characters outside ASCII, so
// they go through utf8() before they become tooltips.
const char* const cycleTips[CycleChoices::count] = { "½ — Cycle = half a bar (rotating line turns twice per bar)", "1× — Cycle = 1 bar (default)",
                                                     "2× — Cycle = 2 bars (rotating line turns once every 2 bars)",
                                                     "M — Custom cycle ratio (click to enter, e.g. 3:4 or 1.5)" };
} // namespace

PolygonNodeDisplay::PolygonNodeDisplay (KstrProcessor& p, int displayVariant) : processor (p), variant (displayVariant), canvas (p)
{
    canvas.setMouseCursor (juce::MouseCursor::NormalCursor);
    addAndMakeVisible (canvas);

    // The bare canvas keeps this timer rate for good, as timerCallback() returns before it adapts
    // the rate to the transport.
    if (variant != 0)
    {
        startTimer (framePeriodPlayingMs);
        return;
    }

    canvas.onSelectionChanged = [this] (int layer, int vertex) { onCanvasSelection (layer, vertex); };

    // Null if the parameter is absent or of another type; refreshCycleButtons() checks for that.
    cycleParameter = dynamic_cast<juce::AudioParameterChoice*> (processor.parameterTree.getParameter (CycleChoices::parameterId));

    // Added without being made visible: it only holds the mode, while the two visible halves built
    // in buildHeaderControls() switch it.
    seqModeToggle.setClickingTogglesState (true);
    addChildComponent (seqModeToggle);
    seqModeToggle.onClick = [this] { onSeqModeToggled(); };

    buildHeaderControls();
    columns.build();
    attachLayerListeners();
    buildKnobRow();

    // Takes over the engine's mode silently. A notification would run onSeqModeToggled() as though
    // the user had switched. The cycle buttons work only while polymeter is off.
    seqModeToggle.setToggleState (processor.seqMode.load() == 1, juce::dontSendNotification);
    for (auto& b : cycleButtons)
        b.setEnabled (! seqModeToggle.getToggleState());

    // Needs the columns and knobs built above. It also writes layer 0 to the processor, so
    // whatever follows the processor's selection moves with it.
    selectLayer (0);
    startTimer (framePeriodPlayingMs);
}

PolygonNodeDisplay::~PolygonNodeDisplay()
{
    // First of all, so that no tick runs while the parts it refreshes are being taken down.
    stopTimer();
    seqWindow.reset();

    for (int i = 0; i < numLayers; ++i)
    {
        // The buttons hold plain pointers to listeners owned by these arrays, so each is detached
        // before its owner frees it. The pointers are null where attachLayerListeners() never ran,
        // as in the bare canvas.
        if (tabListeners[(size_t) i] != nullptr)
            layerTabs[(size_t) i].removeMouseListener (tabListeners[(size_t) i].get());
        if (soloListeners[(size_t) i] != nullptr)
            soloButtons[(size_t) i].removeMouseListener (soloListeners[(size_t) i].get());
    }
}

//==============================================================================
void PolygonNodeDisplay::buildHeaderControls()
{
    for (int k = 0; k < CycleChoices::count; ++k)
    {
        auto& b = cycleButtons[(size_t) k];
        b.setButtonText (cycleLabels[k]);
        b.setLookAndFeel (&transparentLook.get());
        // A click does not light a button by itself. The lit one follows the parameter, through
        // refreshCycleButtons(), so the row shows the choice in force.
        b.setClickingTogglesState (false);
        if (k != CycleChoices::custom)
            b.onClick = [this, k] { setCycleChoice (k); };
        else
            b.onClick = [this] { showCycleRatioDialog(); };
        b.setTooltip (utf8 (cycleTips[k]));
        addAndMakeVisible (b);
    }
    // A starting state only; the first timer tick replaces it with the parameter's choice.
    setCycleButtonsLit (CycleChoices::defaultIndex);

    curveButton.setLookAndFeel (&transparentLook.get());
    curveButton.setClickingTogglesState (true);
    curveButton.onClick = [this] { toggleCurveMode(); };
    curveButton.setTooltip (utf8 ("CTRL — Curve editor: per-layer controller automation "
                                  "(velocity / gate / probability as drawn curves)"));
    addAndMakeVisible (curveButton);

    seqButton.setLookAndFeel (&transparentLook.get());
    seqButton.onClick = [this] { openSequencerWindow(); };
    seqButton.setTooltip (utf8 ("SEQ — Open step sequencer: all 8 layers with position / velocity / gate / "
                                "probability / jitter / nudge / CTRL"));
    addAndMakeVisible (seqButton);

    // The two halves of the timing-mode switch: clicking the lit half only repaints.
    for (auto* b : { &polyrhythmButton, &polymeterButton })
    {
        b->setLookAndFeel (&transparentLook.get());
        makeTransparent (*b);
        addAndMakeVisible (*b);
    }

    polyrhythmButton.onClick = [this]
    {
        // Without this test a click on the half already lit would run the mode change again, which
        // rebuilds the layers' patterns. The toggle is set silently and the handler called by
        // hand, so it runs exactly once.
        if (seqModeToggle.getToggleState())
        {
            seqModeToggle.setToggleState (false, juce::dontSendNotification);
            onSeqModeToggled();
        }
        repaintWhole();
    };
    polyrhythmButton.setTooltip (utf8 ("POLYRHYTHM — All layers share one cycle. N vertices = exactly N notes per "
                                       "cycle. Rhythm from polygon geometry."));

    polymeterButton.onClick = [this]
    {
        if (! seqModeToggle.getToggleState())
        {
            seqModeToggle.setToggleState (true, juce::dontSendNotification);
            onSeqModeToggled();
        }
        repaintWhole();
    };
    polymeterButton.setTooltip (utf8 ("POLYMETER — Each layer has its own 16th-note grid. Euclidean pattern "
                                      "(K pulses distributed across N steps)."));
}

// The arrays own the listeners and the buttons only point to them; the destructor undoes this.
// Passing false leaves out events from components nested in the buttons.
void PolygonNodeDisplay::attachLayerListeners()
{
    for (int i = 0; i < numLayers; ++i)
    {
        tabListeners[(size_t) i] = std::make_unique<TabMouseListener> (*this, i);
        layerTabs[(size_t) i].addMouseListener (tabListeners[(size_t) i].get(), false);
        soloListeners[(size_t) i] = std::make_unique<SoloRightClick> (*this);
        soloButtons[(size_t) i].addMouseListener (soloListeners[(size_t) i].get(), false);
    }
}

void PolygonNodeDisplay::buildKnobRow()
{
    setUpKnob (swingKnob, kstrLook.get(), Palette::swingKnob);
    swingKnob.setComponentID ("swing");
    // Set silently and before the callback is attached, so showing the stored swing does not write
    // it back.
    swingKnob.setValue (processor.getSwing(), juce::dontSendNotification);
    swingKnob.onValueChange = [this] { processor.setSwing ((float) swingKnob.getValue()); };
    swingKnob.setTooltip (utf8 ("SWING — Delays even-numbered beats (0 = no swing, 1 = maximum shuffle / groove)"));
    addAndMakeVisible (swingKnob);

    // Each scatter knob sets the current layer's amount as it is dragged and
    // reseeds it when clicked; all but the phase scatter, which applies
    // itself, then apply the layer's scatter.
    using SetScatter = void (KstrProcessor::*) (int layer, float amount);
    using LayerAction = void (KstrProcessor::*) (int layer);
    // A table of member function pointers lets one loop wire the four knobs alike. A null `apply`
    // marks the knob whose scatter needs no separate step.
    const struct
    {
        ReseedKnob& knob;
        juce::uint32 fill;
        SetScatter set;
        LayerAction reseed, apply;
        const char* tip;
    } scatterKnobs[] = {
        { phaseScatterKnob, Palette::phaseScatterKnob, &KstrProcessor::setPhaseScatter, &KstrProcessor::reseedPhaseScatter, nullptr,
          "SCATTER — Position scatter: vertices are randomly offset from their "
          "position. Click without dragging = new random sequence." },
        { velocityScatterKnob, Palette::scatterKindColours[velocityScatter], &KstrProcessor::setVelocityScatter, &KstrProcessor::reseedVelocityScatter,
          &KstrProcessor::applyVelocityScatter,
          "VEL — Velocity scatter: each note gets a different velocity. "
          "Click without dragging = new random sequence." },
        { gateScatterKnob, Palette::scatterKindColours[gateScatter], &KstrProcessor::setGateScatter, &KstrProcessor::reseedGateScatter,
          &KstrProcessor::applyGateScatter,
          "GATE — Gate scatter: each note gets a different length. "
          "Click without dragging = new random sequence." },
        { probabilityScatterKnob, Palette::scatterKindColours[probabilityScatter], &KstrProcessor::setProbabilityScatter,
          &KstrProcessor::reseedProbabilityScatter, &KstrProcessor::applyProbabilityScatter,
          "PROB — Probability scatter: each note has a different trigger "
          "probability. Click without dragging = reseed." },
    };

    for (const auto& row : scatterKnobs)
    {
        auto& knob = row.knob;
        setUpKnob (knob, kstrLook.get(), row.fill);
        knob.setValue (0.0, juce::dontSendNotification);
        // The layer is read when the callback runs, not when it is built, so the knobs act on
        // whichever layer is current at that moment. `apply` is copied because the table ends with
        // this function.
        const auto applyScatter = [this, apply = row.apply]
        {
            if (apply != nullptr)
                (processor.*apply) (currentLayer);
        };
        // `knob` refers to the member, not to the table's row, so capturing it by reference stays
        // valid after the loop. The amount is stored before it is applied; applied first, the
        // layer would get the previous amount.
        knob.onValueChange = [this, &knob, set = row.set, applyScatter]
        {
            (processor.*set) (currentLayer, (float) knob.getValue());
            applyScatter();
        };
        // Likewise the new seed has to be in place before the scatter is applied.
        knob.onClick = [this, reseed = row.reseed, applyScatter]
        {
            (processor.*reseed) (currentLayer);
            applyScatter();
        };
        knob.setTooltip (utf8 (row.tip));
        addAndMakeVisible (knob);
    }

    reseedButton.setButtonText ("RSD");
    reseedButton.setLookAndFeel (&kstrLook.get());
    reseedButton.setColour (juce::TextButton::buttonColourId, juce::Colour (Palette::slateButton));
    reseedButton.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::reseedText));
    reseedButton.onClick = [this]
    {
        processor.shuffleLayerPattern (currentLayer);
        canvas.markScatterChanges (PolygonCanvas::previewsEnded);
    };
    reseedButton.setTooltip (utf8 ("RSD — Pattern reseed: generate a new euclidean distribution for the active "
                                   "layer (random pattern with same K/N ratio)"));
    addAndMakeVisible (reseedButton);
}

//==============================================================================
int PolygonNodeDisplay::getSelectedIndex() const
{
    return currentLayer;
}

int PolygonNodeDisplay::getControlStripHeight() const
{
    // Zero for the bare canvas, so layoutContent() gives it the whole area.
    return variant == 0 ? stripHeight : 0;
}

// The button is set silently, since its click handler is what toggles the mode; callers from
// elsewhere get the button and the canvas in step.
void PolygonNodeDisplay::setCurveMode (bool on)
{
    curveButton.setToggleState (on, juce::dontSendNotification);
    canvas.setCurveMode (on);
    repaintWhole();
}

void PolygonNodeDisplay::layoutHeaderControls (juce::Rectangle<int> area)
{
    if (variant != 0)
        return;

    const int r = area.getRight();
    const int y = area.getY() + 2;
    // Two pixels are left free above and below. An area less than 4 pixels high gives 0 rather
    // than a negative height.
    const int h = juce::jmax (0, area.getHeight() - 4);

    // Laid out leftwards from the right edge. The four cycle buttons touch: the second starts at r
    // - 66 and, 36 wide, ends at r - 30 where the first begins. The curve and sequencer buttons
    // each leave a gap of 4, so a changed width means moving everything to its left.
    cycleButtons[CycleChoices::custom].setBounds (r - 30, y, 30, h);
    cycleButtons[CycleChoices::twoBars].setBounds (r - 66, y, 36, h);
    cycleButtons[CycleChoices::oneBar].setBounds (r - 102, y, 36, h);
    cycleButtons[CycleChoices::halfBar].setBounds (r - 138, y, 36, h);
    curveButton.setBounds (r - 186, y, 44, h);
    seqButton.setBounds (r - 226, y, 36, h);
}

void PolygonNodeDisplay::layoutContent (juce::Rectangle<int> area)
{
    // Placed before the early return, because every variant has the canvas. The clamp covers an
    // area lower than the control strip.
    canvas.setBounds (area.getX(), area.getY(), area.getWidth(), juce::jmax (0, area.getHeight() - getControlStripHeight()));

    if (variant != 0)
        return;

    const int a = area.getWidth();
    // Measured from the component's own bottom edge, not the area's, so the strip stays at the
    // bottom whatever the area's top is.
    const int top = getHeight() - stripHeight;
    const int c = top + 18;

    swingKnob.setBounds (6, c, 36, 36);
    phaseScatterKnob.setBounds (50, c, 36, 36);
    velocityScatterKnob.setBounds (90, c, 36, 36);
    gateScatterKnob.setBounds (130, c, 36, 36);
    probabilityScatterKnob.setBounds (170, c, 36, 36);
    reseedButton.setBounds (210, c, 28, 36);
    // These two hang from the right while the knobs count from the left. The reseed button ends at
    // 238, so the groups stay apart from a width of 352 upwards, where a - 114 = 238.
    polyrhythmButton.setBounds (a - 114, c, 52, 36);
    polymeterButton.setBounds (a - 56, c, 52, 36);

    columns.layOut (a, top);
}

//==============================================================================
void PolygonNodeDisplay::timerCallback()
{
    refreshFromModel();
    canvas.refresh();

    if (variant != 0)
        return;

    const bool playing = processor.isPlaying();
    // The timer is restarted only when playing starts or stops; restarting it on each tick would
    // begin its interval anew every time.
    if (playing != lastPlaying)
    {
        lastPlaying = playing;
        startTimer (playing ? framePeriodPlayingMs : framePeriodStoppedMs);
    }

    blinkTick = (blinkTick + 1) % 10;
    refreshPainting();
}

// Polls the processor instead of being told of changes. The selection part runs for every variant,
// the controls' part only where there are controls.
void PolygonNodeDisplay::refreshFromModel()
{
    const int selected = processor.selectedLayer.load();
    if (selected != currentLayer)
    {
        currentLayer = selected;
        columns.setTabsLit (selected);
        // The canvas indexes its layers with this number, so an invalid one stops here, though
        // `currentLayer` and the listener still receive it.
        if (isValidLayer (selected) && selected != canvas.getSelectedLayer())
            canvas.setSelectedLayer (selected);
        if (selectionChanged)
            selectionChanged (selected, -1);
    }

    if (variant != 0)
        return;

    refreshTimingMode();
    refreshKnobs();
    refreshCycleButtons();
    refreshLayerButtons();
}

void PolygonNodeDisplay::refreshTimingMode()
{
    // A loaded state or another display may have switched the mode: the switch
    // must show the engine's, or a click on its unlit-looking half would
    // rebuild every layer's pattern.
    const bool polymeter = processor.seqMode.load() == 1;
    // Silent, so that following the engine does not switch it again.
    if (seqModeToggle.getToggleState() != polymeter)
        seqModeToggle.setToggleState (polymeter, juce::dontSendNotification);

    for (auto& b : cycleButtons)
        b.setEnabled (! polymeter);
}

void PolygonNodeDisplay::refreshKnobs()
{
    showUnlessHeld (swingKnob, processor.getSwing());

    // With no valid layer the scatter knobs show 0, and the processor is not asked about a layer
    // that does not exist.
    const bool valid = isValidLayer (currentLayer);
    showUnlessHeld (phaseScatterKnob, valid ? processor.getPhaseScatter (currentLayer) : 0.0f);
    showUnlessHeld (velocityScatterKnob, valid ? processor.getVelocityScatter (currentLayer) : 0.0f);
    showUnlessHeld (gateScatterKnob, valid ? processor.getGateScatter (currentLayer) : 0.0f);
    showUnlessHeld (probabilityScatterKnob, valid ? processor.getProbabilityScatter (currentLayer) : 0.0f);
    columns.refreshKnobs();
}

void PolygonNodeDisplay::refreshCycleButtons()
{
    // Null for the bare canvas or a missing parameter; the lit button then stays as it was.
    if (cycleParameter != nullptr)
        setCycleButtonsLit (cycleParameter->getIndex());
}

void PolygonNodeDisplay::refreshLayerButtons()
{
    // A copy of the display's own, separate from the one the canvas takes for its frame, so all
    // the columns' toggles are shown from one state of the layers.
    processor.copyLayers (layersCopy);
    columns.showToggles (layersCopy);
}

// Selects a layer from this display's side. Because `currentLayer` and the processor are both set
// here, the next refreshFromModel() finds no difference and does not report the selection a second
// time. The -1 passed on means that no vertex is selected.
void PolygonNodeDisplay::selectLayer (int layer)
{
    currentLayer = layer;
    processor.selectedLayer = layer;
    columns.setTabsLit (layer);
    if (isValidLayer (layer) && layer != canvas.getSelectedLayer())
        canvas.setSelectedLayer (layer);
    refreshPainting();
    if (selectionChanged)
        selectionChanged (layer, -1);
}

// Lights the chosen button and puts out the rest; a choice outside the range leaves them all dark.
void PolygonNodeDisplay::setCycleButtonsLit (int choice)
{
    for (int j = 0; j < CycleChoices::count; ++j)
        cycleButtons[(size_t) j].setToggleState (j == choice, juce::dontSendNotification);
}

} // namespace Kstr
