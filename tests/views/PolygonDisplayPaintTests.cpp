/*
 * Paints a polygon display into images and checks chosen pixels, ink colours and text widths
 * against values worked out by hand from the strip's layout. Tests change the processor or the
 * display's controls, call refreshFromModel where a control has to follow the engine, and then
 * take a picture. Expected colours are built with `over`, because a pixel holds the blend and not
 * the translucent colour that was painted. The later tests compare two routes to the same strip
 * art, the display's kept picture and the strip painters called directly, and make changes in
 * between to show that the picture is renewed.
 */
#include "engine/CycleChoices.h"
#include "tests/support/PaintedLayout.h"
#include "tests/support/PngSnapshot.h"
#include "tests/views/PaintProbe.h"
#include "tests/views/PolygonDisplayFixture.h"
#include "views/LayerPalette.h"

#include <functional>

namespace Kstr::TestTools
{

namespace
{
// A display 800 x 600: columns 100 wide, strip top 388, layer columns from 460.
constexpr int W = 800, H = 600, T = H - 212, M = T + 72, D = W / 8;
// At 4, one display pixel is a block of 4 x 4 picture pixels, so a probe can tell a line's inside
// from its edge at quarter-pixel steps. Font heights and areas measured in a close-up have to be
// multiplied by it too.
constexpr float S = 4.0f; // the scale of the close-up pictures

const juce::Colour background { 0xff0c1318 };
const juce::Colour headerFill { 0xff141c22 };

// The alpha byte is kept. A translucent entry from a table must first be laid over its ground with
// `over` before it can be compared with a pixel.
juce::Colour argb (juce::uint32 c)
{
    return juce::Colour (c);
}

juce::Point<int> at (float x, float y)
{
    // Rounding down gives the picture pixel that contains the point: 12.3 x 4 = 49.2 gives column
    // 49, which covers 12.25 to 12.5. Just outside an edge at 12, 11.7 x 4 = 46.8 gives 46, the
    // block before it.
    return { (int) std::floor (x * S), (int) std::floor (y * S) };
}
juce::Colour pixel (const juce::Image& image, juce::Point<int> p)
{
    return image.getPixelAt (p.x, p.y);
}

// Takes whole display pixels, so the areas below can be written in the same units as the layout
// constants.
juce::Rectangle<int> closeUp (int x, int y, int w, int h)
{
    return scaled (juce::Rectangle<int> (x, y, w, h).toFloat(), S);
}
} // namespace

// Gives each test an 800 x 600 display, the size the constants above assume. A test may call
// makeDisplay again: the old display goes and the processor stays with its layer settings, so
// references to the old display's buttons must not be kept across that call.
class PolygonDisplayPaintTest : public PolygonDisplayFixture
{
protected:
    void SetUp() override { makeDisplay (W, H); }

    juce::Image closeUpPicture() { return paintWithoutChildren (*display, S); }
    juce::Image picture() { return paintWithoutChildren (*display, 1.0f); }

