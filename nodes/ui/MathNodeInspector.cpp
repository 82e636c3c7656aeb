/*
 * Edits one math node through its controls and previews the node's result. The handlers look the
 * node up by id and write to it, directly or, for the input count, through the patch graph.
 * refreshFromNode() carries values the other way and sets the controls without notification, so
 * that showing a value does not write it back. resized() also chooses which controls are visible,
 * from the mode, the operation and the input count, so the handlers that change these call it
 * themselves. formulaShown holds the text last exchanged with the node, by which the destructor
 * recognises typing that is not stored yet.
 */
#include "nodes/ui/MathNodeInspector.h"

#include "nodes/FormulaEvaluator.h"
#include "nodes/NodeGraph.h"
#include "nodes/ui/NodeInspectorLook.h"
#include "nodes/ui/NodeUIContext.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

const char* const MathNodeInspector::invalidFormulaText = "NOT A VALID FORMULA: OUT IS 0";

namespace
{

const NodeLook::ButtonColours operationColours { Palette::slateButton, Palette::litBlueButton, Palette::mathButtonText, Palette::textLitBlue };
const NodeLook::ButtonColours formulaColours { Palette::slateButton, Palette::formulaButtonOn, Palette::mathButtonText, Palette::amberText };
const NodeLook::ButtonColours countColours { Palette::slateButton, Palette::slateButton, Palette::mathButtonText, Palette::mathButtonText };

// In the order of buttonOperations, with the formula button's text last at index 8. The escaped
// bytes are UTF-8, so the texts must go through String::fromUTF8.
const char* const operationTexts[9] = { "ADD +", "SUB \xe2\x88\x92", "MUL \xc3\x97", "DIV \xc3\xb7", "MIN <", "MAX >", "CLAMP", "ABS |x|", "FORMEL" };

const char* const invalidFormulaTooltip = "This formula does not parse, so the node computes 0. Inputs are the letters a to p (e is Euler's number); "
                                          "check the names of the functions and the brackets.";

juce::String threeDecimals (float v)
{
    return juce::String (v, 3);
}
} // namespace

