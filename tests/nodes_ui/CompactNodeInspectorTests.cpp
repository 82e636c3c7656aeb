// The compact inspector: one row per parameter by its kind, and what each control sets.

#include "nodes/FunkNodes.h"
#include "nodes/ui/CompactNodeUIProvider.h"
#include "nodes/ui/NodeDisplayBase.h"
#include "tests/nodes_ui/PatchFixture.h"
#include "tests/support/PaintedLayout.h"

namespace Kstr::TestTools
{
namespace
{

using Access = CompactNodeInspectorAccess;

// Holds one inspector at a time for a node in the inherited fixture's patch. A test calls inspect
// first and then reaches the controls through row.
class CompactInspector : public PatchFixture
{
protected:
    /** An inspector for the node, made by the provider, 280 pixels wide. */
    CompactNodeInspector& inspect (int nodeId)
    {
        // The provider returns a more general type, so ownership passes through release and a cast
        // into the fixture. reset destroys the inspector of the previous call, so a reference
        // taken from it or from one of its rows must not be used after the next inspect.
        auto made = CompactNodeUIProvider().createInspector (context, nodeId, nullptr);
        inspector.reset (dynamic_cast<CompactNodeInspector*> (made.release()));
        inspector->setBounds (0, 0, 280, 400);
        return *inspector;
    }

    // Nothing checks the index or that an inspector exists, so call inspect first and stay below
    // the number of rows.
    Access::Row& row (int index) { return *Access::rows (*inspector)[(size_t) index]; }

    float param (int nodeId, int index) { return node<CompactNodeBase> (nodeId).getParam (index); }

    static void doubleClick (juce::Slider& s)
    {
        // Calls the slider's handler directly with a made-up event whose press and current
        // position are both the centre. JUCE sliders answer a double click by going to their
        // double-click return value, which the tests expect to be the parameter's default.
        const auto centre = s.getLocalBounds().getCentre().toFloat();
        s.mouseDoubleClick (MouseDriver (s).event (centre, juce::ModifierKeys::leftButtonModifier, centre, false));
    }