    // For tests that expect layer colours at full strength: a muted layer's pill is painted at
    // alpha 0.38 and its frame and readouts are dimmed as well.
    void unmuteAll()
    {
        for (int i = 0; i < numLayers; ++i)
            processor.setLayerMute (i, false);
    }
};

//==============================================================================
TEST_F (PolygonDisplayPaintTest, TheInvisibleLayerTabsAddNothingToThePaintedColumns)
{
    // With the tabs shown (and no pointer over them) the window looks as if
    // they were not there: the pill, frame and readouts are all painted art.
    const auto withTabs = display->createComponentSnapshot (display->getLocalBounds(), true, 1.0f);
    // The tabs are the one thing changed between two snapshots that both include the children, so
    // a differing pixel can only come from them.
    for (auto& tab : display->layerTabs)
        tab.setVisible (false);
    const auto withoutTabs = display->createComponentSnapshot (display->getLocalBounds(), true, 1.0f);
    EXPECT_EQ (differingPixels (withTabs, withoutTabs), 0);
}

//==============================================================================
TEST_F (PolygonDisplayPaintTest, ColumnFramesShowTheCurrentTheLockedAndTheMutedLayers)
{
    // One layer's state and the frame expected of it. The colour's alpha carries the dimming: 0x59
    // is 89 of 255, about 0.35, for a muted layer.
    struct Case
    {
        const char* what;
        int current, layer;
        bool locked, muted;
        juce::uint32 colour;
        float width;
    };
    // Each case uses a layer of its own, because locks and mutes set by earlier cases stay in the
    // shared processor. The colour goes by rank, current before locked before plain. Muting
    // changes the alpha alone, never the width.
    const Case cases[] = {
        { "plain", 4, 0, false, false, 0xff5a7080, 1.5f },
        { "muted", 4, 1, false, true, 0x595a7080, 1.5f },
        { "muted and locked", 4, 2, true, true, 0x59b0c8d8, 2.0f },
        { "locked", 4, 3, true, false, 0xffb0c8d8, 2.0f },
        { "current and muted", 4, 4, false, true, 0x59c95500, 2.0f },
        { "current beats locked", 5, 5, true, false, 0xffc95500, 2.0f },
        { "current and plain", 6, 6, false, false, 0xffc95500, 2.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        processor.setLayerLocked (c.layer, c.locked);
        processor.setLayerMute (c.layer, c.muted);
        display->selectLayer (c.current);
        const auto image = picture();

        const auto full = over (background, argb (c.colour));
        const auto half = over (background, argb (c.colour).withMultipliedAlpha (0.5f));
        // The frame starts one pixel inside its column: layer 4's column begins at 400 and its
        // frame at 401.
        const int x = 1 + D * c.layer;
        const int y = H - 60;

        // The left edge, across the line's width.
        EXPECT_TRUE (coloursClose (image.getPixelAt (x, y), full));
        EXPECT_TRUE (coloursClose (image.getPixelAt (x + 1, y), c.width == 2.0f ? full : half, 3));
        EXPECT_TRUE (coloursClose (image.getPixelAt (x + 2, y), background));
        // The top edge, away from the tab pill and the padlock.
        EXPECT_TRUE (coloursClose (image.getPixelAt (x + 15, H - 139), full));
        // The top edge follows the same rule. M is 600 - 212 + 72 = 460, so the frame's first row
        // is 461 and the row checked here, 462, is its second.
        EXPECT_TRUE (coloursClose (image.getPixelAt (x + 15, H - 138), c.width == 2.0f ? full : half, 3));
    }
}

TEST_F (PolygonDisplayPaintTest, TheStripHasItsSeparatorsAndTheColumnsADarkerTopLine)
{
    const auto image = picture();
    // Both ends and the middle are probed, so a line that stops short of the display's full width
    // is noticed. The row above T must still be background, which pins the separator's upper edge
    // to row 388.
    for (int x : { 0, W / 2, W - 1 })
    {
        EXPECT_TRUE (coloursClose (image.getPixelAt (x, T), argb (0xff333f4c))) << x;
        EXPECT_TRUE (coloursClose (image.getPixelAt (x, M), argb (0xff1e2e3e))) << x;
        EXPECT_TRUE (coloursClose (image.getPixelAt (x, T - 1), background)) << x;
    }
}

TEST_F (PolygonDisplayPaintTest, ACanvasOnlyVariantPaintsOnlyItsBackgroundAndTheHeader)
{
    // Replaces the display from SetUp with one of variant 1 on the same processor.
    makeDisplay (W, H, 1);
    const auto image = picture();

    // Strays are counted, so a failure is one message and not one for each of up to 480,000
    // pixels. The colours must match exactly here. Row 28 belongs to neither count, and in the
    // header only the right half is looked at.
    int strayBelow = 0, strayInHeader = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const auto c = image.getPixelAt (x, y);
            if (y > 28)
                strayBelow += c == background ? 0 : 1;
            else if (y < 28 && x >= W / 2)
                strayInHeader += c == headerFill ? 0 : 1; // no header buttons' art
        }
    EXPECT_EQ (strayBelow, 0);
    EXPECT_EQ (strayInHeader, 0);
}

//==============================================================================
TEST_F (PolygonDisplayPaintTest, TheMinusOfNAndKShowsAsPlainlyAsThePlus)
{
    // At the smallest window's column width (d = 49) and here (d = 100).
    for (const int width : { 392, W })
    {
        // The same display is resized, so the second round also shows that the buttons' text
        // follows a change of width.
        display->setSize (width, H);
        const auto record = recordPaint (*display);
        const auto inkOf = [&] (const juce::Component& button)
        {
            // Finds the first text this button painted and gives the box of its ink. A button that
            // painted no text gives an empty rectangle.
            const auto text = std::find_if (record.texts.begin(), record.texts.end(), [&] (auto& t) { return t.painter == &button; });
            return text != record.texts.end() ? text->ink : juce::Rectangle<float>();
        };
        for (int i = 0; i < numLayers; ++i)
            for (const auto* row : { &display->stepMinusButtons, &display->pulseMinusButtons })
            {
                const auto minus = inkOf ((*row)[(size_t) i]);
                // The row being walked decides which plus button is the partner: step minus with
                // step plus, pulse minus with pulse plus, at the same layer index.
                const auto plus = inkOf ((row == &display->stepMinusButtons ? display->stepPlusButtons : display->pulsePlusButtons)[(size_t) i]);
                EXPECT_GE (minus.getWidth(), 0.9f * plus.getWidth()) << width << ", layer " << i + 1;
                // The height check also catches a sign that was not painted at all. With two empty
                // rectangles the width check would pass as 0 >= 0, but a height of 0 fails here.
                EXPECT_GT (minus.getHeight(), 0.5f) << width << ", layer " << i + 1;
            }
        // And the N and K captions beside them keep clear of the sign.
        EXPECT_TRUE (layoutFaults (record).isEmpty()) << width << ":\n" << layoutFaults (record).joinIntoString ("\n");
    }
}

//==============================================================================
TEST_F (PolygonDisplayPaintTest, HeaderButtonsShowTheCycleLengthCurveModeAndTheSequencerWindow)
{
    // Colours of one button state. The fill lies over the header, the text over that blended fill.
    // An outline of 0 means that the button has none.
    struct Look
    {
        juce::uint32 fill;
        juce::uint32 outline;
        juce::uint32 text;
    };
    const Look litCycle { 0xd9c95500, 0x4cc95500, 0xffffbb88 };
    const Look unlitCycle { 0xff141c26, 0, 0xff4a6070 };
    const Look curveOn { 0x2ec95500, 0xffc95500, 0xffc97a44 };
    const Look seqShown { 0xff1a3a5a, 0xff4090ff, 0xff88bbff };
    // A fill with alpha 0 blends to the header colour itself, so a switch that is off is told
    // apart by its hairline and text alone.
    const Look switchOff { 0x00000000, 0xff2a3848, 0xff3a5060 };

    // What is done to a new display, then which cycle button is lit, with the others expected
    // unlit, and how the two switches look.
    struct Case
    {
        const char* what;
        std::function<void (PolygonNodeDisplay&)> setUp;
        int litCycleButton;
        Look curve, seq;
    };
    // The ASSERT leaves only this lambda, not the test, and needs it to return nothing. Closing
    // goes through closeButtonPressed, the handler of the window's own close button.
    const auto openWindow = [] (PolygonNodeDisplay& d, bool thenClose)
    {
        click (d.seqButton);
        ASSERT_NE (d.seqWindow, nullptr);
        if (thenClose)
            d.seqWindow->closeButtonPressed();
    };

    const Case cases[] = {
        { "as built", [] (auto&) {}, CycleChoices::defaultIndex, switchOff, switchOff },
        { "half a bar, curve mode",
          [] (auto& d)
          {
              d.setCycleChoice (CycleChoices::halfBar);
              d.setCurveMode (true);
          },
          CycleChoices::halfBar, curveOn, switchOff },
        { "sequencer window shown", [&] (auto& d) { openWindow (d, false); }, CycleChoices::defaultIndex, switchOff, seqShown },
        { "sequencer window closed", [&] (auto& d) { openWindow (d, true); }, CycleChoices::defaultIndex, switchOff, switchOff },
        { "custom ratio lit by the host",
          [this] (auto& d)
          {
              auto* p = processor.parameterTree.getParameter (CycleChoices::parameterId);
              // The host side works with values from 0 to 1, so the choice's index is converted
              // before it is sent. The display is then refreshed by hand, without waiting for a
              // timer tick.
              p->setValueNotifyingHost (p->convertTo0to1 ((float) CycleChoices::custom));
              d.refreshFromModel();
          },
          CycleChoices::custom, switchOff, switchOff },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Every case gets a new display on the one processor. The cases after the half bar expect
        // the default length again, so the length chosen in one display must not show in the next.
        makeDisplay (W, H);
        c.setUp (*display);
        const auto image = closeUpPicture();

        for (int k = 0; k < CycleChoices::count; ++k)
        {
            SCOPED_TRACE (k);
            const auto box = display->cycleButtons[(size_t) k].getBounds().toFloat();
            const auto& look = k == c.litCycleButton ? litCycle : unlitCycle;
            // For a lit button, alpha 0xd9 is 217 of 255, so about 85% of the orange and 15% of
            // the header show.
            const auto fill = over (headerFill, argb (look.fill));
            const float midY = box.getCentreY();

            // Two pixels in from the left at mid height lies on the plain fill, clear of the edge
            // and of the centred text.
            EXPECT_TRUE (coloursClose (pixel (image, at (box.getX() + 2.0f, midY)), fill));
            // A lit button has a faint outline on its edge, reaching out of the box.
            EXPECT_TRUE (coloursClose (pixel (image, at (box.getCentreX(), box.getY() - 0.3f)),
                                       look.outline != 0 ? over (headerFill, argb (look.outline)) : headerFill));
            // The box is drawn in by 3 pixels so that the outline cannot be taken for the
            // strongest ink of the text.
            EXPECT_TRUE (coloursClose (strongestInk (image, scaled (box.reduced (3.0f), S), fill), over (fill, argb (look.text))));
        }

        // Holds references to the buttons of the display made in this round, so it has to be built
        // after makeDisplay.
        const struct
        {
            juce::Button& button;
            const Look& look;
        } switches[] = { { display->curveButton, c.curve }, { display->seqButton, c.seq } };
        for (const auto& s : switches)
        {
            // The first four characters of the tooltip serve only to name the switch in a failure
            // message.
            SCOPED_TRACE (s.button.getTooltip().substring (0, 4));
            const auto box = s.button.getBounds().toFloat();
            const auto fill = over (headerFill, argb (s.look.fill));
            const float midY = box.getCentreY();

            EXPECT_TRUE (coloursClose (pixel (image, at (box.getX() + 3.0f, midY)), fill));
            // A hairline just inside the box.
            EXPECT_TRUE (coloursClose (pixel (image, at (box.getX() + 0.3f, midY)), over (fill, argb (s.look.outline))));
            // Unlike a lit cycle button's outline, the hairline must not reach out of the box: 0.3
            // of a pixel outside, the header is still bare.
            EXPECT_TRUE (coloursClose (pixel (image, at (box.getX() - 0.3f, midY)), headerFill));
            EXPECT_TRUE (coloursClose (strongestInk (image, scaled (box.reduced (2.0f), S), fill), over (fill, argb (s.look.text))));
        }
    }
}

TEST_F (PolygonDisplayPaintTest, DisabledCycleButtonsInPolymeterModeLookLikeEnabledOnes)
{
    // Paints afresh on every call and keeps the header's right half, x 400 to 799 and y 0 to 27,
    // which is 1600 x 112 picture pixels.
    const auto header = [this] { return closeUpPicture().getClippedImage (closeUp (W / 2, 0, W / 2, 28)); };
    const auto inPolyrhythm = header();

    click (display->polymeterButton);
    // Makes sure the click really disabled the buttons. If they were still enabled, equal pictures
    // would prove nothing about the disabled look.
    ASSERT_FALSE (display->cycleButtons[1].isEnabled());
    EXPECT_EQ (differingPixels (header(), inPolyrhythm), 0);
}

//==============================================================================
TEST_F (PolygonDisplayPaintTest, TheModeSwitchLightsTheEnginesTimingMode)
{
    // The buttons are held by reference, which is sound as long as this test does not call
    // makeDisplay.
    struct Half
    {
        juce::Button& button;
        juce::uint32 accent;
        const char* label;
        bool pentagon;
    };
    // The order matters: an entry's index is the engine's mode number, and `h == mode` below picks
    // the active half by it.
    const Half halves[] = {
        { display->polyrhythmButton, 0xff5ecc80, "POLYRHYTHM", true },
        { display->polymeterButton, 0xffcc8844, "POLYMETER", false },
    };

    for (int mode : { 0, 1 })
    {
        processor.setSeqMode (mode);
        // Setting the mode changes the engine alone; the refresh lets the display's buttons take
        // it over before the picture is made.
        display->refreshFromModel();
        const auto image = closeUpPicture();

        for (int h = 0; h < 2; ++h)
        {
            const auto& half = halves[h];
            const bool active = h == mode;
            SCOPED_TRACE (juce::String (half.label) + (active ? " active" : " inactive"));

            const auto box = half.button.getBounds().toFloat();
            const auto accent = argb (half.accent);
            // The strength shared by icon and label: full on the active half, 0.38 on the other.
            // Fill and outline have their own alphas; 26 of 255 tints the active fill with about a
            // tenth of the accent.
            const float e = active ? 1.0f : 0.38f;
            const auto fill = active ? over (background, accent.withAlpha ((juce::uint8) 26)) : argb (0xff0a1218);
            const auto outline = over (fill, accent.withAlpha (active ? 0.75f : 0.28f));
            const float midY = box.getCentreY();

            EXPECT_TRUE (coloursClose (pixel (image, at (box.getX() + 4.0f, midY)), fill));
            EXPECT_TRUE (coloursClose (pixel (image, at (box.getX() + 0.3f, midY)), outline));
            // 1.2 wide when active, 0.8 when not: only the wider line covers 0.75 .. 1.0 in full.
            const auto innerEdge = pixel (image, at (box.getX() + 0.8f, midY));
            // At full coverage this column shows the outline colour. With the 0.8 line it is only
            // partly covered, so it has to differ, and that tells the two widths apart.
            if (active)
                EXPECT_TRUE (coloursClose (innerEdge, outline));
            else
                EXPECT_FALSE (coloursClose (innerEdge, outline));

            const auto c = box.getCentre();
            // The icon is measured from the button's height. The pentagon has its top corner at
            // distance r, so its flat bottom edge lies at r x cos 36° = 0.81 r, and the probe at
            // 0.55 r falls between the centre dot and that edge.
            const float r = 0.3f * box.getHeight();
            if (half.pentagon)
            {
                EXPECT_TRUE (coloursClose (pixel (image, at (c.x, c.y)), over (fill, accent.withAlpha (e))));     // centre dot
                EXPECT_TRUE (coloursClose (pixel (image, at (c.x, c.y - r)), over (fill, accent.withAlpha (e)))); // top corner
                EXPECT_TRUE (coloursClose (pixel (image, at (c.x, c.y + r * 0.55f)), fill));                      // inside
            }
            else
            {
                // Three dots above, at -0.7 r, 0 and 0.7 r from the centre.
                for (float x : { c.x - 0.7f * r, c.x, c.x + 0.7f * r })
                    EXPECT_TRUE (coloursClose (pixel (image, at (x, c.y - 0.52f * r)), over (fill, accent.withAlpha (e))));
                // Four dots below over the same width, 1.4 r / 3 apart: -0.7 r, -0.23 r, 0.23 r
                // and 0.7 r. They are fainter, at 0.65 of the icon's strength. The centre of the
                // button lies between the two rows and shows the fill.
                for (int k = 0; k < 4; ++k)
                    EXPECT_TRUE (coloursClose (pixel (image, at (c.x - 0.7f * r + (float) k * 1.4f * r / 3.0f, c.y + 0.52f * r)),
                                               over (fill, accent.withAlpha (0.65f * e))));
                EXPECT_TRUE (coloursClose (pixel (image, at (c.x, c.y)), fill));
            }

            // The label under the button: bold when active.
            const auto labelArea = closeUp ((int) box.getX() - 6, (int) box.getBottom() + 3, (int) box.getWidth() + 12, 12);
            EXPECT_TRUE (coloursClose (strongestInk (image, labelArea, background), over (background, accent.withAlpha (e))));
            const juce::Font font (8.0f * S, active ? juce::Font::bold : juce::Font::plain);
            // The width tells bold from plain, which the colour check cannot. The tolerance of 3
            // picture pixels is 0.75 of a display pixel.
            EXPECT_NEAR (inkWidth (image, labelArea, background, 8), textInkWidth (font, half.label), 3.0);
        }
    }
}

TEST_F (PolygonDisplayPaintTest, KnobCaptionsSitUnderTheirKnobsInTheirColours)
{
    struct Case
    {
        juce::Component& knob;
        const char* caption;
        juce::uint32 colour;
    };
    // Every knob has a caption colour of its own, so a caption painted under the wrong knob fails
    // on its colour as well as on its width.
    const Case cases[] = {
        { display->swingKnob, "SWING", 0xff3a5570 },
        { display->phaseScatterKnob, "SCAT", 0xff2a5538 },
        { display->velocityScatterKnob, "VEL", 0xff5a4020 },
        { display->gateScatterKnob, "GATE", 0xff3a2555 },
        { display->probabilityScatterKnob, "PROB", 0xff1a4040 },
    };

    const auto image = closeUpPicture();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.caption);
        const auto b = c.knob.getBounds();
        // Starts 2 pixels below the knob and is as wide as the knob, so a neighbour's caption
        // stays out of the measurement.
        const auto area = closeUp (b.getX(), b.getBottom() + 2, b.getWidth(), 8);
        EXPECT_TRUE (coloursClose (strongestInk (image, area, background), argb (c.colour)));
        EXPECT_NEAR (inkWidth (image, area, background, 8), textInkWidth (juce::Font (8.0f * S, juce::Font::bold), c.caption), 3.0);
    }

    // The reseed button and the repulsor knobs have none.
    const auto rsd = display->reseedButton.getBounds();
    EXPECT_EQ (inkWidth (image, closeUp (rsd.getX(), rsd.getBottom() + 1, rsd.getWidth(), 12), background, 2), 0);
}

