// The canvas draws with the sequencer lock free: every drawing call a paint
// makes, on the busiest patch while playing, is checked from a second thread
// (the stand-in for the audio thread) that must be able to take the lock then.
#include "tests/support/KstrProcessorAccess.h"
#include "tests/views/BusyPatch.h"
#include "tests/views/PolygonCanvasFixture.h"

namespace Kstr
{
namespace
{

/** On request, tries the sequencer lock from its own thread and reports whether it was free. */
class LockProbe : public juce::Thread
{
public:
    explicit LockProbe (juce::CriticalSection& l) : juce::Thread ("lock probe"), lock (l) { startThread(); }
    ~LockProbe() override { stopThread (1000); }

    bool lockIsFree()
    {
        asked.signal();
        answered.wait();
        return wasFree;
    }

private:
    void run() override
    {
        while (! threadShouldExit())
        {
            if (! asked.wait (20))
                continue;
            wasFree = lock.tryEnter();
            if (wasFree)
                lock.exit();
            answered.signal();
        }
    }

    juce::CriticalSection& lock;
    juce::WaitableEvent asked, answered;
    std::atomic<bool> wasFree { false };
};

/** The software renderer, asking the probe before each drawing call. */
class ProbingRenderer : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    ProbingRenderer (const juce::Image& image, LockProbe& p) : juce::LowLevelGraphicsSoftwareRenderer (image), probe (p) {}

    int calls = 0, callsUnderLock = 0;

    void fillRect (const juce::Rectangle<int>& r, bool replace) override
    {
        check();
        LowLevelGraphicsSoftwareRenderer::fillRect (r, replace);
    }
    void fillRect (const juce::Rectangle<float>& r) override
    {
        check();
        LowLevelGraphicsSoftwareRenderer::fillRect (r);
    }
    void fillRectList (const juce::RectangleList<float>& l) override
    {
        check();
        LowLevelGraphicsSoftwareRenderer::fillRectList (l);
    }
    void fillPath (const juce::Path& p, const juce::AffineTransform& t) override
    {
        check();
        LowLevelGraphicsSoftwareRenderer::fillPath (p, t);
    }
    void drawImage (const juce::Image& i, const juce::AffineTransform& t) override
    {
        check();
        LowLevelGraphicsSoftwareRenderer::drawImage (i, t);
    }
    void drawGlyph (int glyph, const juce::AffineTransform& t) override
    {
        check();
        LowLevelGraphicsSoftwareRenderer::drawGlyph (glyph, t);
    }
    void drawLine (const juce::Line<float>& l) override
    {
        check();
        LowLevelGraphicsSoftwareRenderer::drawLine (l);
    }

private:
    void check()
    {
        ++calls;
        callsUnderLock += probe.lockIsFree() ? 0 : 1;
    }

    LockProbe& probe;
};

using LockUse = TestTools::PolygonCanvasFixture;

TEST_F (LockUse, PaintDrawsWithTheSequencerLockFree)
{
    auto& lock = KstrProcessorAccess::lock (processor);
    LockProbe probe (lock);
    {
        const juce::ScopedLock hold (lock); // the probe sees a lock held on this thread
        ASSERT_FALSE (probe.lockIsFree());
    }

    TestTools::makeBusiestPatch (processor);
    playFrom (1.3);

    for (bool curveMode : { false, true })
    {
        canvas.setCurveMode (curveMode);
        if (curveMode)
            mouse.move (curvePoint (0, 1)); // the hovered point's ring and label
        juce::Image image (juce::Image::ARGB, 600, 600, true);
        ProbingRenderer renderer (image, probe);
        juce::Graphics g (renderer);
        canvas.paintEntireComponent (g, false);

        EXPECT_GT (renderer.calls, curveMode ? 3 : 20) << "curve mode " << curveMode;
        EXPECT_EQ (renderer.callsUnderLock, 0) << "curve mode " << curveMode;
    }
}

} // namespace
} // namespace Kstr
