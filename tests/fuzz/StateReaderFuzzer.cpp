// Feeds arbitrary bytes to the saved-state reader of one long-lived processor.
// After every input the processor must have played the loaded state, saved a
// document that reads back to the same bytes, and still play a known state:
// anything else aborts, which libFuzzer reports as a crash.
#include "engine/KstrProcessor.h"
#include "tools/host/TransportRunner.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr double rate = 44100.0;
constexpr int blockSize = 512;

[[noreturn]] void fail (const char* what)
{
    std::fprintf (stderr, "state fuzzer: %s\n", what);
    std::abort();
}

struct Fixture
{
    Kstr::KstrProcessor processor;
    Kstr::Host::TransportRunner runner { processor, rate, blockSize };
    juce::MemoryBlock reference; // a fresh processor's state: layer 0 plays note 36 at the bar start

    Fixture() { reference = save(); }

    juce::MemoryBlock save()
    {
        juce::MemoryBlock blob;
        processor.getStateInformation (blob);
        return blob;
    }

    void load (const void* data, size_t size) { processor.setStateInformation (data, (int) size); }

    /** Stops, then starts the transport at the bar start and plays n blocks. */
    void playFromStart (int blocks)
    {
        runner.playing = false;
        runner.runBlock (blockSize);
        runner.events.clear();
        runner.playing = true;
        runner.ppq = 0.0;
        for (int i = 0; i < blocks; ++i)
            runner.runBlock (blockSize);
    }

    bool firstEventIsTheReferenceKick() const
    {
        if (runner.events.empty())
            return false;
        const auto& e = runner.events.front();
        const std::vector<juce::uint8> kick { 0x99, 36, 100 };
        return e.offset == 0 && e.block == runner.blocksProcessed - 2 && e.bytes == kick;
    }
};

Fixture* fixture = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fixture = new Fixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (size_t) std::numeric_limits<int>::max())
        return 0;

    auto& f = *fixture;
    f.load (data, size);
    f.playFromStart (4);

    const auto written = f.save();
    f.load (written.getData(), written.getSize());
    if (f.save() != written)
        fail ("a written state did not read back unchanged");

    f.load (f.reference.getData(), f.reference.getSize());
    f.playFromStart (2);
    if (! f.firstEventIsTheReferenceKick())
        fail ("the processor no longer plays a known state");

    return 0;
}
