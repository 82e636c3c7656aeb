/*
 * Puts the editor's preset menu through whole trips: a menu result goes to handleFileMenuResult,
 * the dialog it opens is answered, and the processor's state is compared with the bytes on disk.
 * The fixture supplies both ends, with chooseInDialog and expectMessage answering dialogs and
 * currentState and contentOf giving the bytes. Dialogs and their results travel through the
 * message loop, so a test pumps messages until a condition holds before it checks further. Tests
 * about the rebuild of display 1 clear the process-wide hosting log first, since it still holds
 * events from earlier work.
 */
#include "editor/PresetFiles.h"
#include "tests/ui/EditorFixture.h"
#include "tests/support/ModalHelpers.h"

namespace Kstr::TestTools
{

/** The editor with its documents folder in the temporary HOME. */
class FileMenuTest : public EditorFixture
{
protected:
    // The tests put files straight into this folder and set it as the chooser's root, so it must
    // exist before a test body runs.
    FileMenuTest() { documents().createDirectory(); }

    // A failed ASSERT can end a test with a dialog still open. Dialogs are dismissed before the
    // editor closes, while the objects their callbacks use are still there.
    ~FileMenuTest() override
    {
        // Stacked dialogs, such as an overwrite question over its chooser, need one round each.
        // The limit of ten keeps a dialog that will not close from hanging the run.
        for (int i = 0; i < 10 && juce::Component::getCurrentlyModalComponent() != nullptr; ++i)
        {
            // JUCE dialogs use 0 for a cancelled or dismissed box. The callback comes later
            // through the message loop, hence the pump after it.
            juce::Component::getCurrentlyModalComponent()->exitModalState (0);
            pumpMessages (20);
        }
        closeEditor();
        // Lets messages posted while closing arrive before the base fixture's members are
        // destroyed.
        pumpMessages (20);
    }

    juce::File documents() const { return home.documents(); }

    // Comparing these bytes works only as long as an unchanged processor serialises to the same
    // block each time.
    juce::MemoryBlock currentState()
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    // A missing file gives an empty block, so a comparison with a state fails instead of the
    // helper.
    static juce::MemoryBlock contentOf (const juce::File& file)
    {
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        return data;
    }

    /** Picks the file in the open preset chooser through its own dialog and
        presses its Save or Open button. */
    void chooseInDialog (const juce::File& file)
    {
        // An ASSERT in here leaves only this helper and the calling test runs on, so callers still
        // wait for the result they need.
        auto* dialog = waitForModal<juce::FileChooserDialogBox>();
        ASSERT_NE (dialog, nullptr) << "no file chooser";
        auto* browser = findChild<juce::FileBrowserComponent> (*dialog);
        ASSERT_NE (browser, nullptr);
        // The browser resolves the typed name against its root, so the folder goes in as root and
        // only the last part as text.
        browser->setRoot (file.getParentDirectory());
        browser->setFileName (file.getFileName());

        // The verb follows the browser's mode, which lets one helper serve both saving and
        // loading.
        auto* ok = findButton (*dialog, browser->getActionVerb());
        ASSERT_NE (ok, nullptr);
        // The dialog keeps this button disabled until the browser accepts the name, and a click
        // before that would do nothing.
        ASSERT_TRUE (pumpUntil ([ok] { return ok->isEnabled(); })) << "the chooser refuses " << file.getFullPathName();
        click (*ok);
    }

    /** Waits for the message box, checks it and presses its button. */
    void expectMessage (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& text)
    {
        auto* box = waitForModal<juce::AlertWindow>();
        ASSERT_NE (box, nullptr) << "no message box";
        EXPECT_EQ (box->getName(), title);
        EXPECT_EQ (box->getAlertType(), icon);
        // Only a fragment of the text has to match, so callers can leave out changing parts such
        // as a path.
        EXPECT_TRUE (box->getDescription().contains (text)) << box->getDescription();
        ASSERT_NE (findButton (*box, "OK"), nullptr);
        click (*findButton (*box, "OK"));
        // Waiting for the box to go keeps a following expectMessage from finding this same box
        // again.
        EXPECT_TRUE (pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));
    }

