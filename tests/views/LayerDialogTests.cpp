// The layer tab menu, the colour menu, the rename dialog and the custom cycle
// ratio dialog, opened for real under the private display and answered as a
// user would.

#include "engine/CycleChoices.h"
#include "nodes/ui/Palette.h"
#include "tests/support/ModalHelpers.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/PngSnapshot.h"
#include "tests/views/PolygonDisplayFixture.h"

#include "views/CycleRatio.h"
#include "views/LayerMenus.h"
#include "views/LayerPalette.h"

namespace Kstr
{
namespace
{

using namespace TestTools;

// Exercises the layer menus and dialogs end to end: a test opens one from the display, answers it
// with button clicks or key presses, and then reads the processor to see what was stored. The
// fixture makes a fresh display per test. Its helpers hide the asynchronous side, since menus,
// button clicks and result handlers run from the message loop: each step has to be followed by
// pumping messages before its effect can be checked. Two plain tests cover the parsing and
// formatting of ratios without a display. The last tests destroy the display under an open dialog
// or menu and check that a late answer changes nothing.
class LayerDialogs : public PolygonDisplayFixture
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so no display is made and the test body does not run.
        // TearDown still runs after a skip and has to cope with an empty display pointer.
        if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
            GTEST_SKIP() << "dialogs need a display: run under tests/run-with-display.sh";
        makeDisplay();
    }

    // Open menus are dismissed while the display still exists, then the display goes, and the
    // final pumping lets callbacks that are still queued run out here instead of in the next test.
    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        display.reset();
        settle();
    }

    static void settle() { pumpMessages (60); }
    // Counts menus and dialogs alike, so it can tell that a popup menu is open, which a search for
    // an AlertWindow cannot.
    static int modalCount() { return juce::ModalComponentManager::getInstance()->getNumModalComponents(); }

    /** Types into a dialog's text editor and presses one of its buttons. */
    static void answer (juce::AlertWindow& dialog, const juce::String& editor, const juce::String& text, const juce::String& button)
    {
        // The false keeps the editor from sending a text change message. A dialog without this
        // field is simply answered by its button, whereas a missing button fails the test.
        if (auto* field = dialog.getTextEditor (editor))
            field->setText (text, false);
        auto* b = findButton (dialog, button);
        ASSERT_NE (b, nullptr) << button;
        // triggerClick posts the click instead of running it, so the dialog is still open when the
        // call returns. The wait below ends once no AlertWindow is on top, and settle then gives
        // the result handler its turn.
        b->triggerClick();
        pumpUntil ([] { return modalOnTop<juce::AlertWindow>() == nullptr; });
        settle();
    }

    /** Drives the open popup menu from the keyboard. */
    static void pressMenuKeys (std::initializer_list<int> keyCodes)
    {
        // The front modal component is looked up again for each key, because a key such as Return
        // can close the menu. With nothing modal left, the remaining keys are dropped.
        for (int key : keyCodes)
            if (auto* menu = juce::ModalComponentManager::getInstance()->getModalComponent (0))
                menu->keyPressed (juce::KeyPress (key));
    }

    // The chosen item's result arrives through the message loop, so a test that checks the outcome
    // needs the pumping here. pressMenuKeys alone is for a test that must act before that time has
    // passed.
    static void menuKeys (std::initializer_list<int> keyCodes)
    {
        pressMenuKeys (keyCodes);
        settle();
    }

    void rightClickTab (int layer)
    {
        // The tab's own listener hears the press, as it would from the mouse.
        auto& tab = display->layerTabs[(size_t) layer];
        // The wait below looks for a rise above this count, so a modal component that was already
        // open is not mistaken for the new menu. A timeout is not reported here; the calling test
        // notices it from modalCount or from the missing effect.
        const int before = modalCount();
        Access::tabListener (*display, layer)
            .mouseDown (MouseDriver (tab).event (centreOf (tab), juce::ModifierKeys::rightButtonModifier, centreOf (tab), false));
        pumpUntil ([before] { return modalCount() > before; }, 1000);
    }

    // Reads the choice from the parameter itself, not from the buttons, so that the two can be
    // checked against each other. The parameter must exist and be a choice parameter, as the cast
    // result is used directly.
    int cycleIndex() { return dynamic_cast<juce::AudioParameterChoice*> (processor.parameterTree.getParameter (CycleChoices::parameterId))->getIndex(); }

    std::vector<bool> litCycleButtons()
    {
        std::vector<bool> lit;
        for (auto& b : display->cycleButtons)
            lit.push_back (b.getToggleState());
        return lit;
    }

    // The fourth cycle button is the custom one. Its click is posted, so the dialog has to be
    // waited for; callers check the result for null.
    juce::AlertWindow* openRatioDialog()
    {
        display->cycleButtons[3].triggerClick();
        return waitForModal<juce::AlertWindow>();
    }
};

