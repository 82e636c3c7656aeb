// The layer, vertex and curve editor against a real processor: its texts,
// views and layout, its menus, its controls' ranges and looks, what each control
// calls in the engine, and how a refresh writes the controls back.

#include "tests/engine/ModelCompare.h"
#include "tests/support/ModalHelpers.h"
#include "tests/support/MouseDriver.h"
#include "tests/views/PolyEditorFixture.h"
#include "views/KstrLookAndFeel.h"

#include <functional>

namespace Kstr
{
namespace
{

using TestTools::PolyEditorFixture;
using Testing::ModelCopy;

// Built through fromUTF8 because juce::String's plain char constructor is meant for ASCII text.
// The four small reset buttons are compared with it.
const auto resetArrow = juce::String::fromUTF8 ("\xe2\x86\xba");

/** The controls of each view, the header aside. */
std::vector<juce::Component*> layerControls (PolyEditorAccess& ui)
{
    // The pointers belong to the editor and stay good only while it lives. A control added to the
    // layer view needs an entry here, or the visibility test will not notice when it shows in the
    // wrong view.
    return { &ui.rotLabel(),      &ui.rot(),      &ui.rotReset(),  &ui.noteLabel(), &ui.note(),        &ui.channelLabel(), &ui.channel(),
             &ui.velocityLabel(), &ui.velocity(), &ui.gateLabel(), &ui.gate(),      &ui.jitterLabel(), &ui.jitter() };
}

// The vertex view's RESET VERTEX button belongs in this list as well as the rows, since it has to
// vanish with them.
std::vector<juce::Component*> vertexControls (PolyEditorAccess& ui)
{
    return { &ui.heading(),   &ui.offsetLabel(),       &ui.offset(),       &ui.offsetReset(),       &ui.probLabel(),  &ui.prob(),
             &ui.probReset(), &ui.vertexJitterLabel(), &ui.vertexJitter(), &ui.vertexJitterReset(), &ui.resetVertex() };
}

std::vector<juce::Component*> curveControls (PolyEditorAccess& ui)
{
    // Five style buttons are named one by one because the accessor takes an index; a sixth style
    // would need its own entry.
    return { &ui.style (0),    &ui.style (1), &ui.style (2), &ui.style (3), &ui.style (4),    &ui.curveOn(),    &ui.invert(),
             &ui.rangeLabel(), &ui.range(),   &ui.ccLabel(), &ui.cc(),      &ui.resetCurve(), &ui.tensionHint() };
}

// Takes a snapshot of one layer's polygon and curve through copyLayer. Tests call it once before
// and once after an edit and compare the two results, or read the fields the edit should have
// changed.
LayerCopy copyOf (KstrProcessor& p, int layer)
{
    LayerCopy c;
    p.copyLayer (layer, c);
    return c;
}

//==============================================================================
TEST_F (PolyEditorFixture, HeaderAndHeadingNameTheLayerViewAndVertex)
{
    // One row sets up the model and the view, then names the expected texts. A null heading means
    // the heading is not checked, because the vertex view is not the one showing.
    struct Case
    {
        int layer;
        const char* name;
        int count;
        int vertex;
        bool curve;
        const char* header;
        const char* heading;
    };
    // The header shows the layer name in capitals, or LAYER and the index plus one when the name
    // is empty: layer 2 without a name reads LAYER 3. Vertex numbers are also one higher than the
    // index, so vertex 2 of 5 reads Vertex 3 / 5.
    const Case cases[] = {
        { 0, "kick", 1, -1, false, "KICK   -  POLYGON", nullptr },
        { 2, "", 1, -1, false, "LAYER 3   -  POLYGON", nullptr },
        { 0, "", 5, 2, false, "LAYER 1   -  VERTEX 3", "Vertex 3 / 5" },
        // Past the vertex count the numbers stay.
        { 4, "Hat", 4, 6, false, "HAT   -  VERTEX 7", "Vertex 7 / 4" },
        // A vertex selection does not leave the curve view.
        { 1, "Snare", 4, 3, true, "SNARE   -  CURVE", nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.header);
        // The model is written first because setSelection is what brings the texts up to date
        // here; the test makes no separate refresh before it reads them.
        processor.setLayerName (c.layer, c.name);
        processor.setLayerStepCount (c.layer, c.count);
        editor.setCurveMode (c.curve);
        editor.setSelection (c.layer, c.vertex);

        EXPECT_EQ (ui.header().getText(), c.header);
        // Comparing with a null pointer is avoided by skipping the check for those rows.
        if (c.heading != nullptr)
        {
            EXPECT_EQ (ui.heading().getText(), c.heading);
        }
    }
}

// Walks one editor through the views in sequence, so a control left visible by the previous view
// is caught. The last row repeats the first to show that the way back from the curve view restores
// the layer view in full.
TEST_F (PolyEditorFixture, OneViewShowsAtATime)
{
    // Names the view a row expects; the loops below turn it into the visibility each list of
    // controls should have.
    enum Shown
    {
        layer,
        vertex,
        curve
    };
    struct Case
    {
        int vertex;
        bool curve;
        Shown shown;
        // Top edge of the readouts: 286 in the layer view, 0 in the two views that have none.
        int infoTop;
    };
    // The fourth row selects a vertex while curve mode is on and still expects the curve view:
    // curve mode wins over the selection.
    const Case cases[] = {
        { -1, false, layer, 286 }, { 0, false, vertex, 0 }, { -1, true, curve, 0 }, { 0, true, curve, 0 }, { -1, false, layer, 286 },
    };

    processor.setLayerStepCount (0, 4);
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("vertex " + juce::String (c.vertex) + (c.curve ? " curve" : ""));
        editor.setCurveMode (c.curve);
        editor.setSelection (0, c.vertex);

        EXPECT_TRUE (ui.header().isVisible());
        // Both directions are checked, since the comparison with c.shown demands hidden controls
        // in the other two views just as it demands visible ones in this view.
        for (auto* control : layerControls (ui))
            EXPECT_EQ (control->isVisible(), c.shown == layer);
        for (auto* control : vertexControls (ui))
            EXPECT_EQ (control->isVisible(), c.shown == vertex);
        for (auto* control : curveControls (ui))
            EXPECT_EQ (control->isVisible(), c.shown == curve);
        EXPECT_EQ (ui.infoTop(), c.infoTop);
    }
}

// Pins the pixel layout at the fixture's size of 240 x 360. The margin is 6 on either side, so
// full-width controls run from x = 6 to 234. Any change to a gap or height moves the rows below it
// and shows up here as several failures at once.
TEST_F (PolyEditorFixture, LayoutOfTheThreeViewsAt240Wide)
{
    using R = juce::Rectangle<int>;
    struct Row
    {
        const char* name;
        juce::Component* control;
        R bounds;
    };

    // Reads the bounds as they stand, so the caller has to bring up the view first. The row name
    // goes into the failure message because a pointer would tell nothing.
    const auto check = [] (const std::vector<Row>& rows)
    {
        for (const auto& row : rows)
            EXPECT_EQ (row.control->getBounds(), row.bounds) << row.name;
    };

    // g = 228; a fifth of it is 45; (w - 17) / 2 = 111. The header ends short of the lamp at w - 19.
    editor.setCurveMode (true);
    // Style buttons start 45 apart and are 44 wide, which leaves one pixel between them: 6, 51,
    // 96, 141, 186. The fifth of 228 is cut down from 45.6, so the last button ends at 230 and not
    // at 234. ON and INV are 111 wide with a gap of 5: 6 + 111 + 5 = 122.
    check ({ { "header", &ui.header(), R (6, 4, 208, 20) },
             { "STEP", &ui.style (0), R (6, 30, 44, 20) },
             { "LIN", &ui.style (1), R (51, 30, 44, 20) },
             { "SMO", &ui.style (2), R (96, 30, 44, 20) },
             { "SINE", &ui.style (3), R (141, 30, 44, 20) },
             { "SPL", &ui.style (4), R (186, 30, 44, 20) },
             { "on", &ui.curveOn(), R (6, 55, 111, 20) },
             { "invert", &ui.invert(), R (122, 55, 111, 20) },
             { "range label", &ui.rangeLabel(), R (6, 80, 228, 12) },
             { "range", &ui.range(), R (6, 94, 228, 20) },
             { "cc label", &ui.ccLabel(), R (6, 119, 44, 20) },
             { "cc", &ui.cc(), R (52, 119, 182, 20) },
             { "reset curve", &ui.resetCurve(), R (6, 149, 228, 26) },
             { "hint", &ui.tensionHint(), R (6, 180, 228, 14) } });

    // Curve mode has to go off first: while it is on, a selection does not bring up the layer or
    // vertex view.
    editor.setCurveMode (false);
    editor.setSelection (0, -1);
    // From NOTE down the rows repeat every 44 pixels: a label of 14, a gap of 2, a control of 22
    // and a gap of 6. NOTE starts at 58, CH at 102, VEL at 146, GATE at 190, JITTER at 234. The
    // last slider ends at 272, 14 above the readouts at 286.
    check ({ { "rot label", &ui.rotLabel(), R (6, 30, 28, 22) },
             { "rot", &ui.rot(), R (36, 30, 168, 22) },
             { "rot reset", &ui.rotReset(), R (208, 30, 26, 22) },
             { "note label", &ui.noteLabel(), R (6, 58, 228, 14) },
             { "note", &ui.note(), R (6, 74, 228, 22) },
             { "ch label", &ui.channelLabel(), R (6, 102, 228, 14) },
             { "ch", &ui.channel(), R (6, 118, 228, 22) },
             { "vel label", &ui.velocityLabel(), R (6, 146, 228, 14) },
             { "vel", &ui.velocity(), R (6, 162, 228, 22) },
             { "gate label", &ui.gateLabel(), R (6, 190, 228, 14) },
             { "gate", &ui.gate(), R (6, 206, 228, 22) },
             { "jitter label", &ui.jitterLabel(), R (6, 234, 228, 14) },
             { "jitter", &ui.jitter(), R (6, 250, 228, 22) } });

    editor.setSelection (0, 0);
    // Sliders with a reset button stop at 204, and the button takes 208 to 234 after a gap of 4.
    // The ROT slider is 168 wide because its label sits to its left, while PROB and JITTER have
    // the label above and get 198.
    check ({ { "heading", &ui.heading(), R (6, 30, 228, 20) },
             { "offset label", &ui.offsetLabel(), R (6, 56, 28, 22) },
             { "offset", &ui.offset(), R (36, 56, 168, 22) },
             { "offset reset", &ui.offsetReset(), R (208, 56, 26, 22) },
             { "prob label", &ui.probLabel(), R (6, 84, 228, 14) },
             { "prob", &ui.prob(), R (6, 100, 198, 22) },
             { "prob reset", &ui.probReset(), R (208, 100, 26, 22) },
             { "jitter label", &ui.vertexJitterLabel(), R (6, 128, 228, 14) },
             { "jitter", &ui.vertexJitter(), R (6, 144, 198, 22) },
             { "jitter reset", &ui.vertexJitterReset(), R (208, 144, 26, 22) },
             { "reset vertex", &ui.resetVertex(), R (6, 178, 228, 28) } });
}

//==============================================================================
TEST (PolyEditorNoteNames, OctavesCountFromMinusOneAtNoteZero)
{
    // The octave is the note divided by 12, rounded down, less one, and the remainder picks the
    // name. Note 60 gives 5 - 1 = 4 and remainder 0, so C4; note 127 gives 10 - 1 = 9 and
    // remainder 7, so G9. Black keys are written as sharps.
    const std::pair<int, const char*> cases[] = { { 0, "C-1" }, { 1, "C#-1" }, { 11, "B-1" }, { 12, "C0" },
                                                  { 60, "C4" }, { 61, "C#4" }, { 69, "A4" },  { 127, "G9" } };
    for (const auto& [note, name] : cases)
        EXPECT_EQ (PolyEditor::midiNoteName (note), name) << note;
}

// Fixes the mapping between menu ids and engine values that the edit and refresh tests rely on. A
// combo box uses id 0 for no selection, so the ids start at 1: note n has id n + 1, a channel has
// its own number, and controller n has id n + 2 because AUTO takes id 1.
TEST_F (PolyEditorFixture, MenusHoldTheirIdsAndTexts)
{
    struct Case
    {
        const char* what;
        // A reference, since a combo box cannot be copied; the box stays the editor's.
        juce::ComboBox& box;
        int items;
        std::vector<std::pair<int, const char*>> samples;
    };
    const Case cases[] = {
        { "NOTE", ui.note(), 128, { { 1, "C-1" }, { 2, "C#-1" }, { 37, "C2" }, { 61, "C4" }, { 128, "G9" } } },
        { "CH", ui.channel(), 16, { { 1, "Ch 1" }, { 9, "Ch 9" }, { 10, "Ch 10 (Drums)" }, { 11, "Ch 11" }, { 16, "Ch 16" } } },
        { "CC OUT", ui.cc(), 129, { { 1, "AUTO" }, { 2, "CC 0" }, { 3, "CC 1" }, { 76, "CC 74" }, { 129, "CC 127" } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Stops this test on a wrong count, so that the loop below does not produce a failure for
        // each missing item.
        ASSERT_EQ (c.box.getNumItems(), c.items);
        for (int i = 0; i < c.items; ++i)
            EXPECT_EQ (c.box.getItemId (i), i + 1);
        // Ids run without gaps from 1, as the loop above has checked, so the item with a given id
        // sits at index id - 1. Controller 74, for example, has id 76 and index 75.
        for (const auto& [id, text] : c.samples)
            EXPECT_EQ (c.box.getItemText (id - 1), text) << id;
    }
}

// Checks the sliders as the constructor and the first display of layer 0 leave them, before any
// test edit.
TEST_F (PolyEditorFixture, SlidersHaveTheirRangesStepsAndStartValues)
{
    struct Case
    {
        const char* what;
        juce::Slider& slider;
        // A step of 0 means the slider moves continuously; both ROT sliders use it.
        double min, max, step;
        juce::Slider::SliderStyle style;
        bool textBox;
        // Not used for RANGE, which has two handles and is checked through its minimum and maximum
        // values instead.
        double start;
    };
    // The vertex and curve sliders are not refreshed until their view shows,
    // so they still hold their start values.
    const Case cases[] = {
        { "ROT", ui.rot(), -0.5, 0.5, 0.0, juce::Slider::LinearHorizontal, false, 0.0 },
        { "VEL", ui.velocity(), 1.0, 127.0, 1.0, juce::Slider::LinearBar, true, 100.0 },
        { "GATE", ui.gate(), 0.01, 1.0, 0.01, juce::Slider::LinearBar, true, 0.5 },
        { "JITTER", ui.jitter(), 0.0, 0.5, 0.001, juce::Slider::LinearBar, true, 0.0 },
        { "vertex ROT", ui.offset(), -0.5, 0.5, 0.0, juce::Slider::LinearHorizontal, false, 0.0 },
        { "PROB", ui.prob(), 0.0, 1.0, 0.01, juce::Slider::LinearBar, true, 0.0 },
        { "vertex JITTER", ui.vertexJitter(), 0.0, 0.5, 0.001, juce::Slider::LinearBar, true, 0.0 },
        { "RANGE", ui.range(), 0.0, 1.0, 0.01, juce::Slider::TwoValueHorizontal, false, 0.0 },
    };

    // PROB shows that its view has not been refreshed yet: it still stands at 0, whereas a vertex
    // with default settings has a probability of 1.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (c.slider.getMinimum(), c.min);
        EXPECT_EQ (c.slider.getMaximum(), c.max);
        EXPECT_EQ (c.slider.getInterval(), c.step);
        EXPECT_EQ (c.slider.getSliderStyle(), c.style);
        if (c.textBox)
        {
            EXPECT_EQ (c.slider.getTextBoxPosition(), juce::Slider::TextBoxLeft);
            EXPECT_EQ (c.slider.getTextBoxWidth(), 32);
            EXPECT_EQ (c.slider.getTextBoxHeight(), 16);
            EXPECT_TRUE (c.slider.isTextBoxEditable());
        }
        else
        {
            EXPECT_EQ (c.slider.getTextBoxPosition(), juce::Slider::NoTextBox);
        }
        // A two-value slider has no single value to ask for, and getValue is not meant to be
        // called on one. Its handles start at the two ends of the range.
        if (c.style == juce::Slider::TwoValueHorizontal)
        {
            EXPECT_EQ (c.slider.getMinValue(), 0.0);
            EXPECT_EQ (c.slider.getMaxValue(), 1.0);
        }
        else
        {
            // The small tolerance allows for values snapped to a step such as 0.01, which binary
            // floating point cannot hold exactly.
            EXPECT_NEAR (c.slider.getValue(), c.start, 1e-9);
        }
    }

    // The ROT sliders are continuous and hard to bring back to exactly zero by dragging, so both
    // have a double-click value of 0.
    for (auto* rot : { &ui.rot(), &ui.offset() })
    {
        EXPECT_TRUE (rot->isDoubleClickReturnEnabled());
        EXPECT_EQ (rot->getDoubleClickReturnValue(), 0.0);
    }
}

/** Types into a slider's value box as a user does: a click opens the box's
    editor with its text selected, the typed text replaces it, Return ends it. */
void typeIntoValueBox (juce::Slider& slider, const juce::String& text)
{
    // The value box is a label that the slider creates as its child. The assertions below return
    // from this helper only, so the calling test runs on after a failure here.
    auto* box = TestTools::findChild<juce::Label> (slider);
    ASSERT_NE (box, nullptr);
    box->showEditor();
    auto* field = box->getCurrentTextEditor();
    ASSERT_NE (field, nullptr);
    // Inserting replaces the selected text, so an empty string clears the box, which the tests use
    // as a case of its own.
    field->insertTextAtCaret (text);
    field->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    // Messages are pumped until the label has dropped its text field, because the result is not
    // safe to read while the edit is still open. The wait is limited, so a box that never closes
    // cannot hang the test.
    TestTools::pumpUntil ([box] { return box->getCurrentTextEditor() == nullptr; }, 1000);
}

// Needs a slider that has a text box: the label is used without a check.
juce::String valueBoxText (juce::Slider& slider)
{
    return TestTools::findChild<juce::Label> (slider)->getText();
}

// Drives real text entry from the box through the slider into the engine. Two rules are covered: a
// number at the start of the text is taken and limited to the slider's range, and text without one
// leaves the value alone.
TEST_F (PolyEditorFixture, ValueBoxesTakeTypedNumbersAndKeepTheirValueForOtherText)
{
    struct Row
    {
        const char* typed;
        int velocity;
    };
    // Only the leading number counts, so 12abc gives 12. The row .9e3 gives 1: the reading stops
    // at the e, and 0.9 is raised to the minimum. If the exponent were read, 900 would be cut to
    // 127. 500 becomes 127 and -5 becomes 1. Rows that expect 100 hold no digits at the start.
    const Row rows[] = {
        { "64", 64 },   { "  90 ", 90 }, { "+70", 70 }, { "12abc", 12 }, { ".9e3", 1 },  { "500", 127 }, { "-5", 1 },
        { "abc", 100 }, { "", 100 },     { "-", 100 },  { ".", 100 },    { "x64", 100 }, { "+", 100 },
    };

    // A value box's text field takes the keyboard focus, which only a
    // component on the screen can have: the editor is shown as in a window.
    editor.addToDesktop (0);
    // Both calls are needed: a desktop window that is not visible cannot take the focus either.
    editor.setVisible (true);

    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String ("\"") + row.typed + "\"");
        // Back to 100 before each row, so that a kept value can be told from the result of the row
        // before. The refresh carries it into the slider, which would otherwise still hold the
        // last typed number.
        processor.setLayerVelocity (0, 100);
        editor.refreshTexts();
        typeIntoValueBox (ui.velocity(), row.typed);
        EXPECT_EQ (processor.getLayerPolygon (0).velocity, row.velocity);
        EXPECT_EQ (valueBoxText (ui.velocity()), juce::String (row.velocity)); // the box shows the value
    }

