/*
 * A recursive walk over a window's child widgets changes single palette roles according to the
 * kind of each widget. FitColor treats the window itself first and then hands its children to
 * FitChildren, which skips whole subtrees that are not the window's own.
 */
#include "formcolors.h"

#include "model/dm.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>

namespace {

void SetRole(QWidget *Widget, QPalette::ColorRole Role, const QColor &Colour)
{
    QPalette Palette = Widget->palette();
    Palette.setColor(Role, Colour);
    Widget->setPalette(Palette);
}

bool IsPanel(const QWidget *Widget)
{
    const QMetaObject *Class = Widget->metaObject();
    // The class is compared exactly, because QLabel, QScrollArea and many other controls also
    // derive from QFrame or QWidget and would pass a cast.
    return Class == &QFrame::staticMetaObject || Class == &QWidget::staticMetaObject;
}

bool IsEmbeddedFrame(const QWidget *Widget)
{
    return QLatin1String(Widget->metaObject()->className()).startsWith(QLatin1String("TFrame_"));
}

void FitControl(QWidget *Control, const TPrgConfig &Config)
{
    if (qobject_cast<QLabel *>(Control)) {
        SetRole(Control, QPalette::WindowText, Config.Color_Label);
        SetRole(Control, QPalette::Window, Config.Color_Panel);
        Control->setAutoFillBackground(true);
    } else if (IsPanel(Control)) {
        SetRole(Control, QPalette::Window, Config.Color_Panel);
        Control->setAutoFillBackground(true);
    } else if (qobject_cast<QScrollArea *>(Control) || qobject_cast<QGroupBox *>(Control)
        || qobject_cast<QSplitter *>(Control)) {
        SetRole(Control, QPalette::Window, Config.Color_Panel);
    }
}

void FitChildren(QWidget *Parent, const TPrgConfig &Config)
{
    // Only direct children are fetched, so skipping a child also skips everything below it; a
    // recursive search would still return its descendants.
    for (QWidget *Child : Parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (Child->isWindow() || IsEmbeddedFrame(Child))
            continue;
        FitControl(Child, Config);
        FitChildren(Child, Config);
    }
}

} // namespace

void FitColor(QWidget *AForm)
{
    const TPrgConfig &Config = DM->FPrgConfig;
    SetRole(AForm, QPalette::Window, Config.Color_Panel);
    FitChildren(AForm, Config);
}
