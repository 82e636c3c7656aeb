/*
 * Drives the controls of a polygon display with simulated mouse input and checks what reaches the
 * engine, then checks the other direction, what the display shows of engine state. A table pairs
 * controls with a gesture, the engine values it must change and its behaviour on a locked layer;
 * one test runs each row on a new processor and display, unlocked and then locked. The remaining
 * tests share the fixture's processor and the display built by makeDisplay(). Where they change
 * the engine directly and then look at the controls, they call tick() in between.
 */
#include "tests/views/PolygonDisplayFixture.h"
#include "engine/CycleChoices.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Kstr::TestTools
{

namespace
{
constexpr int layer = 2; // the layer every case works on, made current first

/** One number for a value of every step, in step order: two different
    series of step values practically never give the same number (a plain
    sum would, now and then, for two different reseeds). */
double seriesOf (const LayerPolygon& l, const std::function<double (const PolygonStep&)>& f)
{
    // Each step shifts the sum so far by a factor of 1009, so order counts: values 1, 2 give 1 *
    // 1009 + 2 = 1011, while 2, 1 give 2019. Steps at or beyond count are not read.
    double s = 0.0;
    for (int k = 0; k < l.count; ++k)
        s = s * 1009.0 + f (l.steps[k]);
    return s;
}

// Reads the active flags as a binary number with step 0 as the highest digit: flags 1, 0, 1 give
// 5. The eight steps set up by ControlRig fit a double exactly, so two different patterns of that
// length never compare equal.
double activePattern (const LayerPolygon& l)
{
    double bits = 0.0;
    for (int k = 0; k < l.count; ++k)
        bits = bits * 2.0 + (l.steps[k].active != 0 ? 1.0 : 0.0);
    return bits;
}

/** One control and what its use changes in the engine. */
struct ControlCase
{
    const char* name;
    // The mouse gesture, run on whichever display is passed in, so one row serves several rigs.
    std::function<void (PolygonNodeDisplay&)> use;
    std::function<std::vector<double> (KstrProcessor&)> read; // every value must change
    // Checked both ways: when false, the gesture must leave stateRevision as it was.
    bool bumpsRevision;
    // When true, a locked layer must keep every value from read, and the revision too. When false,
    // the edit must go through despite the lock.
    bool refusedWhenLocked;
    bool drawsAfresh = false; // from a fresh seed, which may deal the same values again
};

using D = PolygonNodeDisplay;
using P = KstrProcessor;
using Values = std::vector<double>;

// Takes a pointer to member rather than a button because the table is built before any display
// exists; the lambda finds the button in the display it is given. The centre is in the button's
// own coordinates.
auto clickOn (juce::TextButton D::*member)
{
    return [member] (D& d) { MouseDriver (d.*member).click ((d.*member).getLocalBounds().getCentre().toFloat()); };
}

// Overload for a row of buttons: the array size is deduced from the member, and the index is
// captured now but applied only when the click runs.
template <size_t N> auto clickOn (std::array<juce::TextButton, N> D::*member, int index)
{
    return [member, index] (D& d)
    {
        auto& b = (d.*member)[(size_t) index];
        MouseDriver (b).click (b.getLocalBounds().getCentre().toFloat());
    };
}

// The knob comes from a function because some knobs are array elements, which a plain pointer to
// member cannot name, and others are a ReseedKnob to be handled as a Slider.
auto dragUp (std::function<juce::Slider&(D&)> knob)
{
    return [knob] (D& d)
    {
        auto& k = knob (d);
        const auto from = k.getLocalBounds().getCentre().toFloat();
        // The y axis points down, so subtracting 40 pixels moves the mouse up.
        MouseDriver (k).dragFromTo (from, from - juce::Point<float> (0.0f, 40.0f));
    };
}

// Press and release at one point, without movement. The table expects this to deal a new seed,
// where a drag on the same knob changes the scatter amount.
auto clickKnob (std::function<ReseedKnob&(D&)> knob)
{
    return [knob] (D& d)
    {
        auto& k = knob (d);
        MouseDriver (k).click (k.getLocalBounds().getCentre().toFloat());
    };
}

// Columns follow ControlCase: name, gesture, values read, bumpsRevision, refusedWhenLocked and,
// where given, drawsAfresh. Each value in a row must change on its own, so a scatter row that
// returns an amount and a step series fails if the knob moves the amount without reaching the
// steps.
const ControlCase controlCases[] = {
    { "mute", clickOn (&D::muteButtons, layer), [] (P& p) { return Values { (double) p.getLayerPolygon (layer).mute }; }, true, false },
    { "solo", clickOn (&D::soloButtons, layer), [] (P& p) { return Values { (double) p.getLayerPolygon (layer).solo }; }, true, false },
    { "N-", clickOn (&D::stepMinusButtons, layer), [] (P& p) { return Values { (double) p.getLayerPolygon (layer).count }; }, true, true },
    { "N+", clickOn (&D::stepPlusButtons, layer), [] (P& p) { return Values { (double) p.getLayerPolygon (layer).count }; }, true, true },
    { "K-", clickOn (&D::pulseMinusButtons, layer), [] (P& p) { return Values { (double) p.getLayerPulses (layer) }; }, true, true },
    { "K+", clickOn (&D::pulsePlusButtons, layer), [] (P& p) { return Values { (double) p.getLayerPulses (layer) }; }, true, true },
    { "repulsor", dragUp ([] (D& d) -> juce::Slider& { return d.repulsorKnobs[layer]; }), [] (P& p) { return Values { p.getRepulsor (layer) }; }, true, true },
    { "RSD", clickOn (&D::reseedButton), [] (P& p) { return Values { activePattern (p.getLayerPolygon (layer)) }; }, true, true, true },
    { "SCAT drag", dragUp ([] (D& d) -> juce::Slider& { return d.phaseScatterKnob; }),
      [] (P& p) {
          return Values { p.getPhaseScatter (layer), seriesOf (p.getLayerPolygon (layer), [] (auto& s) { return s.offset; }) };
      },
      true, true },
    { "SCAT click", clickKnob ([] (D& d) -> ReseedKnob& { return d.phaseScatterKnob; }),
      [] (P& p) {
          // The click has to change the stored phSd as well as the offsets dealt to the steps; the
          // velocity, gate and probability click rows check their own pair in the same way.
          return Values { (double) p.phSd[layer].load(), seriesOf (p.getLayerPolygon (layer), [] (auto& s) { return s.offset; }) };
      },
      true, true, true },
    { "VEL drag", dragUp ([] (D& d) -> juce::Slider& { return d.velocityScatterKnob; }),
      [] (P& p) {
          return Values { p.getVelocityScatter (layer), seriesOf (p.getLayerPolygon (layer), [] (auto& s) { return s.velocityOverride; }) };
      },
      false, false },
    { "VEL click", clickKnob ([] (D& d) -> ReseedKnob& { return d.velocityScatterKnob; }),
      [] (P& p) {
          return Values { (double) p.velSd[layer].load(), seriesOf (p.getLayerPolygon (layer), [] (auto& s) { return s.velocityOverride; }) };
      },
      false, false, true },
    { "GATE drag", dragUp ([] (D& d) -> juce::Slider& { return d.gateScatterKnob; }),
      [] (P& p) {
          return Values { p.getGateScatter (layer), seriesOf (p.getLayerPolygon (layer), [] (auto& s) { return s.gateOverride; }) };
      },
      false, false },
    { "GATE click", clickKnob ([] (D& d) -> ReseedKnob& { return d.gateScatterKnob; }),
      [] (P& p) {
          return Values { (double) p.gtSd[layer].load(), seriesOf (p.getLayerPolygon (layer), [] (auto& s) { return s.gateOverride; }) };
      },
      false, false, true },
    { "PROB drag", dragUp ([] (D& d) -> juce::Slider& { return d.probabilityScatterKnob; }),
      [] (P& p) {
          return Values { p.getProbabilityScatter (layer), seriesOf (p.getLayerPolygon (layer), [] (auto& s) { return s.prob; }) };
      },
      false, false },
    { "PROB click", clickKnob ([] (D& d) -> ReseedKnob& { return d.probabilityScatterKnob; }),
      [] (P& p) {
          return Values { (double) p.prSd[layer].load(), seriesOf (p.getLayerPolygon (layer), [] (auto& s) { return s.prob; }) };
      },
      false, false, true },
    { "CTRL", clickOn (&D::curveButton), [] (P& p) { return Values { (double) p.getLayerCurve (layer).enabled }; }, true, false },
    { "SWING", dragUp ([] (D& d) -> juce::Slider& { return d.swingKnob; }), [] (P& p) { return Values { p.getSwing() }; }, false, false },
    { "1/2", clickOn (&D::cycleButtons, CycleChoices::halfBar),
      [] (P& p)
      { return Values { (double) dynamic_cast<juce::AudioParameterChoice&> (*p.parameterTree.getParameter (CycleChoices::parameterId)).getIndex() }; },
      false, false },
    { "POLYMETER", clickOn (&D::polymeterButton), [] (P& p) { return Values { (double) p.getSeqMode() }; }, true, false },
};
} // namespace

/** A fresh processor with a display on it, layer 2 given 8 vertices, 3 pulses
    and scatter amounts to reseed, and made current by its tab. */
struct ControlRig
{
    explicit ControlRig (bool locked)
    {
        // Leaves room on both sides of each limit: with 8 vertices and 3 pulses, N can go down or
        // up between 1 and 64, and K between 0 and 8, so none of the four count buttons starts at
        // a stop.
        processor.setLayerStepCount (layer, 8);
        processor.setLayerPulses (layer, 3);
        processor.setPhaseScatter (layer, 0.5f);
        for (auto set : { &P::setVelocityScatter, &P::setGateScatter, &P::setProbabilityScatter })
            (processor.*set) (layer, 0.5f);
        // Applied after the loop above, so each call finds its amount of 0.5 already in place.
        processor.applyVelocityScatter (layer);
        processor.applyGateScatter (layer);
        processor.applyProbabilityScatter (layer);
        processor.setRepulsor (layer, 0.2f);

        // Clicks aim at the centre of a control's bounds, so the display needs a size, and with it
        // a layout, before the first click.
        display.setSize (700, 600);
        auto& tab = display.layerTabs[layer];
        MouseDriver (tab).click (tab.getLocalBounds().getCentre().toFloat());
        // Runs one refresh by hand, so the controls start from the engine values set above without
        // waiting for a running timer.
        display.timerCallback();
        // Locked last, because a locked layer refuses edits such as the vertex count, and the
        // set-up has to be the same in both passes.
        processor.setLayerLocked (layer, locked);
    }

    // Declared before the display that is built on it, so it is constructed first and destroyed
    // last.
    KstrProcessor processor;
    PolygonNodeDisplay display { processor, 0 };
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PolygonDisplayControlTest : public PolygonDisplayFixture
{};

TEST_F (PolygonDisplayControlTest, EachControlEditsTheEngine)
{
    for (const auto& c : controlCases)
    {
        for (bool locked : { false, true })
        {
            SCOPED_TRACE (std::string (c.name) + (locked ? " on a locked layer" : ""));
            // A new rig for each pass keeps one control's edit from becoming the starting point of
            // the next.
            ControlRig rig (locked);
            // Every per-layer value is read from this layer, so with another one current the
            // checks below would mean nothing.
            ASSERT_EQ (rig.display.getSelectedIndex(), layer);

            const auto before = c.read (rig.processor);
            const int revision = rig.processor.stateRevision.load();
            c.use (rig.display);
            // Draw again while a fresh seed deals a value as it was: twenty such
            // deals in a row take a vanishing chance; a refusing layer gets twenty.
            const auto anyAsBefore = [&]
            {
                // With not_equal_to, std::equal is true only if every pair differs, so the
                // negation is true as soon as one value is unchanged. Before { 7, 3 } and now { 9,
                // 3 } gives true, because the second pair still matches.
                const auto now = c.read (rig.processor);
                return ! std::equal (now.begin(), now.end(), before.begin(), std::not_equal_to<>());
            };
            // Counts from 1 because the gesture has already run once, which makes twenty uses at
            // most. Rows without drawsAfresh stop at once and are judged on a single use.
            for (int i = 1; i < 20 && c.drawsAfresh && anyAsBefore(); ++i)
                c.use (rig.display);
            const auto after = c.read (rig.processor);

            const bool refused = locked && c.refusedWhenLocked;
            for (size_t v = 0; v < before.size(); ++v)
            {
                if (refused)
                    EXPECT_EQ (after[v], before[v]) << "value " << v;
                else
                    EXPECT_NE (after[v], before[v]) << "value " << v;
            }
            // Compares two truths, whether the revision moved and whether it should have. The size
            // of the move is left open, since a drag or repeated draws may bump it more than once.
            EXPECT_EQ (rig.processor.stateRevision.load() != revision, c.bumpsRevision && ! refused);
        }
    }
}

TEST_F (PolygonDisplayControlTest, TheCountButtonsStopAtTheirLimits)
{
    makeDisplay();

    struct Case
    {
        const char* name;
        int count, pulses;
        // Eight buttons, one per layer; the member pointer selects which of the four rows a case
        // clicks.
        std::array<juce::TextButton, 8> D::*buttons;
    };
    const Case cases[] = {
        { "N- at 1 vertex", 1, 1, &D::stepMinusButtons },
        { "N+ at 64 vertices", 64, 5, &D::stepPlusButtons },
        { "K- at 0 pulses", 5, 0, &D::pulseMinusButtons },
        { "K+ at K = N", 5, 5, &D::pulsePlusButtons },
    };
    for (const auto& c : cases)
    {
        // Count before pulses: going from the first case to the second the other way round would
        // ask for 5 pulses while the layer still has 1 vertex.
        processor.setLayerStepCount (layer, c.count);
        processor.setLayerPulses (layer, c.pulses);
        // Read after the set-up, so only the click itself can move it.
        const int revision = processor.stateRevision.load();

        // clickOn only builds the gesture; the second pair of parentheses runs it on the fixture's
        // display.
        clickOn (c.buttons, layer) (*display);

        EXPECT_EQ (processor.getLayerPolygon (layer).count, c.count) << c.name;
        EXPECT_EQ (processor.getLayerPulses (layer), c.pulses) << c.name;
        EXPECT_EQ (processor.stateRevision.load(), revision) << c.name;
    }
}

TEST_F (PolygonDisplayControlTest, ShuffleEndsTheCanvasScatterHighlights)
{
    makeDisplay();
    // Starts highlights first, so that there is something for the shuffle to end.
    display->canvas.markScatterChanges (5000);

    click (display->reseedButton);

    // Goes through all layers, not just the current one: every entry must hold the end marker.
    for (auto& l : display->canvas.scatterChangedAt)
        for (auto at : l)
            EXPECT_EQ (at, PolygonCanvas::previewsEnded);
}

//==============================================================================
TEST_F (PolygonDisplayControlTest, CanvasAndTabSelectionsReachTheEngineAndTheInspectorLink)
{
    makeDisplay();
    std::vector<juce::Point<int>> seen;
    display->selectionChanged = [&] (int l, int v) { seen.push_back ({ l, v }); };

    // The canvas has taken the selection itself before it reports it.
    display->canvas.onSelectionChanged (5, 3);
    EXPECT_EQ (display->getSelectedIndex(), 5);
    EXPECT_EQ (processor.selectedLayer.load(), 5);
    // Exactly one tab may be lit, so the other tabs are checked for being off as well.
    for (int i = 0; i < numLayers; ++i)
        EXPECT_EQ (display->layerTabs[(size_t) i].getToggleState(), i == 5);

    // A tab click on the current layer still goes back to the layer view.
    click (display->layerTabs[5]);
    click (display->layerTabs[1]);
    EXPECT_EQ (display->canvas.getSelectedLayer(), 1);
    EXPECT_EQ (processor.selectedLayer.load(), 1);

    // A canvas selection reports its vertex, a tab click reports -1 for none. The middle entry
    // comes from clicking the tab of layer 5 while it was already current.
    const std::vector<juce::Point<int>> expected { { 5, 3 }, { 5, -1 }, { 1, -1 } };
    EXPECT_EQ (seen, expected);
}

TEST_F (PolygonDisplayControlTest, ARefreshFollowsTheSharedSelectedLayer)
{
    makeDisplay();
    std::vector<juce::Point<int>> seen;
    display->selectionChanged = [&] (int l, int v) { seen.push_back ({ l, v }); };

    processor.selectedLayer = 6; // another display's tab
    // The first tick picks up the new layer; the second must find nothing new, so the selection is
    // reported once and not on every refresh.
    tick();
    tick();

    EXPECT_EQ (display->getSelectedIndex(), 6);
    EXPECT_EQ (display->canvas.getSelectedLayer(), 6);
    EXPECT_TRUE (display->layerTabs[6].getToggleState());
    EXPECT_FALSE (display->layerTabs[0].getToggleState());
    EXPECT_EQ (seen, (std::vector<juce::Point<int>> { { 6, -1 } }));
    // The display must follow the shared value, not write its own earlier layer back over it.
    EXPECT_EQ (processor.selectedLayer.load(), 6);
}

TEST_F (PolygonDisplayControlTest, ACompleteRightClickOnASoloButtonLeavesOnlyThatLayerSoloed)
{
    makeDisplay();
    // Two other layers are soloed first, so the right click has something to clear.
    processor.setLayerSolo (0, true);
    processor.setLayerSolo (4, true);
    tick();

    auto& solo = display->soloButtons[3];
    MouseDriver driver (solo);
    const auto at = centreOf (solo);
    const auto right = juce::ModifierKeys::rightButtonModifier;

    // The framework hands the press to the button, then to its listeners.
    driver.press (at, right);
    // Called by hand to complete that sequence, after the button's own press and before the
    // release.
    Access::soloListener (*display, 3).mouseDown (driver.event (at, right, at, false));
    // All solo buttons, the pressed one included, must be off by now: the release completes a
    // click that toggles button 3, and only from off does that leave it on.
    for (auto& b : display->soloButtons)
        EXPECT_FALSE (b.getToggleState());
    driver.release (at);

    for (int i = 0; i < numLayers; ++i)
        EXPECT_EQ (processor.isLayerSolo (i), i == 3) << "layer " << i;
    EXPECT_TRUE (display->soloButtons[3].getToggleState());

    // A left press on the listener clears nothing.
    Access::soloListener (*display, 5).mouseDown (driver.event (at, juce::ModifierKeys::leftButtonModifier, at, false));
    EXPECT_TRUE (processor.isLayerSolo (3));
}

TEST_F (PolygonDisplayControlTest, TheModeSwitchRebuildsOnlyWhenItChangesTheMode)
{
    makeDisplay();
    processor.setLayerStepCount (0, 8);
    processor.setStepActive (0, 1, false); // a user edit a rebuild would wipe
    // Keeps the value read back from the engine, to compare after the click on the mode that is
    // already active.
    const auto edited = processor.getLayerPolygon (0).steps[1].active;

    const int revision = processor.stateRevision.load();
    click (display->polyrhythmButton);
    EXPECT_EQ (processor.stateRevision.load(), revision);
    EXPECT_EQ (processor.getLayerPolygon (0).steps[1].active, edited);

    click (display->polymeterButton);
    EXPECT_EQ (processor.getSeqMode(), 1);
    EXPECT_TRUE (display->seqModeToggle.getToggleState());
    auto* cycle = dynamic_cast<juce::AudioParameterChoice*> (processor.parameterTree.getParameter (CycleChoices::parameterId));
    for (auto& b : display->cycleButtons)
        EXPECT_FALSE (b.isEnabled());
    click (display->cycleButtons[CycleChoices::twoBars]); // ignored while disabled
    // The click on the disabled button must leave the parameter at its default, not merely leave
    // the button unlit.
    EXPECT_EQ (cycle->getIndex(), CycleChoices::defaultIndex);

    // Taken anew, because the real switch to polymeter has moved the revision since the first
    // reading.
    const int polymeterRevision = processor.stateRevision.load();
    click (display->polymeterButton);
    EXPECT_EQ (processor.stateRevision.load(), polymeterRevision);

    click (display->polyrhythmButton);
    EXPECT_EQ (processor.getSeqMode(), 0);
    for (auto& b : display->cycleButtons)
        EXPECT_TRUE (b.isEnabled());
    // Shows that the buttons take clicks again, beyond just reporting themselves enabled.
    click (display->cycleButtons[2]);
    EXPECT_EQ (cycle->getIndex(), 2);
}

TEST_F (PolygonDisplayControlTest, CurveModeEnablesOnlyTheCurrentLayersCurve)
{
    makeDisplay();
    std::vector<bool> reported;
    display->curveModeChanged = [&] (bool on) { reported.push_back (on); };

    click (display->layerTabs[3]);
    click (display->curveButton);
    EXPECT_TRUE (display->canvas.isCurveMode());
    click (display->layerTabs[4]);
    // This click switches curve mode off while layer 4 is current. Layer 3 keeps the curve enabled
    // by the first click, and layer 4 must not gain one merely by being selected in curve mode.
    click (display->curveButton);
    EXPECT_FALSE (display->canvas.isCurveMode());

    for (int i = 0; i < numLayers; ++i)
        EXPECT_EQ (processor.getLayerCurve (i).enabled != 0, i == 3) << "layer " << i;
    EXPECT_EQ (reported, (std::vector<bool> { true, false }));

    // The editor switching curve mode off neither reports it nor touches a curve.
    click (display->curveButton);
    display->setCurveMode (false);
    EXPECT_FALSE (display->curveButton.getToggleState());
    EXPECT_FALSE (display->canvas.isCurveMode());
    // The third entry comes from the click on the curve button; setCurveMode (false) must add no
    // fourth.
    EXPECT_EQ (reported, (std::vector<bool> { true, false, true }));
}

TEST_F (PolygonDisplayControlTest, SeqOpensTheDisplaysOneSequencerWindowAndItGoesWithTheDisplay)
{
    makeDisplay();
    // Counted once the display exists, so from here on a difference comes from the sequencer
    // window.
    const int desktopWindows = juce::Desktop::getInstance().getNumComponents();
    EXPECT_FALSE (isSequencerWindowShown (display->seqWindow));

    click (display->seqButton);
    ASSERT_NE (display->seqWindow, nullptr);
    // A plain pointer, kept only to compare identity: the second click has to show this same
    // window again, not build another.
    auto* const first = display->seqWindow.get();
    EXPECT_TRUE (isSequencerWindowShown (display->seqWindow));

    display->seqWindow->closeButtonPressed(); // hides it, kept for the next click
    EXPECT_FALSE (isSequencerWindowShown (display->seqWindow));
    click (display->seqButton);
    EXPECT_EQ (display->seqWindow.get(), first);
    EXPECT_TRUE (isSequencerWindowShown (display->seqWindow));
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), desktopWindows + 1);

    // Destroying the display must take the window off the desktop with it, which the count
    // confirms.
    display.reset();
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), desktopWindows);
}

