// The owner may delete the canvas from its selection callback (a display
// rebuilding itself, say): the canvas reports last and touches nothing of
// itself afterwards. The canvas lives in storage that is scribbled over the
// moment it is destroyed: any later write to its members shows there, and a
// later use of them goes wrong loudly.
#include "tests/views/PolygonCanvasFixture.h"

#include <algorithm>
#include <cstring>

namespace Kstr
{
namespace
{

TEST (PolygonCanvasOwner, MayDeleteTheCanvasFromItsCallback)
{
    KstrProcessor processor;
    processor.setLayerStepCount (1, 4);
    const bool activeBefore = processor.getLayerPolygon (1).steps[2].active != 0;
    const auto vertexAt = [] (int layer, float phase) { return TestTools::canvasPoint (phase, 55.0f + 28.0f * (float) layer); };

    const struct
    {
        const char* what;
        int deleteAtCall;
        std::function<void (TestTools::MouseDriver&)> gesture;
    } cases[] = {
        { "press on a vertex", 1, [&] (auto& m) { m.press (vertexAt (1, 0.25f)); } },
        { "press on a ring", 1, [&] (auto& m) { m.press (vertexAt (2, 0.6f)); } },
        { "right-click on a vertex", 1, [&] (auto& m) { m.press (vertexAt (1, 0.5f), juce::ModifierKeys::rightButtonModifier); } },
        { "double-click on a vertex", 3,
          [&] (auto& m)
          {
              const auto p = vertexAt (1, 0.75f);
              m.click (p);
              m.click (p);
              m.component.mouseDoubleClick (m.event (p, {}, p, false));
          } },
    };

    for (const auto& c : cases)
    {
        alignas (PolygonCanvas) static unsigned char storage[sizeof (PolygonCanvas)];
        auto* canvas = new (storage) PolygonCanvas (processor);
        canvas->setBounds (0, 0, 600, 600);

        int calls = 0;
        bool deleted = false;
        canvas->onSelectionChanged = [&, canvas] (int, int)
        {
            if (++calls < c.deleteAtCall)
                return;
            canvas->~PolygonCanvas();
            std::memset (storage, 0xa5, sizeof (storage));
            deleted = true;
        };

        TestTools::MouseDriver mouse (*canvas);
        c.gesture (mouse);
        EXPECT_TRUE (deleted) << c.what;
        if (! deleted)
        {
            canvas->~PolygonCanvas();
            continue;
        }
        const auto scribbled = std::count (std::begin (storage), std::end (storage), (unsigned char) 0xa5);
        EXPECT_EQ (scribbled, (std::ptrdiff_t) sizeof (storage)) << c.what << ": written to after its deletion";
    }

    // What the gestures did before the owner deleted the canvas stands.
    EXPECT_NE (processor.getLayerPolygon (1).steps[2].active != 0, activeBefore);
}

} // namespace
} // namespace Kstr
