/*
 * Pins the layout of a saved state and what a load makes of a whole document. One test walks a
 * written blob from its frame down to the order of attributes, another compares saves with stored
 * files byte by byte, and a third passes the full document through two processors. The last two
 * load documents that lack some step values or use an older layout, and check which values are
 * kept, scattered or reset. They set up and inspect the model directly, since the saved text alone
 * would not show where a value came from.
 */
#include "tests/engine/SavedStateHelpers.h"
#include "engine/CycleChoices.h"

using namespace Kstr;
using namespace Kstr::StateTest;

namespace
{
// Keeps the order in which the element holds its attributes. Comparing string arrays is sensitive
// to order, so the checks below fail when the writer swaps two names, not just when one is
// missing.
juce::StringArray attributeNames (const juce::XmlElement& e)
{
    juce::StringArray names;
    for (int i = 0; i < e.getNumAttributes(); ++i)
        names.add (e.getAttributeName (i));
    return names;
}

juce::StringArray list (std::initializer_list<const char*> ids)
{
    return juce::StringArray (ids.begin(), (int) ids.size());
}

/** A state blob stored in tests/engine/states. */
juce::MemoryBlock storedState (const char* name)
{
    juce::MemoryBlock blob;
    // A file that can't be read leaves the blob empty and raises no error here, so callers check
    // the size first.
    juce::File (KSTR_STORED_STATES).getChildFile (name).loadFileAsData (blob);
    return blob;
}

/** A blob's bytes, which a failed comparison prints. */
std::string bytesOf (const juce::MemoryBlock& blob)
{
    // Passes the size because a blob contains zeros, at its end and usually in the length field; a
    // plain C string would stop at the first one.
    return std::string (static_cast<const char*> (blob.getData()), blob.getSize());
}
} // namespace

TEST (SavedState, WriterLaysOutTheBlobAndDocument)
{
    KstrProcessor p;
    KstrProcessorAccess::labels (p)[0].colour = (int) 0xff00c060u;
    // The top bit alone, which does not fit a signed int as a positive number. Together with the
    // colour above it shows how such values are written.
    p.phSd[0] = 0x80000000u;
    auto& curve = curveOf (p, 0);
    // Gives the curve a point to write; the last check of this test reads it as the curve's first
    // child.
    curve.count = 1;
    curve.points[0].x = 0.25f;

    const auto blob = save (p);
    const auto* bytes = static_cast<const uint8_t*> (blob.getData());
    // The mark, the length and the closing zero take 4 + 4 + 1 = 9 bytes, so more than 9 means
    // there is a document. The byte reads below depend on this.
    ASSERT_GT (blob.getSize(), 9u);
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) bytes, 4), "VC2!");
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) blob.getSize() - 9);
    EXPECT_EQ (bytes[blob.getSize() - 1], 0);

    const auto doc = fromBlob (blob);
    ASSERT_NE (doc, nullptr);
    EXPECT_EQ (doc->getTagName(), StateId::root);
    using namespace StateId;
    EXPECT_EQ (attributeNames (*doc), list ({ Root::stateVersion, Root::customMult, Root::swing, Root::seqMode }));
    EXPECT_EQ (doc->getIntAttribute (Root::stateVersion), 4);

    // One parameter element and then the eight layers, so layer L is child L + 1.
    ASSERT_EQ (doc->getNumChildElements(), 9);
    const auto* param = doc->getChildElement (0);
    EXPECT_EQ (param->getTagName(), StateId::param);
    EXPECT_EQ (param->getStringAttribute (Param::id), CycleChoices::parameterId);
    EXPECT_EQ (param->getDoubleAttribute (Param::value), 1.0);

    for (int L = 0; L < numLayers; ++L)
    {
        const auto* element = doc->getChildElement (L + 1);
        ASSERT_TRUE (element->hasTagName (StateId::layer));
        EXPECT_EQ (element->getIntAttribute (Layer::index), L);
        EXPECT_EQ (attributeNames (*element), list ({ Layer::index,
                                                      Layer::count,
                                                      Layer::rotation,
                                                      Layer::note,
                                                      Layer::channel,
                                                      Layer::velocity,
                                                      Layer::gate,
                                                      Layer::mute,
                                                      Layer::solo,
                                                      Layer::pulses,
                                                      Layer::colour,
                                                      Layer::name,
                                                      Layer::repulsor,
                                                      Layer::locked,
                                                      Layer::phaseScatter,
                                                      Layer::phaseSeed,
                                                      Layer::velocityScatter,
                                                      Layer::velocitySeed,
                                                      Layer::gateScatter,
                                                      Layer::gateSeed,
                                                      Layer::probabilityScatter,
                                                      Layer::probabilitySeed }));
        ASSERT_EQ (element->getNumChildElements(), 2); // one step, then the curve
        EXPECT_EQ (attributeNames (*element->getChildByName (StateId::step)), list ({ Step::phase, Step::offset, Step::probability, Step::jitter, Step::active,
                                                                                      Step::level, Step::velocityOverride, Step::gateOverride }));
        EXPECT_EQ (attributeNames (*element->getChildByName (StateId::curve)),
                   list ({ Curve::enabled, Curve::smoothLoop, Curve::style, Curve::invert, Curve::rangeMin, Curve::rangeMax, Curve::outputChannel }));
    }

    const auto* first = doc->getChildElement (1);
    // Both values are written as signed numbers: 0xff00c060 is 4278239328, less 4294967296 is
    // -16727968, and 0x80000000 becomes -2147483648.
    EXPECT_EQ (first->getStringAttribute (Layer::colour), "-16727968");
    EXPECT_EQ (first->getStringAttribute (Layer::phaseSeed), "-2147483648");
    EXPECT_EQ (attributeNames (*first->getChildByName (StateId::curve)->getChildElement (0)),
               list ({ Point::phase, Point::level, Point::linked, Point::vertexIndex, Point::handleOut, Point::handleIn, Point::tension }));
}