//==============================================================================
TEST_F (PolygonDisplayControlTest, ACycleButtonReachesTheHostAsAParameterEditWithItsGesture)
{
    makeDisplay();

    // Stands in for the host. Gesture calls go into one string, which keeps their order, and value
    // changes into a list with the parameter index and normalised value.
    struct HostSide : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override { changes.push_back ({ index, value }); }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { log += "begin "; }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { log += "end "; }

        std::vector<std::pair<int, float>> changes;
        std::string log;
    } host;
    // Added after makeDisplay(), so nothing from building the display is recorded.
    processor.addListener (&host);

    auto* cycle = dynamic_cast<juce::AudioParameterChoice*> (processor.parameterTree.getParameter (CycleChoices::parameterId));
    ASSERT_NE (cycle, nullptr);

    struct Press
    {
        int button;
        float normalised;
    };
    // The parameter reports its choice on a scale from 0 to 1, here in thirds. No two presses in a
    // row pick the same choice, so the second and third are real changes too.
    for (const auto& p : { Press { CycleChoices::halfBar, 0.0f }, Press { CycleChoices::twoBars, 2.0f / 3.0f }, Press { CycleChoices::oneBar, 1.0f / 3.0f } })
    {
        // Only the changes are cleared for each press; the log keeps growing, which is why the
        // check after the loop expects three begin and end pairs.
        host.changes.clear();
        click (display->cycleButtons[(size_t) p.button]);

        // Stops the test unless there is exactly one entry, since the next lines read element 0.
        ASSERT_EQ (host.changes.size(), 1u);
        EXPECT_EQ (host.changes[0].first, cycle->getParameterIndex());
        EXPECT_FLOAT_EQ (host.changes[0].second, p.normalised);
        EXPECT_EQ (cycle->getIndex(), p.button);
        for (int k = 0; k < CycleChoices::count; ++k)
            EXPECT_EQ (display->cycleButtons[(size_t) k].getToggleState(), k == p.button);
    }
    EXPECT_EQ (host.log, "begin end begin end begin end ");

    // The listener is a local object while the processor belongs to the fixture, so it must be
    // taken off before this scope ends.
    processor.removeListener (&host);
}

