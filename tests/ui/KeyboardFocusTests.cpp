// The keyboard focus in the plug-in's window as a host on Linux delivers it.
// There the window manager takes the X focus off the plug-in's embedded window
// when a click arrives and it comes back after the click, which the
// framework's peer sees as a focus loss before the press and a focus gain
// after it. The clicks, the focus changes and the keys go through the
// window's own peer, as the X events would.

#include "editor/KstrEditor.h"
#include "editor/SettingsFile.h"
#include "engine/KstrProcessor.h"
#include "nodes/MathNode.h"
#include "nodes/NodeTypeTable.h"
#include "tests/nodes_ui/InspectorAccess.h"
#include "tests/support/ModalHelpers.h"
#include "tests/ui/KstrEditorAccess.h"
#include "tests/ui/TemporaryHome.h"
#include "tests/views/PolyEditorAccess.h"
#include "views/PolygonNodeDisplay.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

class KeyboardFocusTest : public ::testing::Test
{
protected:
    KeyboardFocusTest()
    {
        EXPECT_TRUE (SettingsFile::saveShowWelcomeOff());
        editor = std::make_unique<KstrEditor> (processor);
        drainMessages(); // the welcome check the editor posted
        editor->setTopLeftPosition (20, 20);
        editor->addToDesktop (0);
        editor->setVisible (true);
    }

    ~KeyboardFocusTest() override
    {
        editor->removeFromDesktop();
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    void SetUp() override
    {
        // The window holds the X focus, as it does while the user works in it.
        ASSERT_TRUE (pumpUntil (
            [this]
            {
                if (! peer().isFocused())
                    editor->toFront (true);
                return peer().isFocused();
            }))
            << "the window never got the X focus";
    }

    juce::ComponentPeer& peer() { return *editor->getPeer(); }

    /** A click on the component's centre, between the focus loss and gain a host's window manager causes. */
    void click (juce::Component& target)
    {
        const auto at = editor->getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
        peer().handleFocusLoss();
        mouse (at, juce::ModifierKeys::leftButtonModifier);
        mouse (at, {});
        peer().handleFocusGain();
        drainMessages();
    }

    void type (const juce::String& text)
    {
        for (auto c : text)
            peer().handleKeyPress (juce::KeyPress ((int) c, {}, c));
        drainMessages();
    }

    void press (int keyCode)
    {
        peer().handleKeyPress (juce::KeyPress (keyCode));
        drainMessages();
    }

    static juce::Component* focused() { return juce::Component::getCurrentlyFocusedComponent(); }

    PolygonNodeDisplay& display() { return *dynamic_cast<PolygonNodeDisplay*> (KstrEditorAccess::display1 (*editor)); }
    PolyEditorAccess polyEditor() { return PolyEditorAccess (*findChild<PolyEditor> (*KstrEditorAccess::inspector (*editor))); }

    /** A math node added to the patch, in the inspector of the patch edit view. */
    MathNodeInspector* inspectNewMathNode()
    {
        const int id = KstrEditorAccess::canvas (*editor).graph.addNode (createNode ("MathNode"));
        editor->setViewMode (ViewMode::patchEdit);
        editor->rebuildInspector (id);
        return dynamic_cast<MathNodeInspector*> (KstrEditorAccess::inspector (*editor));
    }

    /** The text editor a slider's value box has open, or null. */
    static juce::TextEditor* valueBoxEditor (juce::Slider& slider)
    {
        auto* box = findChild<juce::Label> (slider);
        return box != nullptr ? box->getCurrentTextEditor() : nullptr;
    }

    TemporaryHome home; // first: it outlives the editor
    KstrProcessor processor;
    std::unique_ptr<KstrEditor> editor;

private:
    void mouse (juce::Point<float> at, juce::ModifierKeys buttons)
    {
        // The pointer goes there too: buttons ask where it is. A button comes
        // up 20 ms after it went down, and the next goes down a second later,
        // so that no two clicks make a double click.
        juce::Desktop::setMousePosition (editor->localPointToGlobal (at).roundToInt());
        clock += buttons.isAnyMouseButtonDown() ? 1000 : 20;
        peer().handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, buttons, juce::MouseInputSource::defaultPressure,
                                 juce::MouseInputSource::defaultOrientation, clock);
    }

