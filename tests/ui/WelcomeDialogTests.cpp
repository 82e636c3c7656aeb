/*
 * Tests the welcome dialog from its stored setting to its pixels. The settings tests work on a
 * file in a temporary home and show that anything unreadable counts as "show the dialog". The
 * dialog tests open real editors, whose check for the dialog is a posted message, so the dialog
 * appears only after messages have been pumped. They then follow each way of closing it, and only
 * "don't show again" writes the setting. Dialogs close through the message loop too, which is why
 * most checks for a closed one wait. The last test renders the content without a window.
 */
#include "editor/PresetFiles.h"
#include "editor/SettingsFile.h"
#include "editor/WelcomeContent.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/PngSnapshot.h"
#include "tests/ui/EditorFixture.h"

#include <cstring>

namespace Kstr::TestTools
{

namespace
{
/** The settings file as the framework writes it, with the value's text. */
juce::String settingsWith (const juce::String& value)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<PROPERTIES>\n  <VALUE name=\"showWelcome\" val=\"" + value + "\"/>\n</PROPERTIES>\n";
}

/** The welcome dialogs open on the desktop. */
std::vector<juce::DialogWindow*> welcomeDialogs()
{
    // Finds dialogs by the type of their content, so other dialog windows on the desktop are not
    // counted. It covers the dialogs of all open editors, not just the fixture's.
    std::vector<juce::DialogWindow*> found;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* d = dynamic_cast<juce::DialogWindow*> (desktop.getComponent (i)))
            if (dynamic_cast<WelcomeContent*> (d->getContentComponent()) != nullptr)
                found.push_back (d);
    return found;
}

// A plain function, so that it can be handed to pumpUntil as the condition to wait for.
bool noWelcomeDialog()
{
    return welcomeDialogs().empty();
}

// Only for a dialog that holds a WelcomeContent; the cast result is dereferenced without a check.
WelcomeContent& contentOf (juce::DialogWindow& dialog)
{
    return *dynamic_cast<WelcomeContent*> (dialog.getContentComponent());
}
} // namespace

TEST (SettingsFileTest, NameFolderAndOptions)
{
    // Has to exist before any path is asked for, as the paths are derived from HOME.
    TemporaryHome home;
    EXPECT_EQ (SettingsFile::file(), home.applicationFolder().getChildFile ("KESTRUNE.settings"));
    // Settings and default preset share one folder.
    EXPECT_EQ (SettingsFile::file().getParentDirectory(), PresetFiles::defaultPresetFile().getParentDirectory());

    const auto o = SettingsFile::options();
    EXPECT_EQ (o.applicationName, "KESTRUNE");
    EXPECT_EQ (o.filenameSuffix, "settings");
    EXPECT_TRUE (o.folderName.isEmpty());
    EXPECT_EQ (o.osxLibrarySubFolder, "Application Support");
    EXPECT_FALSE (o.commonToAllUsers);
    EXPECT_FALSE (o.ignoreCaseOfKeyNames);
    // The framework's delayed save waits 3 s; switching the dialog off must not depend on it, as
    // the tests below check.
    EXPECT_EQ (o.millisecondsBeforeSaving, 3000);
    EXPECT_EQ (o.storageFormat, juce::PropertiesFile::storeAsXML);
    EXPECT_EQ (o.processLock, nullptr);
}

