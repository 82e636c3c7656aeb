#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cxxabi.h>
#include <cstdlib>
#include <map>
#include <typeinfo>
#include <vector>

namespace Kstr::TestTools
{

/** One line of text as a paint drew it, in the coordinates of the component
    the recording started from. */
struct PaintedText
{
    juce::String text;           // the characters the glyphs map back to
    juce::Rectangle<float> ink;  // the glyph outlines
    juce::Rectangle<float> line; // the outlines' left..right, the font's ascent..descent
    juce::Rectangle<int> clip;   // where the paint could draw
    float baseline = 0.0f;
    float height = 0.0f; // the font's height
    const juce::Component* painter = nullptr;

    bool ellipsised() const { return text.endsWith ("..."); }
};

/** A filled shape (rectangle, path, stroke, line) as a paint drew it. */
struct PaintedMark
{
    juce::Rectangle<float> bounds;
    juce::Rectangle<int> clip;
    const juce::Component* painter = nullptr;

    /** A horizontal or vertical rule: a separator, an underline, a grid line. */
    bool isRule() const { return juce::jmin (bounds.getWidth(), bounds.getHeight()) <= 2.5f && juce::jmax (bounds.getWidth(), bounds.getHeight()) >= 6.0f; }
    /** A dot, lamp or icon stroke: small in both directions. */
    bool isSmall() const { return ! isRule() && juce::jmax (bounds.getWidth(), bounds.getHeight()) <= 14.0f; }
};

struct PaintRecord
{
    std::vector<PaintedText> texts;
    std::vector<PaintedMark> marks;
    /** Every visible component painted, with its bounds in the recording's coordinates. */
    std::vector<std::pair<const juce::Component*, juce::Rectangle<int>>> components;

    juce::Rectangle<int> boundsOf (const juce::Component* c) const
    {
        for (const auto& [component, bounds] : components)
            if (component == c)
                return bounds;
        return {};
    }
};

namespace PaintedLayoutDetail
{
/** The class of a component, for the messages. */
inline juce::String typeName (const juce::Component& c)
{
    const char* mangled = typeid (c).name();
    int status = 0;
    char* plain = abi::__cxa_demangle (mangled, nullptr, nullptr, &status);
    const juce::String name (status == 0 && plain != nullptr ? plain : mangled);
    std::free (plain);
    return name;
}

/** Maps a typeface's glyph numbers back to characters, for the texts' names. */
inline juce::juce_wchar characterOf (const juce::Font& font, int glyph)
{
    static std::map<juce::String, std::map<int, juce::juce_wchar>> maps;
    const auto key = font.getTypefaceName() + "/" + font.getTypefaceStyle();
    auto found = maps.find (key);
    if (found == maps.end())
    {
        juce::String all;
        for (juce::juce_wchar c = 0x21; c < 0x250; ++c)
            all << juce::String::charToString (c);
        // The signs the window uses beyond Latin: an em dash, minus, the reset, loop and
        // arrow signs, the play and stop marks, a circled two.
        all << juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x94\xe2\x88\x92\xe2\x86\xba\xe2\x88\x9e\xe2\x86\x92"
                                                     "\xe2\x96\xb6\xe2\x96\xa0\xe2\x91\xa1"));
        juce::Array<int> glyphs;
        juce::Array<float> offsets;
        font.getGlyphPositions (all, glyphs, offsets);
        std::map<int, juce::juce_wchar> map;
        auto chars = all.getCharPointer();
        for (int i = 0; i < glyphs.size() && ! chars.isEmpty(); ++i)
            map.emplace (glyphs[i], chars.getAndAdvance());
        found = maps.emplace (key, std::move (map)).first;
    }
    const auto c = found->second.find (glyph);
    return c != found->second.end() ? c->second : (juce::juce_wchar) '?';
}

struct Glyph
{
    juce::juce_wchar character = 0;
    juce::Rectangle<float> ink;
    juce::Point<float> origin;
    float ascent = 0.0f, descent = 0.0f, height = 0.0f;
    juce::Font font;
    juce::Rectangle<int> clip;
    const juce::Component* painter = nullptr;
};

