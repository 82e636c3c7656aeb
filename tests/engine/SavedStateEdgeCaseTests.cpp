/*
 * Feeds the processor saved states that are damaged, out of range or oddly spelled, and pins what
 * it makes of them. The first test loads a full state, then each case's blob over it, and expects
 * either no change at all or the values the case checks. The second gives a fresh processor a
 * document with one attribute set and compares one field with its limit or default. The third runs
 * the real-number reader beside the framework's, and the last saves, reloads and saves again.
 * Blobs are framed by hand where the loader must see the text exactly as spelled.
 */
#include "tests/engine/SavedStateHelpers.h"
#include "engine/CycleChoices.h"
#include "engine/StateValues.h"

#include <functional>

using namespace Kstr;
using namespace Kstr::StateTest;

namespace
{
// The text must parse, because the parser's result is dereferenced at once and is null on
// malformed XML. The loader then sees the document as toBlob writes it, not this spelling of it;
// use rawBlob when the spelling matters.
juce::MemoryBlock blobOf (const juce::String& xmlText)
{
    return toBlob (*juce::parseXML (xmlText));
}

/** The blob form around text that need not parse (the framework's writer only takes elements). */
juce::MemoryBlock rawBlob (const juce::String& text)
{
    juce::MemoryOutputStream out;
    // Streams write integers low byte first, so this value becomes the bytes 56 43 32 21, the
    // "VC2!" mark that the writer's own blobs start with.
    out.writeInt (0x21324356);
    // Counts UTF-8 bytes, not characters, and leaves out the closing zero: a text of n bytes makes
    // a blob of 4 + 4 + n + 1 = n + 9 bytes.
    out.writeInt ((int) text.getNumBytesAsUTF8());
    out << text;
    // Streaming the string writes no terminator, so the zero that ends the blob is added
    // separately.
    out.writeByte (0);
    return out.getMemoryBlock();
}

/** A blob around bytes taken as they are, valid UTF-8 or not. */
juce::MemoryBlock rawBytesBlob (const std::string& bytes)
{
    // Takes a std::string because the bytes must pass through untouched: a juce::String is meant
    // to hold valid text, and the cases here include a lead byte with nothing valid after it. The
    // frame is the same as in rawBlob.
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) bytes.size());
    out.write (bytes.data(), bytes.size());
    out.writeByte (0);
    return out.getMemoryBlock();
}

// Wraps the inner text in depth elements, so nested (2, "x") gives <a><a>x</a></a>. The tags
// balance, which leaves depth as the only thing wrong with the result.
juce::String nested (int depth, const juce::String& inner)
{
    return juce::String::repeatedString ("<a>", depth) + inner + juce::String::repeatedString ("</a>", depth);
}

// One row of the first test. The blob is a function so that it is built while its own row runs,
// under that row's trace message.
struct EdgeCase
{
    const char* name;
    std::function<juce::MemoryBlock()> blob;
    std::function<void (KstrProcessor&)> check; // empty: the saved state must not change
};
} // namespace

