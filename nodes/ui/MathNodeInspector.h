#pragma once

#include "nodes/MathNode.h"
#include "nodes/ui/InspectorButtonLF.h"
#include "nodes/ui/NodeInspectorBase.h"

#include <array>

namespace Kstr
{

class NodeUIContext;

/** The inspector of a math node: eight operation buttons and "FORMEL" (the
    formula mode), the input count, the clamp range for CLAMP, the formula
    editor, and a preview of the node's input values and of what it computes
    from them. The text typed into the formula editor goes to the node as it
    changes (the editor reports changes later, so the text is also stored when
    the inspector goes); a formula that does not parse is marked in the editor, while the
    node keeps the text and computes 0. The inspector keeps the node's id and
    finds the node again at every use; once the node is gone it does nothing. */
class MathNodeInspector : public NodeInspectorBase
{
public:
    MathNodeInspector (NodeUIContext& context, int nodeId);
    ~MathNodeInspector() override;

    /** The math node with the id in the context's patch, or null. */
    MathNode* getMathNode() const;

    /** Sets the input count (limited to 1..16) through the patch, which keeps
        the node's cables on their ports and drops those into inputs that go. */
    void setInputCount (int count);
    /** Stores the formula editor's text in the node as typed. */
    void applyFormulaText();
    /** Lights the button of the node's operation, or "FORMEL" in formula mode. */
    void updateOperationButtons();

    /** The preview lines and the controls from the node. */
    void refreshFromNode() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The operation that each of the eight operation buttons selects, in
        button order: "ADD +", "SUB −", "MUL ×", "DIV ÷", "MIN <", "MAX >",
        "CLAMP", "ABS |x|". */
    static constexpr MathOperation buttonOperations[8] = { MathOperation::Add, MathOperation::Subtract, MathOperation::Multiply, MathOperation::Divide,
                                                           MathOperation::Min, MathOperation::Max,      MathOperation::Clamp,    MathOperation::Abs };
    static constexpr int formulaButton = 8;

    /** The formula status line's text for a formula that does not parse. */
    static const char* const invalidFormulaText;

private:
    friend struct MathNodeInspectorAccess; // test access to the controls

    void operationClicked (int button);
    /** Marks the formula editor as holding a formula that does not parse, or not. */
    void showFormulaValidity (const juce::String& formula);
    /** Stores the editor's text in the node; false when the node is gone. */
    bool storeFormulaText();

    NodeUIContext& context;
    const int nodeId;
    juce::SharedResourcePointer<InspectorButtonLF> look; // before the controls, so it outlives them

    std::array<juce::TextButton, 9> operationButtons;
    juce::TextButton minusButton { "-" };
    juce::TextButton plusButton { "+" };
    juce::Label inputCountLabel;
    juce::Label clampMinLabel;
    juce::Label clampMaxLabel;
    juce::Slider clampMinSlider;
    juce::Slider clampMaxSlider;
    juce::Label formulaLabel;
    juce::TextEditor formulaEditor;
    juce::Label formulaStatusLabel;
    juce::Label valuesLabel;
    std::array<juce::Label, MathNode::maxInputs> inputValueLabels;
    juce::Label outputLabel;

    juce::String formulaShown; // the text the editor held when it last matched the node

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MathNodeInspector)
};

} // namespace Kstr