/** Paints as the software renderer does and notes every glyph and shape. */
class RecordingContext : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit RecordingContext (const juce::Image& image) : juce::LowLevelGraphicsSoftwareRenderer (image) {}

    // A transparency layer draws into an image of its own, placed at the clip.
    void beginTransparencyLayer (float opacity) override
    {
        layerOffsets.push_back (layerOffset() + getDeviceClip().getPosition());
        juce::LowLevelGraphicsSoftwareRenderer::beginTransparencyLayer (opacity);
    }

    void endTransparencyLayer() override
    {
        juce::LowLevelGraphicsSoftwareRenderer::endTransparencyLayer();
        layerOffsets.pop_back();
    }

    const juce::Component* painter = nullptr;
    std::vector<Glyph> glyphs;
    std::vector<PaintedMark> marks;

    void drawGlyph (int glyphNumber, const juce::AffineTransform& t) override
    {
        if (visible())
        {
            const auto& font = getFont();
            const auto device = toDevice (t);
            const float h = font.getHeight();
            const auto outline = juce::AffineTransform::scale (h * font.getHorizontalScale(), h).followedBy (device);

            juce::Path path;
            font.getTypefacePtr()->getOutlineForGlyph (glyphNumber, path);
            if (! path.isEmpty())
            {
                const float scaleY = std::sqrt (device.mat01 * device.mat01 + device.mat11 * device.mat11);
                Glyph glyph;
                glyph.character = characterOf (font, glyphNumber);
                glyph.ink = path.getBoundsTransformed (outline);
                glyph.origin = { device.getTranslationX(), device.getTranslationY() };
                glyph.ascent = font.getAscent() * scaleY;
                glyph.descent = font.getDescent() * scaleY;
                glyph.height = h * scaleY;
                glyph.font = font;
                glyph.clip = getDeviceClip() + layerOffset();
                glyph.painter = painter;
                glyphs.push_back (glyph);
            }
        }
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, t);
    }

    void fillRect (const juce::Rectangle<int>& r, bool replace) override
    {
        note (r.toFloat(), {});
        juce::LowLevelGraphicsSoftwareRenderer::fillRect (r, replace);
    }

    void fillRect (const juce::Rectangle<float>& r) override
    {
        note (r, {});
        juce::LowLevelGraphicsSoftwareRenderer::fillRect (r);
    }

    void fillRectList (const juce::RectangleList<float>& list) override
    {
        for (const auto& r : list)
            note (r, {});
        juce::LowLevelGraphicsSoftwareRenderer::fillRectList (list);
    }

    void fillPath (const juce::Path& path, const juce::AffineTransform& t) override
    {
        if (visible())
            marks.push_back ({ path.getBoundsTransformed (toDevice (t)), getDeviceClip() + layerOffset(), painter });
        juce::LowLevelGraphicsSoftwareRenderer::fillPath (path, t);
    }

    void drawLine (const juce::Line<float>& line) override
    {
        note ({ line.getStart(), line.getEnd() }, {});
        juce::LowLevelGraphicsSoftwareRenderer::drawLine (line);
    }

private:
    std::vector<juce::Point<int>> layerOffsets;

    juce::Point<int> layerOffset() const { return layerOffsets.empty() ? juce::Point<int>() : layerOffsets.back(); }
    juce::Rectangle<int> getDeviceClip() const { return stack->clip != nullptr ? stack->clip->getClipBounds() : juce::Rectangle<int>(); }
    juce::AffineTransform toDevice (const juce::AffineTransform& t) const { return stack->transform.getTransformWith (t).translated (layerOffset()); }

    bool visible() const { return stack->clip != nullptr && ! stack->fillType.isInvisible(); }

    void note (juce::Rectangle<float> r, const juce::AffineTransform& t)
    {
        if (visible())
            marks.push_back ({ r.transformedBy (toDevice (t)), getDeviceClip() + layerOffset(), painter });
    }
};

/** Joins glyphs drawn one after another on one baseline in one font into lines of text. */
inline std::vector<PaintedText> joinIntoLines (const std::vector<Glyph>& glyphs)
{
    std::vector<PaintedText> lines;
    const Glyph* previous = nullptr;
    for (const auto& glyph : glyphs)
    {
        const bool continues = previous != nullptr && previous->painter == glyph.painter && previous->font == glyph.font && previous->clip == glyph.clip
                               && std::abs (previous->origin.y - glyph.origin.y) < 0.5f && glyph.origin.x >= previous->origin.x
                               && glyph.ink.getX() - previous->ink.getRight() < glyph.height;
        if (continues)
        {
            auto& text = lines.back();
            if (glyph.ink.getX() - previous->ink.getRight() > 0.22f * glyph.height)
                text.text << " ";
            text.text << juce::String::charToString (glyph.character);
            text.ink = text.ink.getUnion (glyph.ink);
        }
        else
        {
            PaintedText text;
            text.text = juce::String::charToString (glyph.character);
            text.ink = glyph.ink;
            text.baseline = glyph.origin.y;
            text.height = glyph.height;
            text.clip = glyph.clip;
            text.painter = glyph.painter;
            text.line = { 0.0f, glyph.origin.y - glyph.ascent, 0.0f, glyph.ascent + glyph.descent };
            lines.push_back (text);
        }
        auto& text = lines.back();
        text.line.setLeft (text.ink.getX());
        text.line.setRight (text.ink.getRight());
        previous = &glyph;
    }
    return lines;
}