MathNodeInspector::MathNodeInspector (NodeUIContext& c, int id) : context (c), nodeId (id)
{
    // Child controls without a look of their own inherit this one, which is how the buttons get
    // their one-line text.
    setLookAndFeel (look);
    const auto* node = getMathNode();

    for (int i = 0; i < (int) operationButtons.size(); ++i)
    {
        auto& button = operationButtons[(size_t) i];
        button.setButtonText (juce::String::fromUTF8 (operationTexts[i]));
        NodeLook::setButtonColours (button, i == formulaButton ? formulaColours : operationColours);
        button.onClick = [this, i] { operationClicked (i); };
        addAndMakeVisible (button);
    }

    for (auto* button : { &minusButton, &plusButton })
    {
        NodeLook::setButtonColours (*button, countColours);
        addAndMakeVisible (*button);
    }
    minusButton.onClick = [this]
    {
        if (const auto* n = getMathNode())
            setInputCount (n->inputCount - 1);
    };
    plusButton.onClick = [this]
    {
        if (const auto* n = getMathNode())
            setInputCount (n->inputCount + 1);
    };

    NodeLook::styleLabel (inputCountLabel, 11.0f, true, Palette::white);
    inputCountLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (inputCountLabel);

    const std::pair<juce::Label*, const char*> captions[] = {
        { &clampMinLabel, "CLAMP MIN" }, { &clampMaxLabel, "CLAMP MAX" }, { &formulaLabel, "FORMEL" }, { &valuesLabel, "WERTE" }
    };
    for (const auto& [label, text] : captions)
    {
        NodeLook::styleLabel (*label, 9.0f, false, Palette::labelGrey);
        label->setText (text, juce::dontSendNotification);
        addAndMakeVisible (*label);
    }

    for (auto* slider : { &clampMinSlider, &clampMaxSlider })
    {
        NodeLook::styleSlider (*slider, juce::Colour (Palette::sliderTrack));
        // Interval 0 means no snapping. A node value outside 0..1 is shown at the nearer end of
        // the slider, while the node keeps its own value because the setters below send no
        // notification.
        slider->setRange (0.0, 1.0, 0.0);
        addAndMakeVisible (*slider);
    }
    if (node != nullptr)
    {
        clampMinSlider.setValue (node->clampMin, juce::dontSendNotification);
        clampMaxSlider.setValue (node->clampMax, juce::dontSendNotification);
    }
    clampMinSlider.onValueChange = [this]
    {
        if (auto* n = getMathNode())
            n->clampMin = (float) clampMinSlider.getValue();
    };
    clampMaxSlider.onValueChange = [this]
    {
        if (auto* n = getMathNode())
            n->clampMax = (float) clampMaxSlider.getValue();
    };

    formulaEditor.setMultiLine (false);
    formulaEditor.setReturnKeyStartsNewLine (false);
    formulaEditor.setFont (juce::Font (juce::Font::getDefaultMonospacedFontName(), 11.0f, juce::Font::plain));
    formulaEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (Palette::formulaGround));
    formulaEditor.setColour (juce::TextEditor::textColourId, juce::Colour (Palette::formulaText));
    formulaEditor.setText (node != nullptr ? node->formula : juce::String ("a * b"), juce::dontSendNotification);
    // Taken from the editor, so that an inspector closed without any typing finds no difference in
    // its destructor and writes nothing.
    formulaShown = formulaEditor.getText();
    // The text goes to the node as it is typed. The editor reports typing and
    // the loss of focus through posted messages, which an inspector destroyed
    // meanwhile never receives: what is still unstored then is stored by the
    // destructor.
    formulaEditor.onTextChange = [this] { applyFormulaText(); };
    formulaEditor.onReturnKey = [this]
    {
        applyFormulaText();
        // Without the focus the editor follows the node again: refreshFromNode() leaves the text
        // alone as long as the editor has it.
        formulaEditor.giveAwayKeyboardFocus();
    };
    formulaEditor.onFocusLost = [this] { applyFormulaText(); };
    addAndMakeVisible (formulaEditor);

    NodeLook::styleLabel (formulaStatusLabel, 8.5f, false, Palette::mathStatusText);
    addAndMakeVisible (formulaStatusLabel);
    showFormulaValidity (formulaEditor.getText());

    for (auto& label : inputValueLabels)
    {
        NodeLook::styleLabel (label, 9.5f, false, Palette::mathInputLabel);
        addAndMakeVisible (label);
    }
    NodeLook::styleLabel (outputLabel, 9.5f, true, Palette::mathOutputLabel);
    addAndMakeVisible (outputLabel);

    updateOperationButtons();
    refreshFromNode();
}

// The callbacks are cleared first, so that none of them runs on a partly destroyed inspector. Text
// that differs from formulaShown is then stored with storeFormulaText() and not
// applyFormulaText(), as there is no validity left to show.
MathNodeInspector::~MathNodeInspector()
{
    formulaEditor.onTextChange = nullptr;
    formulaEditor.onFocusLost = nullptr;
    formulaEditor.onReturnKey = nullptr;

    if (formulaEditor.getText() != formulaShown)
        storeFormulaText();
    // JUCE wants a look detached before it is deleted, and the look member may hold the last
    // reference to it.
    setLookAndFeel (nullptr);
}

MathNode* MathNodeInspector::getMathNode() const
{
    auto* graph = context.getPatchGraph();
    return graph != nullptr ? graph->findNodeAs<MathNode> (nodeId) : nullptr;
}

void MathNodeInspector::setInputCount (int count)
{
    const auto* node = getMathNode();
    if (node == nullptr)
        return;

    context.getPatchGraph()->setMathInputCount (nodeId, count);
    // Read back from the node after the graph's call, so the label shows the count actually in
    // force and not the one asked for.
    inputCountLabel.setText (juce::String (node->inputCount), juce::dontSendNotification);
    // The inspector's own size has not changed, so JUCE would not call this. Each input row takes
    // 15 pixels, so one input more moves the output line down by 15.
    resized();
    repaint();
}

bool MathNodeInspector::storeFormulaText()
{
    auto* node = getMathNode();
    if (node == nullptr)
        return false;

    // Both get the same text in one step, which leaves the destructor nothing to store. The text
    // is not checked here, so an unfinished formula reaches the node too.
    node->formula = formulaShown = formulaEditor.getText();
    return true;
}

