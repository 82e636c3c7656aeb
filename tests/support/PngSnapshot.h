#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr::TestTools
{

/** Paints the component into an image, writes it as <folder>/<name>.png so a
    person can look at it, and returns the image for pixel checks. */
inline juce::Image snapshotToPng (juce::Component& component, const juce::File& folder, const juce::String& name)
{
    auto image = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);

    folder.createDirectory();
    const auto file = folder.getChildFile (name + ".png");
    file.deleteFile();

    if (juce::FileOutputStream out (file); out.openedOk())
        juce::PNGImageFormat().writeImageToStream (image, out);

    return image;
}

} // namespace Kstr::TestTools