    // Every value box of the three views keeps its value for text that is no number.
    processor.setLayerGate (0, 0.25f);
    // Values away from 0 and from the range ends, so a box that wrongly fell back to either would
    // change the model. The layer jitter goes to the vertices as well, which is why vertex 0 is
    // compared for it below.
    processor.setLayerJitter (0, 0.125f);
    processor.setStepProbability (0, 0, 0.75f);
    // Selecting also refreshes the sliders, so they hold the values just written before any text
    // is typed.
    editor.setSelection (0, -1);
    const auto layer = processor.getLayerPolygon (0);
    for (auto* slider : { &ui.velocity(), &ui.gate(), &ui.jitter() })
        typeIntoValueBox (*slider, "abc");
    editor.setSelection (0, 0);
    // A different word from the layer view's, with the same result expected: neither starts with a
    // number.
    for (auto* slider : { &ui.prob(), &ui.vertexJitter() })
        typeIntoValueBox (*slider, "none");
    const auto after = processor.getLayerPolygon (0);
    // Velocity is compared with the copy taken above because its value comes from the last typed
    // row and not from a setting made here.
    EXPECT_EQ (after.velocity, layer.velocity);
    EXPECT_FLOAT_EQ (after.gate, 0.25f);
    EXPECT_FLOAT_EQ (after.steps[0].jitter, layer.steps[0].jitter);
    EXPECT_FLOAT_EQ (after.steps[0].prob, 0.75f);
    EXPECT_EQ (valueBoxText (ui.prob()), "0.75");
}