TEST_F (PolygonDisplayControlTest, HostAutomationOfTheCycleLengthShowsWithinATick)
{
    makeDisplay();
    auto* cycle = processor.parameterTree.getParameter (CycleChoices::parameterId);
    // The host side speaks in normalised values, so the choice index is converted first.
    cycle->setValueNotifyingHost (cycle->convertTo0to1 ((float) CycleChoices::custom));
    tick();

    for (int k = 0; k < CycleChoices::count; ++k)
        EXPECT_EQ (display->cycleButtons[(size_t) k].getToggleState(), k == CycleChoices::custom);
}

//==============================================================================
TEST_F (PolygonDisplayControlTest, ARefreshShowsTheEngineButLeavesAHeldKnobAlone)
{
    makeDisplay();
    // With the layer locked, the engine refuses the phase scatter and repulsor drags. Knob and
    // engine then disagree while the mouse is held, which is what makes a refresh that overwrites
    // the knob visible.
    processor.setLayerLocked (0, true);

    struct Held
    {
        const char* name;
        juce::Slider* knob;
        // A function rather than a number, because the engine value is wanted after the release,
        // not when the table is built.
        std::function<float()> engine;
    };
    const Held knobs[] = {
        { "SWING", &display->swingKnob, [&] { return processor.getSwing(); } },
        { "SCAT", &display->phaseScatterKnob, [&] { return processor.getPhaseScatter (0); } },
        { "REP", &display->repulsorKnobs[0], [&] { return processor.getRepulsor (0); } },
    };
    for (const auto& k : knobs)
    {
        SCOPED_TRACE (k.name);
        MouseDriver driver (*k.knob);
        const auto from = centreOf (*k.knob);
        driver.press (from);
        driver.drag (from - juce::Point<float> (0.0f, 30.0f));
        const double held = k.knob->getValue();
        // The drag must really have moved the knob; at 0 it would already match the refusing
        // engine and the next check would prove nothing.
        ASSERT_GT (held, 0.0);

        tick();
        EXPECT_EQ (k.knob->getValue(), held);

        // Releases where the drag ended, so letting go adds no movement of its own.
        driver.release (from - juce::Point<float> (0.0f, 30.0f));
        tick();
        // Released, the knob shows the engine: a locked layer refused the phase scatter and the repulsor.
        EXPECT_FLOAT_EQ ((float) k.knob->getValue(), k.engine());
    }
    // Swing belongs to no layer, so the lock does not stop it; the other two must still be at
    // zero.
    EXPECT_GT (processor.getSwing(), 0.0f);
    EXPECT_EQ (processor.getPhaseScatter (0), 0.0f);
    EXPECT_EQ (processor.getRepulsor (0), 0.0f);
}

