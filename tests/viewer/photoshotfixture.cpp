/*
 * Creates good, broken and absent picture files and drives viewer windows through synthetic
 * events. Files live in the fixture's sandbox, so the fixture must outlive the viewers that read
 * them.
 */
#include "photoshotfixture.h"

#include "viewer/form_photoshot.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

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
    // Follows Qt's convention: a release no longer lists its button as held, and a move names no
    // changed button, only held ones.
    const Qt::MouseButtons Held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
    const Qt::MouseButton Changed = Type == QEvent::MouseMove ? Qt::NoButton : Button;
    QMouseEvent Event(Type, Position, Widget->mapToGlobal(Position), Changed, Held, Qt::NoModifier);
    QCoreApplication::sendEvent(Widget, &Event);
}

void FlushDeferredDeletes()
{
    // Without this, deferred deletions wait until control returns to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList Pictures(const TPhotoshotFixture &Fixture, const QList<QSize> &Sizes)
{
    QStringList Result;
    for (int I = 0; I < Sizes.size(); ++I)
        Result << Fixture.Jpeg(QStringLiteral("p%1.jpg").arg(I), Sizes[I].width(), Sizes[I].height());
    return Result;
}

QStringList Numbered(const TPhotoshotFixture &Fixture, int Count)
{
    QList<QSize> Sizes;
    for (int I = 0; I < Count; ++I)
        Sizes << QSize(500 + 100 * I, 400);
    return Pictures(Fixture, Sizes);
}

void ShowExposed(QWidget &Window)
{
    Window.show();
    // A failure here leaves only this helper; the calling test continues.
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
}

QPointer<TForm_Photoshot> NonBlockingViewer(const QStringList &Files)
{
    // There is no parent to free it; the QPointer turns null once the viewer has deleted itself.
    QPointer<TForm_Photoshot> Viewer = new TForm_Photoshot(nullptr, Files, 0, 900, 700);
    Viewer->ShowNonBlocking();
    return Viewer;
}