void MathNodeInspector::applyFormulaText()
{
    if (! storeFormulaText())
        return;

    showFormulaValidity (formulaShown);
    repaint();
}

void MathNodeInspector::showFormulaValidity (const juce::String& formula)
{
    const bool valid = isFormulaValid (formula);
    const auto outline = juce::Colour (valid ? Palette::formulaOutline : Palette::mathStatusText);
    const auto focused = juce::Colour (valid ? Palette::focusBlue : Palette::mathStatusText);

    // This runs at every edit, but the colours need setting only when the validity flips, or at
    // the first call, when the editor still has the colours of its look.
    if (formulaEditor.findColour (juce::TextEditor::outlineColourId) != outline
        || formulaEditor.findColour (juce::TextEditor::focusedOutlineColourId) != focused)
    {
        formulaEditor.setColour (juce::TextEditor::outlineColourId, outline);
        formulaEditor.setColour (juce::TextEditor::focusedOutlineColourId, focused);
    }

    const juce::String tooltip (valid ? "" : invalidFormulaTooltip);
    formulaStatusLabel.setText (valid ? juce::String() : juce::String (invalidFormulaText), juce::dontSendNotification);
    formulaStatusLabel.setTooltip (tooltip);
    formulaEditor.setTooltip (tooltip);
}

void MathNodeInspector::updateOperationButtons()
{
    const auto* node = getMathNode();
    if (node == nullptr)
        return;

    // In formula mode all eight stay dark, even though the node keeps its operation: with CLAMP
    // chosen and the mode on, only the formula button is lit.
    for (int i = 0; i < formulaButton; ++i)
        operationButtons[(size_t) i].setToggleState (! node->formulaMode && node->operation == (int) buttonOperations[i], juce::dontSendNotification);

    operationButtons[formulaButton].setToggleState (node->formulaMode, juce::dontSendNotification);
}

void MathNodeInspector::operationClicked (int button)
{
    auto* node = getMathNode();
    if (node == nullptr)
        return;

    if (button == formulaButton)
    {
        // The operation is left as it is, so switching the mode on and off again returns to it:
        // from MUL, two clicks here end at MUL.
        node->formulaMode = ! node->formulaMode;
    }
    else
    {
        node->operation = (int) buttonOperations[button];
        node->formulaMode = false;
    }

    // Refreshing comes before the layout, so the editor already holds the node's formula when
    // resized() makes it visible.
    refreshFromNode();
    resized();
    repaint();
}

void MathNodeInspector::refreshFromNode()
{
    auto* node = getMathNode();
    if (node == nullptr)
        return;

    const int count = node->getPortInputCount();
    for (int i = 0; i < MathNode::maxInputs; ++i)
    {
        auto& label = inputValueLabels[(size_t) i];
        // The letter follows the port index: i = 2 with the value 0.5 reads "IN C:   0.500".
        if (i < count)
            label.setText ("IN " + juce::String::charToString ((juce::juce_wchar) ('A' + i)) + ":   " + threeDecimals (node->inputValues[i]),
                           juce::dontSendNotification);
        label.setVisible (i < count);
    }

    // The preview also writes to the node: its lastOutput is replaced at every refresh by the
    // result for the current input values.
    node->lastOutput = node->compute (node->inputValues, count);
    outputLabel.setText ("OUT:  " + threeDecimals (node->lastOutput), juce::dontSendNotification);

    // While the user types, the text is the editor's own.
    if (node->formulaMode && ! formulaEditor.hasKeyboardFocus (true) && formulaEditor.getText() != node->formula)
    {
        formulaEditor.setText (node->formula, juce::dontSendNotification);
        // Moves along with the text, or the destructor would take a formula loaded from the node
        // for unstored typing.
        formulaShown = node->formula;
        showFormulaValidity (node->formula);
    }

    // A slider held by the mouse, its child components included, is left alone, since during a
    // drag the slider sets the node and not the reverse.
    if (! clampMinSlider.isMouseButtonDown (true))
        clampMinSlider.setValue (node->clampMin, juce::dontSendNotification);
    if (! clampMaxSlider.isMouseButtonDown (true))
        clampMaxSlider.setValue (node->clampMax, juce::dontSendNotification);

    updateOperationButtons();
}

