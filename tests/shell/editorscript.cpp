/*
 * Scripts a modal layer editor through a zero timer that the editor's own event loop fires, so a
 * caller sets it up before the call that opens the editor.
 */
#include "editorscript.h"

#include "editor/form_layereditor32.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

void WhenEditorShows(const std::function<void(TForm_LayerEditor32 &)> &Edit, bool Ok)
{
    QTimer::singleShot(0, [Edit, Ok] {
        auto *Editor = qobject_cast<TForm_LayerEditor32 *>(QApplication::activeModalWidget());
        QVERIFY(Editor);
        Edit(*Editor);
        Ok ? Editor->Button_Save->click() : Editor->Button_Close->click();
    });
}

void ClearTheLayer(TForm_LayerEditor32 &Editor)
{
    Editor.ToolButton_ClearAll->trigger();
}