    std::unique_ptr<CompactNodeInspector> inspector;
};

enum class Control
{
    slider,
    toggle,
    choices
};

// What one row should show. Only the fields for its control kind are compared, so the zeros in
// toggle and choice rows are fillers.
struct ExpectedRow
{
    const char* label;
    Control control;
    int labelY;
    double min = 0, max = 0, interval = 0, value = 0; // sliders
    std::vector<const char*> texts = {};              // the toggle's text, or the choices
    int lit = -1;                                     // the choice lit, or 1 for a toggle that is on
};

TEST_F (CompactInspector, BuildsOneRowPerParameterByItsKind)
{
    struct Case
    {
        const char* type;
        const char* title;
        std::vector<ExpectedRow> rows;
    };

    // labelY follows from the row heights. A slider row is 12 label, 2 gap, 18 control and 12
    // space, 44 in all, so 32 leads to 76. Toggles and choices are 20 high, which makes 46, so 32
    // leads to 78. MIDI OUT has no parameters and shows only its title.
    const Case cases[] = {
        { "MixerNode",
          "MIXER",
          { { "GAIN A", Control::slider, 32, 0, 2, 0, 1 },
            { "GAIN B", Control::slider, 76, 0, 2, 0, 1 },
            { "GAIN C", Control::slider, 120, 0, 2, 0, 1 },
            { "GAIN D", Control::slider, 164, 0, 2, 0, 1 } } },
        { "LfoNode",
          "LFO",
          { { "SHAPE", Control::choices, 32, 0, 0, 0, 0, { "SINE", "TRI", "SAW", "SQR", "RND" }, 0 },
            { "RATE Hz", Control::slider, 78, 0.01, 20, 0, 1 },
            { "DEPTH", Control::slider, 122, 0, 1, 0, 1 },
            { "PHASE", Control::slider, 166, 0, 1, 0, 0 } } },
        { "FunkSendNode",
          "FUNK! SEND",
          { { "TYPE", Control::choices, 32, 0, 0, 0, 0, { "CTRL", "PULSE", "MIDI" }, 0 }, { "GLOBAL", Control::toggle, 78, 0, 0, 0, 0, { "OFF" }, 0 } } },
        { "VelocityMapNode",
          "VEL MAP",
          { { "SCALE", Control::slider, 32, 0, 2, 0, 1 },
            { "OFFSET", Control::slider, 76, -1, 1, 0, 0 },
            { "CLAMP", Control::toggle, 120, 0, 0, 0, 0, { "ON" }, 1 } } },
        { "QuantizeNode", "QUANTIZE", { { "STEPS", Control::slider, 32, 2, 64, 1, 8 } } },
        { "MidiOutNode", "MIDI OUT", {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.type);
        auto& i = inspect (add (c.type));
        EXPECT_EQ (Access::title (i).getText(), juce::String::fromUTF8 (c.title));
        EXPECT_EQ (Access::title (i).getBounds(), juce::Rectangle<int> (8, 8, 264, 18));
        // ASSERT, because the loop below indexes the actual rows by the expected count.
        ASSERT_EQ (Access::rows (i).size(), c.rows.size());

        for (size_t r = 0; r < c.rows.size(); ++r)
        {
            SCOPED_TRACE (c.rows[r].label);
            const auto& e = c.rows[r];
            auto& actual = row ((int) r);
            const int y = e.labelY + 14;

            EXPECT_EQ (actual.paramIndex, (int) r);
            EXPECT_EQ (actual.label->getText(), e.label);
            EXPECT_EQ (actual.label->getBounds(), juce::Rectangle<int> (8, e.labelY, 264, 12));
            // Together these three checks say that a row holds exactly one kind of control and
            // leaves the others null or empty.
            EXPECT_EQ (actual.slider != nullptr, e.control == Control::slider);
            EXPECT_EQ (actual.toggle != nullptr, e.control == Control::toggle);
            EXPECT_EQ (actual.choiceButtons.empty(), e.control != Control::choices);

            if (e.control == Control::slider)
            {
                const auto& s = *actual.slider;
                EXPECT_EQ (s.getBounds(), juce::Rectangle<int> (8, y, 264, 18));
                // Compared as floats because parameters are floats while sliders hold doubles:
                // 0.01 stored as a float and widened is not equal to the double 0.01.
                EXPECT_FLOAT_EQ ((float) s.getMinimum(), (float) e.min);
                EXPECT_FLOAT_EQ ((float) s.getMaximum(), (float) e.max);
                // Interval 0 leaves the slider continuous; 1 gives whole steps, as for STEPS.
                EXPECT_EQ (s.getInterval(), e.interval);
                EXPECT_FLOAT_EQ ((float) s.getValue(), (float) e.value);
                EXPECT_EQ (s.getSliderStyle(), juce::Slider::LinearHorizontal);
                EXPECT_EQ (s.getTextBoxPosition(), juce::Slider::NoTextBox);
            }
            else if (e.control == Control::toggle)
            {
                EXPECT_EQ (actual.toggle->getBounds(), juce::Rectangle<int> (8, y, 264, 20));
                EXPECT_EQ (actual.toggle->getButtonText(), e.texts[0]);
                EXPECT_EQ (actual.toggle->getToggleState(), e.lit == 1);
            }
            else
            {
                // The row is 280 less two margins of 8 and n - 1 gaps of 3, which comes to 280 -
                // 3n - 13. Three choices get 258 / 3 = 86 pixels each. Five get 252 / 5 = 50, and
                // the 2 pixels lost in the division stay empty at the right.
                const int n = (int) e.texts.size(), m = (280 - 3 * n - 13) / n;
                ASSERT_EQ ((int) actual.choiceButtons.size(), n);
                for (int k = 0; k < n; ++k)
                {
                    const auto& b = *actual.choiceButtons[(size_t) k];
                    EXPECT_EQ (b.getButtonText(), e.texts[(size_t) k]);
                    EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (8 + k * (m + 3), y, m, 20));
                    // Checked for each button, so exactly one is lit and it is the current choice.
                    EXPECT_EQ (b.getToggleState(), k == e.lit) << e.texts[(size_t) k];
                }
            }
        }
    }

    // The five LFO shapes at 280 pixels: 50 wide at 8, 61, 114, 167 and 220.
    inspect (add ("LfoNode"));
    // Written out in plain numbers as a check on the formula above: 8 + 4 * (50 + 3) = 220, and 32
    // + 14 = 46.
    EXPECT_EQ (row (0).choiceButtons[4]->getBounds(), juce::Rectangle<int> (220, 46, 50, 20));
}

TEST_F (CompactInspector, EveryTypesTextsReadOnOneLineAtEveryColumnWidth)
{
    // The choice buttons share a row's width: at the narrowest column LFO's five are 26 pixels wide.
    for (const auto& nodeType : nodeTypeTable)
    {
        // The provider finds no node for other kinds, so there would be no parameter rows to
        // measure.
        if (nodeType.interfaceKind != NodeInterfaceKind::compact)
            continue;
        const char* type = nodeType.typeName();
        const int id = add (type);
        for (const int width : { 160, 196, 276 })
        {
            // Replaces the 280 pixels that inspect sets, so each width is laid out on a new
            // inspector. At 160 the five LFO buttons get (160 - 15 - 13) / 5 = 26 pixels.
            inspect (id).setBounds (0, 0, width, 468);
            // Works on the recorded painting, not on component bounds, so text that does not fit
            // is found where it is drawn. An empty list means no faults.
            const auto faults = layoutFaults (recordPaint (*inspector));
            EXPECT_TRUE (faults.isEmpty()) << type << ", " << width << " wide:\n" << faults.joinIntoString ("\n");
        }
    }
}

TEST_F (CompactInspector, EachControlSetsItsParameter)
{
    enum class Act
    {
        setSlider,
        doubleClickSlider,
        clickToggle,
        clickChoice
    };

    // One user action and its result. The argument is the new value for setSlider and the button's
    // index for clickChoice; the other actions ignore it.
    struct Case
    {
        const char* type;
        int row;
        Act act;
        double argument;
        float expected;             // the parameter's value afterwards
        const char* text = nullptr; // the toggle's text afterwards
    };

    // Order matters within a type, because each row starts from what the one before left. The
    // double click has 0.25 to undo, and the second CLAMP click turns on what the first turned
    // off. 10.4 snaps to 10 in whole steps, and 99 stops at the slider's maximum of 64.
    const Case cases[] = {
        { "MixerNode", 2, Act::setSlider, 0.25, 0.25f },
        { "MixerNode", 2, Act::doubleClickSlider, 0, 1.0f }, // back to the default
        { "EnvelopeNode", 0, Act::setSlider, 3.5, 3.5f },
        { "EnvelopeNode", 0, Act::doubleClickSlider, 0, 0.01f },
        { "QuantizeNode", 0, Act::setSlider, 10.4, 10.0f }, // whole steps
        { "QuantizeNode", 0, Act::setSlider, 99, 64.0f },
        { "MidiSplitNode", 3, Act::setSlider, 16, 16.0f },
        { "LfoNode", 0, Act::clickChoice, 3, 3.0f },
        { "LfoNode", 0, Act::clickChoice, 0, 0.0f },
        { "VelocityMapNode", 2, Act::clickToggle, 0, 0.0f, "OFF" },
        { "VelocityMapNode", 2, Act::clickToggle, 0, 1.0f, "ON" },
        { "FunkReceiveNode", 1, Act::clickToggle, 0, 1.0f, "ON" },
    };

    int nodeId = -1;
    const char* lastType = "";

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.type) + " row " + juce::String (c.row) + " act " + juce::String ((int) c.act));

