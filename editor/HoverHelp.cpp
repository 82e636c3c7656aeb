/*
 * Supplies the hover-help texts and places their box. The title bar is looked up by x position,
 * while components are asked for their tooltip first and matched by type after that. No state is
 * kept between calls.
 */
#include "editor/HoverHelp.h"

#include "nodes/ui/PatchCanvas.h"
#include "views/PolygonCanvas.h"

namespace Kstr::HoverHelp
{

juce::String titleBarText (int x)
{
    struct Region
    {
        int lastX;
        const char* text;
    };
    // Must stay sorted by lastX, which is inclusive, because the first match wins. An empty text
    // marks a stretch that explains nothing.
    static constexpr Region regions[] = {
        { 41, "KESTRUNE \xe2\x80\x94 Polyrhythm MIDI sequencer. Rhythm and harmony are the same phenomenon on different timescales." },
        { 221, "KESTRUNE \xe2\x80\x94 Polyrhythm MIDI sequencer" },
        { 267, "FILE \xe2\x80\x94 Load / save patch, restore default preset, export" },
        { 317, "INFO \xe2\x80\x94 Hover help: hover over any control to see what it does. Click again to exit." },
        { 354, "SETTINGS \xe2\x80\x94 Global plugin options" },
        { 389, "UNDO \xe2\x80\x94 Undo last change" },
        { 529, "" },
        { 614, "PATCH EDIT \xe2\x80\x94 Open the node graph editor. DAW must be stopped." },
    };

    // For x = 250 the entries ending at 41 and 221 fail and the one ending at 267 gives the FILE
    // text. Beyond 614 nothing matches.
    for (const auto& r : regions)
        if (x <= r.lastX)
            return juce::String::fromUTF8 (r.text);
    return {};
}

juce::String statusBarText()
{
    return "Status bar: sync status, BPM, time signature, DAW position (bar:beat:tick)";
}

juce::String polygonCanvasText()
{
    return "Polygon canvas: 8 rings = 8 layers. Rotating white line = one cycle. Vertices = notes. "
           "Left-click = select/add vertex. Drag = move. Right-click = delete.";
}

juce::String patchCanvasText()
{
    return "Patch canvas: node graph. Drag between ports to connect. Right-click = add node. "
           "Scroll = zoom. Middle-drag or empty-space drag = pan.";
}

juce::String textFor (const juce::Component* component)
{
    if (component == nullptr)
        return {};

    // const_cast: the framework's tooltip getter is not const.
    if (auto* client = dynamic_cast<juce::TooltipClient*> (const_cast<juce::Component*> (component)))
        if (auto tip = client->getTooltip(); tip.isNotEmpty())
            return tip;

    // Reached only without a tooltip text, so a tooltip set on a canvas would win over its fixed
    // text.
    if (dynamic_cast<const PolygonCanvas*> (component) != nullptr)
        return polygonCanvasText();
    if (dynamic_cast<const PatchCanvas*> (component) != nullptr)
        return patchCanvasText();
    return {};
}

juce::Rectangle<float> boxBounds (float textWidth, juce::Point<int> hover, int w, int h)
{
    // 28 is the 14 pixels that HelpBoxPainter trims on either side of the text. With a text 200
    // wide and the pointer at 900, 600 in a 1000 x 640 window, the width is 228; x = 918 would end
    // at 1146, past 996, so it becomes 664.
    const float width = std::min (textWidth + 28.0f, (float) (w - 20));
    float x = (float) hover.x + 18.0f;
    if (x + width > (float) (w - 4))
        x = (float) hover.x - width - 8.0f;
    // 50 is the offset of 20 plus the box height of 30; 38 leaves a gap of 8 above the pointer. In
    // the same example 650 exceeds 636, so y is 562.
    float y = hover.y + 50 <= h - 4 ? (float) hover.y + 20.0f : (float) hover.y - 38.0f;
    return { std::max (4.0f, x), std::max (4.0f, y), width, (float) boxHeight };
}

} // namespace Kstr::HoverHelp