TEST (SettingsFileTest, WhatTheFileSays)
{
    TemporaryHome home;
    const auto file = SettingsFile::file();

    juce::MemoryOutputStream invalidUtf8;
    invalidUtf8 << settingsWith ("0").replace ("VALUE", "VAL\xc3"); // a lead byte with no follower
    // Built as a stream of bytes, because the text of a juce::String ends at its first zero.
    juce::MemoryOutputStream withZeroByte;
    withZeroByte << "<PROPERTIES>";
    withZeroByte.writeByte (0);
    withZeroByte << "<VALUE name=\"showWelcome\" val=\"0\"/></PROPERTIES>";
    // Fifty levels, properly closed: the document is well-formed and only its depth can rule it
    // out.
    const auto nested = juce::String::repeatedString ("<a>", 50) + juce::String::repeatedString ("</a>", 50);

    struct Case
    {
        const char* what;
        juce::MemoryBlock content;
        bool shows;
    };
    // Gives the UTF-8 bytes without a terminating zero, so a case holds just the text it names.
    const auto text = [] (const juce::String& s) { return juce::MemoryBlock (s.toRawUTF8(), s.getNumBytesAsUTF8()); };
    // A readable value counts as an integer, and only zero hides the dialog: "" and "yes" read as
    // 0, "-7" does not. Most cases that are rejected still carry a 0, so a reader that let them
    // through would return false and fail. The cut at 60 characters falls inside the tag, after
    // "<VALU". The oversized file is a valid one padded with spaces, which XML allows after the
    // root, so its size alone decides.
    const Case cases[] = {
        { "turned off", text (settingsWith ("0")), false },
        { "an empty value", text (settingsWith ("")), false },
        { "not a number", text (settingsWith ("yes")), false },
        { "on", text (settingsWith ("1")), true },
        { "any non-zero number", text (settingsWith ("-7")), true },
        { "another key only", text (settingsWith ("0").replace ("showWelcome", "showWelcomeX")), true },
        { "a key in another case", text (settingsWith ("0").replace ("showWelcome", "SHOWWELCOME")), true },
        { "an empty file", text ({}), true },
        { "not XML", text ("showWelcome=0"), true },
        { "cut short", text (settingsWith ("0").substring (0, 60)), true },
        { "another root", text (settingsWith ("0").replace ("PROPERTIES", "SETTINGS")), true },
        { "malformed UTF-8", invalidUtf8.getMemoryBlock(), true },
        { "a zero byte", withZeroByte.getMemoryBlock(), true },
        { "a document type", text (settingsWith ("&x;").replace ("\n\n", "\n<!DOCTYPE PROPERTIES [<!ENTITY x \"0\">]>\n")), true },
        { "nested deeper than settings are", text ("<PROPERTIES>" + nested + "<VALUE name=\"showWelcome\" val=\"0\"/></PROPERTIES>"), true },
        { "larger than any settings file", text (settingsWith ("0") + juce::String::repeatedString (" ", (int) SettingsFile::maxSettingsBytes)), true },
    };

    // Writing a file does not create its folder, so this comes before the first case.
    ASSERT_TRUE (home.applicationFolder().createDirectory());
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ASSERT_TRUE (file.replaceWithData (c.content.getData(), c.content.getSize()));
        EXPECT_EQ (SettingsFile::readShowWelcome(), c.shows);
    }

    // The file must go first, since a folder of the same name is put in its place below.
    file.deleteFile();
    EXPECT_TRUE (SettingsFile::readShowWelcome()) << "no file";
    ASSERT_TRUE (file.createDirectory());
    EXPECT_TRUE (SettingsFile::readShowWelcome()) << "a folder in its place";
}

TEST (SettingsFileTest, TurningTheDialogOffWritesTheFileAtOnce)
{
    TemporaryHome home;
    const auto file = SettingsFile::file();

    // No file and no folder yet; a malformed file is written anew.
    for (const char* before : { "", "\xff\xfe garbage" })
    {
        SCOPED_TRACE (before);
        // The empty string stands for no file at all: the first round leaves even the folder to be
        // created by the save. The second overwrites the file of the first with garbage.
        if (*before != 0)
        {
            ASSERT_TRUE (file.replaceWithData (before, std::strlen (before)));
        }

        ASSERT_TRUE (SettingsFile::saveShowWelcomeOff());
        ASSERT_TRUE (file.existsAsFile());
        // Read back through the framework with the same options, so the file is shown to be one
        // that JUCE itself can load.
        juce::PropertiesFile written (file, SettingsFile::options());
        EXPECT_EQ (written.getValue ("showWelcome"), "0");
        // One key only: nothing of the garbage is carried over.
        EXPECT_EQ (written.getAllProperties().size(), 1);
        EXPECT_FALSE (SettingsFile::readShowWelcome());
    }

    // Other keys stay as they were.
    ASSERT_TRUE (file.replaceWithText (settingsWith ("1").replace ("</PROPERTIES>", "  <VALUE name=\"other\" val=\"kept\"/>\n</PROPERTIES>")));
    // The setting goes from 1 to 0 while the second key in the file survives the rewrite.
    ASSERT_TRUE (SettingsFile::saveShowWelcomeOff());
    EXPECT_EQ (juce::PropertiesFile (file, SettingsFile::options()).getValue ("other"), "kept");
    EXPECT_FALSE (SettingsFile::readShowWelcome());
}