TEST (SavedStateEdgeCases, BlobsAndDocuments)
{
    // The starting point of each case. Its values differ from a fresh processor's, so a load that
    // wrongly reset the state would show up in the comparison.
    const auto rich = toBlob (*makeRichStateDocument());
    // Would visibly alter the state if it were read: the full state has 5 steps in layer 0 and
    // this asks for 9. The nesting case relies on that, as its 200 wrappers must keep this element
    // from being applied.
    const auto changesLayer0 = "<KESTRUNE stateVersion=\"4\" customMult=\"3\"><layer i=\"0\" cnt=\"9\"/></KESTRUNE>";

    const EdgeCase cases[] = {
        { "8-byte blob",
          [&]
          {
              juce::MemoryBlock b (rich);
              // Keeps just the mark and the length field. The field still promises the full
              // document, but no byte of it is left.
              b.setSize (8);
              return b;
          },
          {} },
        { "other magic",
          [&]
          {
              juce::MemoryBlock b (rich);
              // Turns "VC2!" into "WC2!" and leaves the length and the document intact, so the
              // mark alone decides the outcome.
              b[0] = 'W';
              return b;
          },
          {} },
        { "length field 0",
          [&]
          {
              juce::MemoryBlock b (rich);
              // Offset 4 is where the length field starts, after the mark. The size is passed as a
              // number, so the zeros in the literal don't cut the copy short.
              b.copyFrom ("\0\0\0\0", 4, 4);
              return b;
          },
          {} },
        { "negative length field",
          [&]
          {
              juce::MemoryBlock b (rich);
              // Low byte first, 00 00 00 80 is 0x80000000, which reads as -2147483648 in a signed
              // int.
              b.copyFrom ("\0\0\0\x80", 4, 4);
              return b;
          },
          {} },
        { "no XML", [] { return rawBlob ("not a document"); }, {} },
        { "nested deeper than a state", [=] { return rawBlob (nested (200, changesLayer0)); }, {} },
        { "document type with an entity", [] { return rawBlob ("<!DOCTYPE K [<!ENTITY e \"<layer i='0' cnt='9'/>\">]><KESTRUNE>&e;</KESTRUNE>"); }, {} },
        { "markup inside a quoted value", [] { return rawBlob ("<KESTRUNE customMult=\"<a>\"/>"); }, {} },
        { "entity of another form", [] { return rawBlob ("<KESTRUNE>&e;<layer i=\"0\" cnt=\"9\"/></KESTRUNE>"); }, {} },
        { "malformed UTF-8 in a name", [] { return rawBytesBlob ("<KESTRUNE><layer i=\"0\" cnt=\"9\" name=\"\xc3(\"/></KESTRUNE>"); }, {} },
        { "a lead byte at the very end", [] { return rawBytesBlob ("<KESTRUNE><layer i=\"0\" cnt=\"9\"/></KESTRUNE\xf0"); }, {} },

        { "length field larger than the data",
          [=]
          {
              auto b = blobOf (changesLayer0);
              // ff ff 00 00 is 65535, far more than the blob holds. Unlike a zero or negative
              // length this does not reject the state: the document is still read and layer 0 gets
              // its 9 steps.
              b.copyFrom ("\xff\xff\x00\x00", 4, 4);
              return b;
          },
          [] (KstrProcessor& p) { EXPECT_EQ (layerOf (p, 0).count, 9); } },
        { "character references and predefined entities",
          [] { return blobOf ("<KESTRUNE><layer i=\"0\" name=\"a&amp;b&#233;&lt;&quot;&apos;\"/></KESTRUNE>"); },
          [] (KstrProcessor& p) { EXPECT_EQ (KstrProcessorAccess::labels (p)[0].name, utf8 ("a&b\xc3\xa9<\"'")); } },
        { "layers 8, -1 and one without an index are skipped",
          []
          {
              // The last index is 2 to the power 32. Cut down to 32 bits it would become 0 and
              // change layer 0, so the range has to be judged before the number is narrowed.
              return blobOf ("<KESTRUNE><layer i=\"8\" cnt=\"9\"/><layer i=\"-1\" cnt=\"9\"/><layer cnt=\"9\"/>"
                             "<layer i=\"4294967296\" cnt=\"9\"/></KESTRUNE>");
          },
          [] (KstrProcessor& p)
          {
              // The full state's step counts. None of them is 9, so a skipped element that landed
              // in some layer after all would be noticed whichever layer it hit.
              const int richCounts[] = { 5, 8, 13, 16, 3, 64, 7, 12 };
              for (int L = 0; L < numLayers; ++L)
                  EXPECT_EQ (layerOf (p, L).count, richCounts[L]) << L;
          } },
        { "stateVersion 1 with cnt 16", [] { return blobOf ("<KESTRUNE stateVersion=\"1\"><layer i=\"2\" cnt=\"16\"><v p=\"0.5\"/></layer></KESTRUNE>"); },
          [] (KstrProcessor& p)
          {
              // The document asks for 16 steps and puts the first at 0.5, yet below version 2 the
              // layer comes back with one step at phase 0. The 13 steps it had before are not kept
              // either.
              EXPECT_EQ (layerOf (p, 2).count, 1);
              EXPECT_EQ (layerOf (p, 2).steps[0].phase, 0.0f);
          } },
        { "cnt 100 and pulses 0", [] { return blobOf ("<KESTRUNE stateVersion=\"4\"><layer i=\"3\" cnt=\"100\" pulses=\"0\"/></KESTRUNE>"); },
          [] (KstrProcessor& p)
          {
              // Both numbers are pulled to the nearest limit: 100 steps become 64, and 0 pulses
              // become 1.
              EXPECT_EQ (layerOf (p, 3).count, 64);
              EXPECT_EQ (layerOf (p, 3).pulses, 1);
              // The document has no step elements, so the phase comes from even spacing over the
              // limited count: the last of 64 steps sits at 63 / 64 = 0.984375, not at 63 / 100.
              EXPECT_FLOAT_EQ (layerOf (p, 3).steps[63].phase, 63.0f / 64.0f);
          } },
        { "120 curve points, style 9, outCh 300",
          []
          {
              // Point i lies at i / 120, so a point's position tells which element it was read
              // from.
              juce::String points;
              for (int i = 0; i < 120; ++i)
                  points << "<p ph=\"" << juce::String (i / 120.0) << "\"/>";
              return blobOf ("<KESTRUNE><layer i=\"1\"><curve style=\"9\" outCh=\"300\">" + points + "</curve></layer></KESTRUNE>");
          },
          [] (KstrProcessor& p)
          {
              const auto& c = curveOf (p, 1);
              EXPECT_EQ (c.count, 96);
              // The first 96 points are kept and the rest dropped: index 95 holds 95 / 120, about
              // 0.7917. The tolerance allows for the rounding in the number's text form.
              EXPECT_NEAR (c.points[95].x, 95 / 120.0, 1e-6);
              EXPECT_EQ (c.style, 4);
              EXPECT_EQ (c.outputChannel, 255);
          } },
        { "a later element for the same layer wins",
          [] { return blobOf ("<KESTRUNE stateVersion=\"4\"><layer i=\"1\" cnt=\"9\"/><layer i=\"1\" cnt=\"11\"/></KESTRUNE>"); },
          [] (KstrProcessor& p) { EXPECT_EQ (layerOf (p, 1).count, 11); } },
        { "another root tag restores the layers but not the host parameter",
          []
          {
              // Carries a parameter value of 0 that would move the cycle choice if it were read.
              // The choice stays at 3, where the full state left it, while the root's own
              // attributes and the layer are taken.
              return blobOf ("<Other customMult=\"3\"><PARAM id=\"cycle_mult\" value=\"0\"/>"
                             "<layer i=\"2\" cnt=\"9\"/></Other>");
          },
          [] (KstrProcessor& p)
          {
              EXPECT_EQ (layerOf (p, 2).count, 1); // no stateVersion on the root: one step
              EXPECT_EQ (cycleIndex (p), 3);
              EXPECT_FLOAT_EQ (p.customMult.load(), 3.0f);
              // Swing and the sequence mode are missing from this root, so they go to 0 and don't
              // stay as the full state set them; its sequence mode was 1.
              EXPECT_EQ (p.swing.load(), 0.0f);
              EXPECT_EQ (p.seqMode.load(), 0);
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A new processor for each case, so nothing one blob leaves behind can help or spoil the
        // next.
        KstrProcessor p;
        load (p, rich);
        // Taken from the processor after loading, not from the blob, so both sides of the
        // comparison went through the same writer.
        const auto before = savedText (p);
        load (p, c.blob());
        // An empty std::function converts to false, which is how a row asks for the "nothing
        // changed" comparison.
        if (c.check)
            c.check (p);
        else
            EXPECT_EQ (savedText (p), before);
    }
}

namespace
{
// Names the element that receives the tested attribute. The value none is given to the second
// step, which keeps the attribute off it as long as no case names that place.
enum class Place
{
    none,
    root,
    param,
    layer,
    step,
    curve,
    point
};

// The text is a std::string because some rows build numbers several hundred digits long. Each
// field is read back as a double, so integers, floats and flags can share one expected column.
struct ClampCase
{
    Place place;
    const char* attribute;
    std::string text;
    std::function<double (KstrProcessor&)> field;
    double expected;
};

/** A document with one attribute set in its place: on the root, the cycle-length
    parameter, layer 0, its first step, its curve or the curve's first point. */
juce::MemoryBlock documentWith (Place place, const char* attribute, const char* text)
{
    // Builds a tag without its closing bracket, so the caller can end it with "/>" or go on with
    // children.
    auto element = [&] (Place where, const char* tag, juce::StringPairArray attributes)
    {
        // Setting a key that is already there replaces its value. A step phase of "1.25" therefore
        // takes the place of the default "0", and the element never carries the attribute twice.
        if (place == where)
            attributes.set (attribute, text);
        juce::String e ("<" + juce::String (tag));
        for (auto& key : attributes.getAllKeys())
            e << " " << key << "=\"" << attributes[key] << "\"";
        return e;
    };
    auto pairs = [] (std::initializer_list<std::pair<const char*, const char*>> list)
    {
        juce::StringPairArray a;
        for (auto& [key, value] : list)
            a.set (key, value);
        return a;
    };

    using namespace StateId;
    // The text goes in unescaped, so a case must not contain quotes, "<" or "&". Layer 0 has two
    // steps, the second fixed at 0.5, which is why a pulse count of 7 is expected to come back as
    // 2.
    return rawBlob (element (Place::root, root, pairs ({ { Root::stateVersion, "4" } })) + ">"
                    + element (Place::param, param, pairs ({ { Param::id, CycleChoices::parameterId } })) + "/>"
                    + element (Place::layer, layer, pairs ({ { Layer::index, "0" }, { Layer::count, "2" } })) + ">"
                    + element (Place::step, step, pairs ({ { Step::phase, "0" } })) + "/>" + element (Place::none, step, pairs ({ { Step::phase, "0.5" } }))
                    + "/>" + element (Place::curve, curve, {}) + ">" + element (Place::point, point, {}) + "/>" + "</" + curve + "></" + layer + "></" + root
                    + ">");
}
} // namespace

TEST (SavedStateEdgeCases, EveryValueReadIsLimitedToItsRange)
{
    const auto customMult = [] (KstrProcessor& p) { return (double) p.customMult.load(); };
    const auto swing = [] (KstrProcessor& p) { return (double) p.swing.load(); };
    const auto seqMode = [] (KstrProcessor& p) { return (double) p.seqMode.load(); };
    const auto cycle = [] (KstrProcessor& p) { return (double) cycleIndex (p); };
    // Takes a pointer to a member and returns the function that reads it from layer 0. The three
    // helpers below do the same for the first step, the curve and the curve's first point.
    const auto layer = [] (auto member) { return [member] (KstrProcessor& p) { return (double) (layerOf (p, 0).*member); }; };
    const auto step = [] (auto member) { return [member] (KstrProcessor& p) { return (double) (layerOf (p, 0).steps[0].*member); }; };
    const auto curve = [] (auto member) { return [member] (KstrProcessor& p) { return (double) (curveOf (p, 0).*member); }; };
    const auto point = [] (auto member) { return [member] (KstrProcessor& p) { return (double) (curveOf (p, 0).points[0].*member); }; };
    // Colours are 32 bits held in a signed int. The text 4278239328 comes back as 4278239328 -
    // 4294967296 = -16727968, the same bits, and is not limited to the largest int.
    const auto colour = [] (KstrProcessor& p) { return (double) KstrProcessorAccess::labels (p)[0].colour; };
    // Seeds go the other way, from signed text to an unsigned value: "-1" reads as 4294967295.
    const auto phaseSeed = [] (KstrProcessor& p) { return (double) p.phSd[0].load(); };
    const auto repulsor = [] (KstrProcessor& p) { return (double) p.repulsor[0].load(); };
    const auto probScatter = [] (KstrProcessor& p) { return (double) p.prSc[0].load(); };

    using S = PolygonStep;
    using C = LayerCurve;
    using P = CurvePoint;
    using LP = LayerPolygon;

    // Most numbers stop at the nearest limit, so a gate of 1e30 becomes 1. Text that is not finite
    // gives a default instead: "inf" as a gate gives 0.5, not 1. A step's phase wraps round the
    // cycle, 1.25 to 0.25 and -0.25 to 0.75. The sequence mode is not limited at all: 2 falls back
    // to 0. A number too small for a double counts as 0 and then meets the lower limit, which for
    // a gate is 0.01.
    const ClampCase cases[] = {
        { Place::root, StateId::Root::customMult, "100", customMult, 16 },
        { Place::root, StateId::Root::customMult, "0", customMult, 0.0625 },
        { Place::root, StateId::Root::customMult, "nan", customMult, 1 },
        { Place::root, StateId::Root::customMult, "-inf", customMult, 1 },
        { Place::root, StateId::Root::swing, "2", swing, 1 },
        { Place::root, StateId::Root::swing, "nan", swing, 0 },
        { Place::root, StateId::Root::seqMode, "1", seqMode, 1 },
        { Place::root, StateId::Root::seqMode, "2", seqMode, 0 },
        { Place::root, StateId::Root::seqMode, "-1", seqMode, 0 },
        { Place::param, StateId::Param::value, "7", cycle, 3 },
        { Place::param, StateId::Param::value, "nan", cycle, 1 },
        { Place::param, StateId::Param::value, "-2", cycle, 0 },
        { Place::param, StateId::Param::value, "2e99999999999", cycle, 1 },
        { Place::layer, StateId::Layer::rotation, "0.9", layer (&LP::rotation), 0.5 },
        { Place::layer, StateId::Layer::rotation, "nan", layer (&LP::rotation), 0 },
        { Place::layer, StateId::Layer::note, "300", layer (&LP::note), 127 },
        { Place::layer, StateId::Layer::note, "-4", layer (&LP::note), 0 },
        { Place::layer, StateId::Layer::channel, "0", layer (&LP::channel), 1 },
        { Place::layer, StateId::Layer::channel, "300", layer (&LP::channel), 16 },
        { Place::layer, StateId::Layer::velocity, "0", layer (&LP::velocity), 1 },
        { Place::layer, StateId::Layer::velocity, "999", layer (&LP::velocity), 127 },
        { Place::layer, StateId::Layer::gate, "1e30", layer (&LP::gate), 1 },
        { Place::layer, StateId::Layer::gate, "0", layer (&LP::gate), 0.01f },
        { Place::layer, StateId::Layer::gate, "inf", layer (&LP::gate), 0.5 },
        { Place::layer, StateId::Layer::gate, "1e99999999999", layer (&LP::gate), 0.5 }, // too large: not finite
        { Place::layer, StateId::Layer::gate, "-1e99999999999", layer (&LP::gate), 0.5 },
        { Place::layer, StateId::Layer::gate, "1e-99999999999", layer (&LP::gate), 0.01f }, // too small: 0
        { Place::layer, StateId::Layer::gate, " +0.25xyz", layer (&LP::gate), 0.25 },
        { Place::layer, StateId::Layer::gate, "0." + std::string (400, '0') + "1", layer (&LP::gate), 0.01f }, // too small: 0
        { Place::layer, StateId::Layer::gate, "1" + std::string (400, '0') + "e-50", layer (&LP::gate), 0.5 }, // too large
        { Place::step, StateId::Step::phase, "+-0.25", step (&S::phase), 0 },                                  // one sign only
        { Place::step, StateId::Step::phase, "-+0.25", step (&S::phase), 0 },
        { Place::layer, StateId::Layer::count, "99999999999999999999", layer (&LP::count), 64 },
        { Place::layer, StateId::Layer::count, "-5", layer (&LP::count), 1 },
        { Place::layer, StateId::Layer::pulses, "7", layer (&LP::pulses), 2 },
        { Place::layer, StateId::Layer::colour, "4278239328", colour, -16727968 },
        { Place::layer, StateId::Layer::phaseSeed, "-1", phaseSeed, 4294967295.0 },
        { Place::layer, StateId::Layer::phaseSeed, "-2147483648", phaseSeed, 2147483648.0 },
        { Place::layer, StateId::Layer::repulsor, "3", repulsor, 1 },
        { Place::layer, StateId::Layer::probabilityScatter, "-1", probScatter, 0 },
        { Place::step, StateId::Step::phase, "1.25", step (&S::phase), 0.25 },
        { Place::step, StateId::Step::phase, "-0.25", step (&S::phase), 0.75 },
        { Place::step, StateId::Step::phase, "nan", step (&S::phase), 0 },
        { Place::step, StateId::Step::phase, "1e300", step (&S::phase), 0 },
        { Place::step, StateId::Step::offset, "2", step (&S::offset), 0.5 },
        { Place::step, StateId::Step::probability, "5", step (&S::prob), 1 },
        { Place::step, StateId::Step::probability, "-1", step (&S::prob), 0 },
        { Place::step, StateId::Step::jitter, "3", step (&S::jitter), 0.5 },
        { Place::step, StateId::Step::level, "2", step (&S::level), 1 },
        { Place::step, StateId::Step::level, "nan", step (&S::level), 1 },
        { Place::step, StateId::Step::active, "5", step (&S::active), 1 },
        { Place::step, StateId::Step::active, "0", step (&S::active), 0 },
        { Place::step, StateId::Step::velocityOverride, "300", step (&S::velocityOverride), 255 },
        { Place::step, StateId::Step::velocityOverride, "-3", step (&S::velocityOverride), 0 },
        { Place::step, StateId::Step::gateOverride, "1e30", step (&S::gateOverride), 4 },
        { Place::step, StateId::Step::gateOverride, "-1", step (&S::gateOverride), 0 },
        { Place::curve, StateId::Curve::rangeMin, "-3", curve (&C::rangeMin), 0 },
        { Place::curve, StateId::Curve::rangeMax, "7", curve (&C::rangeMax), 1 },
        { Place::curve, StateId::Curve::style, "-2", curve (&C::style), 0 },
        { Place::curve, StateId::Curve::outputChannel, "-1", curve (&C::outputChannel), 0 },
        { Place::point, StateId::Point::phase, "2", point (&P::x), 1 },
        { Place::point, StateId::Point::level, "-1", point (&P::y), 0 },
        { Place::point, StateId::Point::tension, "9", point (&P::tension), 5 },
        { Place::point, StateId::Point::tension, "-9", point (&P::tension), -1 },
        { Place::point, StateId::Point::handleOut, "inf", point (&P::handleOut), 0 },
        { Place::point, StateId::Point::handleIn, "nan", point (&P::handleIn), 0 },
        { Place::point, StateId::Point::vertexIndex, "500", point (&P::vertexIndex), 63 },
        { Place::point, StateId::Point::vertexIndex, "-7", point (&P::vertexIndex), -1 },
    };

    for (const auto& c : cases)
    {
        // Cuts the value to 40 characters, or the rows with hundreds of zeros would flood the
        // message.
        SCOPED_TRACE (juce::String (c.attribute) + "=\"" + c.text.substr (0, 40) + "\"");
        KstrProcessor p;
        load (p, documentWith (c.place, c.attribute, c.text.c_str()));
        // Allows only a few units in the last place of a double. That is why the lowest gate is
        // written 0.01f in the table: a float widened to double is not close enough to the double
        // 0.01.
        EXPECT_DOUBLE_EQ (c.field (p), c.expected);
    }
}

// The reader parses reals itself (the framework's parser overflows an int on a
// huge exponent) but must read every other text as the framework does.
TEST (SavedStateEdgeCases, RealsReadAsTheFrameworkReadsThem)
{
    // Enough zeros to leave the range of a double either way. "0.", the zeros and "1" make 1e-401,
    // which reads as 0, while "1" and the zeros make 1e400. With e500 after it the small one is
    // 1e99 again, as the last check expects.
    const std::string zeros (400, '0');
    const std::string texts[] = {
        "0.25",
        " -0.25",
        "+0.25",
        "+-0.25",
        "-+0.25",
        "--1",
        "++1",
        "- 1",
        ".5",
        "5.",
        "-.5e1",
        "1e",
        "1e+",
        "2e-3x",
        "1e308",
        "1e309",
        "-1e309",
        "1e-400",
        "-1e-400",
        "inf",
        "-inf",
        "nan",
        "abc",
        "",
        "  ",
        "0." + zeros + "1",
        "-0." + zeros + "1",
        "1" + zeros + "e-50",
        "-1" + zeros + "e-50",
        "1" + zeros + "e-500",
        zeros + "1e-300",
    };

    for (const auto& text : texts)
    {
        SCOPED_TRACE ("\"" + text.substr (0, 40) + "\"");
        const double ours = StateValue::leadingReal (text);
        const double framework = juce::String (text).getDoubleValue();
        // NaN is unequal even to itself, so it needs its own branch. The other results must match
        // exactly, infinities included, though 0 and -0 compare as equal.
        if (std::isnan (framework))
            EXPECT_TRUE (std::isnan (ours));
        else
            EXPECT_EQ (ours, framework);
    }

    // Where the framework drops digits past its eighteenth place, the reader keeps the value.
    EXPECT_DOUBLE_EQ (StateValue::leadingReal ("0." + zeros + "1e500"), 1e99);
}

// A state read and written must read back to the same bytes, however the
// document it came from spells its attributes: a project saved, reopened and
// saved again does not change. An element may carry an attribute twice (the
// reader takes the first, as it does everywhere).
TEST (SavedStateEdgeCases, WrittenStateReadsBackToTheSameBytes)
{
    // Covers attributes given twice, in both orders, and parameters given twice. The "base64:"
    // prefix is the framework's spelling for binary values in a value tree, so such an attribute
    // can stand for the same property as the plain one beside it.
    const char* documents[] = {
        "<KESTRUNE stateVersion=\"4\"><PARAM id=\"cycle_mult\" value=\"0\" value=\"5.2\"/></KESTRUNE>",
        "<KESTRUNE stateVersion=\"4\"><PARAM id=\"cycle_mult\" value=\"2\" value=\"n0.4\"/></KESTRUNE>",
        "<KESTRUNE stateVersion=\"4\"><PARAM id=\"cycle_mult\" value=\"9\" value=\"0\"/></KESTRUNE>",
        "<KESTRUNE stateVersion=\"4\"><PARAM id=\"other\" id=\"cycle_mult\" value=\"5\"/></KESTRUNE>",
        "<KESTRUNE stateVersion=\"4\"><PARAM id=\"cycle_mult\" id=\"other\" value=\"2\"/></KESTRUNE>",
        "<KESTRUNE stateVersion=\"4\"><PARAM id=\"cycle_mult\" value=\"2\" base64:value=\"AAAA\"/></KESTRUNE>",
        "<KESTRUNE stateVersion=\"4\"><PARAM id=\"cycle_mult\" base64:value=\"AAAA\"/></KESTRUNE>",
        "<KESTRUNE stateVersion=\"4\"><PARAM id=\"cycle_mult\" base64:value=\"AAAA\" value=\"2\"/></KESTRUNE>",
        "<KESTRUNE stateVersion=\"4\"><PARAM base64:id=\"Y3ljbGVfbXVsdA==\" value=\"7\"/></KESTRUNE>",
        "<KESTRUNE stateVersion=\"4\" swing=\"0.5\" swing=\"0.25\" extra=\"a\" extra=\"b\"/>",
        "<KESTRUNE stateVersion=\"4\"><PARAM id=\"cycle_mult\" value=\"3\"/><PARAM id=\"cycle_mult\" value=\"0\"/></KESTRUNE>",
    };

    for (const auto* text : documents)
    {
        SCOPED_TRACE (text);
        KstrProcessor p;
        // Framed by hand so that the repeated attributes reach the loader as written here.
        load (p, rawBlob (text));
        const auto written = toText (*fromBlob (save (p)));
        // Loads into the same processor, over what the first load left, as well as testing that
        // the written text can be read.
        load (p, save (p));
        const auto rewritten = savedText (p);
        // The parameter part, before the eight layers, says where they differ.
        EXPECT_EQ (rewritten.upToFirstOccurrenceOf ("<layer", false, false), written.upToFirstOccurrenceOf ("<layer", false, false));
        // A failure here prints only the expression and not two whole documents; the comparison
        // above shows the part most likely to differ.
        EXPECT_TRUE (rewritten == written);
    }
}