//==============================================================================
TEST (CycleRatioTest, ParsesRatiosAndRefusesWhatIsNotAPositiveFiniteRatio)
{
    struct Row
    {
        const char* typed;
        float expected;
    }; // expected 0 = refused
    // Parsing stops at the first character that does not fit: "3:4:5" gives 3/4 = 0.75 and "1,5"
    // gives 1. "1e40" exceeds the float range, and "1:1e-40" has a divisor above zero but a
    // quotient of 1e40, so both are refused as not finite. "100" passes unchanged, because
    // limiting the range is not the parser's job.
    const Row rows[] = {
        { "3:4", 0.75f },       { "1.5", 1.5f },  { "  2  ", 2.0f }, { "3:4:5", 0.75f }, { "1,5", 1.0f },     { "100", 100.0f }, { "1:32", 1.0f / 32.0f },
        { "7:8 bars", 0.875f }, { "-3:4", 0.0f }, { "3:0", 0.0f },   { "3:", 0.0f },     { "3:-4", 0.0f },    { "0", 0.0f },     { ":4", 0.0f },
        { "-2", 0.0f },         { "abc", 0.0f },  { "", 0.0f },      { "1e40", 0.0f },   { "1:1e-40", 0.0f },
    };

    for (const auto& row : rows)
    {
        const auto ratio = parseCycleRatio (row.typed);
        // Zero can stand for a refusal in the table since no valid ratio is zero. In the other
        // branch a wrongly refused text turns into -1, which matches no expected value.
        if (row.expected == 0.0f)
            EXPECT_FALSE (ratio.has_value()) << '"' << row.typed << "\" gave " << ratio.value_or (0.0f);
        else
            EXPECT_FLOAT_EQ (ratio.value_or (-1.0f), row.expected) << '"' << row.typed << '"';
    }
}

// Trailing zeros are dropped, so 16 shows as "16", while a third is cut to six digits, "0.333333".
// The dialog fills its field with this text.
TEST (CycleRatioTest, ShowsAMultiplierWithSixSignificantDigits)
{
    EXPECT_EQ (formatCycleRatio (1.0f), "1");
    EXPECT_EQ (formatCycleRatio (0.75f), "0.75");
    EXPECT_EQ (formatCycleRatio (1.0f / 3.0f), "0.333333");
    EXPECT_EQ (formatCycleRatio (16.0f), "16");
    EXPECT_EQ (formatCycleRatio (0.0625f), "0.0625");
}

TEST_F (LayerDialogs, RatioDialogSetsTheCustomCycleOrChangesNothing)
{
    struct Row
    {
        const char* typed;
        float multiplier;
        bool accepted;
    };
    // An accepted ratio is limited to 1/16..16 when it is stored: "100" ends as 16, and "1:32",
    // which is 0.03125, is raised to 0.0625. For "1,5" the multiplier equals the starting value 1,
    // so just the cycle choice shows that the answer was accepted.
    const Row rows[] = {
        { "3:4", 0.75f, true }, { "1.5", 1.5f, true },     { " 2 ", 2.0f, true },  { "3:4:5", 0.75f, true },     { "1,5", 1.0f, true },
        { "100", 16.0f, true }, { "1:32", 0.0625f, true }, { "3:0", 1.0f, false }, { "3:", 1.0f, false },        { "3:-4", 1.0f, false },
        { "0", 1.0f, false },   { ":4", 1.0f, false },     { "-2", 1.0f, false },  { "no digits", 1.0f, false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.typed);
        // Every row starts from multiplier 1 and the default cycle, so that nothing left by the
        // row before can pass for this row's result.
        processor.setCustomMultiplier (1.0f);
        display->setCycleChoice (1);

        auto* dialog = openRatioDialog();
        ASSERT_NE (dialog, nullptr);
        EXPECT_EQ (dialog->getName(), "Custom Cycle Length");
        EXPECT_EQ (dialog->getTextEditorContents ("ratio"), "1");
        answer (*dialog, "ratio", row.typed, "OK");

        EXPECT_FLOAT_EQ (processor.getCustomMultiplier(), row.multiplier);
        EXPECT_EQ (cycleIndex(), row.accepted ? CycleChoices::custom : CycleChoices::defaultIndex);
        // Exactly one button may be lit: the custom one at index 3 after an accepted ratio,
        // otherwise the one at index 1 that was chosen before the dialog opened.
        EXPECT_EQ (litCycleButtons(), (std::vector<bool> { false, ! row.accepted, false, row.accepted }));
    }
}

