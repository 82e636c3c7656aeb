#include "editor/KstrEditor.h"

#include "editor/ColumnLayout.h"
#include "nodes/ui/Palette.h"
#include "editor/HelpBoxPainter.h"
#include "editor/StatusBarPainter.h"
#include "editor/TitleBarPainter.h"
#include "engine/KstrProcessor.h"
#include "nodes/ui/PartialRepaints.h"

namespace Kstr
{

// The window's own painting over its children, and what a repaint of it
// covers: the window repaints in parts (PartialRepaints).

using namespace EditorGeometry;

void KstrEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::background));
}

void KstrEditor::paintOverChildren (juce::Graphics& g)
{
    // The bars only where the clip reaches them: most repaints are of a part.
    // Every one holds the window's top row (PartialRepaints), where the title
    // bar shows only its ground.
    if (g.clipRegionIntersects ({ 0, 1, getWidth(), titleBarHeight }))
        TitleBarPainter::paint (g, { getWidth(), infoMode, viewMode == ViewMode::patchEdit, readoutForPaint().playing });
    else if (g.clipRegionIntersects ({ 0, 0, getWidth(), 1 }))
        TitleBarPainter::paintGround (g, getWidth());

    // Below the title bar only once the columns have been laid out.
    if (leftW <= 0)
        return;

    // The headers, and the empty middle column's words below its header.
    const bool middleWords = secondDisplay == nullptr && viewMode == ViewMode::normal;
    if (g.clipRegionIntersects ({ 0, titleBarHeight, getWidth(), statusBarHeight + 1 })
        || (middleWords && g.clipRegionIntersects ({ midX, columnContentTop, midW, getHeight() - columnContentTop })))
        ColumnChrome::paintHeaders (g, columnChromeState (true));
    ColumnChrome::paintFrames (g, columnChromeState (false));
    if (g.clipRegionIntersects ({ 0, getHeight() - statusBarHeight, getWidth(), statusBarHeight }))
        StatusBarPainter::paint (g, getWidth(), getHeight(), readoutForPaint());
    HelpBoxPainter::paint (g, helpBoxState());
}

ColumnChrome::State KstrEditor::columnChromeState (bool withNodeTag) const
{
    ColumnChrome::State state;
    state.height = getHeight();
    state.columns = { leftX, leftW, midX, midW, rightX, rightW };
    state.viewMode = viewMode;
    state.display1Shown = nodeDisplay != nullptr;
    state.display2Shown = secondDisplay != nullptr;
    state.overviewButton = overviewButton.getBounds();
    if (auto* node = withNodeTag ? patchCanvas.graph.findNode (selectedNodeId) : nullptr)
    {
        state.nodeSelected = true;
        state.selectedNodeName = node->getDisplayName();
    }
    state.display1Lit = selectedNodeId >= 0 && selectedNodeId == patchCanvas.display1NodeId;
    state.display2Lit = selectedNodeId >= 0 && selectedNodeId == patchCanvas.display2NodeId;
    return state;
}

//==============================================================================
void KstrEditor::refreshChrome()
{
    if (! PartialRepaints::inEffectFor (*this))
    {
        readoutTaken = false;
        repaint();
        return;
    }

    // The rest of the window's own painting changes only with what repaints it whole.
    const auto readout = TransportReadout::read (processor.transport);
    if (readoutTaken && readout == shownReadout)
        return;

    // The texts that changed, each in its place in the status bar.
    const int top = getHeight() - statusBarHeight;
    juce::RectangleList<int> areas;
    if (! readoutTaken || readout.playing != shownReadout.playing || readout.playState != shownReadout.playState)
        areas.add ({ 0, top, getWidth(), statusBarHeight });
    if (readout.tempo != shownReadout.tempo)
        areas.add (StatusBarPainter::textBox (StatusBarPainter::Text::tempo, getHeight()));
    if (readout.signature != shownReadout.signature)
        areas.add (StatusBarPainter::textBox (StatusBarPainter::Text::signature, getHeight()));
    if (readout.position != shownReadout.position)
        areas.add (StatusBarPainter::textBox (StatusBarPainter::Text::position, getHeight()));

    shownReadout = readout;
    readoutTaken = true;
    PartialRepaints::repaint (*this, areas);
}

const TransportReadout& KstrEditor::readoutForPaint()
{
    // Where the window repaints in parts, what the last tick read is on
    // screen; a paint elsewhere, or before any tick, reads the transport.
    if (! readoutTaken || ! PartialRepaints::inEffectFor (*this))
    {
        shownReadout = TransportReadout::read (processor.transport);
        readoutTaken = PartialRepaints::inEffectFor (*this);
    }
    return shownReadout;
}

//==============================================================================
HelpBoxPainter::State KstrEditor::helpBoxState() const
{
    // Out of INFO mode no box shows, whatever text is left.
    return { infoMode ? helpText : juce::String(), hoverPosition, getWidth(), getHeight() };
}

juce::Rectangle<int> KstrEditor::helpBoxArea() const
{
    return HelpBoxPainter::area (helpBoxState());
}

juce::Range<int> KstrEditor::repaintSpanFor (juce::Rectangle<int> area) const
{
    const juce::Range<int> whole (0, getWidth());

    // The help box lies over everything, text and soft edges: rows it reaches
    // are repainted across the window.
    if (helpBoxArea().intersects (area))
        return whole;

    // The status bar lays its opaque ground over all there is in its rows and
    // sets each of its marks in a place of its own: an area of it stays itself.
    if (area.getY() >= getHeight() - statusBarHeight)
        return area.getHorizontalRange();

    // Over a column the window paints only the upright edges of its frames,
    // which a cut at the column's edges leaves alike; a divider lying over
    // the column's edge is taken in whole.
    const juce::Component* columns[] = { nodeDisplay.get(), secondDisplay.get(), nodeInspector.get(), &patchCanvas };
    for (const auto* column : columns)
    {
        if (column == nullptr || ! column->isVisible() || ! column->getBounds().contains (area))
            continue;

        // A column that paints in columns of its own is asked, away from the
        // rows where the frames run across and round their corners.
        auto span = column->getBounds().getHorizontalRange();
        const auto frameRow = [this] (int y) { return y < frameRowBreaks[1] || (y >= frameRowBreaks[2] && y < frameRowBreaks[3]); };
        if (auto* inner = dynamic_cast<const PartialRepaints::Columns*> (column); inner != nullptr && ! frameRow (area.getY()))
            span = inner->repaintSpanFor (area - column->getPosition()) + column->getX();

        for (const auto* divider : { &divider1, &divider2 })
            if (divider->isVisible() && divider->getBounds().getHorizontalRange().intersects (span) && divider->getBounds().intersects (column->getBounds()))
                span = span.getUnionWith (divider->getBounds().getHorizontalRange());
        return span;
    }
    return whole;
}

} // namespace Kstr