// The blobs this version saves, stored: a fresh processor's and the rich
// state's. The writer still writes them to the byte (names, their order, the
// forms of the numbers, the framing), and each reads back to its own bytes
// whatever was loaded before, so a saved project opens as it was saved.
TEST (SavedState, StoredStatesReadBackToTheirBytes)
{
    const auto fresh = storedState ("fresh.state");
    const auto rich = storedState ("rich.state");
    // Stops with a clear message when a stored file is missing, where the comparisons would print
    // a whole blob against nothing.
    ASSERT_GT (fresh.getSize(), 0u);
    ASSERT_GT (rich.getSize(), 0u);

    KstrProcessor p;
    // Must come before the first load, as it compares the state a processor is born with.
    EXPECT_EQ (bytesOf (save (p)), bytesOf (fresh));
    load (p, *makeRichStateDocument());
    EXPECT_EQ (bytesOf (save (p)), bytesOf (rich));

    // The same processor takes the fresh state over the rich one and then the reverse, so a value
    // that a load fails to overwrite shows up as a differing byte.
    load (p, fresh);
    EXPECT_EQ (bytesOf (save (p)), bytesOf (fresh));
    load (p, rich);
    EXPECT_EQ (bytesOf (save (p)), bytesOf (rich));
}

TEST (SavedState, FullDocumentReadsBackUnchangedAnyNumberOfTimes)
{
    const auto rich = makeRichStateDocument();

    KstrProcessor first;
    load (first, *rich);
    const auto once = savedText (first);
    // Holds only while the rich document spells its attributes as the writer does, in the same
    // order and number forms. A new attribute in the writer has to be added there too.
    EXPECT_EQ (once, toText (*rich));

    KstrProcessor second;
    // The second processor sees only what the first one saved, so a value lost in writing can't be
    // made good from the original document.
    load (second, save (first));
    EXPECT_EQ (savedText (second), once);
    load (second, save (second));
    EXPECT_EQ (savedText (second), once);

    // The model itself holds what the document says.
    EXPECT_EQ (cycleIndex (second), 3);
    EXPECT_EQ (second.seqMode.load(), 1);
    EXPECT_FLOAT_EQ (second.customMult.load(), 2.5f);
    // The product wraps at 32 bits: 0x9E3779B9 * 2 is 0x13C6EF372, which leaves 0x3C6EF372.
    EXPECT_EQ (second.phSd[1].load(), 0x9E3779B9u * 2u);
    EXPECT_EQ (second.prSd[0].load(), 0x80000000u);
    EXPECT_TRUE (second.locked[3].load());
    EXPECT_EQ (KstrProcessorAccess::labels (second)[5].name, utf8 ("Ride \xe3\x83\x89\xe3\x83\xa9\xe3\x83\xa0"));

    const auto& layer = layerOf (second, 5);
    EXPECT_EQ (layer.count, 64);
    for (int k = 0; k < layer.count; ++k)
    {
        // Every third step is off, beginning with k = 1, where (1 + 5) % 3 is 0. The velocities
        // vary as well, for example 135 % 128 = 7 at k = 10, so steps read in the wrong order
        // don't match.
        EXPECT_EQ (layer.steps[k].active, (k + 5) % 3 != 0 ? 1 : 0) << k;
        EXPECT_EQ (layer.steps[k].velocityOverride, (k * 13 + 5) % 128) << k;
    }
}