TEST_F (LayerDialogs, RatioDialogCancelledChangesNothing)
{
    auto* dialog = openRatioDialog();
    ASSERT_NE (dialog, nullptr);
    // "3:4" would be accepted with OK, so an unchanged multiplier here is due to the cancel button
    // and not to a refused text.
    answer (*dialog, "ratio", "3:4", "Abbruch");
    EXPECT_FLOAT_EQ (processor.getCustomMultiplier(), 1.0f);
    EXPECT_EQ (cycleIndex(), CycleChoices::defaultIndex);
}

TEST_F (LayerDialogs, RatioDialogOpensWithTheCurrentMultiplier)
{
    processor.setCustomMultiplier (0.75f);
    auto* dialog = openRatioDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getTextEditorContents ("ratio"), "0.75");
    answer (*dialog, "ratio", "0.75", "Abbruch");
}

//==============================================================================
TEST_F (LayerDialogs, TabMenuOffersLockColourAndRename)
{
    for (bool locked : { false, true })
    {
        std::vector<std::pair<int, juce::String>> items;
        int separators = 0;
        const auto menu = buildLayerTabMenu (locked);
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();
            if (item.isSeparator)
                ++separators;
            else
            {
                items.emplace_back (item.itemID, item.text);
                EXPECT_TRUE (item.isEnabled);
                EXPECT_FALSE (item.isTicked);
            }
        }
        EXPECT_EQ (separators, 1);
        // The ids are what the menu hands back as its result, so they have to agree with what
        // handleTabMenuResult expects. They start at 1 because a popup menu reports 0 when it is
        // dismissed without a choice. Just the text of the first item depends on the lock state.
        EXPECT_EQ (items,
                   (std::vector<std::pair<int, juce::String>> { { 1, locked ? "Entsperren" : "Layer sperren" }, { 2, "Farbe..." }, { 3, "Umbenennen..." } }));
    }
}

TEST_F (LayerDialogs, TabMenuLocksAndUnlocksTheLayer)
{
    rightClickTab (2);
    ASSERT_GT (modalCount(), 0) << "the tab menu did not open";
    // A freshly opened menu has nothing highlighted, so the first Down lands on the first item,
    // the lock, and Return picks it.
    menuKeys ({ juce::KeyPress::downKey, juce::KeyPress::returnKey });
    EXPECT_TRUE (processor.isLayerLocked (2));
    EXPECT_FALSE (processor.isLayerLocked (1));

    rightClickTab (2);
    menuKeys ({ juce::KeyPress::downKey, juce::KeyPress::returnKey });
    EXPECT_FALSE (processor.isLayerLocked (2));
}

TEST_F (LayerDialogs, LockItemSetsTheOppositeOfWhatTheMenuShowed)
{
    rightClickTab (4);
    // The menu was built for an unlocked layer and offers to lock it. Its answer must set the
    // lock, as the text promised; flipping the current state would unlock the layer here.
    processor.setLayerLocked (4, true); // locked elsewhere while the menu is open
    menuKeys ({ juce::KeyPress::downKey, juce::KeyPress::returnKey });
    EXPECT_TRUE (processor.isLayerLocked (4));
}

TEST_F (LayerDialogs, LeftClickOnATabOpensNoMenu)
{
    auto& tab = display->layerTabs[1];
    MouseDriver (tab).click (centreOf (tab));
    // A menu would open through the message loop, so the count is meaningful only after pumping.
    settle();
    EXPECT_EQ (modalCount(), 0);
}