//==============================================================================
TEST_F (PolygonDisplayPaintTest, TabPillsShowTheNameCutToFiveCharactersOrTheLayerNumber)
{
    // The name given to a layer, the text its pill must show and the font height that text must
    // have, in display pixels.
    struct Case
    {
        const char* name;
        int layer;
        const char* shown;
        float height;
    };
    // Longer text gets a smaller font: 10 for three characters, 8.5 for four, 7.5 for five. An
    // unnamed layer shows its index plus one at 11. The last literal is split because the `e`
    // would otherwise be read as another digit of the hex escape before it.
    const Case cases[] = {
        { "", 0, "1", 11.0f },
        { "", 7, "8", 11.0f },
        { "Hat", 0, "Hat", 10.0f },
        { "Kick", 0, "Kick", 8.5f },
        { "Snare", 0, "Snare", 7.5f },
        { "Snaredrum1", 0, "Snare", 7.5f },
        // Characters, not bytes: three characters in five bytes, six in eight.
        { "B\xc3\xa4\xc3\x9f", 0, "B\xc3\xa4\xc3\x9f", 10.0f },
        { "Gr\xc3\xb6\xc3\x9f"
          "e!",
          0,
          "Gr\xc3\xb6\xc3\x9f"
          "e",
          7.5f },
    };

    unmuteAll();
    for (const auto& c : cases)
    {
        // The bytes must be decoded as UTF-8 explicitly; juce::String's plain constructor from a
        // char pointer expects ASCII.
        const auto name = juce::String::fromUTF8 (c.name);
        const auto shown = juce::String::fromUTF8 (c.shown);
        SCOPED_TRACE (name);
        processor.setLayerName (c.layer, name);
        const auto image = closeUpPicture();

        const auto pill = closeUp (D * c.layer + 5, M + 5, D - 10, 22);
        const auto pillColour = layerDefaultColour (c.layer);
        // Drawing the area in by 8 picture pixels, 2 of the display's, keeps the background around
        // the pill's corners from counting as ink.
        EXPECT_TRUE (coloursClose (strongestInk (image, pill.reduced (8), pillColour), over (pillColour, juce::Colours::white.withAlpha ((juce::uint8) 235))));
        EXPECT_NEAR (inkWidth (image, pill.reduced (8), pillColour, 60), textInkWidth (juce::Font (c.height * S, juce::Font::bold), shown), 3.0);
        // Layer 0 serves several cases, so it is left unnamed again after each.
        processor.setLayerName (c.layer, {});
    }
}

