#include "editor/KstrEditor.h"

namespace Kstr
{

void KstrEditor::openNodeEditorWindow (int nodeId)
{
    if (const auto open = editorWindows.find (nodeId); open != editorWindows.end())
    {
        if (open->second->isVisible())
        {
            open->second->showInFront();
            return;
        }

        // Closed, its removal still pending: it makes way for a fresh window.
        editorWindows.erase (open);
    }

    auto window = nodeParts.makeEditorWindow (nodeId);
    if (window == nullptr)
        return;

    window->showInFront();

    // The removal runs after the close event, when this editor, or this very
    // window, may be gone: a window opened since under the same id stays.
    window->onClose = [editor = SafePointer<KstrEditor> (this), nodeId, closed = SafePointer<NodeEditorWindow> (window.get())]
    {
        if (editor == nullptr || closed == nullptr)
            return;

        auto& windows = editor->editorWindows;
        if (const auto entry = windows.find (nodeId); entry != windows.end() && entry->second.get() == closed.getComponent())
            windows.erase (entry);
    };

    editorWindows[nodeId] = std::move (window);
}

} // namespace Kstr
