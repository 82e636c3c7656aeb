// kstr_busy_state: writes the busiest patch (tests/views/BusyPatch.h) as the
// state a host saves, to the file named, for programs that load the built
// bundle and cannot build the patch themselves.
//
//     kstr_busy_state <file>
#include "engine/KstrProcessor.h"
#include "tests/views/BusyPatch.h"

#include <cstdio>

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: kstr_busy_state <file>\n");
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI framework;
    juce::MemoryBlock state;
    {
        Kstr::KstrProcessor processor;
        Kstr::TestTools::makeBusiestPatch (processor);
        processor.getStateInformation (state);
    }

    const juce::File file (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    if (state.isEmpty() || ! file.replaceWithData (state.getData(), state.getSize()))
    {
        std::fprintf (stderr, "kstr_busy_state: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
