#pragma once

#include "nodes/ui/InspectorButtonLF.h"
#include "nodes/ui/NodeInspectorBase.h"

#include <memory>
#include <vector>

namespace Kstr
{

class CompactNodeBase;
class NodeUIContext;

/** The inspector of every compact node without an interface of its own,
    built from the node's self-description: its title, then one row per
    parameter whose control follows the parameter's kind (a slider for
    continuous and integer values, an ON/OFF button for a toggle, one button
    per choice). Changes go to the node through the patch, which keeps its
    cables fitting the node's ports. The inspector keeps the node's id only
    and finds the node again whenever a control acts; once the node is gone
    its controls do nothing. */
class CompactNodeInspector : public NodeInspectorBase
{
public:
    /** Shows the node, or "---" and no rows when node is null. The node is
        read here only; the inspector keeps its id. */
    CompactNodeInspector (NodeUIContext& context, const CompactNodeBase* node);
    ~CompactNodeInspector() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The controls of one parameter. */
    struct ParamRow
    {
        std::unique_ptr<juce::Label> label;
        std::unique_ptr<juce::Slider> slider;                         // continuous and integer
        std::unique_ptr<juce::TextButton> toggle;                     // toggle
        std::vector<std::unique_ptr<juce::TextButton>> choiceButtons; // choice, one per entry
        int paramIndex = -1;
    };

private:
    friend struct CompactNodeInspectorAccess; // test access to the rows

    void buildRow (const CompactNodeBase& node, int index);
    CompactNodeBase* findNode() const;
    /** Sets the parameter through the patch; false when the node is gone. */
    bool setParam (int index, float value);
    void toggleClicked (ParamRow& row);
    void choiceClicked (ParamRow& row, int choice);

    NodeUIContext& context;
    int nodeId = -1;
    juce::SharedResourcePointer<InspectorButtonLF> look; // before the controls, so it outlives them
    juce::Label titleLabel;
    std::vector<std::unique_ptr<ParamRow>> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CompactNodeInspector)
};

} // namespace Kstr
