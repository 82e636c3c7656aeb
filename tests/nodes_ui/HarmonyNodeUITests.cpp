// The harmony node's tone circle, display, inspector, popup and provider.

#include "nodes/HarmonyNode.h"
#include "nodes/ui/HarmonyNodeUIProvider.h"
#include "nodes/ui/Palette.h"
#include "tests/nodes_ui/PatchFixture.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PaintedLayout.h"
#include "tests/support/PixelChecks.h"

namespace Kstr::TestTools
{
namespace
{

using DisplayAccess = HarmonyNodeDisplayAccess;
using InspectorAccess = HarmonyNodeInspectorAccess;

// Each class p sets bit p, so { 0, 4, 7, 10 } gives 1 + 16 + 128 + 1024 = 1169, the form
// getLitPitchClasses() is compared in. Order and repeats in the list make no difference.
int pitchClassSet (std::initializer_list<int> classes)
{
    int bits = 0;
    for (int p : classes)
        bits |= 1 << p;
    return bits;
}

TEST (ToneCircle, GeometryPutsCAtTheTopAndRunsClockwise)
{
    ToneCircleCanvas circle;
    circle.setBounds (0, 0, 300, 200); // 0.95 of the smaller side, 190, sets the sizes
    const auto g = circle.getGeometry();

    // The sizes work out as shares of the 190: 0.42 gives the outer radius 79.8, 0.28 the inner
    // radius 53.2 and 0.048 the unit 9.12.
    EXPECT_EQ (g.centre, juce::Point<float> (150.0f, 100.0f));
    EXPECT_FLOAT_EQ (g.outerRadius, 79.8f);
    EXPECT_FLOAT_EQ (g.innerRadius, 53.2f);
    EXPECT_FLOAT_EQ (g.unit, 9.12f);

    struct Case
    {
        // May be fractional: a rotated shape can stand between two semitones.
        float pitchClass;
        float x, y;
    };
    // One class is 30 degrees and y grows downwards. Class 3 is a quarter turn from the top, at x
    // = 150 + 79.8 = 229.8; class 1.5 is 45 degrees on, so it moves 79.8 * 0.7071 = 56.4 both
    // right and up from the centre.
    const Case cases[] = {
        { 0, 150, 20.2f }, { 3, 229.8f, 100 }, { 6, 150, 179.8f }, { 9, 70.2f, 100 }, { 1.5f, 150 + 79.8f * 0.70710678f, 100 - 79.8f * 0.70710678f },
    };
    for (const auto& c : cases)
    {
        const auto p = g.at (c.pitchClass, g.outerRadius);
        EXPECT_NEAR (p.x, c.x, 1e-3f) << c.pitchClass;
        EXPECT_NEAR (p.y, c.y, 1e-3f) << c.pitchClass;
    }
}

TEST (ToneCircle, LightsThePitchClassesOfTheSettings)
{
    struct Case
    {
        const char* what;
        // Applied to default params, so a case names only what differs from them. The first case
        // changes nothing and so pins the defaults.
        std::function<void (HarmonyParams&)> change;
        int lit;
    };

    // The lit classes are notes modulo 12: root 62 gives 2, and steps of three semitones add 5, 8
    // and 11. A rotation of 1 is twelve semitones, rounded to a whole one for the lit set: 0.04 *
    // 12 = 0.48 stays on 0, 0.05 * 12 = 0.6 goes to 1, and 0.25 * 12 = 3 goes to 3.
    const Case cases[] = {
        { "POLYGON MAPPING, ROOT", [] (HarmonyParams&) {}, pitchClassSet ({ 0 }) },
        { "ARP: the Dim7 scale", [] (HarmonyParams& p) { p.voiceMode = 1; }, pitchClassSet ({ 0, 3, 6, 9 }) },
        { "CHORD on D",
          [] (HarmonyParams& p)
          {
              p.voiceMode = 2;
              p.root = 62;
          },
          pitchClassSet ({ 2, 5, 8, 11 }) },
        { "octave +1 keeps the classes", [] (HarmonyParams& p) { p.octave = 1; }, pitchClassSet ({ 0 }) },
        { "rotation 0.04: under half a semitone", [] (HarmonyParams& p) { p.rotation = 0.04f; }, pitchClassSet ({ 0 }) },
        { "rotation 0.05: one semitone on", [] (HarmonyParams& p) { p.rotation = 0.05f; }, pitchClassSet ({ 1 }) },
        { "COLTRANE, ROOT", [] (HarmonyParams& p) { p.model = 1; }, pitchClassSet ({ 0 }) },
        { "COLTRANE, ARP: a dominant seventh",
          [] (HarmonyParams& p)
          {
              // With model 1 the voicing comes from coltraneVoiceMode; voiceMode keeps its default
              // here.
              p.model = 1;
              p.coltraneVoiceMode = 1;
          },
          pitchClassSet ({ 0, 4, 7, 10 }) },
        { "COLTRANE rotated by a quarter turn",
          [] (HarmonyParams& p)
          {
              p.model = 1;
              p.coltraneRotation = 0.25f;
          },
          pitchClassSet ({ 3 }) },
    };

    for (const auto& c : cases)
    {
        // A new canvas for each case, so no lit class can carry over from the case before.
        ToneCircleCanvas circle;
        HarmonyParams p;
        c.change (p);
        circle.setParams (p);
        // The set is ready as soon as setParams() returns; the canvas here has no size and is not
        // painted.
        EXPECT_EQ (circle.getLitPitchClasses(), c.lit) << c.what;
    }
}

TEST (ToneCircle, TheGlowOfEveryLitClassStaysInsideTheCanvas)
{
    // Classes lit at the top, the right, the bottom and the left of the circle,
    // in canvases limited by their width, by their height, and square.
    HarmonyParams mapping;
    mapping.voiceMode = 1; // ARP: C, D#, F#, A
    HarmonyParams coltrane = mapping;
    coltrane.model = 1;
    coltrane.coltraneVoiceMode = 1; // C, E, G, A#
    for (const auto& params : { mapping, coltrane })
        for (const auto size : { juce::Point<int> (384, 460), juce::Point<int> (646, 644), juce::Point<int> (300, 200), juce::Point<int> (160, 160) })
        {
            ToneCircleCanvas circle;
            circle.setSize (size.x, size.y);
            circle.setParams (params);
            // Recorded marks keep their full bounds, so a glow that runs over the edge is found. A
            // snapshot ends at the edge and could not show it.
            const auto record = TestTools::recordPaint (circle);
            // Half a pixel of slack on each side lets a mark with fractional coordinates touch the
            // edge.
            for (const auto& mark : record.marks)
                EXPECT_TRUE (circle.getLocalBounds().toFloat().expanded (0.5f).contains (mark.bounds))
                    << size.toString() << (params.model == 1 ? " COLTRANE" : " POLYGON MAPPING") << ": " << mark.bounds.toString();
        }
}

TEST (ToneCircle, PaintsLitAndUnlitClassesAndTheOverlay)
{
    ToneCircleCanvas circle;
    circle.setBounds (0, 0, 300, 200);
    const auto g = circle.getGeometry();
    // Reads the pixel under a point, cutting its coordinates down to whole numbers. dx steps
    // sideways, so that a dot's fill is read and not the label drawn over its middle.
    const auto pixel = [] (const juce::Image& image, juce::Point<float> p, float dx = 0.0f) { return image.getPixelAt ((int) (p.x + dx), (int) p.y); };

    HarmonyParams p;
    p.rotation = 0.04f; // the polygon turns by 0.48 semitone, the lit class stays
    circle.setParams (p);
    auto image = circle.createComponentSnapshot (circle.getLocalBounds());

    // Beside each dot's label: C lit in its colour, D unlit.
    EXPECT_EQ (pixel (image, g.at (0, g.outerRadius), 6.0f), juce::Colour (Palette::toneColours[0]));
    EXPECT_EQ (pixel (image, g.at (2, g.outerRadius), 6.0f), juce::Colour (0xff2a3a40));
    // The overlay turns by the unrounded rotation, 0.04 * 12 = 0.48, while the lit class is
    // rounded to 0. The vertex colour must therefore be found at 0.48 and be missing at 0; a
    // polygon that snapped to semitones would fail both checks.
    EXPECT_EQ (pixel (image, g.at (0.48f, g.innerRadius)), juce::Colour (0xff88aaff)) << "the polygon's first vertex";
    EXPECT_NE (pixel (image, g.at (0.0f, g.innerRadius)), juce::Colour (0xff88aaff));

    // p.rotation is still 0.04, but COLTRANE turns by its own rotation, which is 0. Its centres,
    // notes 60, 64 and 68 by default, therefore stand exactly on classes 0, 4 and 8.
    p.model = 1;
    circle.setParams (p);
    image = circle.createComponentSnapshot (circle.getLocalBounds());
    EXPECT_EQ (pixel (image, g.at (0, g.innerRadius), 5.0f), juce::Colour (0xff88ffff)) << "the active centre";
    EXPECT_EQ (pixel (image, g.at (4, g.innerRadius), 5.0f), juce::Colour (0xff2a6666)) << "another centre";
}

TEST (ToneCircle, DragAroundTheCentreRotates)
{
    // The canvas is 300 x 200; its centre is (150, 100), and every drag starts right of it.
    struct Case
    {
        const char* what;
        int model;
        float startRotation;
        // The points dragged through after the press, in canvas coordinates.
        std::vector<juce::Point<float>> path;
        float expected; // the last value reported
    };

    const juce::Point<float> right { 250, 100 }, top { 150, 0 }, bottom { 150, 200 };
    // The change is the angle swept around the centre as a share of a full turn, clockwise
    // positive, added to the start and held within -0.5..0.5. Right to top is a quarter turn back:
    // 0.1 - 0.25 = -0.15, while -0.4 - 0.25 = -0.65 is held at -0.5. The point (50, 99) lies 0.57
    // degrees short of half a turn, which gives -0.4984; crossing to (50, 101) flips the sign of
    // the angle and the value becomes 0.4984.
    const Case cases[] = {
        { "over the top: lower", 0, 0.0f, { top }, -0.25f },
        { "on to the left", 0, 0.0f, { top, { 50, 99 } }, -0.4984f },
        { "past the left: a whole turn, held at the top limit", 0, 0.0f, { top, { 50, 99 }, { 50, 101 } }, 0.4984f },
        { "over the bottom: higher", 0, 0.0f, { bottom }, 0.25f },
        { "from a rotation", 0, 0.1f, { top }, -0.15f },
        { "held at the lower limit", 0, -0.4f, { top }, -0.5f },
        { "COLTRANE turns its own rotation", 1, 0.3f, { bottom }, 0.5f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ToneCircleCanvas circle;
        circle.setBounds (0, 0, 300, 200);
        HarmonyParams p;
        p.model = c.model;
        (c.model == 0 ? p.rotation : p.coltraneRotation) = c.startRotation;
        (c.model == 0 ? p.coltraneRotation : p.rotation) = 0.45f; // the other model's, never used
        // Had the drag read the wrong field, the first case would report 0.45 - 0.25 = 0.2 instead
        // of -0.25.
        circle.setParams (p);

        std::vector<float> reported;
        // The canvas only reports the new value; storing it is left to whoever sets this callback.
        circle.onRotationChanged = [&] (float v) { reported.push_back (v); };

        MouseDriver mouse (circle);
        mouse.press (right);
        for (auto point : c.path)
            mouse.drag (point);
        mouse.release (c.path.back());
        mouse.drag (top); // after the release, dragging reports nothing

        // One report for each drag, none for the press, the release or the late drag. It has to be
        // an ASSERT, because back() on an empty vector is undefined.
        ASSERT_EQ (reported.size(), c.path.size());
        EXPECT_NEAR (reported.back(), c.expected, 1e-3f);
        EXPECT_EQ (circle.getParams().rotation, p.rotation) << "the canvas never writes its own copy";
    }
}

// A patch holding one harmony node. The base class is constructed first, so add() can already be
// used to initialise harmonyId.
class HarmonyUI : public PatchFixture
{
protected:
    HarmonyUI() : harmonyId (add ("HarmonyNode")) {}

    // Looks the node up at each call and returns a reference into it, so it is for use only while
    // the node is in the graph. The tests that remove the node do not call it afterwards.
    HarmonyParams& params() { return node<HarmonyNode> (harmonyId).params; }

    const int harmonyId;
};

TEST_F (HarmonyUI, RootChoicesSetTheRootOrTheCentres)
{
    struct Case
    {
        const char* what;
        int model;
        std::vector<int> choices; // combo ids, 1 = "C" .. 12 = "B"
        int root;
        std::array<int, 3> centres;
    };

    // Combo id n stands for note 60 + n - 1: id 3 is 62 and id 12 is 71. In POLYGON MAPPING that
    // becomes the root. In COLTRANE the root stays and the first centre takes the note, the others
    // following 4 and 8 above it: A, id 10, gives 69, 73 and 77. After several choices the last
    // one decides, so shifts do not add up.
    const Case cases[] = {
        { "D in POLYGON MAPPING", 0, { 3 }, 62, { 60, 64, 68 } }, { "B", 0, { 12 }, 71, { 60, 64, 68 } },
        { "C keeps the centres", 1, { 1 }, 60, { 60, 64, 68 } },  { "D", 1, { 3 }, 60, { 62, 66, 70 } },
        { "D twice: the same", 1, { 3, 3 }, 60, { 62, 66, 70 } }, { "B, then C again", 1, { 12, 1 }, 60, { 60, 64, 68 } },
        { "F then A", 1, { 6, 10 }, 60, { 69, 73, 77 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The cases share one node, so each has to start from defaults, and before the inspector
        // is built, since that reads the node.
        params() = HarmonyParams();
        params().model = c.model;
        params().octave = 1; // the octave is not part of the root
        HarmonyNodeInspector inspector (context, harmonyId);
        auto& combo = InspectorAccess::rootCombo (inspector);

        for (int id : c.choices)
        {
            // Sent without notification, so that the choice is applied once, by the direct call
            // below, and not also by the combo's own handler.
            combo.setSelectedId (id, juce::dontSendNotification);
            inspector.applyRootChoice(); // what a choice in the combo calls
        }

        EXPECT_EQ (params().root, c.root);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ (params().centres[i].note, c.centres[(size_t) i]) << "centre " << i;
    }

    // With octave +1, D in POLYGON MAPPING makes notes from 74.
    params() = HarmonyParams();
    params().octave = 1;
    params().voiceMode = 1;
    HarmonyNodeInspector inspector (context, harmonyId);
    // This time the choice goes through the combo's own notification. It must be synchronous, as
    // no messages are pumped before the notes are read.
    InspectorAccess::rootCombo (inspector).setSelectedId (3, juce::sendNotificationSync);
    // Root 62 plus one octave of 12 is 74, then the ARP scale climbs in steps of 3. Had the octave
    // been folded into the root as well, the notes would start at 86.
    EXPECT_EQ (scaleNotes (params(), 4), (std::vector<int> { 74, 77, 80, 83 }));
}

TEST_F (HarmonyUI, InspectorTextsReadOnOneLineAtEveryColumnWidth)
{
    // "POLYGON MAPPING" and the other button texts stay on one line, whole.
    for (const int model : { 0, 1 })
        for (const int width : { 160, 196, 276 })
        {
            // The two models show different sets of controls, so each is tried at each width.
            params().model = model;
            HarmonyNodeInspector inspector (context, harmonyId);
            inspector.setBounds (0, 0, width, 468);
            // Values first, then layout: the texts and the model have to be in place before the
            // painting is recorded.
            inspector.refreshFromNode();
            inspector.resized();
            const auto faults = layoutFaults (recordPaint (inspector));
            EXPECT_TRUE (faults.isEmpty()) << width << " wide, model " << model << ":\n" << faults.joinIntoString ("\n");
        }
}

TEST_F (HarmonyUI, InspectorShowsTheNodeWhenBuiltAndAtEveryRefresh)
{
    // Set before the inspector exists, so the checks that follow show that building it is enough,
    // with no refresh.
    params().model = 1;
    params().coltraneVoiceMode = 2;
    params().coltraneOctave = -1;
    params().transition = 2;
    // The pair is the centre's note and its corner. Note 62 is what puts the root combo on D, and
    // the corner values go to the sliders.
    params().centres[0] = { 62, 3 };
    params().centres[1] = { 66, 4 };
    params().centres[2] = { 70, 1 };

    HarmonyNodeInspector inspector (context, harmonyId);
    inspector.setBounds (0, 0, 256, 400);

    // Gives the index of the one lit button, -1 if none is lit. The 99 matches no valid index, so
    // two lit buttons fail a check just as a wrong one does.
    const auto lit = [&] (auto buttonAt)
    {
        int index = -1;
        for (int i = 0; i < 3; ++i)
            if (buttonAt (i).getToggleState())
                index = index < 0 ? i : 99; // 99: more than one lit
        return index;
    };
    const auto voiceLit = [&]
    {
        // The return type has to be spelled out: a lambda without it would return the button by
        // value, and a JUCE component cannot be copied.
        return lit ([&] (int i) -> juce::TextButton& { return InspectorAccess::voiceModeButton (inspector, i); });
    };
    const auto transitionLit = [&]
    {
        return lit ([&] (int i) -> juce::TextButton& { return InspectorAccess::transitionButton (inspector, i); });
    };

    EXPECT_TRUE (InspectorAccess::modelColtraneButton (inspector).getToggleState());
    EXPECT_FALSE (InspectorAccess::modelPolygonButton (inspector).getToggleState());
    EXPECT_EQ (voiceLit(), 2);
    EXPECT_EQ (InspectorAccess::rootCombo (inspector).getSelectedId(), 3) << "D, from the first centre";
    EXPECT_EQ (InspectorAccess::octaveSlider (inspector).getValue(), -1.0);
    EXPECT_EQ (transitionLit(), 2);
    EXPECT_EQ (InspectorAccess::cornerSlider (inspector, 0).getValue(), 3.0);
    EXPECT_EQ (InspectorAccess::cornerSlider (inspector, 2).getValue(), 1.0);
    EXPECT_TRUE (InspectorAccess::cornerSlider (inspector, 2).isVisible());
    // The inspector is 256 wide; a margin of 8 on either side leaves 240.
    EXPECT_EQ (InspectorAccess::cornerSlider (inspector, 2).getBounds(), juce::Rectangle<int> (8, 330, 240, 18));

    // Changed elsewhere (the display, a popup): the next refresh shows it.
    params().model = 0;
    params().voiceMode = 1;
    params().root = 65;
    params().octave = 2;
    inspector.refreshFromNode();
    EXPECT_TRUE (InspectorAccess::modelPolygonButton (inspector).getToggleState());
    EXPECT_EQ (voiceLit(), 1);
    EXPECT_EQ (InspectorAccess::rootCombo (inspector).getSelectedId(), 6) << "F";
    EXPECT_EQ (InspectorAccess::octaveSlider (inspector).getValue(), 2.0);
    // The transition and corner controls belong to COLTRANE. The refresh alone hides them after a
    // change of model; the test does not call resized().
    EXPECT_FALSE (InspectorAccess::transitionLabel (inspector).isVisible());
    EXPECT_FALSE (InspectorAccess::cornerSlider (inspector, 0).isVisible());
}

TEST_F (HarmonyUI, InspectorControlsSetTheFieldsOfTheModelInUse)
{
    HarmonyNodeInspector inspector (context, harmonyId);
    inspector.setBounds (0, 0, 256, 400);
    // Both rows end at the same right edge, 130 + 118 = 248 and 170 + 78 = 248, 8 short of the
    // width of 256.
    EXPECT_EQ (InspectorAccess::modelColtraneButton (inspector).getBounds(), juce::Rectangle<int> (130, 46, 118, 22));
    EXPECT_EQ (InspectorAccess::voiceModeButton (inspector, 2).getBounds(), juce::Rectangle<int> (170, 88, 78, 20));
    EXPECT_FALSE (InspectorAccess::cornerLabel (inspector, 0).isVisible());

    // The node starts in POLYGON MAPPING, so these two go to voiceMode and octave. They are given
    // values unlike the defaults, so that a mix-up with the COLTRANE fields shows further down.
    click (InspectorAccess::voiceModeButton (inspector, 2));
    InspectorAccess::octaveSlider (inspector).setValue (-2.0, juce::sendNotificationSync);
    EXPECT_EQ (params().voiceMode, 2);
    EXPECT_EQ (params().octave, -2);

    // The same voice and octave controls now stand for other fields, so they must be reloaded at
    // the switch: the slider goes from -2 to 0 and the lit voice button from 2 to 0.
    click (InspectorAccess::modelColtraneButton (inspector));
    EXPECT_EQ (params().model, 1);
    EXPECT_TRUE (InspectorAccess::cornerLabel (inspector, 0).isVisible());
    EXPECT_EQ (InspectorAccess::cornerLabel (inspector, 1).getText(), "CORNER II");
    EXPECT_EQ (InspectorAccess::octaveSlider (inspector).getValue(), 0.0) << "the COLTRANE octave";
    EXPECT_TRUE (InspectorAccess::voiceModeButton (inspector, 0).getToggleState()) << "the COLTRANE voice mode";

    click (InspectorAccess::voiceModeButton (inspector, 1));
    InspectorAccess::octaveSlider (inspector).setValue (1.0, juce::sendNotificationSync);
    click (InspectorAccess::transitionButton (inspector, 1));
    InspectorAccess::cornerSlider (inspector, 1).setValue (4.0, juce::sendNotificationSync);
    EXPECT_EQ (params().coltraneVoiceMode, 1);
    EXPECT_EQ (params().coltraneOctave, 1);
    EXPECT_EQ (params().transition, 1);
    EXPECT_EQ (params().centres[1].corner, 4);
    EXPECT_EQ (params().voiceMode, 2) << "the POLYGON MAPPING fields stay";
    EXPECT_EQ (params().octave, -2);

    // Once the node is gone, nothing changes, not even the buttons.
    graph.removeNode (harmonyId);
    // The lit buttons follow the node and not the click, so transition 1 and COLTRANE stay lit
    // from before.
    click (InspectorAccess::transitionButton (inspector, 2));
    click (InspectorAccess::modelPolygonButton (inspector));
    EXPECT_TRUE (InspectorAccess::transitionButton (inspector, 1).getToggleState());
    EXPECT_TRUE (InspectorAccess::modelColtraneButton (inspector).getToggleState());
    inspector.refreshFromNode();
    inspector.resized();
    // A null result is how the inspector learns that its node is gone; callers have to check it
    // before each use.
    EXPECT_EQ (inspector.getHarmonyParams(), nullptr);
    EXPECT_FALSE (InspectorAccess::cornerLabel (inspector, 0).isVisible()) << "hidden at the next layout";
}

TEST_F (HarmonyUI, DisplayFollowsTheNodeAndSetsItsModelAndRotation)
{
    params().model = 1;
    params().coltraneVoiceMode = 1;
    HarmonyNodeDisplay display (context, harmonyId, 0);
    display.setBounds (0, 0, 400, 300);
    auto& circle = DisplayAccess::toneCircle (display);

    // In milliseconds, about 15 ticks a second. The waits further down are chosen to outlast it.
    EXPECT_EQ (DisplayAccess::timerInterval (display), 66);
    EXPECT_TRUE (DisplayAccess::coltraneButton (display).getToggleState()) << "the node's model when built";
    EXPECT_FALSE (DisplayAccess::polygonButton (display).getToggleState());
    EXPECT_EQ (circle.getLitPitchClasses(), pitchClassSet ({ 0, 4, 7, 10 }));
    EXPECT_EQ (DisplayAccess::polygonButton (display).getBounds(), juce::Rectangle<int> (200, 2, 72, 24));
    EXPECT_EQ (DisplayAccess::coltraneButton (display).getBounds(), juce::Rectangle<int> (276, 2, 72, 24));
    EXPECT_EQ (circle.getBounds(), juce::Rectangle<int> (4, 32, 392, 264));

    // The node changed elsewhere: the next ticks show it.
    params().model = 0;
    params().voiceMode = 1;
    // 150 ms covers two ticks of 66 ms, with a little to spare.
    pumpMessages (150);
    EXPECT_TRUE (DisplayAccess::polygonButton (display).getToggleState());
    EXPECT_FALSE (DisplayAccess::coltraneButton (display).getToggleState());
    EXPECT_EQ (circle.getLitPitchClasses(), pitchClassSet ({ 0, 3, 6, 9 }));

    // Checked without pumping messages: the click must reach the node and the buttons by itself,
    // not through the next tick. It also makes COLTRANE the model that the drag below turns.
    click (DisplayAccess::coltraneButton (display));
    EXPECT_EQ (params().model, 1);
    EXPECT_TRUE (DisplayAccess::coltraneButton (display).getToggleState());

    // A drag on the circle sets the rotation of the model in use.
    MouseDriver mouse (circle);
    mouse.press ({ 296, 132 }); // right of the centre (196, 132)
    mouse.drag ({ 196, 232 });  // below it: a quarter turn on
    mouse.release ({ 196, 232 });
    EXPECT_NEAR (params().coltraneRotation, 0.25f, 1e-4f);
    EXPECT_EQ (params().rotation, 0.0f);
    // No tick has run since the drag, so the display must have handed the new value to the circle
    // itself.
    EXPECT_NEAR (circle.getParams().coltraneRotation, 0.25f, 1e-4f) << "shown at once";

    // Once the node is gone the display keeps what it showed and changes nothing.
    graph.removeNode (harmonyId);
    click (DisplayAccess::polygonButton (display));
    // Long enough for at least one tick, which must cope with the missing node.
    pumpMessages (100);
    EXPECT_TRUE (DisplayAccess::coltraneButton (display).getToggleState());
    EXPECT_EQ (circle.getParams().model, 1);
}

TEST_F (HarmonyUI, DisplayVariantsBeyondTheFirstOnlyShowTheCircle)
{
    HarmonyNodeDisplay display (context, harmonyId, 1);
    display.setBounds (0, 0, 400, 300);
    EXPECT_FALSE (DisplayAccess::polygonButton (display).isVisible());
    EXPECT_FALSE (DisplayAccess::coltraneButton (display).isVisible());
    EXPECT_TRUE (DisplayAccess::timerRunning (display));

    // In variant 0 a quarter turn like this one sets a rotation of 0.25; here the circle is for
    // viewing only, though the timer still keeps it up to date.
    MouseDriver mouse (DisplayAccess::toneCircle (display));
    mouse.press ({ 296, 132 });
    mouse.drag ({ 196, 232 });
    mouse.release ({ 196, 232 });
    EXPECT_EQ (params().rotation, 0.0f);
}

TEST_F (HarmonyUI, PopupHoldsDisplayAndInspectorThatFollowTheNode)
{
    HarmonyNodeUIProvider provider;
    auto made = provider.createPopup (context, harmonyId, "HARMONY");
    // Only looks at the popup; made keeps the ownership and has to outlive this pointer and the
    // references taken from it.
    auto* popup = dynamic_cast<HarmonyNodePopup*> (made.get());
    ASSERT_NE (popup, nullptr);
    EXPECT_EQ (popup->getBounds(), juce::Rectangle<int> (0, 0, 640, 400));
    // Display and inspector split the width of 640 evenly, 320 each, at full height.
    EXPECT_EQ (HarmonyNodePopupAccess::display (*popup).getBounds(), juce::Rectangle<int> (0, 0, 320, 400));
    EXPECT_EQ (HarmonyNodePopupAccess::inspector (*popup).getBounds(), juce::Rectangle<int> (320, 0, 320, 400));

    params().model = 1;
    params().transition = 2;
    // No refresh is called by hand: both halves have to pick the change up while messages run.
    pumpMessages (150);
    auto& inspector = HarmonyNodePopupAccess::inspector (*popup);
    EXPECT_TRUE (InspectorAccess::modelColtraneButton (inspector).getToggleState());
    EXPECT_TRUE (InspectorAccess::transitionButton (inspector, 2).getToggleState());
    EXPECT_TRUE (DisplayAccess::coltraneButton (HarmonyNodePopupAccess::display (*popup)).getToggleState());

    // The temporary owner lives until the end of the statement, so the cast sees a live object
    // that is destroyed right after.
    EXPECT_NE (dynamic_cast<HarmonyNodeDisplay*> (provider.createDisplay (context, harmonyId, 0).get()), nullptr);
    EXPECT_NE (dynamic_cast<HarmonyNodeInspector*> (provider.createInspector (context, harmonyId, nullptr).get()), nullptr);

    // An id alone is not enough: a node of another type and a missing graph both give null, which
    // spares callers a check of their own.
    EXPECT_EQ (findHarmonyNode (&graph, harmonyId), graph.findNode (harmonyId));
    EXPECT_EQ (findHarmonyNode (&graph, add ("MixerNode")), nullptr);
    EXPECT_EQ (findHarmonyNode (nullptr, harmonyId), nullptr);
}

} // namespace
} // namespace Kstr::TestTools