TEST (SavedState, ScatterIsReappliedOnlyToStepsWithoutTheirValue)
{
    // Step 0 carries every value, step 1 only its phase, step 2 has no element.
    const auto doc = juce::parseXML ("<KESTRUNE stateVersion=\"4\"><layer i=\"0\" cnt=\"3\" vel=\"100\" gate=\"0.5\""
                                     " phSc=\"1\" phSd=\"0\" prSc=\"1\" prSd=\"0\" velSc=\"1\" velSd=\"7\" gtSc=\"1\" gtSd=\"9\">"
                                     "<v p=\"0\" r=\"0.1\" prob=\"0.9\" vo=\"0\" go=\"0\"/><v p=\"0.33\"/></layer></KESTRUNE>");

    KstrProcessor p;
    curveOf (p, 0).enabled = 1; // no "curve" element: the linked points must follow the kept offsets
    load (p, *doc);

    const auto& steps = layerOf (p, 0).steps;
    EXPECT_FLOAT_EQ (steps[0].offset, 0.1f);
    // The seeds are fixed in the document, so scattering gives the same offsets on each run. Steps
    // 1 and 2 get different ones, though both lack the value.
    EXPECT_NEAR (steps[1].offset, 0.05514f, 1e-5f);
    EXPECT_NEAR (steps[2].offset, 0.22870f, 1e-5f);

    EXPECT_FLOAT_EQ (steps[0].prob, 0.9f);
    EXPECT_NEAR (steps[1].prob, 0.68290f, 1e-5f);
    EXPECT_NEAR (steps[2].prob, 0.36581f, 1e-5f);

    // A 0 that is written in the document counts as a value, so scatter leaves it alone.
    EXPECT_EQ (steps[0].velocityOverride, 0);
    EXPECT_EQ (steps[0].gateOverride, 0.0f);
    for (int k : { 1, 2 })
    {
        // Only the lower limit is checked. It is enough to tell a scattered override from the 0
        // that step 0 keeps.
        EXPECT_GE (steps[k].velocityOverride, 1) << k;
        EXPECT_GE (steps[k].gateOverride, 0.01f) << k;
    }

    const auto& curve = curveOf (p, 0);
    ASSERT_EQ (curve.count, 3);
    for (int i = 0; i < curve.count; ++i)
        if (curve.points[i].vertexIndex == 0)
        {
            // Phase 0 plus the kept offset of 0.1. The point is found by its vertex, so its place
            // in the array doesn't matter.
            EXPECT_FLOAT_EQ (curve.points[i].x, 0.1f);
        }
}

TEST (SavedState, OlderDocumentsKeepTheStepFlagsAndLevels)
{
    KstrProcessor p;
    // Taken once and read after both loads, so the test relies on a load filling the same layer in
    // place.
    auto& steps = layerOf (p, 0).steps;
    for (int k = 0; k < 2; ++k)
    {
        // Values unlike the ones a reset gives, which are on and full level, so kept and reset
        // steps can be told apart.
        steps[k].active = 0;
        steps[k].level = 0.3f;
        steps[k].velocityOverride = 50;
    }

    // The layout before steps carried their flag, level and overrides.
    load (p, *oneLayerDocument (2, "p=\"0.25\" r=\"0\" prob=\"1\" jit=\"0\""));
    for (int k = 0; k < 2; ++k)
    {
        EXPECT_EQ (steps[k].active, 0) << k;
        EXPECT_FLOAT_EQ (steps[k].level, 0.3f) << k;
        EXPECT_FLOAT_EQ (steps[k].phase, 0.25f) << k;
        EXPECT_EQ (steps[k].velocityOverride, 0) << k; // the velocity scatter (amount 0) had no value to spare
    }

    // Below version 2 a layer has one step and its "v" elements are not read.
    auto v1 = oneLayerDocument (3, "p=\"0.5\" on=\"0\"");
    // The helper writes version 4, under which this document would give three steps, switched off,
    // at phase 0.5.
    v1->setAttribute (StateId::Root::stateVersion, 1);
    load (p, *v1);
    EXPECT_EQ (layerOf (p, 0).count, 1);
    EXPECT_EQ (steps[0].phase, 0.0f);
    // Here the flag and level are reset, not kept as in the load above: the level of 0.3 is gone,
    // and the document's "off" is not read.
    EXPECT_EQ (steps[0].active, 1);
    EXPECT_EQ (steps[0].level, 1.0f);
}