    juce::int64 clock = juce::Time::currentTimeMillis();
};

TEST_F (KeyboardFocusTest, AButtonKeepsNoFocusAndTheValueBoxClickedNextTakesTheKeys)
{
    auto& stepPlus = display().stepPlusButtons[0];
    const int vertices = processor.getLayerPolygon (0).count;

    click (stepPlus);
    EXPECT_EQ (processor.getLayerPolygon (0).count, vertices + 1);
    EXPECT_EQ (focused(), nullptr);
    press (juce::KeyPress::spaceKey);
    press (juce::KeyPress::returnKey);
    EXPECT_EQ (processor.getLayerPolygon (0).count, vertices + 1);

    auto& velocity = polyEditor().velocity();
    click (velocity);
    auto* box = valueBoxEditor (velocity);
    ASSERT_NE (box, nullptr) << "the value box did not open";
    EXPECT_EQ (focused(), box);
    type ("64");
    press (juce::KeyPress::returnKey);
    EXPECT_EQ (processor.getLayerPolygon (0).velocity, 64);

    // Again after another button, and for a second box.
    click (stepPlus);
    auto& gate = polyEditor().gate();
    click (gate);
    ASSERT_NE (valueBoxEditor (gate), nullptr);
    EXPECT_EQ (focused(), valueBoxEditor (gate));
    type ("0.25");
    press (juce::KeyPress::returnKey);
    EXPECT_FLOAT_EQ (processor.getLayerPolygon (0).gate, 0.25f);
}

TEST_F (KeyboardFocusTest, SpaceAndReturnDoNotTriggerTheButtonClickedLast)
{
    auto& patchEdit = KstrEditorAccess::patchEditButton (*editor);
    click (patchEdit);
    ASSERT_EQ (KstrEditorAccess::viewMode (*editor), ViewMode::patchEdit);
    EXPECT_EQ (focused(), nullptr);

    press (juce::KeyPress::spaceKey);
    press (juce::KeyPress::returnKey);
    EXPECT_EQ (KstrEditorAccess::viewMode (*editor), ViewMode::patchEdit);

    click (patchEdit);
    EXPECT_EQ (KstrEditorAccess::viewMode (*editor), ViewMode::normal);
}

TEST_F (KeyboardFocusTest, TheFormulaFieldTakesTheKeysAfterItsModeButton)
{
    auto* inspector = inspectNewMathNode();
    ASSERT_NE (inspector, nullptr);
    auto* node = inspector->getMathNode();
    ASSERT_NE (node, nullptr);

    click (MathNodeInspectorAccess::operationButton (*inspector, MathNodeInspector::formulaButton));
    ASSERT_TRUE (node->formulaMode);
    EXPECT_EQ (focused(), nullptr);

    auto& formula = MathNodeInspectorAccess::formulaEditor (*inspector);
    click (formula);
    EXPECT_EQ (focused(), &formula);
    formula.selectAll();
    type ("pi");
    press (juce::KeyPress::returnKey);
    EXPECT_EQ (node->formula, "pi");
    EXPECT_TRUE (node->formulaMode); // Space and the letters never reached the mode button
    EXPECT_EQ (focused(), nullptr);  // Return hands the focus back
}

TEST_F (KeyboardFocusTest, AClickOutsideATextFieldEndsItsEditing)
{
    auto* inspector = inspectNewMathNode();
    ASSERT_NE (inspector, nullptr);

    click (MathNodeInspectorAccess::operationButton (*inspector, MathNodeInspector::formulaButton));
    auto& formula = MathNodeInspectorAccess::formulaEditor (*inspector);
    click (formula);
    ASSERT_EQ (focused(), &formula);

    // A press on the "+" button takes the focus from the field, and the keys
    // after it go nowhere.
    click (MathNodeInspectorAccess::plusButton (*inspector));
    EXPECT_EQ (focused(), nullptr);
    const auto text = formula.getText();
    type (" x");
    EXPECT_EQ (formula.getText(), text);
}

} // namespace Kstr::TestTools