TEST_F (PolygonDisplayPaintTest, PillsReadoutsAndCaptionsDimWithTheMuteButNotTheName)
{
    processor.setLayerStepCount (0, 12);
    processor.setLayerPulses (0, 5);

    // One text of layer 0's column: where it lies in display pixels, its colour, and its alpha
    // when playing and when muted.
    struct Element
    {
        const char* what;
        juce::Rectangle<int> area;
        juce::uint32 colour;
        float normal, muted;
        const char* text;
    };
    // The counts stand in the column's middle third. With whole numbers, 100 / 3 is 33, so their
    // area runs from x 33 and is 100 - 66 = 34 wide.
    const int l3 = D / 3;
    // The areas of N, K and REP may reach the frame, so the loop cuts each to x 4 to 95. REP, from
    // x 1 and 98 wide, is left with 92 pixels and without the frame's lines.
    const Element elements[] = {
        { "N", { 4, M + 49, 10, 14 }, 0xff00c060, 0.35f, 0.2f, "N" },        { "count", { l3, M + 49, D - 2 * l3, 14 }, 0xff00c060, 0.85f, 0.3f, "12" },
        { "K", { 4, M + 66, 10, 14 }, 0xffcc8844, 0.4f, 0.2f, "K" },         { "pulses", { l3, M + 66, D - 2 * l3, 14 }, 0xffcc8844, 0.85f, 0.2f, "5" },
        { "REP", { 1, M + 124, D - 2, 9 }, 0xff00c060, 0.45f, 0.2f, "REP" },
    };
    // Runs parallel to `elements`, in the same order; an element added there needs its height
    // here.
    const float fontHeights[] = { 7.0f, 10.0f, 7.0f, 10.0f, 7.5f };

    for (bool muted : { false, true })
    {
        SCOPED_TRACE (muted ? "muted" : "playing");
        processor.setLayerMute (0, muted);
        const auto image = closeUpPicture();

        for (size_t n = 0; n < std::size (elements); ++n)
        {
            const auto& e = elements[n];
            SCOPED_TRACE (e.what);
            // Inside the column's frame.
            const auto area = scaled (e.area.getIntersection ({ 4, 0, D - 8, H }).toFloat(), S);
            EXPECT_TRUE (coloursClose (strongestInk (image, area, background), over (background, argb (e.colour).withAlpha (muted ? e.muted : e.normal))));
            EXPECT_NEAR (inkWidth (image, area, background, 4), textInkWidth (juce::Font (fontHeights[n] * S, juce::Font::bold), e.text), 3.0);
        }

        // Only the pill's own colour is thinned to 0.38. The name is expected at alpha 235 in both
        // rounds, laid over whichever pill colour results.
        const auto pillColour = over (background, argb (0xff00c060).withAlpha (muted ? 0.38f : 1.0f));
        const auto pill = closeUp (5, M + 5, D - 10, 22);
        EXPECT_TRUE (coloursClose (pixel (image, at (12.0f, (float) M + 16.0f)), pillColour));
        EXPECT_TRUE (coloursClose (strongestInk (image, pill.reduced (8), pillColour), over (pillColour, juce::Colours::white.withAlpha ((juce::uint8) 235))));
    }
}