TEST (SettingsFileTest, AFileThatCannotBeWrittenIsReported)
{
    TemporaryHome home;
    const auto file = SettingsFile::file();

    // A file where the application folder should be.
    home.folder.getChildFile (".config").createDirectory();
    // With a plain file under the folder's name, the folder cannot be created. The .config folder
    // is made first because this write needs its parent.
    ASSERT_TRUE (home.applicationFolder().replaceWithText ("in the way"));
    EXPECT_FALSE (SettingsFile::saveShowWelcomeOff());
    // A failed save leaves the setting at its default, which is to show the dialog.
    EXPECT_TRUE (SettingsFile::readShowWelcome());
    // The failure must not cost the user the file that was in the way.
    EXPECT_EQ (home.applicationFolder().loadFileAsString(), "in the way");

    // A folder where the settings file should be.
    ASSERT_TRUE (home.applicationFolder().deleteFile());
    // The file has just been removed, so createDirectory can now make the application folder and,
    // inside it, a folder under the settings file's name.
    ASSERT_TRUE (file.createDirectory());
    EXPECT_FALSE (SettingsFile::saveShowWelcomeOff());
    EXPECT_TRUE (file.isDirectory());
    EXPECT_TRUE (SettingsFile::readShowWelcome());
}

/** An editor opened for the first time: no settings file. */
class WelcomeDialogTest : public EditorFixture
{
protected:
    WelcomeDialogTest() : EditorFixture (true) {}

    // Leaves no dialog behind for the next test. Up to ten modal windows are dismissed, topmost
    // first, with a short pump after each because closing finishes in the message loop; the limit
    // keeps a window that will not close from hanging the run. A test may already have closed the
    // editor, so closeEditor has to accept a second call.
    ~WelcomeDialogTest() override
    {
        for (int i = 0; i < 10 && juce::Component::getCurrentlyModalComponent() != nullptr; ++i)
        {
            juce::Component::getCurrentlyModalComponent()->exitModalState (0);
            pumpMessages (20);
        }
        closeEditor();
        pumpUntil (noWelcomeDialog);
    }

    /** The editor's welcome dialog, once it is up. */
    juce::DialogWindow* dialog()
    {
        // Pumps because the editor posts its check instead of making the dialog while it is built.
        // If none comes up in time the result is null, so callers assert on it.
        pumpUntil ([this] { return Access::welcomeDialog (*editor) != nullptr; });
        return Access::welcomeDialog (*editor);
    }

    /** Another plug-in instance opens its editor, and its posted check runs. */
    struct OtherEditor
    {
        // With runPosted false the check stays in the queue, which lets a test look at the editor,
        // or destroy it, before the check runs.
        explicit OtherEditor (bool runPosted = true)
        {
            editor = std::make_unique<KstrEditor> (processor);
            registerFakeProviders();
            if (runPosted)
                drainMessages();
        }
        ~OtherEditor()
        {
            // The processor hears of the deletion while the editor still exists, and the editor
            // goes while the processor still exists.
            processor.editorBeingDeleted (editor.get());
            editor.reset();
        }
        // Declared before the editor, which is constructed from it and must be destroyed first.
        KstrProcessor processor;
        std::unique_ptr<KstrEditor> editor;
    };

    // A failed ASSERT returns from this helper only; the test that called it runs on.
    void press (juce::DialogWindow& d, const char* text)
    {
        auto* b = findButton (d, text);
        ASSERT_NE (b, nullptr) << text;
        click (*b);
    }
};