// Rows with an empty text are checks too: they fix which controls show no tooltip.
TEST_F (PolyEditorFixture, TooltipsSitOnTheirControlsAndTheBarsTextBoxes)
{
    struct Case
    {
        // The base that JUCE's buttons, labels, sliders and combo boxes share for tooltips, which
        // lets one table hold them all.
        juce::SettableTooltipClient& control;
        const char* tip;
    };
    const Case cases[] = {
        { ui.rot(), "ROT  - Rotate all vertices of this layer. Double-click to reset to zero." },
        { ui.rotReset(), "Reset layer rotation to zero" },
        { ui.note(), "NOTE  - MIDI note for this layer (C-2 to G8). All vertices fire this note unless overridden per vertex." },
        { ui.channel(), "CH  - MIDI channel for this layer (1 -16). Each layer can drive a different instrument." },
        { ui.velocity(), "VEL  - Base velocity for all notes on this layer (1 -127). Individual vertices can override this." },
        { ui.gate(), "GATE  - Note length as a fraction of step duration (0.01 -1.0). 1.0 = full legato, 0.1 = very short staccato." },
        { ui.jitter(), "JITTER  - Global timing jitter for this layer: all vertices fire slightly early or late at random (0 = exact, 0.5 = half a step)" },
        { ui.offset(), "ROT  - Fine-tune the timing position of this single vertex within the cycle. Double-click to reset." },
        { ui.offsetReset(), "Reset this vertex position offset to zero" },
        { ui.prob(), "PROB  - Trigger probability for this vertex (1.0 = always fires, 0.5 = fires 50% of the time, 0 = never)" },
        { ui.vertexJitter(), "JITTER  - Timing jitter for this single vertex: fires slightly early or late at random (0 = exact, 0.5 = half a step)" },
        { ui.resetVertex(), "RESET VERTEX  - Reset all parameters of the selected vertex to defaults (position offset, probability, jitter)" },
        { ui.style (0), "STEP  - Curve style: stepped (holds value until next point)" },
        { ui.style (1), "LIN  - Curve style: linear interpolation between points" },
        { ui.style (2), "SMO  - Curve style: smooth S-curve between points" },
        { ui.style (3), "SINE  - Curve style: sine wave interpolation" },
        { ui.style (4), "SPL  - Curve style: spline (tension-controlled smooth curve)" },
        { ui.probReset(), "" },
        { ui.vertexJitterReset(), "" },
        { ui.curveOn(), "" },
        { ui.invert(), "" },
        { ui.range(), "" },
        { ui.cc(), "" },
        { ui.resetCurve(), "" },
        { ui.rotLabel(), "" },
        { ui.noteLabel(), "" },
        { ui.velocityLabel(), "" },
        { ui.heading(), "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.control.getTooltip(), c.tip);

    // A bar slider's text box covers the whole bar and is what the mouse is
    // over, so it must carry the tooltip too.
    for (auto* bar : { &ui.velocity(), &ui.gate(), &ui.jitter(), &ui.prob(), &ui.vertexJitter() })
    {
        juce::Label* box = nullptr;
        // Keeps the first label among the children and passes over the rest; the cast gives null
        // for a child of another type.
        for (auto* child : bar->getChildren())
            box = box != nullptr ? box : dynamic_cast<juce::Label*> (child);
        ASSERT_NE (box, nullptr);
        // The bar style lays the box over the full slider, although the slider reports a text box
        // width of 32 in the range test. That is why the box, and not the slider, receives the
        // mouse.
        EXPECT_EQ (box->getBounds(), bar->getLocalBounds());
        EXPECT_EQ (box->getTooltip(), bar->getTooltip());
    }
}

// Guards the look in three tables: colours, label texts with their fonts, and buttons. One or two
// controls stand for a group of similar ones in the colour table, so a colour changed on a single
// control may need a row of its own.
TEST_F (PolyEditorFixture, ControlsHaveTheirColoursFontsAndLook)
{
    struct Colour
    {
        const char* what;
        juce::Component& control;
        int id;
        // Alpha comes first: 0x99 at the front is a partly transparent track, and a value of 0 is
        // fully transparent, which means no visible outline.
        juce::uint32 argb;
    };
    const Colour colours[] = {
        { "rot ground", ui.rot(), juce::Slider::backgroundColourId, 0xff2a2a2a },
        { "rot track", ui.rot(), juce::Slider::trackColourId, 0x9900c060 },
        { "rot thumb", ui.rot(), juce::Slider::thumbColourId, 0xffffffff },
        { "offset track", ui.offset(), juce::Slider::trackColourId, 0x994090ff },
        { "offset ground", ui.offset(), juce::Slider::backgroundColourId, 0xff2a2a2a },
        { "row ground", ui.gate(), juce::Slider::backgroundColourId, 0xff222222 },
        { "row track", ui.prob(), juce::Slider::trackColourId, 0xff333333 },
        { "row text", ui.velocity(), juce::Slider::textBoxTextColourId, 0xffcccccc },
        { "row text ground", ui.jitter(), juce::Slider::textBoxBackgroundColourId, 0xff1a1a1a },
        { "row text outline", ui.vertexJitter(), juce::Slider::textBoxOutlineColourId, 0x00000000 },
        { "range ground", ui.range(), juce::Slider::backgroundColourId, 0xff222222 },
        { "range track", ui.range(), juce::Slider::trackColourId, 0xff004400 },
        { "range thumb", ui.range(), juce::Slider::thumbColourId, 0xff44aa44 },
        { "note ground", ui.note(), juce::ComboBox::backgroundColourId, 0xff1e1e1e },
        { "ch text", ui.channel(), juce::ComboBox::textColourId, 0xffcccccc },
        { "cc outline", ui.cc(), juce::ComboBox::outlineColourId, 0xff444444 },
        { "cc arrow", ui.cc(), juce::ComboBox::arrowColourId, 0xff888888 },
        { "header text", ui.header(), juce::Label::textColourId, 0xffaaaaaa },
        { "label text", ui.ccLabel(), juce::Label::textColourId, 0xff888888 },
        { "hint text", ui.tensionHint(), juce::Label::textColourId, 0xff555555 },
    };
    // findColour falls back on the look-and-feel when a control has no colour of its own, so this
    // checks the colour in effect, wherever it was set.
    for (const auto& c : colours)
        EXPECT_EQ (c.control.findColour (c.id).getARGB(), c.argb) << c.what;

    struct Text
    {
        juce::Label& label;
        // Null for the header and the vertex heading, whose text follows the selection and is
        // checked in a test of its own.
        const char* text;
        float height;
        int style;
        juce::Justification justification;
    };
    const auto left = juce::Justification::centredLeft, right = juce::Justification::centredRight;
    const auto centre = juce::Justification::centred;
    const Text texts[] = {
        { ui.header(), nullptr, 11.0f, juce::Font::bold, left },       { ui.rotLabel(), "ROT", 9.0f, juce::Font::plain, right },
        { ui.offsetLabel(), "ROT", 9.0f, juce::Font::plain, right },   { ui.ccLabel(), "CC OUT", 9.0f, juce::Font::plain, right },
        { ui.noteLabel(), "NOTE", 9.0f, juce::Font::plain, centre },   { ui.channelLabel(), "CH", 9.0f, juce::Font::plain, centre },
        { ui.rangeLabel(), "RANGE", 9.0f, juce::Font::plain, centre }, { ui.velocityLabel(), "VEL", 9.0f, juce::Font::plain, centre },
        { ui.gateLabel(), "GATE", 9.0f, juce::Font::plain, centre },   { ui.jitterLabel(), "JITTER", 9.0f, juce::Font::plain, centre },
        { ui.probLabel(), "PROB", 9.0f, juce::Font::plain, centre },   { ui.vertexJitterLabel(), "JITTER", 9.0f, juce::Font::plain, centre },
        { ui.heading(), nullptr, 10.0f, juce::Font::plain, centre },   { ui.tensionHint(), "scroll wheel: adjust tension", 9.0f, juce::Font::italic, centre },
    };
    for (const auto& t : texts)
    {
        SCOPED_TRACE (t.label.getText());
        if (t.text != nullptr)
        {
            EXPECT_EQ (t.label.getText(), t.text);
        }
        EXPECT_EQ (t.label.getFont().getHeight(), t.height);
        EXPECT_EQ (t.label.getFont().getStyleFlags(), t.style);
        EXPECT_EQ (t.label.getJustificationType(), t.justification);
    }

    // Every text button is drawn by the shared look; only ON/OFF and INV toggle when clicked.
    struct Button
    {
        juce::TextButton& button;
        juce::String text;
        // Whether a click flips the button's own toggle state. The style buttons must not do so:
        // the refresh lights the current one, and a second click on it would otherwise put it out.
        bool toggles;
    };
    // The curve button reads OFF here because layer 0 has no curve enabled; its text changes with
    // the state.
    const Button buttons[] = {
        { ui.rotReset(), resetArrow, false },
        { ui.offsetReset(), resetArrow, false },
        { ui.probReset(), resetArrow, false },
        { ui.vertexJitterReset(), resetArrow, false },
        { ui.resetVertex(), "RESET VERTEX", false },
        { ui.style (0), "STEP", false },
        { ui.style (1), "LIN", false },
        { ui.style (2), "SMO", false },
        { ui.style (3), "SINE", false },
        { ui.style (4), "SPL", false },
        { ui.curveOn(), "OFF", true },
        { ui.invert(), "INV", true },
        { ui.resetCurve(), "RESET CURVE", false },
    };
    // Holders of this pointer share one instance, so comparing addresses proves that the buttons
    // use that object and not a look of the same type made separately.
    juce::SharedResourcePointer<KstrLookAndFeel> look;
    for (const auto& b : buttons)
    {
        EXPECT_EQ (b.button.getButtonText(), b.text);
        EXPECT_EQ (&b.button.getLookAndFeel(), &look.get()) << b.text;
        EXPECT_EQ (b.button.getClickingTogglesState(), b.toggles) << b.text;
    }
    // Sliders, boxes and labels keep the framework's look.
    EXPECT_EQ (dynamic_cast<KstrLookAndFeel*> (&ui.rot().getLookAndFeel()), nullptr);
    // The cast gives null when the look is of another type, so null is the wanted result.
    EXPECT_EQ (dynamic_cast<KstrLookAndFeel*> (&ui.note().getLookAndFeel()), nullptr);
}

//==============================================================================
struct EditCase
{
    // Names the case in failure messages. The struct as a whole describes one user action: how to
    // prepare the model, what to do, and what must follow.
    const char* what;
    int vertex; // selected vertex of layer 1 (4 vertices); -1 = none
    bool curve;
    // May be left empty. It runs after the selection and before the refresh, and its own changes
    // to the revision are not counted.
    std::function<void (KstrProcessor&)> arrange;
    std::function<void (PolyEditorAccess&)> act;
    // Receives a copy of layer 1 read after the action, along with the controls, so a case can
    // check the engine and the display together.
    std::function<void (const LayerCopy&, PolyEditorAccess&)> check;
    // Checked both ways: with false the revision has to stay as it was.
    bool bumps; // the revision advances
    // True for the two large reset buttons, RESET VERTEX and RESET CURVE, and false for the single
    // controls.
    bool repaintsCanvas;
};

// Runs tables of EditCase against layer 1. The processor lives as long as the test, so the edits
// of one case are still in place when the next one starts; cases that need a certain state set it
// in arrange.
class PolyEditorEdits : public PolyEditorFixture
{
protected:
    // The order matters: choose the view, prepare the model, refresh, take the baselines, act,
    // compare. Taking the baselines earlier would count the preparation as part of the user's
    // action.
    void run (const EditCase& c)
    {
        SCOPED_TRACE (c.what);
        editor.setCurveMode (c.curve);
        editor.setSelection (1, c.vertex);
        if (c.arrange)
            c.arrange (processor);
        // Loads the prepared values into the controls. Without it a reset from -0.3 would start
        // from a slider that already shows 0, and a click on ON/OFF would start from the wrong
        // toggle state.
        editor.refreshTexts();

        const int before = revision();
        canvasRepaints = 0;
        c.act (ui);

        c.check (copyOf (processor, 1), ui);
        EXPECT_EQ (revision() != before, c.bumps);
        EXPECT_EQ (canvasRepaints > 0, c.repaintsCanvas);
    }

    // Four vertices make index 2 a valid selection and put it halfway round the cycle, at phase 2
    // / 4 = 0.5.
    void SetUp() override { processor.setLayerStepCount (1, 4); }
};

// Rotation and jitter advance the revision, while note, channel, velocity and gate leave it alone.
// The menu rows also trace the ids back: picking id 37 stores note 36, the top id 128 stores 127,
// and channel id 3 stores 3.
TEST_F (PolyEditorEdits, EachLayerControlCallsItsEdit)
{
    const EditCase cases[] = {
        { "ROT", -1, false, {}, [] (auto& v) { userSets (v.rot(), 0.25); }, [] (auto& l, auto&) { EXPECT_FLOAT_EQ (l.polygon.rotation, 0.25f); }, true, false },
        { "ROT reset", -1, false, [] (auto& p) { p.setLayerRotation (1, -0.3f); }, [] (auto& v) { click (v.rotReset()); },
          [] (auto& l, auto& v)
          {
              // Exact comparison is right here, since a reset writes zero itself and not a
              // computed value. The slider is checked too because the button has to bring it along
              // without waiting for another refresh.
              EXPECT_EQ (l.polygon.rotation, 0.0f);
              EXPECT_EQ (v.rot().getValue(), 0.0);
          },
          true, false },
        { "NOTE", -1, false, {}, [] (auto& v) { userPicks (v.note(), 37); }, [] (auto& l, auto&) { EXPECT_EQ (l.polygon.note, 36); }, false, false },
        { "NOTE top", -1, false, {}, [] (auto& v) { userPicks (v.note(), 128); }, [] (auto& l, auto&) { EXPECT_EQ (l.polygon.note, 127); }, false, false },
        { "CH", -1, false, {}, [] (auto& v) { userPicks (v.channel(), 3); }, [] (auto& l, auto&) { EXPECT_EQ (l.polygon.channel, 3); }, false, false },
        { "VEL", -1, false, {}, [] (auto& v) { userSets (v.velocity(), 64.0); }, [] (auto& l, auto&) { EXPECT_EQ (l.polygon.velocity, 64); }, false, false },
        { "GATE", -1, false, {}, [] (auto& v) { userSets (v.gate(), 0.25); }, [] (auto& l, auto&) { EXPECT_FLOAT_EQ (l.polygon.gate, 0.25f); }, false, false },
        { "JITTER",
          -1,
          false,
          {},
          [] (auto& v) { userSets (v.jitter(), 0.125); },
          [] (auto& l, auto&)
          {
              // The layer's jitter slider has no field of its own to check: it writes the value
              // into the vertices, so all four must have it.
              for (int k = 0; k < 4; ++k)
                  EXPECT_FLOAT_EQ (l.polygon.steps[k].jitter, 0.125f) << k;
          },
          true,
          false },
    };
    for (const auto& c : cases)
        run (c);
}

TEST_F (PolyEditorEdits, EachVertexControlCallsItsEdit)
{
    // Moves the three settings of vertex 2 away from their defaults of 0, 1 and 0, so that a reset
    // which did nothing would fail.
    const auto dent = [] (KstrProcessor& p)
    {
        p.setStepOffset (1, 2, 0.2f);
        p.setStepProbability (1, 2, 0.3f);
        p.setStepJitter (1, 2, 0.1f);
    };
    // The first index is the layer's selected vertex, 2 in every row. Single edits and single
    // resets do not repaint the canvas; RESET VERTEX does.
    const EditCase cases[] = {
        { "ROT",
          2,
          false,
          {},
          [] (auto& v) { userSets (v.offset(), 0.1); },
          [] (auto& l, auto&) { EXPECT_FLOAT_EQ (l.polygon.steps[2].offset, 0.1f); },
          true,
          false },
        { "ROT reset", 2, false, dent, [] (auto& v) { click (v.offsetReset()); },
          [] (auto& l, auto& v)
          {
              EXPECT_EQ (l.polygon.steps[2].offset, 0.0f);
              EXPECT_EQ (v.offset().getValue(), 0.0);
          },
          true, false },
        { "PROB",
          2,
          false,
          {},
          [] (auto& v) { userSets (v.prob(), 0.5); },
          [] (auto& l, auto&) { EXPECT_FLOAT_EQ (l.polygon.steps[2].prob, 0.5f); },
          true,
          false },
        { "PROB reset", 2, false, dent, [] (auto& v) { click (v.probReset()); },
          [] (auto& l, auto& v)
          {
              // The default probability is 1, so a reset makes the vertex fire every time and does
              // not silence it.
              EXPECT_EQ (l.polygon.steps[2].prob, 1.0f);
              EXPECT_EQ (v.prob().getValue(), 1.0);
          },
          true, false },
        { "JITTER",
          2,
          false,
          {},
          [] (auto& v) { userSets (v.vertexJitter(), 0.2); },
          [] (auto& l, auto&) { EXPECT_FLOAT_EQ (l.polygon.steps[2].jitter, 0.2f); },
          true,
          false },
        { "JITTER reset", 2, false, dent, [] (auto& v) { click (v.vertexJitterReset()); },
          [] (auto& l, auto& v)
          {
              // Reset to 0 from the 0.1 that dent wrote, which means exact timing again.
              EXPECT_EQ (l.polygon.steps[2].jitter, 0.0f);
              EXPECT_EQ (v.vertexJitter().getValue(), 0.0);
          },
          true, false },
        { "RESET VERTEX", 2, false, dent, [] (auto& v) { click (v.resetVertex()); },
          [] (auto& l, auto& v)
          {
              const auto& s = l.polygon.steps[2];
              EXPECT_EQ (s.offset, 0.0f);
              EXPECT_EQ (s.prob, 1.0f);
              EXPECT_EQ (s.jitter, 0.0f);
              // The phase is the vertex's even place in the cycle and is separate from the offset,
              // so the reset must leave it at 2 / 4.
              EXPECT_FLOAT_EQ (s.phase, 0.5f);
              // Refreshed at once.
              EXPECT_EQ (v.offset().getValue(), 0.0);
              EXPECT_EQ (v.prob().getValue(), 1.0);
              EXPECT_EQ (v.vertexJitter().getValue(), 0.0);
          },
          true, true },
    };
    for (const auto& c : cases)
        run (c);
}

// Covers the curve view's controls. The stored output channel is the controller number, with 255
// for AUTO: id 1 gives 255, id 2 gives 0 and id 129 gives 127.
TEST_F (PolyEditorEdits, EachCurveControlCallsItsEdit)
{
    // Several rows build on the ones before. SINE leaves style 3 in place, which makes the change
    // to STEP a real one, and the AUTO row first sets channel 5 so that there is something to
    // change back.
    const EditCase cases[] = {
        { "SINE",
          -1,
          true,
          {},
          [] (auto& v) { click (v.style (3)); },
          [] (auto& l, auto& v)
          {
              EXPECT_EQ (l.curve.style, 3);
              // Looks at the whole group, because lighting the new style must also put out the old
              // one.
              for (int i = 0; i < 5; ++i) // the current style is lit, and a click does not toggle
                  EXPECT_EQ (v.style (i).getToggleState(), i == 3) << i;
          },
          true,
          false },
        { "STEP",
          1,
          true,
          {},
          [] (auto& v) { click (v.style (0)); },
          [] (auto& l, auto& v)
          {
              // This row has vertex 1 selected as well, to show that a selection does not keep the
              // curve controls from working.
              EXPECT_EQ (l.curve.style, 0);
              EXPECT_TRUE (v.style (0).getToggleState());
          },
          true,
          false },
        { "ON",
          -1,
          true,
          {},
          [] (auto& v) { click (v.curveOn()); },
          [] (auto& l, auto& v)
          {
              // Enabled is stored as a number, so 1 is compared and not true. The text is checked
              // because a click has to update the caption as well as the engine.
              EXPECT_EQ (l.curve.enabled, 1);
              EXPECT_EQ (v.curveOn().getButtonText(), "ON");
          },
          true,
          false },
        { "OFF", -1, true, [] (auto& p) { p.setCurveEnabled (1, true); }, [] (auto& v) { click (v.curveOn()); },
          [] (auto& l, auto& v)
          {
              // Starts from an enabled curve that arrange sets and the refresh shows, so the click
              // turns the button off and not on.
              EXPECT_EQ (l.curve.enabled, 0);
              EXPECT_EQ (v.curveOn().getButtonText(), "OFF");
          },
          true, false },
        { "INV", -1, true, {}, [] (auto& v) { click (v.invert()); }, [] (auto& l, auto&) { EXPECT_EQ (l.curve.invert, 1); }, true, false },
        { "INV off", -1, true, [] (auto& p) { p.setCurveInvert (1, true); }, [] (auto& v) { click (v.invert()); },
          [] (auto& l, auto&) { EXPECT_EQ (l.curve.invert, 0); }, true, false },
        { "RANGE",
          -1,
          true,
          {},
          [] (auto& v) { v.range().setMinAndMaxValues (0.2, 0.7, juce::sendNotificationSync); },
          [] (auto& l, auto&)
          {
              // Both handles arrive in one edit: 0.2 goes to the lower limit and 0.7 to the upper
              // one.
              EXPECT_FLOAT_EQ (l.curve.rangeMin, 0.2f);
              EXPECT_FLOAT_EQ (l.curve.rangeMax, 0.7f);
          },
          true,
          false },
        { "CC AUTO", -1, true, [] (auto& p) { p.setCurveOutputChannel (1, 5); }, [] (auto& v) { userPicks (v.cc(), 1); },
          [] (auto& l, auto&) { EXPECT_EQ (l.curve.outputChannel, 255); }, true, false },
        { "CC 0", -1, true, {}, [] (auto& v) { userPicks (v.cc(), 2); }, [] (auto& l, auto&) { EXPECT_EQ (l.curve.outputChannel, 0); }, true, false },
        { "CC 127", -1, true, {}, [] (auto& v) { userPicks (v.cc(), 129); }, [] (auto& l, auto&) { EXPECT_EQ (l.curve.outputChannel, 127); }, true, false },
        { "RESET CURVE", -1, true,
          [] (auto& p)
          {
              // The free point at 0.6 with level 0.2 is not tied to a vertex, which gives the
              // reset something to remove.
              p.setCurveEnabled (1, true);
              p.addCurvePoint (1, 0.6f, 0.2f);
          },
          [] (auto& v) { click (v.resetCurve()); },
          [] (auto& l, auto&)
          {
              // Only the four points linked to the vertices stay, all at level 1.
              ASSERT_EQ (l.curve.count, 4);
              // The level is kept twice, as the height of the linked point and in the vertex
              // itself, and the reset has to bring both to 1.
              for (int i = 0; i < 4; ++i)
              {
                  EXPECT_EQ (l.curve.points[i].linked, 1) << i;
                  EXPECT_EQ (l.curve.points[i].y, 1.0f) << i;
                  EXPECT_EQ (l.polygon.steps[i].level, 1.0f) << i;
              }
          },
          true, true },
    };
    for (const auto& c : cases)
        run (c);
}

// The lock covers the position of the vertices and the full vertex reset. Probability, note,
// jitter and curve style can still be edited.
TEST_F (PolyEditorEdits, LockedLayerRefusesRotationOffsetAndResetOnly)
{
    processor.setLayerRotation (1, 0.2f);
    processor.setStepOffset (1, 2, 0.1f);
    processor.setStepProbability (1, 2, 0.4f);
    // Last of the four calls, because a locked layer would refuse the rotation and the offset set
    // above.
    processor.setLayerLocked (1, true);

    // One check serves all the refused cases: the three values set before the lock must still be
    // there. The probability is included because RESET VERTEX would put it back to 1.
    const auto unchanged = [] (const LayerCopy& l, PolyEditorAccess&)
    {
        EXPECT_FLOAT_EQ (l.polygon.rotation, 0.2f);
        EXPECT_FLOAT_EQ (l.polygon.steps[2].offset, 0.1f);
        EXPECT_FLOAT_EQ (l.polygon.steps[2].prob, 0.4f);
    };
    // RESET VERTEX still repaints the canvas although the engine refuses it: the repaint does not
    // depend on the reset having changed anything.
    const EditCase refused[] = {
        { "ROT", -1, false, {}, [] (auto& v) { userSets (v.rot(), -0.3); }, unchanged, false, false },
        { "ROT reset", -1, false, {}, [] (auto& v) { click (v.rotReset()); }, unchanged, false, false },
        { "vertex ROT", 2, false, {}, [] (auto& v) { userSets (v.offset(), 0.3); }, unchanged, false, false },
        { "vertex ROT reset", 2, false, {}, [] (auto& v) { click (v.offsetReset()); }, unchanged, false, false },
        { "RESET VERTEX", 2, false, {}, [] (auto& v) { click (v.resetVertex()); }, unchanged, false, true },
    };
    for (const auto& c : refused)
        run (c);

    // The refused controls show the model again at the next refresh.
    editor.setSelection (1, -1);
    EXPECT_FLOAT_EQ ((float) ui.rot().getValue(), 0.2f);
    editor.setSelection (1, 2);
    EXPECT_FLOAT_EQ ((float) ui.offset().getValue(), 0.1f);

    // These rows run on the same locked layer and change it. Picking note id 50 stores 49, and the
    // layer jitter reaches vertex 0 although the layer is locked.
    const EditCase applied[] = {
        { "PROB",
          2,
          false,
          {},
          [] (auto& v) { userSets (v.prob(), 0.7); },
          [] (auto& l, auto&) { EXPECT_FLOAT_EQ (l.polygon.steps[2].prob, 0.7f); },
          true,
          false },
        { "NOTE", -1, false, {}, [] (auto& v) { userPicks (v.note(), 50); }, [] (auto& l, auto&) { EXPECT_EQ (l.polygon.note, 49); }, false, false },
        { "JITTER",
          -1,
          false,
          {},
          [] (auto& v) { userSets (v.jitter(), 0.05); },
          [] (auto& l, auto&) { EXPECT_FLOAT_EQ (l.polygon.steps[0].jitter, 0.05f); },
          true,
          false },
        { "SPL", -1, true, {}, [] (auto& v) { click (v.style (4)); }, [] (auto& l, auto&) { EXPECT_EQ (l.curve.style, 4); }, true, false },
    };
    for (const auto& c : applied)
        run (c);
}

// The vertex sliders are hidden in this state but can still send changes, for example from a late
// event. Their handlers have to check for a selected vertex before they use its index, which is -1
// here.
TEST_F (PolyEditorFixture, VertexControlsDoNothingWithoutAVertex)
{
    processor.setLayerStepCount (1, 4);
    editor.setSelection (1, -1);
    // Taken after the setup and before the first action, and compared as a whole, so a write to
    // another layer would be found as well.
    const ModelCopy before (processor);

    userSets (ui.offset(), 0.3);
    userSets (ui.prob(), 0.2);
    userSets (ui.vertexJitter(), 0.4);
    for (auto* button : { &ui.offsetReset(), &ui.probReset(), &ui.vertexJitterReset(), &ui.resetVertex() })
        click (*button);

    // The comparison gives a text that names the differences, and an empty one means that nothing
    // changed.
    EXPECT_EQ (ModelCopy (processor).differencesFrom (before), "");
    // Counts from the start of the test: with no vertex selected RESET VERTEX does not even ask
    // for a repaint, unlike on a locked layer.
    EXPECT_EQ (canvasRepaints, 0);
}

// Covers a vertex count that shrinks while a later vertex is selected. The editor keeps the
// selection and goes on showing the stored values, but index 6 is outside a count of 4, so edits
// must be dropped.
TEST_F (PolyEditorFixture, VertexPastTheCountKeepsItsNumberAndSlidersAndEditsNothing)
{
    // Eight vertices at first, so that index 6 exists while its values are written and it is
    // selected.
    processor.setLayerStepCount (1, 8);
    processor.setStepOffset (1, 6, 0.2f);
    processor.setStepProbability (1, 6, 0.3f);
    processor.setStepJitter (1, 6, 0.05f);
    editor.setSelection (1, 6);
    // The count drops behind the editor's back, so the refresh below is what makes it notice.
    processor.setLayerStepCount (1, 4);
    editor.refreshTexts();

    EXPECT_EQ (ui.header().getText(), "LAYER 2   -  VERTEX 7");
    EXPECT_EQ (ui.heading().getText(), "Vertex 7 / 4");
    EXPECT_FLOAT_EQ ((float) ui.offset().getValue(), 0.2f);
    EXPECT_FLOAT_EQ ((float) ui.prob().getValue(), 0.3f);
    EXPECT_FLOAT_EQ ((float) ui.vertexJitter().getValue(), 0.05f);

    // Copied after the count was lowered; an earlier copy would show that change as a difference.
    const auto before = copyOf (processor, 1);
    userSets (ui.offset(), -0.1);
    userSets (ui.prob(), 0.9);
    userSets (ui.vertexJitter(), 0.4);
    for (auto* button : { &ui.offsetReset(), &ui.probReset(), &ui.vertexJitterReset(), &ui.resetVertex() })
        click (*button);

    const auto after = copyOf (processor, 1);
    // Polygon and curve are compared apart because a vertex edit could leave traces in either.
    EXPECT_TRUE (Testing::sameLayer (after.polygon, before.polygon));
    EXPECT_TRUE (Testing::sameCurve (after.curve, before.curve));
}

//==============================================================================
TEST_F (PolyEditorFixture, RefreshShowsTheModelAndEditsNothing)
{
    // The values set here differ between layer, vertex 0 and vertex 1, so a slider that reads from
    // the wrong place shows a wrong number.
    processor.setLayerStepCount (3, 4);
    processor.setLayerRotation (3, -0.25f);
    processor.setLayerNote (3, 60);
    processor.setLayerChannel (3, 2);
    processor.setLayerVelocity (3, 90);
    processor.setLayerGate (3, 0.75f);
    // Has to come before the single vertices' jitter, as it writes to all of them and would wipe
    // out the 0.125 and the 0.3.
    processor.setLayerJitter (3, 0.25f);
    processor.setStepJitter (3, 0, 0.125f); // the layer view shows the first vertex's jitter
    processor.setStepOffset (3, 1, 0.15f);
    processor.setStepProbability (3, 1, 0.6f);
    processor.setStepJitter (3, 1, 0.3f);
    processor.setCurveEnabled (3, true);
    processor.setCurveInvert (3, true);
    processor.setCurveRange (3, 0.1f, 0.8f);
    processor.setCurveOutputChannel (3, 5);
    processor.setCurveStyle (3, 1);

    // Writing to a control can send a change back to the engine, so the model is copied before the
    // first refresh and must be the same after the last.
    const ModelCopy before (processor);

    editor.setSelection (3, -1);
    // The model stores floats and the slider doubles; the cast brings both to the same precision.
    EXPECT_FLOAT_EQ ((float) ui.rot().getValue(), -0.25f);
    // Note 60 shows as id 61, one above the note number.
    EXPECT_EQ (ui.note().getSelectedId(), 61);
    EXPECT_EQ (ui.note().getText(), "C4");
    EXPECT_EQ (ui.channel().getSelectedId(), 2);
    EXPECT_EQ (ui.velocity().getValue(), 90.0);
    EXPECT_FLOAT_EQ ((float) ui.gate().getValue(), 0.75f);
    // It shows 0.125 from vertex 0 and not the 0.25 that was set for the layer, since that later
    // write replaced it.
    EXPECT_FLOAT_EQ ((float) ui.jitter().getValue(), 0.125f);

    editor.setSelection (3, 1);
    EXPECT_FLOAT_EQ ((float) ui.offset().getValue(), 0.15f);
    EXPECT_FLOAT_EQ ((float) ui.prob().getValue(), 0.6f);
    EXPECT_FLOAT_EQ ((float) ui.vertexJitter().getValue(), 0.3f);

    editor.setCurveMode (true);
    // Refreshed by hand, as no new selection follows the change of mode here.
    editor.refreshTexts();
    EXPECT_TRUE (ui.curveOn().getToggleState());
    EXPECT_EQ (ui.curveOn().getButtonText(), "ON");
    EXPECT_TRUE (ui.invert().getToggleState());
    EXPECT_FLOAT_EQ ((float) ui.range().getMinValue(), 0.1f);
    EXPECT_FLOAT_EQ ((float) ui.range().getMaxValue(), 0.8f);
    // Controller 5 has id 7: one place for ids starting at 1 and one for AUTO.
    EXPECT_EQ (ui.cc().getSelectedId(), 7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (ui.style (i).getToggleState(), i == 1) << i;

    // Nothing the refreshes wrote came back as an edit.
    EXPECT_EQ (ModelCopy (processor).differencesFrom (before), "");

    // Now the way back: 255 has to select AUTO, and a disabled curve has to clear the button and
    // its text.
    processor.setCurveOutputChannel (3, 255);
    processor.setCurveEnabled (3, false);
    // A new baseline, because the two calls above changed the model on purpose.
    const ModelCopy second (processor);
    editor.refreshTexts();
    EXPECT_EQ (ui.cc().getSelectedId(), 1);
    EXPECT_EQ (ui.cc().getText(), "AUTO");
    EXPECT_FALSE (ui.curveOn().getToggleState());
    EXPECT_EQ (ui.curveOn().getButtonText(), "OFF");
    EXPECT_EQ (ModelCopy (processor).differencesFrom (second), "");
}

// While the user holds a slider, a refresh must not pull it away from under the mouse. After the
// release the next refresh shows the model again, including a change made elsewhere in the
// meantime.
TEST_F (PolyEditorFixture, HeldSliderIsNotOverwrittenByARefresh)
{
    struct Case
    {
        const char* what;
        int vertex;
        bool curve;
        // Fetches the slider from the accessor. The lambdas spell out the reference return type
        // because a plain lambda would try to return a copy, which a slider does not allow.
        std::function<juce::Slider&(PolyEditorAccess&)> slider;
        // Stands for a change that does not come from this editor; it writes to the same value the
        // slider edits.
        std::function<void (KstrProcessor&)> editElsewhere;
        std::function<void (juce::Slider&)> expectModel;
    };
    const Case cases[] = {
        { "ROT", -1, false, [] (auto& v) -> juce::Slider& { return v.rot(); }, [] (auto& p) { p.setLayerRotation (1, -0.4f); },
          [] (auto& s) { EXPECT_FLOAT_EQ ((float) s.getValue(), -0.4f); } },
        { "GATE", -1, false, [] (auto& v) -> juce::Slider& { return v.gate(); }, [] (auto& p) { p.setLayerGate (1, 0.9f); },
          [] (auto& s) { EXPECT_FLOAT_EQ ((float) s.getValue(), 0.9f); } },
        { "PROB", 0, false, [] (auto& v) -> juce::Slider& { return v.prob(); }, [] (auto& p) { p.setStepProbability (1, 0, 0.1f); },
          [] (auto& s) { EXPECT_FLOAT_EQ ((float) s.getValue(), 0.1f); } },
        { "RANGE", -1, true, [] (auto& v) -> juce::Slider& { return v.range(); }, [] (auto& p) { p.setCurveRange (1, 0.3f, 0.4f); },
          [] (auto& s)
          {
              EXPECT_FLOAT_EQ ((float) s.getMinValue(), 0.3f);
              EXPECT_FLOAT_EQ ((float) s.getMaxValue(), 0.4f);
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        editor.setCurveMode (c.curve);
        editor.setSelection (1, c.vertex);
        auto& slider = c.slider (ui);
        TestTools::MouseDriver mouse (slider);
        // The middle of the slider, in its own coordinates, is where the press starts; the drag
        // then goes 20 pixels to the right.
        const auto centre = slider.getLocalBounds().getCentre().toFloat();

        mouse.press (centre);
        mouse.drag (centre + juce::Point<float> (20.0f, 0.0f));
        // What the slider shows: its one value, or its minimum and maximum.
        const auto shown = [&slider]
        { return slider.isTwoValue() ? std::make_pair (slider.getMinValue(), slider.getMaxValue()) : std::make_pair (slider.getValue(), slider.getValue()); };
        // Read after the drag, since this is the value the user has just set and expects to keep.
        const auto held = shown();

        // Comes after the drag, so it overwrites in the engine what the drag sent there.
        c.editElsewhere (processor);
        editor.refreshTexts();
        EXPECT_EQ (shown(), held);

        // The release itself must not send the held value again, or it would undo the change made
        // elsewhere and the check below would fail.
        mouse.release (centre + juce::Point<float> (20.0f, 0.0f));
        editor.refreshTexts();
        c.expectModel (slider);
    }
}

// Checks that the double-click goes all the way to the engine and does not merely move the thumb.
TEST_F (PolyEditorFixture, DoubleClickOnEitherRotSliderReturnsItToZero)
{
    processor.setLayerStepCount (1, 4);
    processor.setLayerRotation (1, 0.3f);
    processor.setStepOffset (1, 1, -0.2f);

    struct Case
    {
        const char* what;
        int vertex;
        juce::Slider& slider;
        // Reads the matching value from the engine afresh on each call, so it can be asked after
        // the edit.
        std::function<float()> model;
    };
    const Case cases[] = {
        { "layer", -1, ui.rot(), [this] { return copyOf (processor, 1).polygon.rotation; } },
        { "vertex", 1, ui.offset(), [this] { return copyOf (processor, 1).polygon.steps[1].offset; } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        editor.setSelection (1, c.vertex);
        // Starting from zero would let the test pass without any reset, so it ends here in that
        // case.
        ASSERT_NE (c.slider.getValue(), 0.0);
        const int before = revision();

        TestTools::MouseDriver mouse (c.slider);
        // The handler is called directly with a made-up event. Its height of 11 is the middle of
        // the slider, which is 22 high.
        c.slider.mouseDoubleClick (mouse.event ({ 30.0f, 11.0f }, {}, { 30.0f, 11.0f }, false));

        EXPECT_EQ (c.slider.getValue(), 0.0);
        EXPECT_EQ (c.model(), 0.0f);
        // The changed revision shows that an edit took place and that the value did not reach zero
        // by some display path alone.
        EXPECT_NE (revision(), before);
    }
}

//==============================================================================
TEST_F (PolyEditorFixture, ResetsWorkWithTheCanvasGoneOrNeverGiven)
{
    processor.setLayerStepCount (0, 4);
    processor.setCurveEnabled (0, true);
    // Works on the same processor as the fixture's editor, so the two rows below edit the same
    // layer.
    auto noCanvas = std::make_unique<PolyEditor> (processor, nullptr);

    struct Case
    {
        const char* what;
        PolyEditor& editor;
    };
    // Destroys the component while the fixture's editor still knows it; in the normal teardown the
    // editor goes first, as it is declared after the canvas.
    canvas.reset(); // the display that owned it went away first
    const Case cases[] = { { "canvas gone", editor }, { "no canvas", *noCanvas } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PolyEditorAccess access (c.editor);
        // Inside the loop because the first editor's resets clear these settings, and the second
        // must find something to reset.
        processor.setStepOffset (0, 1, 0.2f);
        processor.addCurvePoint (0, 0.6f, 0.3f);

        c.editor.setCurveMode (false);
        c.editor.setSelection (0, 1);
        click (access.resetVertex());
        // The edit must have gone through; getting past the click without a crash is not enough.
        EXPECT_EQ (copyOf (processor, 0).polygon.steps[1].offset, 0.0f);

        c.editor.setCurveMode (true);
        click (access.resetCurve());
        // Back to the four points linked to the vertices; the free one at 0.6 is gone.
        EXPECT_EQ (copyOf (processor, 0).curve.count, 4);
    }
}

//==============================================================================
class PolyEditorMenus : public PolyEditorFixture
{
protected:
    // A popup menu has to be placed on a display, so without one these tests are skipped and do
    // not count as failed.
    void SetUp() override
    {
        if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
            GTEST_SKIP() << "menus need a display: run under tests/run-with-display.sh";
    }

    void TearDown() override
    {
        // Closes menus that a failed assertion left open, which would otherwise be counted in the
        // next test.
        juce::PopupMenu::dismissAllActiveMenus();
        // Closing is finished by messages, so they are handled here while the fixture's editor
        // still exists.
        TestTools::pumpMessages (50);
    }

    // Counts modal components of any kind; in these tests only popup menus are expected to be
    // among them.
    static int openMenus() { return juce::ModalComponentManager::getInstance()->getNumModalComponents(); }

    // Keys go to a menu at once, as the user's would: the menu closes itself
    // at its first timer tick when no window of the process has the focus.
    static void keys (std::initializer_list<int> keyCodes)
    {
        // Asks for the front modal component before each key, because a key such as Return may
        // already have closed the menu. A null result is passed over.
        for (int key : keyCodes)
            if (auto* menu = juce::ModalComponentManager::getInstance()->getModalComponent (0))
                menu->keyPressed (juce::KeyPress (key));
        // The choice reaches the combo box through a message, so the model can be checked only
        // after this.
        TestTools::pumpMessages (50);
    }
};

// Plays a whole menu choice: open, move, confirm or dismiss, then read the engine. The menu starts
// on the current item, so one arrow key leads to its neighbour.
TEST_F (PolyEditorMenus, PickingFromTheOpenMenuEditsTheLayer)
{
    const int down = juce::KeyPress::downKey, up = juce::KeyPress::upKey;
    const int enter = juce::KeyPress::returnKey, escape = juce::KeyPress::escapeKey;
    struct Case
    {
        const char* what;
        bool curve;
        juce::ComboBox& box;
        std::initializer_list<int> keys;
        std::function<int()> model;
        int expected;
    };
    // The rows depend on their order. The first NOTE row goes from 38 to 37, and the dismissed one
    // expects 37 to stay. In the CC row one step down from AUTO, id 1, reaches id 2, which is
    // controller 0.
    const Case cases[] = {
        { "CH 10 to 11", false, ui.channel(), { down, enter }, [this] { return copyOf (processor, 1).polygon.channel; }, 11 },
        { "NOTE 38 to 37", false, ui.note(), { up, enter }, [this] { return copyOf (processor, 1).polygon.note; }, 37 },
        { "NOTE dismissed", false, ui.note(), { down, escape }, [this] { return copyOf (processor, 1).polygon.note; }, 37 },
        { "CC AUTO to CC 0", true, ui.cc(), { down, enter }, [this] { return (int) copyOf (processor, 1).curve.outputChannel; }, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        editor.setCurveMode (c.curve);
        editor.setSelection (1, -1);
        c.box.showPopup();
        // Without an open menu the keys would go nowhere, and the dismissed row would pass for the
        // wrong reason.
        ASSERT_EQ (openMenus(), 1);
        keys (c.keys);

        EXPECT_EQ (openMenus(), 0);
        EXPECT_EQ (c.model(), c.expected);
    }
}

// The result of a menu arrives later through a message, when the editor that opened it may no
// longer exist. The callback must then leave both the dead editor and the processor alone.
TEST_F (PolyEditorMenus, MenuResultAfterTheEditorIsGoneDoesNothing)
{
    // On the heap, so the test can destroy it while its menu is open.
    auto doomed = std::make_unique<PolyEditor> (processor, nullptr);
    doomed->setBounds (0, 0, 240, 360);
    PolyEditorAccess access (*doomed);
    access.channel().showPopup();
    ASSERT_EQ (openMenus(), 1);

    // From here on access refers to a destroyed editor and must not be used again.
    doomed.reset();
    keys ({ juce::KeyPress::downKey, juce::KeyPress::returnKey });

    // Channel 10 is the value the layer started with; a choice that still got through would have
    // made it 11.
    EXPECT_EQ (copyOf (processor, 0).polygon.channel, 10);
}

} // namespace
} // namespace Kstr