TEST_F (PolygonDisplayPaintTest, ACustomColoursOwnAlphaIsIgnoredByThePill)
{
    unmuteAll();
    // Alpha 0x40 is 64 of 255. If it were used, only a quarter of the orange would show over the
    // background; the pill has to come out as 0xffff7f00.
    processor.setLayerColour (3, (int) 0x40ff7f00);
    const auto image = closeUpPicture();
    EXPECT_TRUE (coloursClose (pixel (image, at ((float) (D * 3 + 12), (float) M + 16.0f)), argb (0xffff7f00)));
}

TEST_F (PolygonDisplayPaintTest, APadlockMarksExactlyTheLockedLayersAndIsNeverDimmed)
{
    struct Case
    {
        int layer;
        bool locked, muted;
    };
    // The four combinations of locked and muted, one layer each, so a single picture covers them
    // all.
    const Case cases[] = { { 0, true, false }, { 1, true, true }, { 2, false, false }, { 3, false, true } };

    for (const auto& c : cases)
    {
        processor.setLayerLocked (c.layer, c.locked);
        processor.setLayerMute (c.layer, c.muted);
    }
    // Layer 7 is not among the cases, so none of the columns checked has the current layer's
    // frame.
    display->selectLayer (7);
    const auto image = closeUpPicture();
    const auto lock = argb (0xffb0c8d8);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.layer);
        const float cx = (float) (D * c.layer + 5) + (float) (D - 10) / 2.0f;
        // For layer 0 the pill's centre cx is 50, a is 460 + 16 - 13.64 = 462.36 and b is 59.9.
        // The pill's top is at 465, so the lock straddles it: the body's probe at 467.61 lies on
        // the pill, the shackle's at 463.36 above it on the background, just below the frame's
        // rows 461 and 462.
        const float a = (float) M + 16.0f - 13.64f;
        const float b = cx + 9.9f;
        const auto pill = over (background, layerDefaultColour (c.layer).withAlpha (c.muted ? 0.38f : 1.0f));

        const auto body = pixel (image, at (b, a + 5.25f));
        const auto shackleLeft = pixel (image, at (b - 2.5f, a + 1.0f));
        const auto shackleRight = pixel (image, at (b + 2.5f, a + 1.0f));
        if (c.locked)
        {
            // The same alpha is expected on a muted layer; only the pill beneath the lock is
            // dimmed.
            EXPECT_TRUE (coloursClose (body, over (pill, lock.withAlpha ((juce::uint8) 235))));
            EXPECT_TRUE (coloursClose (shackleLeft, over (background, lock.withAlpha ((juce::uint8) 217)), 3));
            EXPECT_TRUE (coloursClose (shackleRight, background)); // the arc is the ellipse's left half
        }
        else
        {
            EXPECT_TRUE (coloursClose (body, pill));
            EXPECT_TRUE (coloursClose (shackleLeft, background));
        }
    }
}