void MathNodeInspector::resized()
{
    const auto* node = getMathNode();
    if (node == nullptr)
        return;

    const int w = getWidth();
    // The 25 pixels are the two margins of 8 and three gaps of 3. A width of 225 gives buttons of
    // 50 at x = 8, 61, 114 and 167, the last ending at 217, 8 short of the edge.
    const int bw = (w - 25) / 4;

    for (int j = 0; j < 4; ++j)
    {
        operationButtons[(size_t) j].setBounds (8 + j * (bw + 3), 32, bw, 22);
        operationButtons[(size_t) j + 4].setBounds (8 + j * (bw + 3), 57, bw, 22);
    }
    operationButtons[formulaButton].setBounds (8, 82, w - 16, 22); // 3 below the operations, like their rows

    minusButton.setBounds (8, 114, 24, 20);
    inputCountLabel.setBounds (34, 114, w - 68, 20);
    plusButton.setBounds (w - 32, 114, 24, 20);
    inputCountLabel.setText (juce::String (node->inputCount), juce::dontSendNotification);

    const bool formula = node->formulaMode;
    // Formula mode wins over the operation, so the clamp controls and the formula controls are
    // never visible together.
    const bool clamp = ! formula && node->operation == (int) MathOperation::Clamp;

    for (auto* c : std::initializer_list<juce::Component*> { &clampMinLabel, &clampMinSlider, &clampMaxLabel, &clampMaxSlider })
        c->setVisible (clamp);
    for (auto* c : std::initializer_list<juce::Component*> { &formulaLabel, &formulaEditor, &formulaStatusLabel })
        c->setVisible (formula);

    if (clamp)
    {
        clampMinLabel.setBounds (8, 142, w - 16, 12);
        clampMinSlider.setBounds (8, 155, w - 16, 16);
        clampMaxLabel.setBounds (8, 177, w - 16, 12);
        clampMaxSlider.setBounds (8, 190, w - 16, 16);
    }
    if (formula)
    {
        formulaLabel.setBounds (8, 142, w - 16, 12);
        formulaEditor.setBounds (8, 155, w - 16, 24);
        formulaStatusLabel.setBounds (8, 183, w - 16, 12);
    }

    // Top of the values block, just below whichever section is shown: the formula's status line
    // ends at 195, the lower clamp slider at 206, and with neither the block moves up to 142.
    // Without a section and with three inputs, the rows lie at 162, 177 and 192 and the output at
    // 207.
    const int d = formula ? 197 : clamp ? 212 : 142;
    valuesLabel.setBounds (8, d + 4, w - 16, 12);

    const int count = node->getPortInputCount();
    for (int i = 0; i < MathNode::maxInputs; ++i)
    {
        if (i < count)
            inputValueLabels[(size_t) i].setBounds (8, d + 20 + 15 * i, w - 16, 14);
        inputValueLabels[(size_t) i].setVisible (i < count);
    }
    outputLabel.setBounds (8, d + 20 + 15 * count, w - 16, 14);
}

void MathNodeInspector::paint (juce::Graphics& g)
{
    const int w = getWidth();
    NodeLook::paintInspectorBackground (g, 0);

    g.setColour (juce::Colour (Palette::brightGrey));
    g.setFont (juce::Font (11.0f, juce::Font::bold));
    // The title and the OPERATION caption share the band above the line, each on a line of its own.
    g.drawText ("MATH", juce::Rectangle<int> (8, 2, w - 16, 18), juce::Justification::centredLeft, true);

    g.setColour (juce::Colour (Palette::ruleGrey));
    if (w > 0)
        g.fillRect (0, 28, w, 1);

    g.setColour (juce::Colour (Palette::labelGrey));
    g.setFont (juce::Font (8.5f));
    g.drawText ("OPERATION", juce::Rectangle<int> (8, 17, w - 16, 12), juce::Justification::centredLeft, true);
    g.drawText ("EINGABEN", juce::Rectangle<int> (8, 104, w - 16, 12), juce::Justification::centredLeft, true);

    g.setColour (juce::Colour (Palette::ruleGrey));
    // The rule sits 4 pixels above the output line, at 203 when that line is at 207. It depends on
    // the bounds set in resized(), so a layout change needs a repaint as well.
    if (w > 0)
        g.fillRect (0, outputLabel.getY() - 4, w, 1);
}

} // namespace Kstr