inline void paintComponent (RecordingContext& context, PaintRecord& record, juce::Component& root, juce::Component& c, juce::Rectangle<int> visibleArea)
{
    // The root is painted whether shown or not, as a snapshot paints it.
    if ((&c != &root && ! c.isVisible()) || c.getWidth() <= 0 || c.getHeight() <= 0)
        return;

    const auto origin = root.getLocalPoint (&c, juce::Point<int>());
    const auto bounds = c.getLocalBounds() + origin;
    const auto area = visibleArea.getIntersection (bounds);
    if (area.isEmpty())
        return;
    record.components.emplace_back (&c, bounds);

    context.saveState();
    if (&c != &root)
        context.setOrigin (c.getPosition()); // within the parent's state
    context.clipToRectangle (area - origin);
    juce::Graphics g (context);

    context.painter = &c;
    c.paint (g);
    for (auto* child : c.getChildren())
        paintComponent (context, record, root, *child, area);
    context.painter = &c;
    c.paintOverChildren (g);

    context.restoreState();
}
} // namespace PaintedLayoutDetail

/** Paints a component and its visible children, each on its own and over its
    parent as the window does, and notes what each drew: every line of text with
    its outlines and the font's line box, and every filled shape. */
inline PaintRecord recordPaint (juce::Component& root)
{
    PaintRecord record;
    juce::Image image (juce::Image::ARGB, juce::jmax (1, root.getWidth()), juce::jmax (1, root.getHeight()), true);
    PaintedLayoutDetail::RecordingContext context (image);
    PaintedLayoutDetail::paintComponent (context, record, root, root, root.getLocalBounds());
    record.texts = PaintedLayoutDetail::joinIntoLines (context.glyphs);
    record.marks = std::move (context.marks);
    return record;
}

/** What the layout checks allow, and what more they ask of some components. */
struct LayoutRules
{
    /** Rules (grid lines, playheads) wholly inside these areas may cross text. */
    std::vector<juce::Rectangle<float>> rulesMayCrossTextIn;
    /** Views of an unbounded plane, whose texts may run past their edges. */
    std::vector<const juce::Component*> mayClip;
    /** Components showing a text the user named, which a fixed space may shorten. */
    std::vector<const juce::Component*> mayShorten;
    /** Components whose every shape must be seen whole, none cut at their edge. */
    std::vector<const juce::Component*> drawnWhole;
};

/** Every way in which the painted layout fails to read: texts cut by their
    clip, shortened or wrapped; texts overlapping each other, a control they
    do not belong to, a dot or icon, or a rule; controls of a display's header
    covering each other; shapes cut that must be whole. Empty when the layout
    reads right. */