    bool noModal() { return juce::Component::getCurrentlyModalComponent() == nullptr; }
};

TEST_F (FileMenuTest, MenuItemsInOrder)
{
    struct Row
    {
        int id;
        const char* text;
    };
    // Id 0 marks a separator, which has no text. Ids do not follow the position, as 5 stands
    // before 4, so a reordered menu and a renumbered one both fail.
    const Row expected[] = {
        { 1, "Save Preset..." }, { 2, "Load Preset..." }, { 0, "" }, { 3, "Set as Default Preset" }, { 5, "Reset All Layers to Defaults" }, { 0, "" },
        { 4, "Export MIDI..." },
    };

    // The iterator refers to the menu's items, so the menu is kept in a local that outlives it.
    auto menu = PresetMenu::build();
    juce::PopupMenu::MenuItemIterator it (menu);
    for (const auto& row : expected)
    {
        ASSERT_TRUE (it.next());
        const auto& item = it.getItem();
        EXPECT_EQ (item.isSeparator, row.id == 0);
        EXPECT_EQ (item.itemID, row.id);
        EXPECT_EQ (item.text, row.text);
        EXPECT_TRUE (item.isEnabled);
        EXPECT_FALSE (item.isTicked);
    }
    // Catches an item added after the last expected row.
    EXPECT_FALSE (it.next());
}

TEST_F (FileMenuTest, FileButtonOpensTheMenuAndItsResultIsActedOn)
{
    const int startNote = processor.getLayerPolygon (0).note;
    // Moves the note off its default, so that a reset has something visible to restore.
    processor.setLayerNote (0, startNote + 7);
    const int desktopWindows = juce::Desktop::getInstance().getNumComponents();

    click (Access::fileButton (*editor));
    EXPECT_FALSE (Access::fileButton (*editor).getToggleState());
    ASSERT_TRUE (pumpUntil ([&] { return juce::Desktop::getInstance().getNumComponents() > desktopWindows; }));
    // The menu is the newest desktop component: with one window before, that has index 0 and the
    // menu index 1.
    auto* menuWindow = juce::Desktop::getInstance().getComponent (desktopWindows);
    EXPECT_NEAR (menuWindow->getScreenY(), Access::fileButton (*editor).getScreenBounds().getBottom(), 8);

    // Down to the fourth item, "Reset All Layers to Defaults", and choose it.
    for (int i = 0; i < 4; ++i)
        menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    // Separators take no highlight, so the four presses pass Save, Load and Set as Default and
    // stop on Reset.
    menuWindow->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));

    // The chosen id comes back asynchronously, after the menu has closed.
    EXPECT_TRUE (pumpUntil ([&] { return processor.getLayerPolygon (0).note == startNote; }));
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), desktopWindows);
}

