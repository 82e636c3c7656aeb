// kstr_window_cpu: what the plug-in's open window costs a host while the
// busiest patch plays, as the process's CPU time tells it. It loads the built
// bundle through the framework's VST3 hosting, loads the busiest patch
// (tests/views/BusyPatch.h, written out by kstr_busy_state at build time) as
// the plug-in's state, plays the transport in
// real time on an audio thread of its own, and runs the host's message loop:
// for some seconds with no window, then for as long with the plug-in's window
// open on the desktop, after a few seconds for it to settle. It prints each
// share of one core and their difference, the window's share. It opens a
// window: run it under tests/run-with-display.sh.
//
//     kstr_window_cpu [bundle.vst3] [seconds]
#include "bench/DesktopProgram.h"
#include "tools/host/PluginLoader.h"
#include "tools/host/TransportRunner.h"


#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace juce
{
// The framework's own step of its message loop.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

double processSeconds()
{
    timespec t {};
    clock_gettime (CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double) t.tv_sec + (double) t.tv_nsec * 1.0e-9;
}

/** Plays the transport in real time, a block every block's length. */
class AudioThread
{
public:
    explicit AudioThread (juce::AudioProcessor& p) : runner (p, sampleRate, blockSize)
    {
        thread = std::thread (
            [this]
            {
                const auto period = std::chrono::duration<double> (blockSize / sampleRate);
                auto next = std::chrono::steady_clock::now();
                while (! stop.load())
                {
                    runner.runBlock (blockSize);
                    next += std::chrono::duration_cast<std::chrono::steady_clock::duration> (period);
                    std::this_thread::sleep_until (next);
                }
            });
    }

    ~AudioThread()
    {
        stop = true;
        thread.join();
    }

private:
    Kstr::Host::TransportRunner runner;
    std::atomic<bool> stop { false };
    std::thread thread;
};

/** The host's message loop for a while; returns the share of one core the process used. */
double runLoopFor (double seconds)
{
    const auto wallStart = juce::Time::getMillisecondCounterHiRes();
    const double cpuStart = processSeconds();
    while (juce::Time::getMillisecondCounterHiRes() - wallStart < seconds * 1000.0)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (2);
    const double wall = (juce::Time::getMillisecondCounterHiRes() - wallStart) / 1000.0;
    return (processSeconds() - cpuStart) / wall;
}
} // namespace

int main (int argc, char** argv)
{
    if (! Kstr::BenchTools::displayPresent ("kstr_window_cpu"))
        return 1;

    juce::ScopedJuceInitialiser_GUI gui;
    Kstr::BenchTools::ignoreXErrors();

    const auto bundle = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 && argv[1][0] != 0 ? argv[1] : KSTR_BUNDLE);
    const double seconds = argc > 2 ? juce::String (argv[2]).getDoubleValue() : 10.0;

    juce::String error;
    auto plugin = Kstr::Host::loadVst3 (bundle, sampleRate, blockSize, error);
    if (plugin == nullptr || ! plugin->hasEditor())
    {
        std::fprintf (stderr, "kstr_window_cpu: %s\n", error.toRawUTF8());
        return 1;
    }

    // The busiest patch, as a host hands a saved state back.
    juce::MemoryBlock state;
    if (! juce::File (KSTR_BUSY_STATE).loadFileAsData (state) || state.isEmpty())
    {
        std::fprintf (stderr, "kstr_window_cpu: no state at %s\n", KSTR_BUSY_STATE);
        return 1;
    }
    plugin->setStateInformation (state.getData(), (int) state.getSize());

    plugin->enableAllBuses();
    plugin->prepareToPlay (sampleRate, blockSize);

    double withoutWindow = 0.0, withWindow = 0.0;
    {
        AudioThread audio (*plugin);
        runLoopFor (1.0);
        withoutWindow = runLoopFor (seconds);

        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        {
            juce::DocumentWindow window ("Kestrune", juce::Colours::black, 0, true);
            window.setContentNonOwned (editor.get(), true);
            window.setVisible (true);

            runLoopFor (3.0); // the window comes up and the scatter previews fade
            withWindow = runLoopFor (seconds);

            window.clearContentComponent();
        }
        editor.reset();
        runLoopFor (0.2);
    }
    plugin->releaseResources();

    std::printf ("%s, %.0f s each\n", bundle.getFullPathName().toRawUTF8(), seconds);
    std::printf ("without the window: %5.2f %% of one core\n", 100.0 * withoutWindow);
    std::printf ("with the window:    %5.2f %% of one core\n", 100.0 * withWindow);
    std::printf ("the window:         %5.2f %% of one core\n", 100.0 * (withWindow - withoutWindow));

    plugin.reset();
    runLoopFor (0.1);
    return 0;
}
