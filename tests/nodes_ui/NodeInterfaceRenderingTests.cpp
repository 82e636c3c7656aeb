// The node inspectors and the harmony display painted into images, written as
// PNG files, with spot checks of what they show.

#include "nodes/HarmonyNode.h"
#include "nodes/ui/CompactNodeUIProvider.h"
#include "nodes/ui/HarmonyNodeUIProvider.h"
#include "nodes/ui/NodeDisplayBase.h"
#include "tests/nodes_ui/PatchFixture.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/PngSnapshot.h"

namespace Kstr::TestTools
{
namespace
{

const juce::Colour inspectorBackground { 0xff0e1418 };
const juce::Colour rule { 0xff2a2a2a };

juce::Image snapshot (juce::Component& c, const juce::String& name)
{
    return snapshotToPng (c, pngFolder(), name);
}

/** A button's fill as the framework's look draws it (a little less saturated). */
juce::Colour buttonFill (juce::uint32 colour)
{
    // The factor holds for an enabled button without keyboard focus that is neither hovered nor
    // pressed; the framework changes the fill in those states, and the colour checks would then
    // fail.
    return juce::Colour (colour).withMultipliedSaturation (0.9f);
}

/** A point inside a button, clear of its text. */
juce::Point<int> besideText (const juce::Component& c)
{
    // getBounds() is relative to the parent, so the point matches an image pixel only if the
    // button is a direct child of the component that was painted, or of one at its origin.
    return c.getBounds().getTopLeft() + juce::Point<int> (4, 4);
}

using Renderings = PatchFixture;

TEST_F (Renderings, CompactInspectors)
{
    for (const char* type : { "MixerNode", "LfoNode", "FunkSendNode", "VelocityMapNode", "MidiOutNode" })
    {
        SCOPED_TRACE (type);
        const int id = add (type);
        // The provider is a temporary that is gone after this statement, so the inspector must
        // work without it.
        auto inspector = CompactNodeUIProvider().createInspector (context, id, nullptr);
        inspector->setBounds (0, 0, 280, 240);
        const auto image = snapshot (*inspector, juce::String ("inspector-compact-") + type);

        EXPECT_EQ (image.getPixelAt (270, 235), inspectorBackground);
        EXPECT_EQ (image.getPixelAt (140, 28), rule);
        // Row 27 must differ from the line's colour, so a second line drawn directly above the
        // first would fail.
        EXPECT_NE (image.getPixelAt (8, 27), rule) << "one line only";

        // The cast is dereferenced unchecked: each type listed above must yield a
        // CompactNodeInspector.
        auto& rows = CompactNodeInspectorAccess::rows (*dynamic_cast<CompactNodeInspector*> (inspector.get()));
        for (auto& row : rows)
        {
            if (! row->choiceButtons.empty())
            {
                // Relies on a new node having its first choice selected, and on every choice row
                // having at least two buttons.
                const auto lit = besideText (*row->choiceButtons[0]), unlit = besideText (*row->choiceButtons[1]);
                EXPECT_TRUE (coloursClose (image.getPixelAt (lit.x, lit.y), buttonFill (0xff1a3a5a)));
                EXPECT_TRUE (coloursClose (image.getPixelAt (unlit.x, unlit.y), buttonFill (0xff1a1a2a)));
            }
            if (row->toggle != nullptr)
            {
                const auto p = besideText (*row->toggle);
                // The expected fill follows the toggle's current state, so the check doesn't
                // depend on the node's default.
                const bool on = row->toggle->getToggleState();
                EXPECT_TRUE (coloursClose (image.getPixelAt (p.x, p.y), buttonFill (on ? 0xff005500 : 0xff1a1a1a)));
            }
        }
    }
}

TEST_F (Renderings, MathInspectorInEachMode)
{
    const int id = add ("MathNode");
    auto& math = node<MathNode> (id);
    MathNodeInspector inspector (context, id);
    inspector.setBounds (0, 0, 240, 300);

    auto image = snapshot (inspector, "inspector-math");
    // Index 2 is MUL, which a new node is expected to start with; index 0 serves as the unlit one.
    const auto mul = besideText (MathNodeInspectorAccess::operationButton (inspector, 2));
    // From here on this point hides the fixture's add(), so any further node must be created
    // above.
    const auto add = besideText (MathNodeInspectorAccess::operationButton (inspector, 0));
    EXPECT_TRUE (coloursClose (image.getPixelAt (mul.x, mul.y), buttonFill (0xff1a3a5a))) << "MUL lit";
    EXPECT_TRUE (coloursClose (image.getPixelAt (add.x, add.y), buttonFill (0xff1a1a2a)));
    EXPECT_EQ (image.getPixelAt (120, 28), rule);
    EXPECT_EQ (image.getPixelAt (120, MathNodeInspectorAccess::outputLabel (inspector).getY() - 4), rule);

    // The node is changed behind the inspector's back, so refreshFromNode() has to pick the value
    // up, and resized() then lays the controls out again before painting.
    math.operation = (int) MathOperation::Clamp;
    inspector.refreshFromNode();
    inspector.resized();
    snapshot (inspector, "inspector-math-clamp");

    math.formulaMode = true;
    // The bracket is left open on purpose, to make the formula invalid.
    math.formula = "sin(a * pi";
    inspector.refreshFromNode();
    inspector.resized();
    image = snapshot (inspector, "inspector-math-formula-invalid");
    const auto& editor = MathNodeInspectorAccess::formulaEditor (inspector);
    // The middle of the editor's top edge lies on its outline, away from the corners.
    EXPECT_TRUE (coloursClose (image.getPixelAt (editor.getX() + editor.getWidth() / 2, editor.getY()), juce::Colour (0xffff6644), 8))
        << "the outline of a formula with an error";

    const auto& status = MathNodeInspectorAccess::formulaStatusLabel (inspector);
    int statusPixels = 0;
    // Counts orange pixels: 0xffff6644 passes with red 0xff and blue 0x44, while the background
    // 0xff0e1418 fails on red. Text edges blend into the background, so the test asks for a
    // minimum, not an exact count.
    for (int y = status.getY(); y < status.getBottom(); ++y)
        for (int x = status.getX(); x < status.getRight(); ++x)
            statusPixels += image.getPixelAt (x, y).getRed() > 0x80 && image.getPixelAt (x, y).getBlue() < 0x60 ? 1 : 0;
    EXPECT_GT (statusPixels, 20) << "the status line says so";

    // Formula mode stays on, so refreshing is enough here and the editor's bounds still apply for
    // the sample below.
    math.formula = "a * 2";
    inspector.refreshFromNode();
    image = snapshot (inspector, "inspector-math-formula");
    EXPECT_TRUE (coloursClose (image.getPixelAt (editor.getX() + editor.getWidth() / 2, editor.getY()), juce::Colour (0xff2a4a6a), 8));
}

TEST_F (Renderings, HarmonyDisplayInspectorAndPopup)
{
    const int id = add ("HarmonyNode");
    auto& params = node<HarmonyNode> (id).params;
    // Set before the display is created, so its first picture already shows these values.
    params.voiceMode = 1;
    params.rotation = 0.04f;

    HarmonyNodeUIProvider provider;
    auto display = provider.createDisplay (context, id, 0);
    display->setCaption ("HARMONY");
    display->setBounds (0, 0, 400, 300);
    auto image = snapshot (*display, "display-harmony-polygon");

    // The model buttons show over the header: POLYGON lit, COLTRANE not.
    const juce::Colour header { 0xff141c22 };
    // The header's right part starts at 200 for a width of 400, so x 206 falls in the first model
    // button and 282 in the second; 360 lies past both.
    EXPECT_TRUE (coloursClose (image.getPixelAt (206, 8), buttonFill (0xff1a3a5a)));
    EXPECT_TRUE (coloursClose (image.getPixelAt (282, 8), buttonFill (0xff0a2a2a)));
    EXPECT_EQ (image.getPixelAt (360, 8), header);

    // params refers to the node itself, so the display sees the change once refreshFromModel()
    // runs.
    params.model = 1;
    params.coltraneVoiceMode = 1;
    display->refreshFromModel();
    image = snapshot (*display, "display-harmony-coltrane");
    // The second button has its own pair of colours: 0xff0a4040 lit and 0xff0a2a2a unlit, unlike
    // the first one's.
    EXPECT_TRUE (coloursClose (image.getPixelAt (282, 8), buttonFill (0xff0a4040)));

    auto inspector = provider.createInspector (context, id, nullptr);
    inspector->setBounds (0, 0, 256, 400);
    image = snapshot (*inspector, "inspector-harmony-coltrane");
    EXPECT_EQ (image.getPixelAt (200, 28), rule);
    EXPECT_EQ (image.getPixelAt (250, 395), inspectorBackground);

    params.model = 0;
    inspector->refreshFromNode();
    snapshot (*inspector, "inspector-harmony-polygon");

    auto popup = provider.createPopup (context, id, "HARMONY");
    image = snapshot (*popup, "popup-harmony");
    // No bounds are set here, so the popup must bring its own size, 640 wide and more than 395
    // high for the next sample.
    EXPECT_EQ (image.getWidth(), 640);
    EXPECT_EQ (image.getPixelAt (630, 395), inspectorBackground) << "the inspector on the right";
}

} // namespace
} // namespace Kstr::TestTools