inline juce::StringArray layoutFaults (const PaintRecord& recorded, const LayoutRules& rules = {})
{
    // What a clip hides was never seen: texts wholly outside theirs are left out.
    PaintRecord record = recorded;
    record.texts.erase (std::remove_if (record.texts.begin(), record.texts.end(), [] (const PaintedText& t) { return ! t.clip.toFloat().intersects (t.ink); }),
                        record.texts.end());

    juce::StringArray faults;
    const auto name = [&record] (const PaintedText& t)
    {
        return "\"" + t.text + "\" (" + PaintedLayoutDetail::typeName (*t.painter) + " at " + record.boundsOf (t.painter).toString() + ", font "
               + juce::String (t.height, 1) + ")";
    };
    const auto where = [] (juce::Rectangle<float> r) { return r.toString(); };
    const auto isIn = [] (const juce::Component* c, const juce::Component* ancestor)
    {
        for (; c != nullptr; c = c->getParentComponent())
            if (c == ancestor)
                return true;
        return false;
    };
    const auto overlaps = [] (juce::Rectangle<float> a, juce::Rectangle<float> b)
    {
        const auto i = a.getIntersection (b);
        return i.getWidth() > 0.25f && i.getHeight() > 0.25f;
    };
    const auto contains = [] (juce::Rectangle<float> outer, juce::Rectangle<float> inner) { return outer.expanded (0.5f).contains (inner); };

    // Each text whole.
    for (const auto& t : record.texts)
    {
        const bool mayClip = std::find (rules.mayClip.begin(), rules.mayClip.end(), t.painter) != rules.mayClip.end();
        if (! mayClip && ! contains (t.clip.toFloat(), t.ink))
            faults.add (name (t) + " at " + where (t.ink) + " is cut by its clip " + t.clip.toString());
        const bool mayShorten = std::find (rules.mayShorten.begin(), rules.mayShorten.end(), t.painter) != rules.mayShorten.end();
        if (t.ellipsised() && ! mayShorten)
            faults.add (name (t) + " at " + where (t.ink) + " is shortened");
    }

    // A button's or a label's text on one line.
    for (size_t i = 0; i < record.texts.size(); ++i)
        for (size_t j = i + 1; j < record.texts.size(); ++j)
        {
            const auto& a = record.texts[i];
            const auto& b = record.texts[j];
            const bool oneLine = dynamic_cast<const juce::Button*> (a.painter) != nullptr || dynamic_cast<const juce::Label*> (a.painter) != nullptr;
            if (a.painter == b.painter && oneLine && std::abs (a.baseline - b.baseline) > 0.5f)
                faults.add (name (a) + " and " + name (b) + " wrap onto two lines of one control");
        }

    // Texts clear of each other (a text painted again over itself is one text).
    for (size_t i = 0; i < record.texts.size(); ++i)
        for (size_t j = i + 1; j < record.texts.size(); ++j)
            if (! (record.texts[i].text == record.texts[j].text && record.texts[i].ink == record.texts[j].ink)
                && overlaps (record.texts[i].line, record.texts[j].line))
                faults.add (name (record.texts[i]) + " at " + where (record.texts[i].line) + " overlaps " + name (record.texts[j]) + " at "
                            + where (record.texts[j].line));

    // Texts wholly on or wholly off each control that is not their own.
    for (const auto& [component, bounds] : record.components)
    {
        const bool control = dynamic_cast<const juce::Button*> (component) != nullptr || dynamic_cast<const juce::Slider*> (component) != nullptr
                             || dynamic_cast<const juce::ComboBox*> (component) != nullptr || dynamic_cast<const juce::TextEditor*> (component) != nullptr;
        if (! control)
            continue;
        const auto box = bounds.toFloat();
        for (const auto& t : record.texts)
            if (! isIn (t.painter, component) && overlaps (box, t.ink) && ! contains (box, t.ink))
                faults.add (name (t) + " at " + where (t.ink) + " runs into the control at " + box.toString());
    }

    // Texts clear of dots, lamps, icons and rules.
    for (const auto& m : record.marks)
    {
        const auto shown = m.bounds.getIntersection (m.clip.toFloat());
        if (m.isRule())
        {
            if (std::any_of (rules.rulesMayCrossTextIn.begin(), rules.rulesMayCrossTextIn.end(), [&] (auto area) { return area.contains (m.bounds); }))
                continue;
            for (const auto& t : record.texts)
                if (overlaps (shown, t.ink.reduced (0.0f, 0.5f)))
                    faults.add (name (t) + " at " + where (t.ink) + " is struck by a rule at " + where (shown));
        }
        else if (m.isSmall())
        {
            for (const auto& t : record.texts)
                if (overlaps (shown, t.ink) && ! contains (shown, t.ink))
                    faults.add (name (t) + " at " + where (t.ink) + " runs into a mark at " + where (shown));
        }
    }

    // Buttons along a component's top edge (a display's header) clear of each other.
    for (const auto& [component, bounds] : record.components)
    {
        if (component->getY() >= 28 || dynamic_cast<const juce::Button*> (component) == nullptr)
            continue;
        for (const auto& [other, otherBounds] : record.components)
            if (component < other && other->getParentComponent() == component->getParentComponent() && other->getY() < 28
                && dynamic_cast<const juce::Button*> (other) != nullptr && bounds.intersects (otherBounds))
                faults.add ("header controls at " + bounds.toString() + " and " + otherBounds.toString() + " overlap");
    }

    // Shapes that must be whole lie inside the clip they were drawn in.
    for (const auto& m : record.marks)
        if (std::find (rules.drawnWhole.begin(), rules.drawnWhole.end(), m.painter) != rules.drawnWhole.end()
            && ! m.clip.toFloat().expanded (0.5f).contains (m.bounds))
            faults.add ("a shape of " + PaintedLayoutDetail::typeName (*m.painter) + " at " + m.bounds.toString() + " is cut by its clip " + m.clip.toString());

    return faults;
}

} // namespace Kstr::TestTools