TEST_F (FileMenuTest, SaveAndLoadRoundTrip)
{
    processor.setLayerNote (0, 50);
    processor.setLayerMute (3, true);
    processor.setLayerName (2, "KICKS");
    const auto saved = currentState();
    const auto file = documents().getChildFile ("groove.kstr");

    editor->handleFileMenuResult (PresetMenu::savePresetItem);
    chooseInDialog (file);
    ASSERT_TRUE (pumpUntil ([&] { return file.existsAsFile(); }));
    // The file is the bare processor state, with no header or wrapper around it.
    EXPECT_EQ (contentOf (file), saved);
    EXPECT_TRUE (noModal()); // no message after a good write

    // All three values move away from the saved ones, so finding them again can only be the work
    // of the load.
    processor.setLayerNote (0, 60);
    processor.setLayerMute (3, false);
    processor.setLayerName (2, {});
    hostingLog().clear();

    editor->handleFileMenuResult (PresetMenu::loadPresetItem);
    chooseInDialog (file);
    ASSERT_TRUE (pumpUntil ([&] { return processor.getLayerPolygon (0).note == 50; }));
    EXPECT_EQ (processor.getLayerPolygon (3).mute, 1);
    EXPECT_EQ (processor.getLayerName (2), "KICKS");
    EXPECT_EQ (currentState(), saved);

    // Display 1 and the inspector are rebuilt on the loaded state.
    const std::vector<std::string> rebuilt { "inspector destroyed 1", "display destroyed 1", "display made 1", "inspector made 1" };
    // The order matters: the inspector is handed the display when made, so it comes second and
    // goes first. The other way round, FakeInspector would log that it outlived its display.
    EXPECT_EQ (hostingLog(), rebuilt);
}

TEST_F (FileMenuTest, SavingOverAFileAsksFirst)
{
    const auto file = documents().getChildFile ("old.kstr");
    file.replaceWithText ("an older preset");
    processor.setLayerNote (1, 44);

    editor->handleFileMenuResult (PresetMenu::savePresetItem);
    chooseInDialog (file);

    auto* question = waitForModal<juce::AlertWindow>();
    ASSERT_NE (question, nullptr) << "no overwrite question";
    // The old content must survive while the question is open; nothing may be written before the
    // answer.
    EXPECT_EQ (file.loadFileAsString(), "an older preset");
    auto* overwrite = findButton (*question, "Overwrite");
    ASSERT_NE (overwrite, nullptr);
    click (*overwrite);

    // The file exists from the start, so the wait is for its content and not for its existence.
    ASSERT_TRUE (pumpUntil ([&] { return contentOf (file) == currentState(); }));
}

// Works on paths alone, so it needs neither an editor nor files on disk.
TEST (PresetFilesTest, ANameWithoutThePresetExtensionGetsIt)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    struct Row
    {
        const char* chosen;
        const char* saved;
    };
    // The extension is matched without regard to case and the typed case is kept. A different
    // ending is extended, not replaced: song.txt becomes song.txt.kstr. A bare "kstr" has no dot
    // and counts as a name.
    const Row rows[] = {
        { "groove", "groove.kstr" },     { "groove.kstr", "groove.kstr" },    { "GROOVE.KSTR", "GROOVE.KSTR" }, { "a.Kstr", "a.Kstr" },
        { "song.txt", "song.txt.kstr" }, { "x.kstr.bak", "x.kstr.bak.kstr" }, { "kstr", "kstr.kstr" },          { "two words", "two words.kstr" },
    };
    for (const auto& row : rows)
        EXPECT_EQ (PresetFiles::withPresetExtension (folder.getChildFile (row.chosen)), folder.getChildFile (row.saved)) << row.chosen;
}

TEST_F (FileMenuTest, ANameTypedWithoutTheExtensionIsSavedWithItAndListed)
{
    const auto saved = currentState();
    editor->handleFileMenuResult (PresetMenu::savePresetItem);
    chooseInDialog (documents().getChildFile ("groove"));

    const auto file = documents().getChildFile ("groove.kstr");
    ASSERT_TRUE (pumpUntil ([&] { return file.existsAsFile(); }));
    EXPECT_EQ (contentOf (file), saved);
    EXPECT_FALSE (documents().getChildFile ("groove").exists());
    EXPECT_TRUE (noModal());
    // The written name must match the pattern for preset files, and nothing else may lie beside
    // it.
    EXPECT_EQ (documents().findChildFiles (juce::File::findFiles, false, PresetFiles::filePattern), juce::Array<juce::File> { file });
}

