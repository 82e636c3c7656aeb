/*
 * Checks a PolygonNodeDisplay from the outside: where its controls sit, which of them a click
 * reaches, what state, looks and tooltips it starts with, and how its timer follows the transport.
 * The tests share the fixture's processor and display. Engine state is written to the processor
 * before makeDisplay when construction has to pick it up, and tick then stands for one timer
 * refresh. Expected values are literal pixels, colours and texts, so a deliberate change to the
 * layout or wording has to be repeated here.
 */
#include "tests/views/PolygonDisplayFixture.h"
#include "engine/CycleChoices.h"

#include "tools/host/TransportRunner.h"

#include <functional>

namespace Kstr::TestTools
{

namespace
{
using Pick = std::function<juce::Component&(PolygonNodeDisplay&)>;

// One expected position, checked at two display sizes. Rectangles are relative to the display,
// because getBounds gives coordinates in the parent and the controls are its direct children.
struct Placement
{
    // Only labels a failure message; the number in "tab 4" counts from one while the arrays count
    // from zero.
    const char* control;
    // Finds the control when it is called. The table is built before any display exists, so it
    // cannot hold pointers to controls.
    Pick pick;
    juce::Rectangle<int> at700x600; // a display 700 x 600
    juce::Rectangle<int> at392x556; // display 1 of a 1000 x 640 window
};

// The numbers follow from a few anchors. Header buttons and the POLYRHYTHM and POLYMETER pair keep
// their distance from the right edge: M starts at 700 - 30 = 670 and at 392 - 30 = 362. The lower
// strip keeps its height of 212, so the canvas gets 600 - 28 - 212 = 360 or 556 - 28 - 212 = 316.
// Layer columns are an eighth of the width, rounded down: 87 and 49. Column 8 therefore starts at
// 7 * 87 = 609, and its N+ at 609 + 87 - 29 - 2 = 665.
const Placement placements[] = {
    { "M", [] (auto& d) -> juce::Component& { return d.cycleButtons[CycleChoices::custom]; }, { 670, 2, 30, 24 }, { 362, 2, 30, 24 } },
    { "2x", [] (auto& d) -> juce::Component& { return d.cycleButtons[CycleChoices::twoBars]; }, { 634, 2, 36, 24 }, { 326, 2, 36, 24 } },
    { "1x", [] (auto& d) -> juce::Component& { return d.cycleButtons[CycleChoices::oneBar]; }, { 598, 2, 36, 24 }, { 290, 2, 36, 24 } },
    { "1/2", [] (auto& d) -> juce::Component& { return d.cycleButtons[CycleChoices::halfBar]; }, { 562, 2, 36, 24 }, { 254, 2, 36, 24 } },
    { "CTRL", [] (auto& d) -> juce::Component& { return d.curveButton; }, { 514, 2, 44, 24 }, { 206, 2, 44, 24 } },
    { "SEQ", [] (auto& d) -> juce::Component& { return d.seqButton; }, { 474, 2, 36, 24 }, { 166, 2, 36, 24 } },
    { "canvas", [] (auto& d) -> juce::Component& { return d.canvas; }, { 0, 28, 700, 360 }, { 0, 28, 392, 316 } },
    { "SWING", [] (auto& d) -> juce::Component& { return d.swingKnob; }, { 6, 406, 36, 36 }, { 6, 362, 36, 36 } },
    { "SCAT", [] (auto& d) -> juce::Component& { return d.phaseScatterKnob; }, { 50, 406, 36, 36 }, { 50, 362, 36, 36 } },
    { "VEL", [] (auto& d) -> juce::Component& { return d.velocityScatterKnob; }, { 90, 406, 36, 36 }, { 90, 362, 36, 36 } },
    { "GATE", [] (auto& d) -> juce::Component& { return d.gateScatterKnob; }, { 130, 406, 36, 36 }, { 130, 362, 36, 36 } },
    { "PROB", [] (auto& d) -> juce::Component& { return d.probabilityScatterKnob; }, { 170, 406, 36, 36 }, { 170, 362, 36, 36 } },
    { "RSD", [] (auto& d) -> juce::Component& { return d.reseedButton; }, { 210, 406, 28, 36 }, { 210, 362, 28, 36 } },
    { "POLYRHYTHM", [] (auto& d) -> juce::Component& { return d.polyrhythmButton; }, { 586, 406, 52, 36 }, { 278, 362, 52, 36 } },
    { "POLYMETER", [] (auto& d) -> juce::Component& { return d.polymeterButton; }, { 644, 406, 52, 36 }, { 336, 362, 52, 36 } },
    // Layer columns: d = 87, e = 40, f = 29 at 700; d = 49, e = 21, f = 16 at 392.
    { "tab 1", [] (auto& d) -> juce::Component& { return d.layerTabs[0]; }, { 0, 460, 87, 140 }, { 0, 416, 49, 140 } },
    { "mute 1", [] (auto& d) -> juce::Component& { return d.muteButtons[0]; }, { 2, 492, 40, 14 }, { 2, 448, 21, 14 } },
    { "solo 1", [] (auto& d) -> juce::Component& { return d.soloButtons[0]; }, { 44, 492, 40, 14 }, { 25, 448, 21, 14 } },
    { "N- 1", [] (auto& d) -> juce::Component& { return d.stepMinusButtons[0]; }, { 2, 509, 29, 14 }, { 2, 465, 16, 14 } },
    { "N+ 1", [] (auto& d) -> juce::Component& { return d.stepPlusButtons[0]; }, { 56, 509, 29, 14 }, { 31, 465, 16, 14 } },
    { "K- 1", [] (auto& d) -> juce::Component& { return d.pulseMinusButtons[0]; }, { 2, 526, 29, 14 }, { 2, 482, 16, 14 } },
    { "K+ 1", [] (auto& d) -> juce::Component& { return d.pulsePlusButtons[0]; }, { 56, 526, 29, 14 }, { 31, 482, 16, 14 } },
    { "REP 1", [] (auto& d) -> juce::Component& { return d.repulsorKnobs[0]; }, { 29, 554, 28, 28 }, { 10, 510, 28, 28 } },
    { "tab 4", [] (auto& d) -> juce::Component& { return d.layerTabs[3]; }, { 261, 460, 87, 140 }, { 147, 416, 49, 140 } },
    { "solo 4", [] (auto& d) -> juce::Component& { return d.soloButtons[3]; }, { 305, 492, 40, 14 }, { 172, 448, 21, 14 } },
    { "REP 4", [] (auto& d) -> juce::Component& { return d.repulsorKnobs[3]; }, { 290, 554, 28, 28 }, { 157, 510, 28, 28 } },
    { "tab 8", [] (auto& d) -> juce::Component& { return d.layerTabs[7]; }, { 609, 460, 87, 140 }, { 343, 416, 49, 140 } },
    { "mute 8", [] (auto& d) -> juce::Component& { return d.muteButtons[7]; }, { 611, 492, 40, 14 }, { 345, 448, 21, 14 } },
    { "solo 8", [] (auto& d) -> juce::Component& { return d.soloButtons[7]; }, { 653, 492, 40, 14 }, { 368, 448, 21, 14 } },
    { "N+ 8", [] (auto& d) -> juce::Component& { return d.stepPlusButtons[7]; }, { 665, 509, 29, 14 }, { 374, 465, 16, 14 } },
    { "K- 8", [] (auto& d) -> juce::Component& { return d.pulseMinusButtons[7]; }, { 611, 526, 29, 14 }, { 345, 482, 16, 14 } },
    { "K+ 8", [] (auto& d) -> juce::Component& { return d.pulsePlusButtons[7]; }, { 665, 526, 29, 14 }, { 374, 482, 16, 14 } },
    { "REP 8", [] (auto& d) -> juce::Component& { return d.repulsorKnobs[7]; }, { 638, 554, 28, 28 }, { 353, 510, 28, 28 } },
};
} // namespace

// Adds nothing to the fixture; it gives these tests a suite name of their own. GoogleTest builds a
// new fixture object for each test, so processor settings made in one do not reach the next.
class PolygonDisplayLayoutTest : public PolygonDisplayFixture
{};

TEST_F (PolygonDisplayLayoutTest, HeaderCanvasKnobRowAndLayerColumnsAtTwoSizes)
{
    makeDisplay (700, 600);
    for (const auto& p : placements)
        EXPECT_EQ (p.pick (*display).getBounds(), p.at700x600) << p.control << " at 700 x 600";

    // Resizes the display that was just checked instead of making a new one, so the second pass
    // also shows that a size change moves every listed control.
    display->setSize (392, 556);
    for (const auto& p : placements)
        EXPECT_EQ (p.pick (*display).getBounds(), p.at392x556) << p.control << " at 392 x 556";
}

TEST_F (PolygonDisplayLayoutTest, AClickInAColumnGoesToItsControlsAndElsewhereToTheTab)
{
    makeDisplay (700, 600);
    // getComponentAt returns null for a component that is not visible, and a JUCE component starts
    // out hidden. Without this line every lookup below would fail.
    display->setVisible (true);

    // The tabs of a 700-wide display cover x 0..695; the last 4 pixels belong to no column.
    EXPECT_EQ (display->getComponentAt (300, 470), &display->layerTabs[3]);
    // Below the repulsor knob, which ends at 554 + 28 = 582, the point is bare column again and
    // belongs to the tab.
    EXPECT_EQ (display->getComponentAt (300, 590), &display->layerTabs[3]);
    // Eight columns of 87 end at 696, so 695 is the last pixel of the last tab and 697 falls
    // through to the display itself.
    EXPECT_EQ (display->getComponentAt (695, 470), &display->layerTabs[7]);
    EXPECT_EQ (display->getComponentAt (697, 470), display.get());

    // Column 4 starts at 3 * 87 = 261, so its mute button covers x 263 to 302 and y 492 to 505.
    // The tab lies under the same point, so this holds only while the button is in front of it in
    // z-order.
    EXPECT_EQ (display->getComponentAt (280, 498), &display->muteButtons[3]);
    EXPECT_EQ (display->getComponentAt (270, 515), &display->stepMinusButtons[3]);
    EXPECT_EQ (display->getComponentAt (304, 568), &display->repulsorKnobs[3]);
}

TEST_F (PolygonDisplayLayoutTest, TooSmallADisplayLaysOutWithoutNegativeSizes)
{
    // A height of 150 cannot hold the header's 28 and the strip's 212. The canvas height has to
    // stop at 0 rather than become 150 - 28 - 212 = -90.
    makeDisplay (120, 150);
    EXPECT_EQ (display->canvas.getHeight(), 0);
    EXPECT_GE (display->cycleButtons[0].getHeight(), 0);
    display->setSize (0, 0);
    // The canvas keeps its offset below the header even when the display has no area at all.
    EXPECT_EQ (display->canvas.getBounds(), juce::Rectangle<int> (0, 28, 0, 0));
}

//==============================================================================
TEST_F (PolygonDisplayLayoutTest, ConstructionSelectsLayer0AndShowsTheEngineState)
{
    // A selection left over in the processor, which construction has to replace with layer 0. It
    // must be set before makeDisplay to have any effect on this check.
    processor.selectedLayer = 5;
    processor.setSwing (0.3f);
    processor.setRepulsor (0, 0.25f);
    processor.setRepulsor (6, 0.75f);
    // Set on layer 0 because that is the layer selected after construction, and so the one whose
    // amounts the scatter knobs show.
    processor.setVelocityScatter (0, 0.4f);
    makeDisplay();

    EXPECT_EQ (display->getSelectedIndex(), 0);
    // The selection is held by the display, the processor and the canvas, and all three must
    // agree.
    EXPECT_EQ (processor.selectedLayer.load(), 0);
    // Made up of 72 pixels for the knob row and 140 for the layer columns.
    EXPECT_EQ (display->getControlStripHeight(), 212);
    EXPECT_EQ (display->canvas.getSelectedLayer(), 0);

    for (int i = 0; i < numLayers; ++i)
        EXPECT_EQ (display->layerTabs[(size_t) i].getToggleState(), i == 0) << "tab " << i;
    for (int k = 0; k < CycleChoices::count; ++k)
    {
        EXPECT_EQ (display->cycleButtons[(size_t) k].getToggleState(), k == CycleChoices::defaultIndex) << "cycle button " << k;
        EXPECT_TRUE (display->cycleButtons[(size_t) k].isEnabled());
    }
    EXPECT_FALSE (display->seqModeToggle.getToggleState());
    EXPECT_FALSE (display->curveButton.getToggleState());

    // The slider holds a double and the engine value was given as a float, so the comparison is
    // made in float precision.
    EXPECT_FLOAT_EQ ((float) display->swingKnob.getValue(), 0.3f);
    EXPECT_FLOAT_EQ ((float) display->repulsorKnobs[0].getValue(), 0.25f);
    EXPECT_FLOAT_EQ ((float) display->repulsorKnobs[6].getValue(), 0.75f);
    // The scatter knobs start at 0; the first refresh shows the current layer's amounts.
    EXPECT_EQ (display->velocityScatterKnob.getValue(), 0.0);
    tick();
    EXPECT_FLOAT_EQ ((float) display->velocityScatterKnob.getValue(), 0.4f);

    // The switch is a child of the display but stays hidden; its toggle state still carries the
    // mode.
    EXPECT_FALSE (display->seqModeToggle.isVisible());
    EXPECT_EQ (display->seqModeToggle.getParentComponent(), display.get());
    // The casts give the list a single element type, which the compiler cannot deduce from
    // pointers to different control classes.
    for (auto* c : { (juce::Component*) &display->canvas, (juce::Component*) &display->cycleButtons[0], (juce::Component*) &display->layerTabs[7],
                     (juce::Component*) &display->repulsorKnobs[7], (juce::Component*) &display->reseedButton, (juce::Component*) &display->polymeterButton })
        EXPECT_TRUE (c->isVisible() && c->getParentComponent() == display.get());
}

TEST_F (PolygonDisplayLayoutTest, BuiltInPolymeterModeTheSwitchIsOnAndTheCycleButtonsAreOff)
{
    // Comes before makeDisplay, so what is checked is how construction reads the mode, not how a
    // later refresh reacts to it.
    processor.setSeqMode (1);
    makeDisplay();

    EXPECT_TRUE (display->seqModeToggle.getToggleState());
    for (auto& b : display->cycleButtons)
        EXPECT_FALSE (b.isEnabled());
}

TEST_F (PolygonDisplayLayoutTest, LooksIdsColoursAndClickBehaviourOfTheControls)
{
    makeDisplay();
    auto& d = *display;

    // getLookAndFeel falls back to the parents and then to the default when a component has none
    // of its own, so both helpers test the look that is really in effect.
    auto looksInvisible = [] (juce::Component& c) { return dynamic_cast<TransparentBtnLF*> (&c.getLookAndFeel()) != nullptr; };
    auto looksKstr = [] (juce::Component& c) { return dynamic_cast<KstrLookAndFeel*> (&c.getLookAndFeel()) != nullptr; };

    for (auto* c : { &d.cycleButtons[0], &d.cycleButtons[3], &d.curveButton, &d.seqButton, &d.polyrhythmButton, &d.polymeterButton })
        EXPECT_TRUE (looksInvisible (*c));
    for (auto* c : { (juce::Component*) &d.muteButtons[2], (juce::Component*) &d.soloButtons[2], (juce::Component*) &d.stepPlusButtons[2],
                     (juce::Component*) &d.pulseMinusButtons[2], (juce::Component*) &d.reseedButton, (juce::Component*) &d.swingKnob,
                     (juce::Component*) &d.probabilityScatterKnob, (juce::Component*) &d.repulsorKnobs[2] })
        EXPECT_TRUE (looksKstr (*c));
    // The tabs must have neither of the two looks.
    EXPECT_FALSE (looksInvisible (d.layerTabs[2]) || looksKstr (d.layerTabs[2]));

    // A click flips the state of these two by itself. For the buttons in the loop below, a click
    // leaves the toggle state alone, so code has to set it.
    EXPECT_TRUE (d.curveButton.getClickingTogglesState());
    EXPECT_TRUE (d.seqModeToggle.getClickingTogglesState());
    for (auto* b : { &d.cycleButtons[1], &d.seqButton, &d.layerTabs[2], &d.muteButtons[2], &d.soloButtons[2] })
        EXPECT_FALSE (b->getClickingTogglesState());

    struct Knob
    {
        // Covers one repulsor knob as a sample of its array, plus each single knob of the row.
        juce::Slider* knob;
        const char* id;
        juce::uint32 fill;
    };
    const Knob knobs[] = {
        { &d.repulsorKnobs[4], "repulsor", 0xffff6600 }, { &d.swingKnob, "swing", 0xff44bbff },  { &d.phaseScatterKnob, "", 0xff55ee88 },
        { &d.velocityScatterKnob, "", 0xffffaa44 },      { &d.gateScatterKnob, "", 0xffaa55ff }, { &d.probabilityScatterKnob, "", 0xff44ddff },
    };
    for (const auto& k : knobs)
    {
        EXPECT_EQ (k.knob->getComponentID(), juce::String (k.id));
        EXPECT_EQ (k.knob->findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (k.fill)) << k.id;
        EXPECT_EQ (k.knob->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (k.knob->getTextBoxPosition(), juce::Slider::NoTextBox);
        EXPECT_EQ (k.knob->getMinimum(), 0.0);
        EXPECT_EQ (k.knob->getMaximum(), 1.0);
        // An interval of 0 means the slider does not snap to steps.
        EXPECT_EQ (k.knob->getInterval(), 0.0);
    }

    // Background, background when on, text when off, text when on.
    struct Colours
    {
        const char* what;
        juce::TextButton* button;
        // Values are ARGB. A leading 00 is fully transparent, so the tab, POLYRHYTHM and POLYMETER
        // buttons show neither background nor text through these colours.
        juce::uint32 off, on, textOff, textOn;
    };
    const Colours colours[] = {
        { "mute", &d.muteButtons[0], 0xff1e7a1e, 0xffbb2222, 0xff88ff88, 0xffffffff },
        { "solo", &d.soloButtons[5], 0xff2a2a2a, 0xffccaa00, 0xff666666, 0xff111111 },
        { "tab", &d.layerTabs[0], 0x00000000, 0x00000000, 0x00000000, 0x00000000 },
        { "POLYRHYTHM", &d.polyrhythmButton, 0x00000000, 0x00000000, 0x00000000, 0x00000000 },
        { "POLYMETER", &d.polymeterButton, 0x00000000, 0x00000000, 0x00000000, 0x00000000 },
    };
    for (const auto& c : colours)
    {
        // findColour asks the look and feel for a colour the button does not set itself, so the
        // effective colour is compared.
        EXPECT_EQ (c.button->findColour (juce::TextButton::buttonColourId), juce::Colour (c.off)) << c.what;
        EXPECT_EQ (c.button->findColour (juce::TextButton::buttonOnColourId), juce::Colour (c.on)) << c.what;
        EXPECT_EQ (c.button->findColour (juce::TextButton::textColourOffId), juce::Colour (c.textOff)) << c.what;
        EXPECT_EQ (c.button->findColour (juce::TextButton::textColourOnId), juce::Colour (c.textOn)) << c.what;
    }
    EXPECT_EQ (d.reseedButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff1a1a2a));
    EXPECT_EQ (d.reseedButton.findColour (juce::TextButton::textColourOffId), juce::Colour (0xff6688bb));
}

TEST_F (PolygonDisplayLayoutTest, TooltipsCarryTheirDashesSignsAndLayerNumbers)
{
    makeDisplay();
    auto& d = *display;
    // The texts hold characters outside ASCII, which the plain juce::String constructor for char
    // pointers does not accept. The escapes in the N and K tips are the UTF-8 bytes of a minus
    // sign, and the space after them matters: a following hex digit would be read as part of the
    // escape.
    const auto u = [] (const char* s) { return juce::String::fromUTF8 (s); };

    struct Tip
    {
        // The tooltip base shared by buttons and sliders, which lets one table hold both.
        juce::SettableTooltipClient* control;
        juce::String text;
    };
    const Tip tips[] = {
        { &d.cycleButtons[CycleChoices::halfBar], u ("½ — Cycle = half a bar (rotating line turns twice per bar)") },
        { &d.cycleButtons[CycleChoices::oneBar], u ("1× — Cycle = 1 bar (default)") },
        { &d.cycleButtons[CycleChoices::custom], u ("M — Custom cycle ratio (click to enter, e.g. 3:4 or 1.5)") },
        { &d.layerTabs[2], u ("Layer 3 — Click = select, double-click = rename, right-click = colour / lock") },
        { &d.muteButtons[7], u ("M — Mute layer 8 (notes are not played)") },
        { &d.soloButtons[0], u ("S — Solo layer 1 (all others muted). Right-click = clear all solos.") },
        { &d.stepMinusButtons[4], u ("N\xe2\x88\x92 — Remove one vertex (fewer notes per cycle)") },
        { &d.pulseMinusButtons[4], u ("K\xe2\x88\x92 — Remove one pulse (euclidean: K active onsets out of N steps)") },
        { &d.probabilityScatterKnob, u ("PROB — Probability scatter: each note has a different trigger probability. "
                                        "Click without dragging = reseed.") },
    };
    for (const auto& t : tips)
        EXPECT_EQ (t.control->getTooltip(), t.text);

    // Every control of the strip and the header explains itself to the hover help.
    for (auto* c : d.getChildren())
    {
        // Passes over children that cannot carry a tooltip, hidden ones such as the mode switch,
        // and the two header buttons. A new visible control without a tooltip fails here, and the
        // printed bounds tell which one it is.
        if (auto* client = dynamic_cast<juce::TooltipClient*> (c); client != nullptr && c->isVisible() && c != &d.headerButton1 && c != &d.headerButton2)
        {
            EXPECT_TRUE (client->getTooltip().isNotEmpty()) << c->getBounds().toString();
        }
    }
}

TEST_F (PolygonDisplayLayoutTest, ACanvasOnlyVariantHasNoStripNoHeaderControlsAndAFixedTimer)
{
    // With the third argument 2 there is no strip, so the canvas takes everything below the
    // header: 400 - 28 = 372.
    makeDisplay (500, 400, 2);

    EXPECT_EQ (display->getControlStripHeight(), 0);
    EXPECT_EQ (display->canvas.getBounds(), juce::Rectangle<int> (0, 28, 500, 372));
    // The control objects still exist as members, but they are never added to the display and
    // never given bounds.
    EXPECT_EQ (display->cycleButtons[0].getParentComponent(), nullptr);
    EXPECT_EQ (display->layerTabs[0].getParentComponent(), nullptr);
    EXPECT_TRUE (display->cycleButtons[0].getBounds().isEmpty());
    EXPECT_EQ (display->getTimerInterval(), 33);

    // Runs the transport and then stops it, the sequence that slows the full display's timer to
    // 125 ms. This variant has to stay at 33.
    Host::TransportRunner host (processor, 48000.0, 64);
    host.runBlock (64);
    tick();
    host.playing = false;
    host.runBlock (64);
    tick();
    EXPECT_EQ (display->getTimerInterval(), 33);
}

TEST_F (PolygonDisplayLayoutTest, TheTimerFollowsTheTransportAndTheBlinkCountWraps)
{
    makeDisplay();
    Host::TransportRunner host (processor, 48000.0, 64);
    EXPECT_EQ (display->getTimerInterval(), 33);

    struct Step
    {
        bool playing;
        int interval;
    };
    // A display built while stopped keeps ticking at 33 ms until the transport has run and stopped.
    const Step steps[] = { { false, 33 }, { true, 33 }, { true, 33 }, { false, 125 }, { false, 125 }, { true, 33 } };
    for (const auto& s : steps)
    {
        host.playing = s.playing;
        // The block has to run before the tick, since it passes the new playing state to the
        // processor, where the refresh finds it.
        host.runBlock (64);
        tick();
        EXPECT_EQ (display->getTimerInterval(), s.interval) << (s.playing ? "playing" : "stopped");
        EXPECT_EQ (Access::lastPlaying (*display), s.playing);
    }

    // The ticks above have already moved the counter, so it is put back to a known start.
    Access::blinkTick (*display) = 0;
    for (int i = 1; i <= 10; ++i)
    {
        tick();
        // Counts 1 to 9 and then returns to 0 on the tenth tick.
        EXPECT_EQ (Access::blinkTick (*display), i % 10);
    }
}

} // namespace Kstr::TestTools
