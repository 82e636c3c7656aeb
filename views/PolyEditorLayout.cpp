#include "views/PolyEditor.h"

// The layout: one view shown below the header, the other two hidden. Rows sit
// at fixed heights from the top; widths follow the panel.
namespace Kstr
{

void PolyEditor::resized()
{
    const int w = getWidth();
    const auto view = shownView();

    curveView.setVisible (view == View::curve);
    layerView.setVisible (view == View::layer);
    vertexView.setVisible (view == View::vertex);

    // The header line ends short of the lamp at its right end (w - 19).
    headerLabel.setBounds (6, 4, w - 32, 20);

    switch (view)
    {
        case View::curve:  curveView.layOut (w); break;
        case View::layer:  layerView.layOut (w); break;
        case View::vertex: vertexView.layOut (w); break;
    }

    infoTop = view == View::layer ? 286 : 0;
}

} // namespace Kstr
