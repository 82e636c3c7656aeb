/*
 * Builds a row of controls for each parameter of a node and carries edits from them to the patch.
 * The rows are built once, in the constructor, from the node handed in; after that each edit finds
 * the node again by its id. Buttons then read the stored value back, so they show what the node
 * kept rather than what was asked for. Values are shown without notification, so showing one does
 * not write it.
 */
#include "nodes/ui/CompactNodeInspector.h"

#include "nodes/NodeGraph.h"
#include "nodes/ui/CompactNodeUIProvider.h"
#include "nodes/ui/NodeInspectorLook.h"
#include "nodes/ui/NodeUIContext.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

namespace
{
const NodeLook::ButtonColours toggleColours { Palette::groundGrey, Palette::toggleOnGround, Palette::offGrey, Palette::paleGreen };
const NodeLook::ButtonColours choiceColours { Palette::slateButton, Palette::litBlueButton, Palette::offGrey, Palette::textLitBlue };

void showToggle (juce::TextButton& toggle, bool on)
{
    toggle.setToggleState (on, juce::dontSendNotification);
    toggle.setButtonText (on ? "ON" : "OFF");
}
} // namespace

CompactNodeInspector::CompactNodeInspector (NodeUIContext& c, const CompactNodeBase* node) : context (c), nodeId (node != nullptr ? node->id : -1)
{
    setLookAndFeel (look);
    NodeLook::styleLabel (titleLabel, 11.0f, true, Palette::brightGrey);
    titleLabel.setText (node != nullptr ? node->getDisplayName() : juce::String ("---"), juce::dontSendNotification);
    addAndMakeVisible (titleLabel);

    if (node != nullptr)
        for (int i = 0; i < node->getNumParams(); ++i)
            buildRow (*node, i);
}

CompactNodeInspector::~CompactNodeInspector()
{
    while (! rows.empty())
        rows.pop_back();
    // The component is a base of this class and outlives the member that holds the look, so it has
    // to let go of the look here.
    setLookAndFeel (nullptr);
}

void CompactNodeInspector::buildRow (const CompactNodeBase& node, int index)
{
    const auto info = node.getParamInfo (index);
    // Each row has its own heap block, so the references captured by the handlers below stay valid
    // when the vector grows and moves its pointers.
    auto& row = *rows.emplace_back (std::make_unique<ParamRow>());
    row.paramIndex = index;

    row.label = std::make_unique<juce::Label>();
    NodeLook::styleLabel (*row.label, 9.0f, false, Palette::labelGrey);
    row.label->setText (info.label, juce::dontSendNotification);
    addAndMakeVisible (*row.label);

    switch (info.kind)
    {
        case ParamKind::Continuous:
        case ParamKind::Integer:
        {
            auto& slider = *(row.slider = std::make_unique<juce::Slider>());
            NodeLook::styleSlider (slider, juce::Colour (Palette::sliderTrack));
            // The range comes before the value, because a slider limits its value to the range it
            // has at that moment. An interval of 0 lets the slider take any value.
            slider.setRange (info.min, info.max, info.step > 0.0f ? (double) info.step : 0.0);
            slider.setValue (node.getParam (index), juce::dontSendNotification);
            slider.setDoubleClickReturnValue (true, info.defaultValue);
            slider.onValueChange = [this, index, &slider] { setParam (index, (float) slider.getValue()); };
            addAndMakeVisible (slider);
            break;
        }

        case ParamKind::Toggle:
        {
            auto& toggle = *(row.toggle = std::make_unique<juce::TextButton>());
            NodeLook::setButtonColours (toggle, toggleColours);
            // The limit of 0.5 is the one ParamInfo::clampValue uses for a toggle.
            showToggle (toggle, node.getParam (index) >= 0.5f);
            toggle.onClick = [this, &row] { toggleClicked (row); };
            addAndMakeVisible (toggle);
            break;
        }

        case ParamKind::Choice:
        {
            // Truncated like a stored choice: 2.0 lights the third button. An index outside the
            // list lights none.
            const int current = (int) node.getParam (index);
            for (int k = 0; k < info.choices.size(); ++k)
            {
                auto& button = *row.choiceButtons.emplace_back (std::make_unique<juce::TextButton> (info.choices[k]));
                NodeLook::setButtonColours (button, choiceColours);
                button.setToggleState (k == current, juce::dontSendNotification);
                button.onClick = [this, &row, k] { choiceClicked (row, k); };
                addAndMakeVisible (button);
            }
            break;
        }
    }
}

CompactNodeBase* CompactNodeInspector::findNode() const
{
    return CompactNodeUIProvider::findNode (context, nodeId);
}

bool CompactNodeInspector::setParam (int index, float value)
{
    // A null answer also covers a context without a patch, so the patch can be used below without
    // a test of its own.
    if (findNode() == nullptr)
        return false;

    // Through the patch: a change of a node's ports (a FUNK! node's signal
    // type) drops the cables that no longer fit.
    context.getPatchGraph()->setNodeParam (nodeId, index, value);
    return true;
}

void CompactNodeInspector::toggleClicked (ParamRow& row)
{
    const bool on = ! row.toggle->getToggleState();

    // The node is looked up again without a null test, which relies on setParam having just found
    // it.
    if (setParam (row.paramIndex, on ? 1.0f : 0.0f))
        showToggle (*row.toggle, findNode()->getParam (row.paramIndex) >= 0.5f);
}

void CompactNodeInspector::choiceClicked (ParamRow& row, int choice)
{
    if (! setParam (row.paramIndex, (float) choice))
        return;

    // All buttons are set from the stored index, so the one lit before goes out.
    const int current = (int) findNode()->getParam (row.paramIndex);
    for (size_t k = 0; k < row.choiceButtons.size(); ++k)
        row.choiceButtons[k]->setToggleState ((int) k == current, juce::dontSendNotification);
}

void CompactNodeInspector::paint (juce::Graphics& g)
{
    NodeLook::paintInspectorBackground (g, getWidth());
}

void CompactNodeInspector::resized()
{
    const int w = getWidth();
    titleLabel.setBounds (8, 8, w - 16, 18);

    // The first row starts below the title, which ends at 26. A slider row takes 14 + 24 + 6 = 44
    // and a button row 46, so a slider followed by a toggle puts the labels at 32 and 76, and the
    // next row at 122.
    int y = 32;
    for (const auto& row : rows)
    {
        row->label->setBounds (8, y, w - 16, 12);
        y += 14;
        // Stays as it is for a choice without entries, which then takes up its label and the gap.
        int next = y;

        if (row->slider != nullptr)
        {
            row->slider->setBounds (8, y, w - 16, 18);
            next = y + 24;
        }
        else if (row->toggle != nullptr)
        {
            row->toggle->setBounds (8, y, w - 16, 20);
            next = y + 26;
        }
        else if (const int n = (int) row->choiceButtons.size(); n > 0)
        {
            // Shares the width between n buttons with gaps of 3. With w = 200 and n = 3, m is 178
            // / 3 = 59, and the buttons start at 8, 70 and 132. The test for n > 0 above also
            // keeps this from dividing by zero.
            const int m = juce::jmax (1, (w - 3 * n - 13) / n);
            for (int k = 0; k < n; ++k)
                row->choiceButtons[(size_t) k]->setBounds (8 + k * (m + 3), y, m, 20);
            next = y + 26;
        }

        y = next + 6;
    }
}

} // namespace Kstr
