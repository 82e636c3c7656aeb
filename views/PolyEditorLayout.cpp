#include "views/PolyEditor.h"

// The layout: one view shown below the header, the other two hidden. Rows sit
// at fixed heights from the top; widths follow the panel.
namespace Kstr
{

void PolyEditor::resized()
{
    const int w = getWidth();
    const auto view = shownView();

    juce::Component* const curveControls[] = { &styleButtons[0], &styleButtons[1], &styleButtons[2], &styleButtons[3],
                                               &styleButtons[4], &curveOnButton, &invertButton, &rangeLabel,
                                               &rangeSlider, &ccLabel, &ccBox, &resetCurveButton, &tensionHint };
    juce::Component* const layerControls[] = { &rotLabel, &rotSlider, &rotResetButton, &noteLabel, &noteBox,
                                               &channelLabel, &channelBox, &velocityLabel, &velocitySlider,
                                               &gateLabel, &gateSlider, &jitterLabel, &jitterSlider };

    for (auto* c : curveControls)
        c->setVisible (view == View::curve);
    for (auto* c : layerControls)
        c->setVisible (view == View::layer);
    vertexView.setVisible (view == View::vertex);

    // The header line ends short of the lamp at its right end (w - 19).
    headerLabel.setBounds (6, 4, w - 32, 20);

    switch (view)
    {
        case View::curve:  layOutCurveView (w); break;
        case View::layer:  layOutLayerView (w); break;
        case View::vertex: vertexView.layOut (w); break;
    }

    infoTop = view == View::layer ? 286 : 0;
}

void PolyEditor::layOutCurveView (int w)
{
    const int g = w - 12;
    for (int i = 0; i < 5; ++i)
        styleButtons[i].setBounds (6 + i * (g / 5), 30, g / 5 - 1, 20);

    const int half = (w - 17) / 2;
    curveOnButton.setBounds (6, 55, half, 20);
    invertButton.setBounds (half + 11, 55, half, 20);
    rangeLabel.setBounds (6, 80, g, 12);
    rangeSlider.setBounds (6, 94, g, 20);
    ccLabel.setBounds (6, 119, 44, 20);
    ccBox.setBounds (52, 119, w - 58, 20);
    resetCurveButton.setBounds (6, 149, g, 26);
    tensionHint.setBounds (6, 180, g, 14);
}

void PolyEditor::layOutLayerView (int w)
{
    const int g = w - 12;
    rotLabel.setBounds (6, 30, 28, 22);
    rotSlider.setBounds (36, 30, w - 72, 22);
    rotResetButton.setBounds (w - 32, 30, 26, 22);

    const std::pair<juce::Label*, juce::Component*> rows[] = { { &noteLabel, &noteBox },
                                                               { &channelLabel, &channelBox },
                                                               { &velocityLabel, &velocitySlider } };
    for (int k = 0; k < 3; ++k)
    {
        rows[k].first->setBounds (6, 58 + 44 * k, g, 14);
        rows[k].second->setBounds (6, 74 + 44 * k, g, 22);
    }

    gateLabel.setBounds (6, 190, g, 14);
    gateSlider.setBounds (6, 206, g, 22);
    jitterLabel.setBounds (6, 234, g, 14);
    jitterSlider.setBounds (6, 250, g, 22);
}

} // namespace Kstr