TEST_F (WelcomeDialogTest, ShowsOnceTheEditorHasOpened)
{
    auto* d = dialog();
    ASSERT_NE (d, nullptr);
    EXPECT_EQ (welcomeDialogs().size(), 1u);
    // The dialog is modal and on top, not merely visible.
    EXPECT_EQ (modalOnTop<juce::DialogWindow>(), d);
    EXPECT_EQ (d->getName(), "KESTRUNE");
    EXPECT_TRUE (d->isUsingNativeTitleBar());
    EXPECT_FALSE (d->isResizable());
    EXPECT_EQ (d->getBackgroundColour(), juce::Colour (0xff0c1318));
    // The content asks for 460 x 290; the window manager's frame may add a
    // little. The buttons sit at its bottom: "don't show again" left, "close" right.
    auto* content = d->getContentComponent();
    EXPECT_NEAR (content->getWidth(), 460, 8);
    EXPECT_NEAR (content->getHeight(), 290, 32);
    // Measured, not assumed to be 460 x 290: the button positions below follow the real size. At
    // 290 high, h - 48 is 242, which leaves 20 pixels under a button 28 high.
    const int w = content->getWidth(), h = content->getHeight();
    ASSERT_NE (findButton (*d, "don't show again"), nullptr);
    ASSERT_NE (findButton (*d, "close"), nullptr);
    EXPECT_EQ (findButton (*d, "don't show again")->getBounds(), juce::Rectangle<int> (20, h - 48, 150, 28));
    EXPECT_EQ (findButton (*d, "close")->getBounds(), juce::Rectangle<int> (w - 140, h - 48, 120, 28));

    // Centred over the plug-in's window (here at the screen's top left), not on the screen.
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    // The dialog is placed by centres, with 20 pixels of tolerance for the window manager's frame.
    const auto over = editor->getScreenBounds().getCentre();
    // The window manager may first place the frame by its own rule and then
    // take the position asked for: the dialog gets there.
    EXPECT_TRUE (pumpUntil ([&] { return d->getScreenBounds().getCentre().getDistanceFrom (over) <= 20; })) << d->getScreenBounds().toString();
    EXPECT_FALSE (d->getScreenBounds().contains (screen.getCentre()));

    // The check is posted: a new editor shows its own dialog after it is built.
    OtherEditor other (false);
    EXPECT_EQ (KstrEditorAccess::welcomeDialog (*other.editor), nullptr);
    drainMessages();
    EXPECT_NE (KstrEditorAccess::welcomeDialog (*other.editor), nullptr);
    // One dialog per editor: the fixture's is still open beside the new one.
    EXPECT_EQ (welcomeDialogs().size(), 2u);
}

TEST_F (WelcomeDialogTest, DontShowAgainWritesTheSettingAtOnce)
{
    auto* d = dialog();
    ASSERT_NE (d, nullptr);
    // No messages are pumped between this press and the file checks, so the save has to happen
    // inside the click itself.
    press (*d, "don't show again");

    // Written before any message runs, not 3 s later.
    EXPECT_TRUE (SettingsFile::file().existsAsFile());
    EXPECT_FALSE (SettingsFile::readShowWelcome());
    EXPECT_TRUE (pumpUntil (noWelcomeDialog));

    // A second instance reads the setting afresh. Its posted check has run by the end of the
    // constructor, and the further 100 ms would reveal a dialog that comes late.
    OtherEditor later;
    pumpMessages (100);
    EXPECT_EQ (KstrEditorAccess::welcomeDialog (*later.editor), nullptr);
    EXPECT_TRUE (noWelcomeDialog());
}

TEST_F (WelcomeDialogTest, CloseEscapeAndTheTitleBarLeaveTheSettingOn)
{
    // The three ways to close without an answer. For Escape, the cast selects Component's
    // keyPressed; as the call is virtual it still reaches the dialog's own handling.
    const std::function<void (juce::DialogWindow&)> dismissals[] = {
        [this] (juce::DialogWindow& d) { press (d, "close"); },
        [] (juce::DialogWindow& d) { static_cast<juce::Component&> (d).keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)); },
        [] (juce::DialogWindow& d) { d.closeButtonPressed(); },
    };

    for (const auto& dismiss : dismissals)
    {
        // Each round's editor is a new one: it shows the dialog again.
        OtherEditor next;
        // No waiting needed: OtherEditor has already drained the messages that bring the dialog
        // up.
        auto* d = KstrEditorAccess::welcomeDialog (*next.editor);
        ASSERT_NE (d, nullptr);
        dismiss (*d);
        EXPECT_TRUE (pumpUntil ([&] { return KstrEditorAccess::welcomeDialog (*next.editor) == nullptr; }));
        // Not even a "1" is written. With no file the default stays, which is why the next round
        // sees the dialog again.
        EXPECT_FALSE (SettingsFile::file().exists());
    }
}