//==============================================================================
TEST_F (PolygonDisplayPaintTest, CurveBadgesShowInTheLightenedLayerColourAndBlinkEveryFiveTicks)
{
    unmuteAll();
    processor.setCurveEnabled (0, true);
    processor.setCurveEnabled (1, true);
    processor.setLayerColour (1, (int) 0xffff7f00);
    display->selectLayer (7);

    // The lightening rule itself, on the two colours.
    EXPECT_EQ (layerHighlight (argb (0xff00c060)), argb (0xff3ace84));
    // Each channel moves about 23% of the way to 255. Here 0x7f = 127 becomes 127 + 0.2275 x 128 =
    // 156 = 0x9c, 0 becomes 58 = 0x3a, and 0xff stays as it is.
    EXPECT_EQ (layerHighlight (argb (0xffff7f00)), argb (0xffff9c3a));

    struct Badge
    {
        int layer;
        juce::uint32 colour;
        bool shown;
    };
    // Layer 2 has no curve and must show its bare pill at every tick, so its colour is never read.
    const Badge badges[] = { { 0, 0xff3ace84, true }, { 1, 0xffff9c3a, true }, { 2, 0, false } };

    // A 10 x 10 box ending 2 pixels before the column's right edge: for layer 0, 100 - 12 = 88.
    // Its top is 388 + 75 = 463, 2 pixels above the pill's.
    const auto badgeBox = [] (int layer) { return juce::Rectangle<int> (D * (layer + 1) - 12, T + 75, 10, 10); };
    EXPECT_EQ (badgeBox (0).getX(), 88);
    EXPECT_EQ (badgeBox (7).getX(), 788);

    std::vector<bool> shownAtTick;
    for (int tickCount = 0; tickCount < 20; ++tickCount)
    {
        const auto image = closeUpPicture();
        // Read before tick() moves the counter on, so it belongs to the picture just taken.
        const bool blinkOn = Access::blinkTick (*display) < 5;
        shownAtTick.push_back (blinkOn);

        for (const auto& b : badges)
        {
            SCOPED_TRACE (juce::String (b.layer) + " at tick " + juce::String (tickCount));
            const auto box = badgeBox (b.layer);
            const auto pill = layerDisplayColour (b.layer, processor.getLayerColour (b.layer));
            // Left of the badge's circle the pill shows, in the box the dark circle and the letter.
            EXPECT_TRUE (coloursClose (pixel (image, at ((float) box.getX() - 1.0f, (float) box.getCentreY())), pill));
            if (b.shown && blinkOn)
            {
                EXPECT_TRUE (coloursClose (pixel (image, at ((float) box.getX() + 1.2f, (float) box.getCentreY())), background));
                // The box is drawn in by 2 pixels to stay inside the dark circle; the pill colour
                // around it would otherwise count as ink.
                EXPECT_TRUE (coloursClose (strongestInk (image, scaled (box.toFloat().reduced (2.0f), S), background), argb (b.colour)));
            }
            else
            {
                EXPECT_TRUE (coloursClose (pixel (image, at ((float) box.getX() + 1.2f, (float) box.getCentreY())), pill));
            }
        }
        tick();
    }

    // The pixel checks follow the display's own counter, so this list is what fixes the rhythm:
    // five ticks on, five off, starting with on. Twenty ticks cover two rounds and with them the
    // counter's return to its start.
    const std::vector<bool> tenTicks { true, true, true, true, true, false, false, false, false, false };
    std::vector<bool> expected (tenTicks);
    expected.insert (expected.end(), tenTicks.begin(), tenTicks.end());
    EXPECT_EQ (shownAtTick, expected);
}

