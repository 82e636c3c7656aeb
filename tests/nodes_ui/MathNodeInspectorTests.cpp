// The math inspector: layout, preview texts, the operation each button selects,
// the formula editor and the marker of a formula that does not parse.

#include "nodes/ui/MathNodeUIProvider.h"
#include "nodes/ui/NodeDisplayBase.h"
#include "tests/nodes_ui/PatchFixture.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PaintedLayout.h"

namespace Kstr::TestTools
{
namespace
{

using Access = MathNodeInspectorAccess;

/** Delivers the messages posted so far (the text editor reports its changes through them). */
void deliverPosted()
{
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {}
}

class MathInspector : public PatchFixture
{
protected:
    MathInspector() : mathId (add ("MathNode")) {}

    MathNodeInspector& inspect (int nodeId, int width = 240)
    {
        inspector = std::make_unique<MathNodeInspector> (context, nodeId);
        inspector->setBounds (0, 0, width, 520);
        return *inspector;
    }

    MathNode& math() { return node<MathNode> (mathId); }
    juce::TextButton& button (int i) { return Access::operationButton (*inspector, i); }

    /** The buttons that are lit, by index. */
    std::vector<int> litButtons()
    {
        std::vector<int> lit;
        for (int i = 0; i < 9; ++i)
            if (button (i).getToggleState())
                lit.push_back (i);
        return lit;
    }