TEST_F (PolygonDisplayControlTest, ARefreshShowsMuteAndSoloFlags)
{
    makeDisplay();
    processor.setLayerMute (0, true);
    // This layer is among those that start muted, so the call changes its flag, and the button
    // must follow it to off.
    processor.setLayerMute (1, false);
    processor.setLayerSolo (7, true);
    tick();

    EXPECT_TRUE (display->muteButtons[0].getToggleState());
    EXPECT_FALSE (display->muteButtons[1].getToggleState());
    EXPECT_TRUE (display->muteButtons[2].getToggleState()); // layers 2..8 start muted
    EXPECT_TRUE (display->soloButtons[7].getToggleState());
    EXPECT_FALSE (display->soloButtons[0].getToggleState());
}

TEST_F (PolygonDisplayControlTest, AfterAStateLoadTheModeSwitchAndRepulsorsShowTheLoadedState)
{
    // The saved project: polymeter mode and a repulsor amount on layer 1.
    juce::MemoryBlock saved;
    {
        // The inner scope destroys the second processor before the display is made, leaving the
        // saved block as the only link between them.
        KstrProcessor other;
        other.setSeqMode (1);
        other.setRepulsor (1, 0.6f);
        other.getStateInformation (saved);
    }

    makeDisplay();
    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    // Edited after the load, which would otherwise replace the step changed here.
    processor.setLayerStepCount (0, 8);
    processor.setStepActive (0, 2, false); // edited after the load
    tick();

    EXPECT_TRUE (display->seqModeToggle.getToggleState());
    for (auto& b : display->cycleButtons)
        EXPECT_FALSE (b.isEnabled());
    // Compared with the engine's own value rather than 0.6, so rounding in the save and load does
    // not matter. The check for more than zero then rules out both sides having stayed at nothing.
    EXPECT_FLOAT_EQ ((float) display->repulsorKnobs[1].getValue(), processor.getRepulsor (1));
    EXPECT_GT (display->repulsorKnobs[1].getValue(), 0.0);

    // POLYMETER now shows lit: clicking it is no mode change and keeps the edit.
    const int revision = processor.stateRevision.load();
    click (display->polymeterButton);
    EXPECT_EQ (processor.stateRevision.load(), revision);
    // A rebuild would have wiped the edit, so the step still being inactive shows that the click
    // changed no mode.
    EXPECT_EQ (processor.getLayerPolygon (0).steps[2].active, 0);

    // Switched back to polyrhythm elsewhere (a second display), this one follows.
    processor.setSeqMode (0);
    tick();
    EXPECT_FALSE (display->seqModeToggle.getToggleState());
    for (auto& b : display->cycleButtons)
        EXPECT_TRUE (b.isEnabled());
}

} // namespace Kstr::TestTools
