#include "photoshotfixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

QString TPhotoshotFixture::Jpeg(const QString &Name, int Width, int Height, QColor Colour) const
{
    return Sandbox.WriteJpeg(Name, Width, Height, Colour);
}

QString TPhotoshotFixture::BrokenJpeg(const QString &Name) const
{
    return Sandbox.WriteFile(Name, QByteArrayLiteral("no picture inside"));
}

QString TPhotoshotFixture::Missing(const QString &Name) const
{
    return Sandbox.Path(Name);
}

void SendMouse(QWidget *Widget, QEvent::Type Type, Qt::MouseButton Button, QPoint Position)
{
    const Qt::MouseButtons Held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
    const Qt::MouseButton Changed = Type == QEvent::MouseMove ? Qt::NoButton : Button;
    QMouseEvent Event(Type, Position, Widget->mapToGlobal(Position), Changed, Held, Qt::NoModifier);
    QCoreApplication::sendEvent(Widget, &Event);
}

void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
