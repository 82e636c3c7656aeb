// Writes the fuzzer's seed corpus into the folder given: state blobs as the writer
// produces them, from a fresh processor and from a state with every field set.
#include "engine/KstrProcessor.h"
#include "tests/support/StateDocuments.h"

#include <cstdio>

namespace
{
bool write (const juce::File& folder, const char* name, const juce::MemoryBlock& blob)
{
    return folder.getChildFile (name).replaceWithData (blob.getData(), blob.getSize());
}

juce::MemoryBlock saved (Kstr::KstrProcessor& p)
{
    juce::MemoryBlock blob;
    p.getStateInformation (blob);
    return blob;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: kstr_state_seeds <corpus folder>\n");
        return 2;
    }

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    if (! folder.createDirectory())
        return 1;

    Kstr::KstrProcessor fresh;
    Kstr::KstrProcessor rich;
    const auto richBlob = Kstr::StateTest::toBlob (*Kstr::StateTest::makeRichStateDocument());
    rich.setStateInformation (richBlob.getData(), (int) richBlob.getSize());

    const bool ok = write (folder, "fresh.state", saved (fresh)) && write (folder, "rich.state", saved (rich));
    return ok ? 0 : 1;
}