TEST_F (FileMenuTest, TheOverwriteQuestionIsAboutTheNameWithTheExtension)
{
    // "old.kstr" exists: typing "old" asks about it, and Cancel keeps it.
    const auto preset = documents().getChildFile ("old.kstr");
    preset.replaceWithText ("an older preset");
    editor->handleFileMenuResult (PresetMenu::savePresetItem);
    chooseInDialog (documents().getChildFile ("old"));

    auto* question = waitForModal<juce::AlertWindow>();
    ASSERT_NE (question, nullptr) << "no overwrite question";
    EXPECT_TRUE (question->getDescription().contains (preset.getFullPathName())) << question->getDescription();
    ASSERT_NE (findButton (*question, "Cancel"), nullptr);
    click (*findButton (*question, "Cancel"));
    // Cancel has to end the chooser as well as the question, since either one would still be
    // modal.
    ASSERT_TRUE (pumpUntil ([this] { return noModal(); }));
    EXPECT_EQ (preset.loadFileAsString(), "an older preset");

    // A file "other" without the extension is not what would be replaced:
    // no question, and "other.kstr" is written beside it.
    const auto other = documents().getChildFile ("other");
    other.replaceWithText ("not a preset");
    editor->handleFileMenuResult (PresetMenu::savePresetItem);
    chooseInDialog (other);
    ASSERT_TRUE (pumpUntil ([this] { return documents().getChildFile ("other.kstr").existsAsFile(); }));
    EXPECT_TRUE (noModal());
    EXPECT_EQ (other.loadFileAsString(), "not a preset");
    EXPECT_EQ (contentOf (documents().getChildFile ("other.kstr")), currentState());
}

TEST_F (FileMenuTest, AFailedSaveIsReported)
{
    // No file system takes a name this long.
    const auto file = documents().getChildFile (juce::String::repeatedString ("x", 300) + ".kstr");

    editor->handleFileMenuResult (PresetMenu::savePresetItem);
    chooseInDialog (file);

    expectMessage (juce::MessageBoxIconType::WarningIcon, "Save Preset", "nicht gespeichert");
    // The failed write must leave no partial or temporary file behind.
    EXPECT_EQ (documents().getNumberOfChildFiles (juce::File::findFiles), 0);
}

TEST_F (FileMenuTest, SetAsDefaultPresetWritesAndConfirmsEachTime)
{
    const auto file = home.applicationFolder().getChildFile ("default.kstr");
    ASSERT_EQ (PresetFiles::defaultPresetFile(), file);

    // The second round meets the file of the first and must replace it without asking; a different
    // note shows up stale content.
    for (int note : { 40, 41 })
    {
        processor.setLayerNote (0, note);
        editor->handleFileMenuResult (PresetMenu::setDefaultPresetItem);
        // Read without pumping: the write is finished when the call returns, before the message is
        // answered.
        EXPECT_EQ (contentOf (file), currentState());
        expectMessage (juce::MessageBoxIconType::InfoIcon, "Default Preset", "Preset als Standard gespeichert.");
    }
}

TEST_F (FileMenuTest, AFailedDefaultPresetIsReportedInsteadOfConfirmed)
{
    // A file where the application folder should be.
    ASSERT_TRUE (home.applicationFolder().deleteRecursively());
    // With a plain file at the folder's path, default.kstr cannot be created inside it.
    ASSERT_TRUE (home.applicationFolder().replaceWithText ("in the way"));

    editor->handleFileMenuResult (PresetMenu::setDefaultPresetItem);
    expectMessage (juce::MessageBoxIconType::WarningIcon, "Default Preset", "nicht gespeichert");
}