        // Consecutive cases on the same type act on the same inspector.
        if (juce::String (c.type) != lastType)
        {
            // A new node as well as a new inspector, so a type's first case starts from default
            // values.
            nodeId = add (c.type);
            inspect (nodeId);
            lastType = c.type;
        }

        auto& r = row (c.row);
        switch (c.act)
        {
            // The synchronous notification runs the slider's listeners before setValue returns. An
            // asynchronous one would wait for the message loop, and the parameter would still be
            // old when it is read below.
            case Act::setSlider: r.slider->setValue (c.argument, juce::sendNotificationSync); break;
            case Act::doubleClickSlider: doubleClick (*r.slider); break;
            case Act::clickToggle: click (*r.toggle); break;
            case Act::clickChoice: click (*r.choiceButtons[(size_t) c.argument]); break;
        }

        // Read from the node in the graph, not from the control, so a control that changes only
        // its own look fails.
        EXPECT_FLOAT_EQ (param (nodeId, r.paramIndex), c.expected);

        if (c.text != nullptr)
        {
            EXPECT_EQ (r.toggle->getButtonText(), c.text);
        }

        // For sliders and toggles the list is empty and nothing is checked. For choices the
        // parameter value is also the index of the button that must be lit.
        for (size_t k = 0; k < r.choiceButtons.size(); ++k)
            EXPECT_EQ (r.choiceButtons[k]->getToggleState(), (int) k == (int) c.expected) << "choice " << k;
    }
}