//==============================================================================
TEST_F (LayerDialogs, ColourMenuOffersThePaletteAndTheStandardColour)
{
    const auto menu = buildLayerColourMenu();
    juce::PopupMenu::MenuItemIterator it (menu);
    ASSERT_TRUE (it.next());
    EXPECT_TRUE (it.getItem().isSectionHeader);
    EXPECT_EQ (it.getItem().text, "COLOR");

    // Swatch k has id k + 1, which keeps 0 free for a dismissed menu and puts the standard colour
    // at 17, right after the sixteen swatches.
    for (int k = 0; k < 16; ++k)
    {
        ASSERT_TRUE (it.next());
        const auto& item = it.getItem();
        EXPECT_EQ (item.itemID, k + 1);
        EXPECT_TRUE (item.text.isEmpty());
        EXPECT_FALSE (item.isTicked);
        ASSERT_NE (item.image, nullptr);

        // The swatch is drawn in an inner scope so that the Graphics object is finished with the
        // image before its pixels are read.
        juce::Image swatch (juce::Image::ARGB, 16, 16, true);
        {
            juce::Graphics g (swatch);
            item.image->drawWithin (g, swatch.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
        }
        const juce::Colour colour (Palette::layerColours[k]);
        EXPECT_TRUE (coloursClose (swatch.getPixelAt (8, 8), colour)) << "swatch " << k;
        // The pixel at the left edge lies under the frame, which is black at alpha 0x4c, about 30
        // percent, laid over the swatch colour. The pixel at (8, 8) is well inside and shows the
        // colour itself.
        EXPECT_TRUE (coloursClose (swatch.getPixelAt (0, 8), colour.overlaidWith (juce::Colour (0x4c000000)))) << "frame of swatch " << k;
    }

    ASSERT_TRUE (it.next());
    EXPECT_TRUE (it.getItem().isSeparator);
    ASSERT_TRUE (it.next());
    EXPECT_EQ (it.getItem().itemID, 17);
    EXPECT_EQ (it.getItem().text, "Standard-Farbe");
    EXPECT_FALSE (it.next());
}

TEST_F (LayerDialogs, ColourResultsSetThePaletteColourOrTheStandardOne)
{
    // A result is one above its palette index: 9 takes layerColours[8], which is white, and 2
    // takes layerColours[1]. Result 0, a dismissed menu, keeps the colour set before it. Result 17
    // stores 0, which stands for no colour of its own, and the canvas then falls back to the
    // layer's default.
    display->applyColourMenuResult (3, 9);
    EXPECT_EQ ((juce::uint32) processor.getLayerColour (3), 0xffffffffu);
    display->applyColourMenuResult (3, 2);
    EXPECT_EQ ((juce::uint32) processor.getLayerColour (3), Palette::layerColours[1]);
    display->applyColourMenuResult (3, 0);
    EXPECT_EQ ((juce::uint32) processor.getLayerColour (3), Palette::layerColours[1]);
    display->applyColourMenuResult (3, 17);
    EXPECT_EQ (processor.getLayerColour (3), 0);
    EXPECT_EQ (display->canvas.getLayerColour (3), layerDefaultColour (3));
}

TEST_F (LayerDialogs, ColourMenuOpensFromTheTabMenuAndPicksASwatch)
{
    rightClickTab (5);
    // "Farbe...", then catch the colour menu as soon as it opens: under the
    // test display no window has focus, so a menu left alone closes itself at
    // its first timer tick.
    pressMenuKeys ({ juce::KeyPress::downKey, juce::KeyPress::downKey, juce::KeyPress::returnKey });
    // Two waits are needed: the tab menu has to be gone first, or its own modal entry would
    // satisfy the second wait before the colour menu exists.
    pumpUntil ([] { return modalCount() == 0; }, 1000);
    pumpUntil ([] { return modalCount() > 0; }, 1000);
    ASSERT_GT (modalCount(), 0) << "the colour menu did not open";

    // The menu as a person sees it.
    for (int i = juce::Desktop::getInstance().getNumComponents(); --i >= 0;)
        if (auto* c = juce::Desktop::getInstance().getComponent (i); c != nullptr && c->getName() == "menu")
        {
            snapshotToPng (*c, pngFolder(), "layer-colour-menu");
            break;
        }

    // The section header cannot be highlighted, so one Down reaches the first swatch, id 1, which
    // is layerColours[0].
    menuKeys ({ juce::KeyPress::downKey, juce::KeyPress::returnKey }); // the first swatch
    EXPECT_EQ ((juce::uint32) processor.getLayerColour (5), Palette::layerColours[0]);
}

//==============================================================================
TEST_F (LayerDialogs, RenameDialogStoresTrimsResetsOrKeeps)
{
    struct Row
    {
        const char* before;
        const char* shown;
        const char* typed;
        const char* button;
        const char* after;
    };
    // A layer without a name shows its number counted from one, so layer index 3 shows "4". Reset
    // clears the name whatever was typed, and cancel keeps the old one.
    const Row rows[] = {
        { "", "4", nullptr, "OK", "4" },                                              // OK unchanged stores the number
        { "", "4", "  Snare  ", "OK", "Snare" }, { "Kick", "Kick", "   ", "OK", "" }, // spaces only: the default name again
        { "Kick", "Kick", "Tom", "Reset", "" },  { "Kick", "Kick", "Tom", "Abbruch", "Kick" },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.typed != nullptr ? row.typed : "(unchanged)") + " / " + row.button);
        processor.setLayerName (3, row.before);
        display->showRenameDialog (3);
        auto* dialog = waitForModal<juce::AlertWindow>();
        ASSERT_NE (dialog, nullptr);
        EXPECT_EQ (dialog->getName(), "Layer umbenennen");
        EXPECT_EQ (dialog->getTextEditorContents ("name"), row.shown);

        // Taken after setLayerName, so that a later rise comes from the dialog's answer alone. OK
        // and Reset must both raise the revision, even for the unchanged text, and cancel must
        // leave it as it was.
        const auto revision = processor.stateRevision.load();
        answer (*dialog, "name", row.typed != nullptr ? juce::String (row.typed) : dialog->getTextEditorContents ("name"), row.button);
        EXPECT_EQ (processor.getLayerName (3), row.after);
        EXPECT_EQ (processor.stateRevision.load() > revision, juce::String (row.button) != "Abbruch");
    }
}