//==============================================================================
TEST_F (PolygonDisplayPaintTest, OnePaintDrawsFromOneCopyOfTheLayers)
{
    unmuteAll();
    const auto pillPoint = at (12.0f, (float) M + 16.0f);
    const auto lit = layerDefaultColour (0);
    const auto dimmed = over (background, lit.withAlpha (0.38f));

    // The layer is muted between the painting under the children and the
    // painting over them: the whole picture shows the layer as it was.
    juce::Image image (juce::Image::ARGB, (int) (W * S), (int) (H * S), true);
    {
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (S));
        // paint and paintOverChildren are called by hand in the framework's order, which leaves
        // room for the mute in between. The copy of the layers taken for the first must still
        // serve the second.
        display->paint (g);
        processor.setLayerMute (0, true);
        display->paintOverChildren (g);
    }
    EXPECT_TRUE (coloursClose (pixel (image, pillPoint), lit));

    // The next paint reads the engine again.
    EXPECT_TRUE (coloursClose (pixel (closeUpPicture(), pillPoint), dimmed));

    // Painting the columns on their own reads the engine as it is now.
    processor.setLayerMute (0, false);
    {
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (S));
        display->paintLayerColumns (g);
    }
    EXPECT_TRUE (coloursClose (pixel (image, pillPoint), lit));
}

// There is nothing to compare here; the test passes if every size can be painted to the end.
TEST_F (PolygonDisplayPaintTest, DisplaysTooSmallForTheirStripStillPaint)
{
    struct Size
    {
        int w, h;
    };
    // Column widths are whole numbers: a width of 7 gives 7 / 8 = 0 and 20 gives 2. A height of
    // 100 puts the strip's top at 100 - 212 = -112.
    for (auto size : { Size { 0, 0 }, Size { 7, 300 }, Size { 20, 300 }, Size { 400, 100 }, Size { 3, 5 } })
    {
        SCOPED_TRACE (juce::String (size.w) + " x " + juce::String (size.h));
        makeDisplay (size.w, size.h);
        // A lock, a curve and a name too long for its pill make the padlock, the badge and the
        // shortened text take part in the painting.
        processor.setLayerLocked (0, true);
        processor.setCurveEnabled (0, true);
        processor.setLayerName (0, "Kick drum");
        // An image needs at least one pixel each way, also for the display of size 0 x 0.
        juce::Image image (juce::Image::ARGB, juce::jmax (1, size.w), juce::jmax (1, size.h), true);
        juce::Graphics g (image);
        display->paintEntireComponent (g, false); // columns narrower than their frames, a strip above the top
    }
}