    const int mathId;
    std::unique_ptr<MathNodeInspector> inspector;
};

TEST_F (MathInspector, EachButtonSelectsTheOperationItsCaptionNames)
{
    inspect (mathId);
    EXPECT_EQ (button (2).getButtonText(), juce::String::fromUTF8 ("MUL \xc3\x97"));
    EXPECT_EQ (litButtons(), std::vector<int> { 2 }) << "a fresh node multiplies";

    math().inputValues[0] = 7.0f;
    math().inputValues[1] = 2.0f;
    math().clampMin = 0.0f;
    math().clampMax = 5.0f;

    struct Case
    {
        int button;
        const char* caption;
        float expected;
    };
    const Case cases[] = {
        { 0, "ADD +", 9 }, { 1, "SUB \xe2\x88\x92", 5 }, { 2, "MUL \xc3\x97", 14 }, { 3, "DIV \xc3\xb7", 3.5f }, { 4, "MIN <", 2 }, { 5, "MAX >", 7 },
        { 6, "CLAMP", 5 }, { 7, "ABS |x|", 7 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.caption);
        math().formulaMode = true; // an operation button also leaves formula mode
        click (button (c.button));

        EXPECT_EQ (button (c.button).getButtonText(), juce::String::fromUTF8 (c.caption));
        EXPECT_FALSE (math().formulaMode);
        EXPECT_FLOAT_EQ (math().compute (math().inputValues, 2), c.expected);
        EXPECT_EQ (litButtons(), std::vector<int> { c.button });
        EXPECT_EQ (Access::outputLabel (*inspector).getText(), "OUT:  " + juce::String (c.expected, 3));
    }

    // FORMEL toggles formula mode and keeps the operation; leaving it lights the operation again.
    click (button (MathNodeInspector::formulaButton));
    EXPECT_TRUE (math().formulaMode);
    EXPECT_EQ (litButtons(), std::vector<int> { MathNodeInspector::formulaButton });
    click (button (MathNodeInspector::formulaButton));
    EXPECT_EQ (math().operation, (int) MathOperation::Abs);
    EXPECT_EQ (litButtons(), std::vector<int> { 7 });
}

TEST_F (MathInspector, CaptionsAndButtonTextsReadAtEveryColumnWidth)
{
    // The inspector column at its narrowest, at the smallest window and at a large one.
    // Each caption on a line of its own, clear of the rule and the buttons; every
    // button's text on one line, whole.
    const struct
    {
        const char* name;
        int operation;
        bool formula;
    } modes[] = { { "operation", 1, false }, { "clamp", 6, false }, { "formula", 1, true } };
    for (const int width : { 160, 196, 276 })
        for (const auto& m : modes)
        {
            math().operation = m.operation;
            math().formulaMode = m.formula;
            inspect (mathId, width);
            inspector->refreshFromNode();
            const auto faults = layoutFaults (recordPaint (*inspector));
            EXPECT_TRUE (faults.isEmpty()) << width << " wide, " << m.name << ":\n" << faults.joinIntoString ("\n");
        }
}

TEST_F (MathInspector, LaysOutEachMode)
{
    inspect (mathId, 240); // bw = (240 - 25) / 4 = 53

    for (int j = 0; j < 4; ++j)
    {
        EXPECT_EQ (button (j).getBounds(), juce::Rectangle<int> (8 + j * 56, 32, 53, 22));
        EXPECT_EQ (button (j + 4).getBounds(), juce::Rectangle<int> (8 + j * 56, 57, 53, 22));
    }
    EXPECT_EQ (button (8).getBounds(), juce::Rectangle<int> (8, 82, 224, 22)); // clear of EINGABEN below it
    EXPECT_EQ (Access::minusButton (*inspector).getBounds(), juce::Rectangle<int> (8, 114, 24, 20));
    EXPECT_EQ (Access::inputCountLabel (*inspector).getBounds(), juce::Rectangle<int> (34, 114, 172, 20));
    EXPECT_EQ (Access::plusButton (*inspector).getBounds(), juce::Rectangle<int> (208, 114, 24, 20));

    struct Case
    {
        const char* mode;
        int operation;
        bool formula;
        int d;
        bool clampShown;
    };
    const Case cases[] = {
        { "MUL", 1, false, 142, false },
        { "CLAMP", 6, false, 212, true },
        { "FORMEL", 6, true, 197, false },
        { "ADD", 0, false, 142, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.mode);
        math().operation = c.operation;
        math().formulaMode = c.formula;
        inspector->resized();

        EXPECT_EQ (Access::valuesLabel (*inspector).getBounds(), juce::Rectangle<int> (8, c.d + 4, 224, 12));
        EXPECT_EQ (Access::inputValueLabel (*inspector, 1).getBounds(), juce::Rectangle<int> (8, c.d + 35, 224, 14));
        EXPECT_EQ (Access::outputLabel (*inspector).getBounds(), juce::Rectangle<int> (8, c.d + 50, 224, 14));
        EXPECT_EQ (Access::clampMinSlider (*inspector).isVisible(), c.clampShown);
        EXPECT_EQ (Access::formulaEditor (*inspector).isVisible(), c.formula);
        EXPECT_EQ (Access::formulaStatusLabel (*inspector).isVisible(), c.formula);
        if (c.clampShown)
        {
            EXPECT_EQ (Access::clampMaxSlider (*inspector).getBounds(), juce::Rectangle<int> (8, 190, 224, 16));
        }
        if (c.formula)
        {
            EXPECT_EQ (Access::formulaEditor (*inspector).getBounds(), juce::Rectangle<int> (8, 155, 224, 24));
        }
    }
}

TEST_F (MathInspector, RefreshShowsTheValuesAndWhatTheNodeComputes)
{
    inspect (mathId);
    EXPECT_EQ (Access::inputValueLabel (*inspector, 0).getText(), "IN A:   0.000");
    EXPECT_EQ (Access::inputValueLabel (*inspector, 1).getText(), "IN B:   0.000");
    EXPECT_FALSE (Access::inputValueLabel (*inspector, 2).isVisible());
    EXPECT_EQ (Access::outputLabel (*inspector).getText(), "OUT:  0.000");

    math().inputValues[0] = 1.5f;
    math().inputValues[1] = -2.25f;
    inspector->refreshFromNode();
    EXPECT_EQ (Access::inputValueLabel (*inspector, 1).getText(), "IN B:   -2.250");
    EXPECT_EQ (Access::outputLabel (*inspector).getText(), "OUT:  -3.375");
    EXPECT_FLOAT_EQ (math().lastOutput, -3.375f);

    // Formula mode: the node's formula is shown in the editor while it has no focus.
    math().formulaMode = true;
    math().formula = "pi";
    inspector->refreshFromNode();
    EXPECT_EQ (Access::formulaEditor (*inspector).getText(), "pi");
    EXPECT_EQ (Access::outputLabel (*inspector).getText(), "OUT:  3.142");

    // The input count runs within 1..16; the lines follow it.
    for (int i = 0; i < 20; ++i)
        click (Access::plusButton (*inspector));
    EXPECT_EQ (math().inputCount, 16);
    EXPECT_EQ (Access::inputCountLabel (*inspector).getText(), "16");
    inspector->refreshFromNode();
    EXPECT_EQ (Access::inputValueLabel (*inspector, 15).getText(), "IN P:   0.000");
    EXPECT_TRUE (Access::inputValueLabel (*inspector, 15).isVisible());
    EXPECT_EQ (Access::outputLabel (*inspector).getY(), 197 + 20 + 15 * 16);

    for (int i = 0; i < 20; ++i)
        click (Access::minusButton (*inspector));
    EXPECT_EQ (math().inputCount, 1);
    EXPECT_FALSE (Access::inputValueLabel (*inspector, 1).isVisible());
}

TEST_F (MathInspector, InputCountKeepsCablesOnTheirPorts)
{
    const int a = add ("LfoNode"), b = add ("LfoNode"), sink = add ("DawParamOutNode");
    ASSERT_TRUE (graph.connect ({ a, 0, mathId, 0 }));
    ASSERT_TRUE (graph.connect ({ b, 0, mathId, 1 }));
    ASSERT_TRUE (graph.connect ({ mathId, 2, sink, 0 }));

    inspect (mathId);
    click (Access::minusButton (*inspector));

    // The cable into the input that went is gone; the output's cable moved with it.
    EXPECT_EQ (graph.getConnections(), (std::vector<NodeConnection> { { a, 0, mathId, 0 }, { mathId, 1, sink, 0 } }));
}

TEST_F (MathInspector, FormulaThatDoesNotParseIsMarked)
{
    inspect (mathId);
    click (button (MathNodeInspector::formulaButton));
    auto& editor = Access::formulaEditor (*inspector);
    auto& status = Access::formulaStatusLabel (*inspector);
    const auto normalOutline = editor.findColour (juce::TextEditor::outlineColourId);
    EXPECT_EQ (normalOutline, juce::Colour (0xff2a4a6a));
    EXPECT_EQ (status.getText(), "");

    struct Case
    {
        const char* formula;
        bool valid;
        const char* out;
    };
    const Case cases[] = {
        { "a * ", false, "OUT:  0.000" }, { "0", true, "OUT:  0.000" },  { "q + 1", false, "OUT:  0.000" },
        { "a / 0", true, "OUT:  0.000" }, { "pi", true, "OUT:  3.142" }, { "sin(", false, "OUT:  0.000" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.formula);
        editor.setText (c.formula, true); // as typed
        deliverPosted();
        inspector->refreshFromNode();

        EXPECT_EQ (math().formula, c.formula) << "kept as typed";
        EXPECT_EQ (Access::outputLabel (*inspector).getText(), c.out);
        EXPECT_EQ (status.getText(), c.valid ? "" : MathNodeInspector::invalidFormulaText);
        EXPECT_EQ (status.getTooltip().isEmpty(), c.valid);
        EXPECT_EQ (editor.getTooltip(), status.getTooltip());
        EXPECT_EQ (editor.findColour (juce::TextEditor::outlineColourId) == normalOutline, c.valid);
    }

    // A formula set on the node from elsewhere is marked when the editor takes it up.
    editor.setText ("1", true);
    deliverPosted();
    math().formula = "1 +";
    inspector->refreshFromNode();
    EXPECT_EQ (editor.getText(), "1 +");
    EXPECT_EQ (status.getText(), MathNodeInspector::invalidFormulaText);
}

TEST_F (MathInspector, TypedFormulaIsKeptWhenTheInspectorGoesWhileTyping)
{
    // On a window of its own, so the formula editor can hold the keyboard focus.
    juce::Component window;
    window.setBounds (100, 100, 240, 520);
    window.setVisible (true);
    window.addToDesktop (juce::ComponentPeer::windowHasTitleBar);

    math().formulaMode = true;
    window.addAndMakeVisible (inspect (mathId));
    auto& editor = Access::formulaEditor (*inspector);

    for (int attempt = 0; attempt < 100 && ! editor.hasKeyboardFocus (false); ++attempt)
    {
        window.toFront (true);
        editor.grabKeyboardFocus();
        pumpMessages (20);
    }
    ASSERT_TRUE (editor.hasKeyboardFocus (false));

    // Typed, and the inspector destroyed before any posted message (the
    // change, the loss of focus) is delivered. While the editor has the
    // focus, the refresh leaves its text alone.
    editor.moveCaretToEnd();
    editor.insertTextAtCaret (" + 1");
    inspector->refreshFromNode();
    EXPECT_EQ (editor.getText(), "a * b + 1");
    inspector.reset();
    EXPECT_EQ (math().formula, "a * b + 1");

    // Typed, delivered, destroyed.
    inspect (mathId);
    window.addAndMakeVisible (*inspector);
    Access::formulaEditor (*inspector).grabKeyboardFocus();
    Access::formulaEditor (*inspector).moveCaretToEnd();
    Access::formulaEditor (*inspector).insertTextAtCaret (" * 2");
    deliverPosted();
    EXPECT_EQ (math().formula, "a * b + 1 * 2");
    inspector.reset();
    pumpMessages (20);
    EXPECT_EQ (math().formula, "a * b + 1 * 2");
}

TEST_F (MathInspector, DoesNothingWithoutItsNode)
{
    // An id that names no math node: the titles and lines only, controls without size.
    const int mixer = add ("MixerNode");
    inspect (mixer);
    EXPECT_TRUE (button (0).getBounds().isEmpty());
    EXPECT_TRUE (Access::outputLabel (*inspector).getBounds().isEmpty());
    click (button (0));
    click (Access::plusButton (*inspector));

    // A node deleted under the inspector: its controls change nothing, the texts stay.
    inspect (mathId);
    const auto before = Access::outputLabel (*inspector).getText();
    graph.removeNode (mathId);
    click (button (0));
    click (Access::plusButton (*inspector));
    Access::clampMinSlider (*inspector).setValue (0.7, juce::sendNotificationSync);
    Access::formulaEditor (*inspector).setText ("a", true);
    deliverPosted();
    inspector->refreshFromNode();
    inspector->resized();
    EXPECT_EQ (Access::outputLabel (*inspector).getText(), before);
    EXPECT_EQ (litButtons(), std::vector<int> { 2 });

    // Without a patch the provider makes no inspector.
    MathNodeUIProvider provider;
    context.graph = nullptr;
    EXPECT_EQ (provider.createInspector (context, mathId, nullptr), nullptr);
    context.graph = &graph;
    EXPECT_NE (provider.createInspector (context, mathId, nullptr), nullptr) << "made even for a missing node";
    EXPECT_EQ (provider.createDisplay (context, mathId, 0), nullptr);
    EXPECT_EQ (provider.createPopup (context, mathId, "MATH"), nullptr);
}

TEST_F (MathInspector, ClampRangeIsSetBySliders)
{
    math().operation = (int) MathOperation::Clamp;
    math().clampMax = 0.75f;
    inspect (mathId);
    EXPECT_FLOAT_EQ ((float) Access::clampMaxSlider (*inspector).getValue(), 0.75f);

    Access::clampMinSlider (*inspector).setValue (0.9, juce::sendNotificationSync); // above the maximum: accepted
    EXPECT_FLOAT_EQ (math().clampMin, 0.9f);
    EXPECT_FLOAT_EQ (math().clampMax, 0.75f);

    math().clampMax = 0.25f;
    inspector->refreshFromNode();
    EXPECT_FLOAT_EQ ((float) Access::clampMaxSlider (*inspector).getValue(), 0.25f);
}

} // namespace
} // namespace Kstr::TestTools
