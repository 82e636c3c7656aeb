/*
 * Draws the title bar in two groups: the logo and boxes at fixed x positions from the left, and
 * the status figures measured back from the right edge of the given width. paint lays the ground
 * first and then each box before its text or icon, as later drawing covers earlier. The helpers
 * set colour and font on the shared Graphics and do not restore them, so a caller sets its own
 * colour after calling one. Nothing is kept between calls: the state handed in decides the width,
 * the INFO look, and the look and fading of the patch edit box.
 */
#include "editor/TitleBarPainter.h"

#include "editor/ColumnLayout.h"
#include "nodes/ui/Palette.h"
#include "editor/EditorFonts.h"

namespace Kstr
{

using namespace EditorGeometry;
using namespace EditorFonts;

namespace
{

/** A box of the title bar's row: filled, glowing blue when glow > 0, outlined. */
void drawTitleBox (juce::Graphics& g, float x, float width, juce::Colour fill, juce::Colour outline, float glow)
{
    // Boxes drawn here share the band y 12 to 44, whose middle is 28; the logo, gear and arrows
    // use that same 28 as their centre.
    const juce::Rectangle<float> box (x, 12.0f, width, 32.0f);
    g.setColour (fill);
    g.fillRoundedRectangle (box, 5.0f);
    if (glow > 0.0f)
    {
        g.setColour (juce::Colour (Palette::focusBlue).withAlpha (glow));
        g.fillRoundedRectangle (box, 5.0f);
    }
    g.setColour (outline);
    // The path is inset by half a pixel so that the 1.2 wide line stays almost inside the box: at
    // x = 222 it is centred on 222.5 and inks 221.9 to 223.1. It comes after the glow, which would
    // otherwise tint it.
    g.drawRoundedRectangle ({ x + 0.5f, 12.5f, width - 1.0f, 31.0f }, 5.0f, 1.2f);
}

void drawIdleBox (juce::Graphics& g, float x, float width)
{
    drawTitleBox (g, x, width, juce::Colour (Palette::idleBoxFill), juce::Colour (Palette::idleOutline), 0.0f);
}

void drawLogo (juce::Graphics& g)
{
    // Both hexagons and the text share this centre: the text box, x 12 to 28 and y 22 to 34, has
    // its middle at (20, 28). Moving the logo means moving that box too.
    const juce::Point<float> centre (20.0f, 28.0f);
    juce::Path inner, outer;
    inner.addPolygon (centre, 6, 7.5f);
    outer.addPolygon (centre, 6, 15.0f);
    g.setColour (juce::Colour (Palette::softGreen).withAlpha ((juce::uint8) 0x33));
    g.fillPath (inner);
    g.setColour (juce::Colour (Palette::softGreen));
    g.strokePath (outer, juce::PathStrokeType (1.6f));

    g.setFont (mono (8.0f));
    g.drawText ("KR", 12, 22, 16, 12, juce::Justification::centred, false);
}

void drawGear (juce::Graphics& g)
{
    // The middle of the idle box that paint draws first, x 320 to 354; the two have to move
    // together.
    const float cx = 337.0f, cy = 28.0f;
    g.setColour (juce::Colour (Palette::frameSlate));
    g.drawEllipse (cx - 4.5f, cy - 4.5f, 9.0f, 9.0f, 1.3f);
    for (int i = 0; i < 8; ++i)
    {
        // Eight teeth, 45 degrees apart, clockwise from the top: i = 0 gives (0, -1), straight up,
        // and i = 2 gives (1, 0), to the right. The minus sign on the cosine is there because y
        // grows downwards.
        const float a = (float) i * juce::MathConstants<float>::pi / 4.0f;
        const float dx = std::sin (a), dy = -std::cos (a);
        // The ring's outer edge lies at 4.5 + 0.65 = 5.15, so a tooth starting at 5.2 meets it
        // without overlapping.
        g.drawLine (cx + 5.2f * dx, cy + 5.2f * dy, cx + 8.0f * dx, cy + 8.0f * dy, 1.8f);
    }
    g.fillEllipse (cx - 1.8f, cy - 1.8f, 3.6f, 3.6f);
}

/** An arc arrow of the undo and redo boxes: the arc (angles clockwise from
    12 o'clock) and its head at the point of angle `headAngle`, pointing
    the way `headSign` says. */
void drawArcArrow (juce::Graphics& g, float cx, float from, float to, float headAngle, float headSign)
{
    const float cy = 28.0f, r = 6.5f;
    juce::Path arc;
    arc.addCentredArc (cx, cy, r, r, 0.0f, from, to, true);
    g.setColour (juce::Colour (Palette::mutedText));
    g.strokePath (arc, juce::PathStrokeType (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    const float px = cx + r * std::cos (headAngle), py = cy + r * std::sin (headAngle);
    juce::Path head;
    // The first point is the tip. With headSign 1 it lies 3.5 left of px and the base 1 right of
    // it, so the head points left; -1 mirrors it to point right.
    head.addTriangle (px - 3.5f * headSign, py - 0.5f, px + 1.0f * headSign, py - 5.0f, px + 1.0f * headSign, py + 3.5f);
    g.fillPath (head);
}

void drawWorkspaceBox (juce::Graphics& g)
{
    drawIdleBox (g, 426.0f, 100.0f);
    g.setColour (juce::Colour (Palette::labelSlate));
    g.setFont (bold (9.5f));
    g.drawText ("WORKSPACE", 433, 15, 88, 12, juce::Justification::centredLeft, false);
    g.setColour (juce::Colour (Palette::workspaceText));
    g.setFont (plain (13.0f));
    g.drawText ("DEFAULT", 431, 26, 74, 14, juce::Justification::centredLeft, false);
    juce::Path mark;
    mark.addTriangle (509.0f, 30.0f, 519.0f, 30.0f, 514.0f, 34.0f);
    g.setColour (juce::Colour (Palette::labelSlate));
    g.fillPath (mark);
}

/** A signal dot with its label below, centred on the dot. */
void drawPortDot (juce::Graphics& g, float d, juce::Colour dot, const char* label, int labelWidth, juce::Colour text)
{
    g.setColour (dot);
    g.fillEllipse (d, 15.0f, 9.0f, 9.0f);
    g.setColour (text);
    g.setFont (plain (10.0f));
    // d is the dot's left edge, not its centre. The label's x is truncated to a whole pixel: at a
    // width of 1000 the audio "OUT" dot has d = 737.5, and its label starts at 729.5, drawn from
    // 729.
    const int offset = (labelWidth - 6) / 2; // "OUT" 22 wide from d - 8, "IN" 18 wide from d - 6
    g.drawText (label, (int) (d - (float) offset), 26, labelWidth, 11, juce::Justification::centred, false);
}

/** The right end: badge, CPU meter, audio and MIDI activity; fixed values. */
void drawStatusFigures (juce::Graphics& g, int width)
{
    // Everything here hangs off the right edge. The leftmost piece, the MIDI "IN" label, starts at
    // width - 391, while the patch edit box ends at x = 610, so the two groups stay clear of each
    // other from a width of 1001 up.
    const float w = (float) width;

    g.setColour (juce::Colour (Palette::cpuPillGround));
    g.fillRoundedRectangle (w - 60.0f, 14.0f, 50.0f, 28.0f, 14.0f);
    g.setColour (juce::Colour (Palette::idleOutline));
    g.drawRoundedRectangle (w - 59.5f, 14.5f, 49.0f, 27.0f, 14.0f, 1.0f);
    g.setColour (juce::Colour (Palette::softGreen).withAlpha ((juce::uint8) 0xcc));
    g.fillEllipse (w - 56.0f, 18.0f, 20.0f, 20.0f);
    g.setColour (juce::Colour (Palette::dimSlate));
    g.setFont (bold (14.0f));
    g.drawText ("QX", width - 34, 0, 22, titleBarHeight, juce::Justification::centredLeft, false);

    g.setColour (juce::Colour (Palette::softGreen));
    g.setFont (mono (13.0f));
    g.drawText ("18%", width - 104, 0, 36, titleBarHeight, juce::Justification::centredRight, false);
    g.setColour (juce::Colour (Palette::cpuMeterGround));
    g.fillRoundedRectangle (w - 154.0f, 24.0f, 48.0f, 8.0f, 2.0f);
    g.setColour (juce::Colour (Palette::softGreen).withAlpha ((juce::uint8) 0xa6));
    // The bar's length is 18 percent of the 48 wide ground, 0.18 * 48 = 8.64. It is not computed
    // from the "18%" text, so a change to one needs the same change to the other.
    g.fillRoundedRectangle (w - 153.0f, 25.0f, 8.64f, 6.0f, 1.5f);
    g.setColour (juce::Colour (Palette::dimSlate));
    g.setFont (bold (14.0f));
    g.drawText ("CPU", width - 192, 0, 34, titleBarHeight, juce::Justification::centredRight, false);

    g.setColour (juce::Colour (Palette::headerLine));
    g.fillRect (width - 196, 10, 1, 36);
    g.setColour (juce::Colour (Palette::dimSlate));
    g.setFont (bold (14.0f));
    g.drawText ("AUDIO", width - 254, 0, 50, titleBarHeight, juce::Justification::centredRight, false);
    const juce::Colour audioDot (Palette::audioPortDot);
    drawPortDot (g, w - 258.0f - 4.5f, audioDot, "OUT", 22, juce::Colour (Palette::dimSlate));
    drawPortDot (g, w - 282.0f - 4.5f, audioDot, "IN", 18, juce::Colour (Palette::dimSlate));

    g.setColour (juce::Colour (Palette::headerLine));
    g.fillRect (width - 302, 10, 1, 36);
    g.setColour (juce::Colour (Palette::midiLabel));
    // Needed again here, because drawPortDot leaves its own small plain font set.
    g.setFont (bold (14.0f));
    g.drawText ("MIDI", width - 352, 0, 42, titleBarHeight, juce::Justification::centredRight, false);
    drawPortDot (g, w - 356.0f - 4.5f, juce::Colour (Palette::midiOutDot).withAlpha ((juce::uint8) 0xe6), "OUT", 22, juce::Colour (Palette::softGreen));
    drawPortDot (g, w - 380.0f - 4.5f, juce::Colour (Palette::softGreen).withAlpha ((juce::uint8) 0xd9), "IN", 18, juce::Colour (Palette::softGreen));
}
} // namespace

void TitleBarPainter::paintGround (juce::Graphics& g, int width)
{
    g.setGradientFill (
        juce::ColourGradient::vertical (juce::Colour (Palette::background), 0.0f, juce::Colour (Palette::titleBarBottom), (float) titleBarHeight));
    g.fillRect (0, 0, width, titleBarHeight);
}

void TitleBarPainter::paint (juce::Graphics& g, const State& state)
{
    const int w = state.width;
    const bool infoMode = state.infoMode;
    paintGround (g, w);
    g.setColour (juce::Colour (Palette::titleBarEdge));
    // This line lies just below the ground, in row titleBarHeight, so paint covers one row more
    // than paintGround does.
    g.fillRect (0, titleBarHeight, w, 1);

    drawLogo (g);
    g.setColour (juce::Colour (Palette::logoText));
    g.setFont (bold (14.0f));
    g.drawText ("KESTRUNE", 42, 0, 175, titleBarHeight, juce::Justification::centredLeft, false);

    const juce::Colour fileOutline (Palette::fileBoxOutline);
    drawTitleBox (g, 222.0f, 44.0f, juce::Colour (Palette::titleBoxFill), fileOutline, 0.08f);
    g.setColour (juce::Colour (Palette::titleText));
    g.setFont (bold (14.0f));
    g.drawText ("FILE", 222, 0, 44, titleBarHeight, juce::Justification::centred, false);

    if (infoMode)
        drawTitleBox (g, 270.0f, 46.0f, juce::Colour (Palette::infoBoxFill), juce::Colour (Palette::infoBlue), 0.2f);
    else
        drawTitleBox (g, 270.0f, 46.0f, juce::Colour (Palette::titleBoxFill), fileOutline, 0.08f);
    g.setColour (infoMode ? juce::Colour (Palette::white) : juce::Colour (Palette::titleText));
    // The font is still the one set for "FILE", since drawTitleBox changes only the colour. A
    // helper that sets a font, called in between, would change this text.
    g.drawText ("INFO", 270, 0, 46, titleBarHeight, juce::Justification::centred, false);
    if (infoMode)
    {
        g.setColour (juce::Colour (Palette::infoBlue));
        g.fillRect (273, 41, 40, 2);
    }

    drawIdleBox (g, 320.0f, 34.0f);
    drawGear (g);

    constexpr float pi = juce::MathConstants<float>::pi;
    drawIdleBox (g, 358.0f, 30.0f);
    // Both arcs sweep 342 degrees. This one runs from 9 to 351 and leaves its gap at the top; the
    // other runs from 189 to 531 and leaves it at the bottom. The end angle goes past a full turn
    // there because an end below the start would make the arc run anticlockwise.
    drawArcArrow (g, 373.0f, pi / 20.0f, 39.0f * pi / 20.0f, pi / 20.0f, 1.0f);
    drawIdleBox (g, 392.0f, 30.0f);
    drawArcArrow (g, 407.0f, 21.0f * pi / 20.0f, 59.0f * pi / 20.0f, 21.0f * pi / 20.0f, -1.0f);

    drawWorkspaceBox (g);
    drawStatusFigures (g, w);

    // Patch edit is refused while the host plays: its box fades. The layer
    // covers the box's own area only, not the whole window: the box with the
    // outline's outer half and the text's band.
    const bool patchEdit = state.patchEdit;
    // The narrowed clip lasts until paint returns, so anything drawn after this point is cut to x
    // 529 to 611; new parts of the bar belong above it. At its thickest, 1.4, the outline inks x
    // 529.8 to 610.2, which is why the clip is a pixel wider than the box on each side.
    juce::Graphics::ScopedSaveState layerClip (g);
    g.reduceClipRegion (529, 0, 82, titleBarHeight);
    // A layer is opened at full opacity too, so that the begin and end calls pair up in either
    // state. Fill, outline and text are faded together as one finished picture; fading each colour
    // by itself would let the fill show through the text.
    g.beginTransparencyLayer (state.playing ? 0.35f : 1.0f);
    g.setColour (patchEdit ? juce::Colour (Palette::patchEditFill) : juce::Colour (Palette::idleBoxFill));
    g.fillRoundedRectangle (530.0f, 12.0f, 80.0f, 32.0f, 5.0f);
    g.setColour (patchEdit ? juce::Colour (Palette::amber) : juce::Colour (Palette::idleOutline));
    g.drawRoundedRectangle (530.5f, 12.5f, 79.0f, 31.0f, 5.0f, patchEdit ? 1.4f : 1.2f);
    g.setColour (patchEdit ? juce::Colour (Palette::amberText) : juce::Colour (Palette::patchIdleText));
    g.setFont (bold (13.0f));
    g.drawText ("PATCHEDIT", 530, 0, 80, titleBarHeight, juce::Justification::centred, false);
    g.endTransparencyLayer();
}

} // namespace Kstr
