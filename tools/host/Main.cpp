// kstr_host: loads a VST3 bundle, plays its transport for a few bars and prints the MIDI it writes.
#include "tools/host/PluginLoader.h"
#include "tools/host/TransportRunner.h"

#include <iostream>

namespace
{
void usage()
{
    std::cerr << "usage: kstr_host <bundle.vst3> [--bars N] [--bpm X] [--rate HZ] [--block N]\n"
                 "                [--ticks PER_QUARTER | --nearest-ticks PER_QUARTER]\n"
                 "  --ticks reports the position in whole ticks, truncated (Ardour's ticks are 1/1920)\n"
                 "  --nearest-ticks rounds it to the nearest tick instead, as Ardour does\n";
}
} // namespace

int main (int argc, char** argv)
{
    // Declared first so that it is destroyed last: JUCE must outlive the plug-in on every return
    // path.
    juce::ScopedJuceInitialiser_GUI juce;

    if (argc < 2)
    {
        usage();
        return 2;
    }

    // An absolute path is taken as it stands; a relative one starts from the working directory.
    juce::File bundle = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    double bars = 4.0, bpm = 120.0, rate = 44100.0;
    int block = 512, ticks = 0;
    bool nearest = false;

    // Arguments are taken in pairs, a key and its value. Both tick options set the same two
    // variables, so the last one given wins.
    for (int i = 2; i + 1 < argc; i += 2)
    {
        const juce::String key (argv[i]), value (argv[i + 1]);
        if (key == "--bars")
            bars = value.getDoubleValue();
        else if (key == "--bpm")
            bpm = value.getDoubleValue();
        else if (key == "--rate")
            rate = value.getDoubleValue();
        else if (key == "--block")
            block = value.getIntValue();
        else if (key == "--ticks")
            ticks = value.getIntValue(), nearest = false;
        else if (key == "--nearest-ticks")
            ticks = value.getIntValue(), nearest = true;
        else
        {
            usage();
            return 2;
        }
    }

    // Text that is not a number reads as 0 and is refused here, except for ticks, where 0 means
    // exact positions. A block size of 0 would keep the runner from ever reaching its total.
    if (! (bars > 0.0 && bpm > 0.0 && rate > 0.0 && block > 0 && ticks >= 0))
    {
        usage();
        return 2;
    }

    juce::String error;
    juce::PluginDescription description;
    auto plugin = Kstr::Host::loadVst3 (bundle, rate, block, error, &description);
    // Exit code 1 stands for a bundle that did not load, 2 for wrong arguments.
    if (plugin == nullptr)
    {
        std::cerr << "kstr_host: " << error << "\n";
        return 1;
    }

    std::cout << description.name << " " << description.version << " by " << description.manufacturerName << " (" << description.category << ")\n";
    std::cout << "playing " << bars << " bars of 4/4 at " << bpm << " bpm, " << rate << " Hz, " << block << "-sample blocks";
    if (ticks > 0)
        std::cout << ", positions in whole ticks of 1/" << ticks << " quarter" << (nearest ? ", the nearest" : "");
    std::cout << "\n";

    {
        // The runner holds a reference to the plug-in and releases its resources on destruction,
        // so this scope must close before the plug-in is reset.
        Kstr::Host::TransportRunner runner (*plugin, rate, block);
        runner.bpm = bpm;
        runner.ticksPerQuarter = ticks;
        runner.nearestTick = nearest;
        // With the defaults, 4 bars are 16 quarters of 0.5 s, or 352800 samples at 44100 Hz. That
        // makes 689 blocks of 512 and a last one of 32.
        const auto total = (juce::int64) (bars * 4.0 * 60.0 / bpm * rate);
        runner.run (total, [block] { return block; });
        // One more block with the transport stopped lets the processor react to the stop, for
        // instance by ending held notes. Its events are listed too.
        runner.playing = false;
        runner.runBlock (block);

        for (const auto& event : runner.events)
            std::cout << Kstr::Host::describeEvent (event, rate) << "\n";
        std::cout << runner.events.size() << " events\n";
    }

    plugin.reset();
    return 0;
}