TEST_F (WelcomeDialogTest, GoesWithTheEditorAndAnAnswerAfterwardsDoesNothing)
{
    auto* d = dialog();
    ASSERT_NE (d, nullptr);
    // Copied while the dialog is open, since the content that owns it is gone after closeEditor.
    const auto answer = contentOf (*d).onDismiss;
    ASSERT_TRUE (answer);

    closeEditor();
    EXPECT_TRUE (noWelcomeDialog()); // at once, not left on the desktop
    // Calls the kept answer when dialog and editor no longer exist: it must not write the setting
    // or open another window.
    answer (true);
    pumpMessages (50);
    EXPECT_FALSE (SettingsFile::file().exists());
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);

    // An editor closed before its posted check runs shows nothing.
    {
        // Destroyed at the end of this block with its check still queued; the pump that follows
        // delivers the check to an editor that is gone.
        OtherEditor gone (false);
    }
    pumpMessages (50);
    EXPECT_TRUE (noWelcomeDialog());
}

TEST_F (WelcomeDialogTest, ASettingThatCannotBeSavedIsReported)
{
    auto* d = dialog();
    ASSERT_NE (d, nullptr);
    // Done once the dialog is up, so that only the save meets the obstacle. The folder has to be
    // removed before a file can take its name.
    ASSERT_TRUE (home.applicationFolder().deleteRecursively());
    home.folder.getChildFile (".config").createDirectory();
    ASSERT_TRUE (home.applicationFolder().replaceWithText ("in the way"));

    press (*d, "don't show again");
    // The dialog closes although the save failed; the report comes as a separate box.
    EXPECT_TRUE (pumpUntil (noWelcomeDialog));

    auto* box = waitForModal<juce::AlertWindow>();
    ASSERT_NE (box, nullptr) << "the failure went unreported";
    EXPECT_EQ (box->getAlertType(), juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (box->getName(), "KESTRUNE");
    EXPECT_TRUE (box->getDescription().contains ("could not be saved")) << box->getDescription();
    // The message names the file, so the user can see which path was refused.
    EXPECT_TRUE (box->getDescription().contains (SettingsFile::file().getFullPathName()));
    // Answered here, so that the test ends with no modal window open.
    click (*findButton (*box, "OK"));
    EXPECT_TRUE (pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));
}

TEST (WelcomeContentTest, Renders)
{
    WelcomeContent content;
    EXPECT_EQ (content.getBounds(), juce::Rectangle<int> (0, 0, 460, 290));
    // Without a window frame the size is exact, so the buttons sit at fixed places: 290 - 48 = 242
    // and 460 - 140 = 320.
    EXPECT_EQ (findButton (content, "don't show again")->getBounds(), juce::Rectangle<int> (20, 242, 150, 28));
    EXPECT_EQ (findButton (content, "close")->getBounds(), juce::Rectangle<int> (320, 242, 120, 28));
    const auto image = snapshotToPng (content, pngFolder(), "welcome-dialog");

    EXPECT_TRUE (coloursClose (image.getPixelAt (200, 150), juce::Colour (0xff0c1318)));     // between the lines
    EXPECT_TRUE (coloursClose (image.getPixelAt (200, 52), juce::Colour (0xff1e3040)));      // the rule
    EXPECT_TRUE (coloursClose (image.getPixelAt (384, 21), juce::Colour (0xff0f1e30)));      // the badge
    // This point and the next lie 4 pixels inside the top left corner of their button, away from
    // its text.
    EXPECT_TRUE (coloursClose (image.getPixelAt (24, 246), juce::Colour (0xff0e1a24), 12));  // "don't show again"
    EXPECT_TRUE (coloursClose (image.getPixelAt (324, 246), juce::Colour (0xff1a2a38), 12)); // "close"

    // The heading in amber and the body in its pale blue, somewhere in their rows.
    const auto anyNear = [&image] (juce::Rectangle<int> area, juce::Colour c)
    {
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (coloursClose (image.getPixelAt (x, y), c, 30))
                    return true;
        return false;
    };
    EXPECT_TRUE (anyNear ({ 28, 22, 120, 24 }, juce::Colour (0xffc95500)));
    EXPECT_TRUE (anyNear ({ 28, 64, 300, 20 }, juce::Colour (0xff8ab0c8)));
    EXPECT_TRUE (anyNear ({ 380, 18, 52, 22 }, juce::Colour (0xff44aaff)));
}

} // namespace Kstr::TestTools