//==============================================================================
namespace
{
/** The display's painting under and over its children at a scale, the
    strip's art either from the display's picture of it or painted directly
    by the two strip painters; the curve badges are left out. */
juce::Image paintStrip (PolygonNodeDisplay& d, float scale, bool fromPicture)
{
    // Badges show while the counter is below 5, so 5 is the first value that hides them.
    PolygonNodeDisplayAccess::blinkTick (d) = 5;
    juce::Image image (juce::Image::ARGB, juce::roundToInt ((float) d.getWidth() * scale), juce::roundToInt ((float) d.getHeight() * scale), true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    // Both routes start with the same paint under the children, so two results can differ only in
    // how the strip came about.
    d.paint (g);
    if (fromPicture)
    {
        d.paintOverContent (g);
    }
    else
    {
        d.paintKnobRow (g);
        d.paintLayerColumns (g);
    }
    return image;
}

/** The pixels from a row down at which two pictures disagree by more than
    their edges' smoothing: the framework smooths an edge a few levels
    differently where the same shape is drawn at another offset, as a
    picture of it is. Art left out or out of date differs far more. */
int disagreeingPixels (const juce::Image& a, const juce::Image& b, int fromRow)
{
    // A pixel counts when its channel distance is above 24. Rows and columns come from `a`, so
    // both pictures must have the same size.
    int n = 0;
    for (int y = fromRow; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            n += channelDistance (a.getPixelAt (x, y), b.getPixelAt (x, y)) <= 24 ? 0 : 1;
    return n;
}

// Gives the strip something of each kind to show. Layers 1, 4 and 7 are muted, 2 and 5 locked, 3
// and 6 named, 4 coloured, and layer 7 has its own counts. The list of changes further down relies
// on this, for instance to unlock layer 2 and clear layer 3's name.
void dressLayers (KstrProcessor& p)
{
    for (int i = 0; i < numLayers; ++i)
        p.setLayerMute (i, i % 3 == 1);
    p.setLayerLocked (2, true);
    p.setLayerLocked (5, true);
    p.setLayerName (3, "Snaredrum");
    p.setLayerName (6, juce::String::fromUTF8 ("Gr\xc3\xb6\xc3\x9f"
                                               "e"));
    p.setLayerColour (4, (int) 0xff8080ff);
    p.setLayerStepCount (7, 64);
    p.setLayerPulses (7, 23);
}
} // namespace

TEST_F (PolygonDisplayPaintTest, TheStripsPictureAgreesWithPaintingItDirectlyAtEachScale)
{
    dressLayers (processor);
    for (int mode : { 0, 1 })
        for (float scale : { 1.0f, 2.0f, 4.0f })
        {
            SCOPED_TRACE (juce::String (mode) + " at " + juce::String (scale));
            // Set before the display is made, so the new display starts out in this mode and needs
            // no refresh.
            processor.setSeqMode (mode);
            makeDisplay (W, H);
            const auto direct = paintStrip (*display, scale, false);
            // Starts one row below the separator: at scale 4 that is (388 + 1) x 4 = 1556.
            EXPECT_EQ (disagreeingPixels (paintStrip (*display, scale, true), direct, (int) ((T + 1) * scale)), 0);
        }
}

TEST_F (PolygonDisplayPaintTest, TheStripsPictureIsPaintedAnewWhenWhatItShowsChanges)
{
    // One edit to the processor, the display or both, after which a picture kept from before would
    // be out of date.
    struct Change
    {
        const char* what;
        std::function<void (KstrProcessor&, PolygonNodeDisplay&)> make;
    };
    // Each edit has to alter what dressLayers set up, or there would be no visible difference to
    // find. The timing mode also needs a refresh, since the display takes it over from the engine.
    const Change changes[] = {
        { "a name", [] (auto& p, auto&) { p.setLayerName (1, "Clap"); } },
        { "a name cleared", [] (auto& p, auto&) { p.setLayerName (3, {}); } },
        { "a vertex count", [] (auto& p, auto&) { p.setLayerStepCount (0, 12); } },
        { "a pulse count", [] (auto& p, auto&) { p.setLayerPulses (7, 5); } },
        { "a mute", [] (auto& p, auto&) { p.setLayerMute (0, true); } },
        { "a lock", [] (auto& p, auto&) { p.setLayerLocked (0, true); } },
        { "an unlock", [] (auto& p, auto&) { p.setLayerLocked (2, false); } },
        { "a colour", [] (auto& p, auto&) { p.setLayerColour (0, (int) 0xffff4080); } },
        { "the timing mode",
          [] (auto& p, auto& d)
          {
              p.setSeqMode (1);
              d.refreshFromModel();
          } },
        { "the size", [] (auto&, auto& d) { d.setSize (W - 80, H + 40); } },
    };

    for (const auto& c : changes)
    {
        SCOPED_TRACE (c.what);
        // A processor of its own for each change, so that edits do not add up. It is declared
        // before both displays and therefore outlives them.
        KstrProcessor p;
        dressLayers (p);
        PolygonNodeDisplay shown (p, 0);
        shown.setSize (W, H);
        // This first painting is needed for more than the comparison: it leaves the display with a
        // picture that the change can make out of date.
        const auto before = paintStrip (shown, 1.0f, true);

        c.make (p, shown);
        const auto after = paintStrip (shown, 1.0f, true);

        // A display that has never painted before, drawn directly, shows what the strip should
        // look like after the change.
        PolygonNodeDisplay fresh (p, 0);
        fresh.setSize (shown.getWidth(), shown.getHeight());
        const auto expected = paintStrip (fresh, 1.0f, false);

        ASSERT_EQ (after.getBounds(), expected.getBounds());
        // The size change gives pictures of different sizes, which cannot be compared pixel by
        // pixel. For the other changes a difference proves that the edit is visible at all;
        // otherwise an old picture would pass the check below too.
        if (after.getBounds() == before.getBounds())
        {
            EXPECT_GT (differingPixels (before, after), 0);
        }
        // Height - 211 is T + 1 for any height: row 389 at 600, row 429 at 640.
        EXPECT_EQ (disagreeingPixels (after, expected, shown.getHeight() - 211), 0);
    }
}

//==============================================================================
TEST_F (PolygonDisplayPaintTest, RenderingsOfTheDisplay)
{
    // Layers 0, 2 and 5 are left unmuted because their frames are checked below at full strength.
    unmuteAll();
    processor.setLayerMute (1, true);
    processor.setLayerLocked (2, true);
    processor.setLayerLocked (3, true);
    processor.setLayerMute (3, true);
    processor.setLayerName (4, "Kick");
    processor.setLayerName (5, "Snaredrum");
    processor.setCurveEnabled (0, true);
    processor.setCurveEnabled (6, true);
    processor.setLayerColour (6, (int) 0xff8080ff);
    display->selectLayer (5);
    display->setCurveMode (true);
    display->refreshFromModel();

    const auto image = snapshotToPng (*display, pngFolder(), "polygon-display-800x600");
    // Frames survive the controls laid over them: current, locked, plain.
    EXPECT_TRUE (coloursClose (image.getPixelAt (1 + D * 5, H - 60), argb (0xffc95500)));
    // Layer 2 is locked but not current, so its frame has the lock's colour; layer 5 beside it
    // shows the current layer's.
    EXPECT_TRUE (coloursClose (image.getPixelAt (1 + D * 2, H - 60), argb (0xffb0c8d8)));
    EXPECT_TRUE (coloursClose (image.getPixelAt (1 + D * 0, H - 60), argb (0xff5a7080)));

    processor.setSeqMode (1);
    // The narrow size, with columns 392 / 8 = 49 wide, is only written out to be looked at.
    display->setSize (392, 556);
    display->refreshFromModel();
    snapshotToPng (*display, pngFolder(), "polygon-display-392x556-polymeter");
}

} // namespace Kstr::TestTools