TEST_F (CompactInspector, FunkTypeRetypesThePortAndDropsCablesThatNoLongerFit)
{
    const int lfo = add ("LfoNode"), send = add ("FunkSendNode"), receive = add ("FunkReceiveNode");
    const int mixer = add ("MixerNode"), midiIn = add ("MidiInNode");
    ASSERT_TRUE (graph.connect ({ lfo, 0, send, 0 }));      // control into the sender
    ASSERT_TRUE (graph.connect ({ receive, 0, mixer, 1 })); // the receiver's control into a mixer

    // From here row(0) is the sender's type row, until inspect is called for the receiver.
    inspect (send);
    click (*row (0).choiceButtons[2]); // MIDI

    EXPECT_EQ (node<FunkSendNode> (send).signalType, 2);
    // Only the signal type changes: the port keeps its index and stays an input, which is why a
    // new cable can enter at the same place.
    EXPECT_EQ (node<FunkSendNode> (send).getPort (0).type, SignalType::Midi);
    EXPECT_EQ (node<FunkSendNode> (send).getPort (0).isOutput, 0);
    EXPECT_EQ (graph.getConnections(), (std::vector<NodeConnection> { { receive, 0, mixer, 1 } }))
        << "the control cable into the sender went; the other stayed";
    EXPECT_TRUE (graph.connect ({ midiIn, 0, send, 0 })) << "a MIDI cable fits now";

    // Clicking the lit choice must neither switch it off nor run a change that costs cables. The
    // two that remain are receiver to mixer and MIDI IN to sender.
    click (*row (0).choiceButtons[2]); // MIDI again: nothing changes
    EXPECT_EQ (graph.getConnections().size(), 2u);

    inspect (receive);
    click (*row (0).choiceButtons[1]); // PULSE
    EXPECT_EQ (node<FunkReceiveNode> (receive).getPort (0).type, SignalType::Pulse);
    // The receiver now sends pulses, so its cable into the mixer's control input goes. The
    // sender's MIDI cable does not touch this node and stays.
    EXPECT_EQ (graph.getConnections(), (std::vector<NodeConnection> { { midiIn, 0, send, 0 } }));
}

TEST_F (CompactInspector, DoesNothingOnceItsNodeIsGone)
{
    const int mixer = add ("MixerNode"), velocity = add ("VelocityMapNode"), lfo = add ("LfoNode");
    inspect (mixer);
    // The inspector outlives its node here, so its controls cannot rely on a node pointer kept
    // from when they were built.
    graph.removeNode (mixer);
    const int newer = add ("MixerNode"); // ids are not reused: nothing answers to the old one

    row (0).slider->setValue (0.5, juce::sendNotificationSync);
    doubleClick (*row (1).slider);
    // The newer mixer still has its default gain, so the late slider change did not reach another
    // node of the same type.
    EXPECT_EQ (param (newer, 0), 1.0f);

    inspect (velocity);
    graph.removeNode (velocity);
    // With a node present this click would switch CLAMP off and show OFF. Without one, neither the
    // text nor the state may move, or the button would show a value that was never stored.
    click (*row (2).toggle);
    EXPECT_EQ (row (2).toggle->getButtonText(), "ON");
    EXPECT_TRUE (row (2).toggle->getToggleState()) << "the button still shows the last value";

    inspect (lfo);
    graph.removeNode (lfo);
    click (*row (0).choiceButtons[2]);
    // SINE, the choice lit when the inspector was built, stays lit because no new value was
    // stored.
    EXPECT_TRUE (row (0).choiceButtons[0]->getToggleState());
    EXPECT_FALSE (row (0).choiceButtons[2]->getToggleState());

    // No node at all: "---" and no rows; without a patch the same.
    EXPECT_EQ (Access::title (inspect (12345)).getText(), "---");
    EXPECT_TRUE (Access::rows (*inspector).empty());
    // This node still exists in the fixture's graph, so the dashes come from the missing patch
    // alone. It is the last step because no inspector made after it could find a node.
    context.graph = nullptr;
    EXPECT_EQ (Access::title (inspect (newer)).getText(), "---");
}

TEST_F (CompactInspector, ProviderMakesOnlyTheInspector)
{
    CompactNodeUIProvider provider;
    const int id = add ("RandomNode");

    // The provider answers null for a display and a popup, so whoever calls it has to check those
    // results before use.
    EXPECT_EQ (provider.createDisplay (context, id, 0), nullptr);
    EXPECT_EQ (provider.createPopup (context, id, "RANDOM"), nullptr);
    EXPECT_NE (provider.createInspector (context, id, nullptr), nullptr);
    // The same pointer as the graph's own lookup, so changes made through it reach the node in the
    // patch.
    EXPECT_EQ (CompactNodeUIProvider::findNode (context, id), graph.findNode (id));
    // The id passed here is a valid new one, so null comes from the node's kind and not from a
    // failed lookup.
    EXPECT_EQ (CompactNodeUIProvider::findNode (context, add ("HarmonyNode")), nullptr) << "not a compact node";
}

} // namespace
} // namespace Kstr::TestTools