TEST_F (FileMenuTest, ResetRestoresEveryLayerAndRebuildsDisplay1)
{
    processor.setLayerNote (0, 90);
    processor.setLayerVelocity (5, 12);
    hostingLog().clear();

    editor->handleFileMenuResult (PresetMenu::resetLayersItem);

    // A fresh processor supplies the defaults, so the test holds no copy of them.
    KstrProcessor reference;
    for (int layer : { 0, 5 })
    {
        EXPECT_EQ (processor.getLayerPolygon (layer).note, reference.getLayerPolygon (layer).note);
        EXPECT_EQ (processor.getLayerPolygon (layer).velocity, reference.getLayerPolygon (layer).velocity);
    }
    // Guards the next line, as back() on an empty vector is undefined.
    ASSERT_FALSE (hostingLog().empty());
    EXPECT_EQ (hostingLog().back(), "inspector made 1");
}

TEST_F (FileMenuTest, ExportMidiAndADismissedMenuDoNothing)
{
    const auto before = currentState();
    hostingLog().clear();
    // 0 is what a popup menu returns when dismissed, and 99 belongs to no item.
    for (int result : { 0, (int) PresetMenu::exportMidiItem, 99 })
    {
        editor->handleFileMenuResult (result);
        EXPECT_TRUE (noModal());
    }
    EXPECT_EQ (currentState(), before);
    EXPECT_TRUE (hostingLog().empty());
}

TEST_F (FileMenuTest, LoadingSomethingThatIsNotAPresetLeavesTheLayers)
{
    processor.setLayerNote (0, 77);
    const auto before = currentState();
    const auto file = documents().getChildFile ("notes.kstr");
    file.replaceWithText ("shopping list");
    hostingLog().clear();

    editor->handleFileMenuResult (PresetMenu::loadPresetItem);
    chooseInDialog (file);
    // The state should not change, so the rebuild is the only sign that the load has run.
    ASSERT_TRUE (pumpUntil ([] { return ! hostingLog().empty(); })); // display 1 rebuilt all the same
    EXPECT_EQ (currentState(), before);
}

TEST_F (FileMenuTest, PresetsLargerThanTheLimitAreRefused)
{
    processor.setLayerNote (0, 33);
    const auto preset = currentState();
    processor.setLayerNote (0, 34);

    struct Case
    {
        juce::int64 size;
        bool loads;
    };
    // The limit is inclusive: a file of exactly maxPresetBytes loads, one byte more does not.
    for (const auto& c : { Case { PresetFiles::maxPresetBytes, true }, Case { PresetFiles::maxPresetBytes + 1, false } })
    {
        SCOPED_TRACE (c.size);
        // A good state padded to the size: the state reader ignores what follows it.
        juce::MemoryBlock padded (preset);
        // The second argument zero-fills the added bytes, which keeps the padding the same from
        // run to run.
        padded.setSize ((size_t) c.size, true);
        const auto file = documents().getChildFile ("padded.kstr");
        ASSERT_TRUE (file.replaceWithData (padded.getData(), padded.getSize()));

        // Set again for each case, so a 33 can only come from this load and not from the one
        // before.
        processor.setLayerNote (0, 34);
        // True comes back for the oversized file too, though its state is not applied. False is
        // for a path that is no readable file, such as the missing one and the folder below.
        EXPECT_TRUE (PresetFiles::loadPreset (processor, file));
        EXPECT_EQ (processor.getLayerPolygon (0).note, c.loads ? 33 : 34);
    }

    EXPECT_FALSE (PresetFiles::loadPreset (processor, documents().getChildFile ("missing.kstr")));
    EXPECT_FALSE (PresetFiles::loadPreset (processor, documents()));
}

TEST_F (FileMenuTest, ClosingTheEditorClosesItsChooser)
{
    editor->handleFileMenuResult (PresetMenu::savePresetItem);
    ASSERT_NE (waitForModal<juce::FileChooserDialogBox>(), nullptr);

    closeEditor();
    EXPECT_TRUE (pumpUntil ([this] { return noModal(); }));
    // Gives a late chooser callback time to run after the editor is gone; it must not write a
    // file.
    pumpMessages (50);
    EXPECT_EQ (documents().getNumberOfChildFiles (juce::File::findFiles), 0);
}

} // namespace Kstr::TestTools