TEST_F (LayerDialogs, DoubleClickOnATabRenamesAndANonAsciiNameSurvivesTheSavedState)
{
    auto& tab = display->layerTabs[6];
    Access::tabListener (*display, 6).mouseDoubleClick (MouseDriver (tab).event (centreOf (tab), {}, centreOf (tab), false));
    auto* dialog = waitForModal<juce::AlertWindow>();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getTextEditorContents ("name"), "7");

    // The literal is split after \x9f because a hex escape takes in every hex digit that follows
    // it, and the next letter, e, is one.
    const auto name = juce::String::fromUTF8 ("Gro\xc3\x9f"
                                              "e Trommel \xe2\x99\xab \xe6\x89\x93");
    answer (*dialog, "name", name, "OK");
    ASSERT_EQ (processor.getLayerName (6), name);

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    // A second processor reads the saved state, so the name can come from nowhere but the saved
    // bytes.
    KstrProcessor restored;
    restored.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (restored.getLayerName (6), name);
}

//==============================================================================
// The dialogs as a user meets them: the display sits in a window away from the
// screen's centre, the window manager hands the new dialog the keyboard focus,
// and the keys are typed into the dialog's window.
TEST_F (LayerDialogs, TextDialogsOpenOverTheirWindowWithTheTextSelectedAndReturnAppliesWhatWasTyped)
{
    juce::Component window;
    window.setBounds (30, 40, 700, 600);
    window.addAndMakeVisible (*display);
    window.addToDesktop (0);
    window.setVisible (true);

    struct Row
    {
        const char* field;
        std::function<void()> open;
        const char* typed;
        std::function<bool()> applied;
    };
    // The first entry names the text editor to look up in the dialog. The last is polled instead
    // of checked once, because the result is applied some time after Return.
    const Row rows[] = {
        { "name", [this] { display->showRenameDialog (2); }, "Kick", [this] { return processor.getLayerName (2) == "Kick"; } },
        { "ratio", [this] { display->showCycleRatioDialog(); }, "3:4",
          [this] { return processor.getCustomMultiplier() == 0.75f && cycleIndex() == CycleChoices::custom; } },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.field);
        row.open();
        // No waiting here: the dialog must already exist and be placed when the opening call
        // returns. The window's centre, about (380, 340) for the bounds above, is off the middle
        // of an ordinary screen, so a dialog centred on the screen would be told apart.
        auto* dialog = modalOnTop<juce::AlertWindow>(); // made and centred at once
        ASSERT_NE (dialog, nullptr);
        EXPECT_LE (dialog->getScreenBounds().getCentre().getDistanceFrom (window.getScreenBounds().getCentre()), 2)
            << dialog->getScreenBounds().toString() << " over " << window.getScreenBounds().toString();
        auto* field = dialog->getTextEditor (row.field);
        ASSERT_NE (field, nullptr);
        const auto shown = field->getText();

        // Whenever the dialog takes the focus, the field gets it.
        EXPECT_EQ (dialog->createKeyboardFocusTraverser()->getDefaultComponent (dialog), field);
        // Asks for the front again on each poll, since the window system may grant the focus late
        // or not at the first request.
        const auto fieldFocused = [&]
        {
            if (! field->hasKeyboardFocus (false))
                dialog->toFront (true);
            return field->hasKeyboardFocus (false);
        };
        ASSERT_TRUE (pumpUntil (fieldFocused, 5000)) << "the field never got the keyboard focus";
        // The whole text must be selected so that the first typed key replaces it. With "1" shown
        // in the ratio field, typing "3:4" then gives "3:4"; without the selection the old digit
        // would stay in the text.
        EXPECT_EQ (field->getHighlightedRegion(), juce::Range<int> (0, shown.length()));
        // A person's keys come well after the dialog is up.
        settle();
        // The focus may have moved while messages were pumped, and the peer passes keys to
        // whichever component holds it, so it is checked again just before typing.
        ASSERT_TRUE (pumpUntil (fieldFocused, 5000));

        auto* peer = dialog->getPeer();
        ASSERT_NE (peer, nullptr);
        for (auto c : juce::String (row.typed))
            peer->handleKeyPress (juce::KeyPress ((int) c, {}, c));
        EXPECT_EQ (field->getText(), row.typed);
        peer->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));

        EXPECT_TRUE (pumpUntil ([] { return modalOnTop<juce::AlertWindow>() == nullptr; }));
        EXPECT_TRUE (pumpUntil (row.applied)); // the result handler runs once the dialog is gone
        settle();
    }

    // The window is local to this test while the fixture keeps the display until TearDown, so the
    // display is taken out before its parent goes.
    window.removeChildComponent (display.get());
}

