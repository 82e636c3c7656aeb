// kstr_window_host: opens a VST3 bundle's editor in a desktop window, plays
// its transport in real time and answers one command per line on stdin, for
// a script that drives the window with real X input (scripts/test-window.sh).
//
//   bounds     -> "bounds X Y W H": the editor's area on the screen
//   play, stop -> "ok": the transport rolls (or stops) from the next block
//   transport  -> "transport PLAYING PPQ BLOCKS"
//   state      -> "state XML": the module's own saved state, on one line
//   notes      -> "notes CH:NOTE:VEL ...": the note-ons since the last ask
//   quit       -> closes the window and ends the program (so does the end of stdin)
#include "tools/host/PluginLoader.h"
#include "tools/window/RealtimeTransport.h"

#include <iostream>
#include <string>

#include <unistd.h>

namespace Kstr::WindowHost
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double tempo = 120.0;

/** The module's own document inside the framework's VST3 host state. */
juce::String moduleStateText (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock hostBlob;
    plugin.getStateInformation (hostBlob);
    const auto hostState = juce::AudioProcessor::getXmlFromBinary (hostBlob.getData(), (int) hostBlob.getSize());
    const auto* component = hostState != nullptr ? hostState->getChildByName ("IComponent") : nullptr;
    juce::MemoryBlock moduleBlob;
    if (component == nullptr || ! moduleBlob.fromBase64Encoding (component->getAllSubText()))
        return {};
    const auto document = juce::AudioProcessor::getXmlFromBinary (moduleBlob.getData(), (int) moduleBlob.getSize());
    return document != nullptr ? document->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()) : juce::String();
}

void reply (const juce::String& line)
{
    std::cout << line << std::endl;
}

/** A plain desktop window with the window manager's title bar around the editor. */
class HostWindow : public juce::DocumentWindow
{
public:
    explicit HostWindow (juce::AudioProcessorEditor& editor) : juce::DocumentWindow ("Kestrune", juce::Colours::black, juce::DocumentWindow::closeButton, true)
    {
        setUsingNativeTitleBar (true);
        setContentNonOwned (&editor, true);
        // Away from the screen's centre, so that a dialog centred on the
        // screen is told apart from one centred over the window.
        setTopLeftPosition (40, 40);
        setVisible (true);
    }

    void closeButtonPressed() override { juce::JUCEApplication::quit(); }
};

/** Reads the commands from stdin on the message thread, as the event
    loop sees the input arrive, and hands over one line at a time. */
class CommandReader
{
public:
    explicit CommandReader (std::function<void (const juce::String&)> onLine) : handle (std::move (onLine))
    {
        juce::LinuxEventLoop::registerFdCallback (STDIN_FILENO, [this] (int fd) { readFrom (fd); });
    }

    ~CommandReader() { stopReading(); }

private:
    void readFrom (int fd)
    {
        char buffer[4096];
        const auto count = ::read (fd, buffer, sizeof (buffer));
        if (count <= 0)
        {
            // The driving script has gone: so does the host.
            stopReading();
            handle ("quit");
            return;
        }

        pending.append (buffer, (size_t) count);
        for (auto end = pending.find ('\n'); end != std::string::npos; end = pending.find ('\n'))
        {
            const auto line = juce::String (pending.substr (0, end)).trim();
            pending.erase (0, end + 1);
            handle (line);
        }
    }

    void stopReading()
    {
        if (reading)
            juce::LinuxEventLoop::unregisterFdCallback (STDIN_FILENO);
        reading = false;
    }

    std::function<void (const juce::String&)> handle;
    std::string pending;
    bool reading = true;
};
} // namespace

class Application : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "kstr_window_host"; }
    const juce::String getApplicationVersion() override { return "1"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override
    {
        const auto bundlePath = commandLine.unquoted().trim();
        juce::String error;
        plugin = Host::loadVst3 (juce::File::getCurrentWorkingDirectory().getChildFile (bundlePath), sampleRate, blockSize, error);
        if (plugin == nullptr || ! plugin->hasEditor())
        {
            std::cerr << "kstr_window_host: " << (plugin == nullptr ? error : juce::String ("the plug-in has no editor")) << std::endl;
            setApplicationReturnValue (1);
            quit();
            return;
        }

        transport = std::make_unique<RealtimeTransport> (*plugin, sampleRate, blockSize, tempo);
        transport->start();

        editor.reset (plugin->createEditorIfNeeded());
        window = std::make_unique<HostWindow> (*editor);
        reader = std::make_unique<CommandReader> ([this] (const juce::String& line) { handle (line); });
        reply ("ready");
    }

    void shutdown() override
    {
        reader.reset();
        window.reset();
        if (editor != nullptr && plugin != nullptr)
            plugin->editorBeingDeleted (editor.get());
        editor.reset();
        transport.reset();
        plugin.reset();
    }

    void systemRequestedQuit() override { quit(); }

private:
    void handle (const juce::String& command)
    {
        if (command == "quit")
        {
            quit();
        }
        else if (command == "bounds")
        {
            const auto r = editor->getScreenBounds();
            reply ("bounds " + juce::String (r.getX()) + " " + juce::String (r.getY()) + " " + juce::String (r.getWidth()) + " "
                   + juce::String (r.getHeight()));
        }
        else if (command == "play" || command == "stop")
        {
            transport->playing = command == "play";
            reply ("ok");
        }
        else if (command == "transport")
        {
            reply ("transport " + juce::String (transport->playing.load() ? 1 : 0) + " " + juce::String (transport->getPpq(), 3) + " "
                   + juce::String (transport->getBlocks()));
        }
        else if (command == "state")
        {
            reply ("state " + moduleStateText (*plugin));
        }
        else if (command == "notes")
        {
            juce::String line ("notes");
            for (const auto& n : transport->takeNoteOns())
                line << " " << n.channel << ":" << n.note << ":" << n.velocity;
            reply (line);
        }
        else if (command.isNotEmpty())
        {
            reply ("error unknown command: " + command);
        }
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    std::unique_ptr<RealtimeTransport> transport;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<HostWindow> window;
    std::unique_ptr<CommandReader> reader;
};

} // namespace Kstr::WindowHost

START_JUCE_APPLICATION (Kstr::WindowHost::Application)
