// The main of the test programs without windows: the framework's message side
// is up, as in every host, so a processor's parameter tree can start its timer
// and hosting finds its message manager.

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI framework;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