//==============================================================================
TEST_F (LayerDialogs, ADialogClosesWithItsDisplayAndItsAnswerIsIgnored)
{
    processor.setLayerName (0, "Kick");
    display->showRenameDialog (0);
    ASSERT_NE (waitForModal<juce::AlertWindow>(), nullptr);

    // Destroying the display must also close the dialog it opened, and that closing must not count
    // as an answer: the name set above stays.
    display.reset();
    settle();
    EXPECT_EQ (modalOnTop<juce::AlertWindow>(), nullptr);
    EXPECT_EQ (modalCount(), 0);
    EXPECT_EQ (processor.getLayerName (0), "Kick");
}

TEST_F (LayerDialogs, AMenuAnsweredAfterItsDisplayIsGoneDoesNothing)
{
    rightClickTab (1);
    ASSERT_GT (modalCount(), 0);
    display.reset();
    settle();
    // If the menu closed together with its display, these keys find nothing modal and are dropped;
    // if it is still open, they pick the lock item. Either way the layer must stay unlocked.
    menuKeys ({ juce::KeyPress::downKey, juce::KeyPress::returnKey });
    EXPECT_FALSE (processor.isLayerLocked (1));

    // A result delivered late, as a posted callback would.
    makeDisplay();
    // whileAlive wraps the handler so that it can be called after the display is gone. Result 1
    // with false for the lock state would lock layer 2, so an unlocked layer shows that the
    // handler was not run on the destroyed display.
    auto late = display->whileAlive ([] (PolygonNodeDisplay& d, int result) { d.handleTabMenuResult (2, false, result); });
    display.reset();
    late (1);
    EXPECT_FALSE (processor.isLayerLocked (2));
}

//==============================================================================
TEST_F (LayerDialogs, Renderings)
{
    display->showRenameDialog (2);
    if (auto* dialog = waitForModal<juce::AlertWindow>())
    {
        snapshotToPng (*dialog, pngFolder(), "layer-rename-dialog");
        // Cancelling closes the dialog before the next one opens, and the emptied field is not
        // stored.
        answer (*dialog, "name", {}, "Abbruch");
    }

    if (auto* dialog = openRatioDialog())
    {
        snapshotToPng (*dialog, pngFolder(), "cycle-ratio-dialog");
        answer (*dialog, "ratio", {}, "Abbruch");
    }

    rightClickTab (0);
    for (int i = juce::Desktop::getInstance().getNumComponents(); --i >= 0;)
        if (auto* c = juce::Desktop::getInstance().getComponent (i); c != nullptr && c->getName() == "menu")
        {
            snapshotToPng (*c, pngFolder(), "layer-tab-menu");
            break;
        }
    EXPECT_TRUE (pngFolder().getChildFile ("layer-rename-dialog.png").existsAsFile());
    EXPECT_TRUE (pngFolder().getChildFile ("cycle-ratio-dialog.png").existsAsFile());
}

} // namespace
} // namespace Kstr
