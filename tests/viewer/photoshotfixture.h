#pragma once

#include "common/sandbox.h"
#include "common/scripteddialogs.h"

#include <QColor>
#include <QEvent>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;
class TForm_Photoshot;

// Pictures for the viewer tests in a sandbox, and a scripted dialog seam
// that records every message the viewer shows.
struct TPhotoshotFixture
{
    TSandbox Sandbox;
    TScriptedDialogs Dialogs;

    // Writes the JPEG Name of Width × Height and returns its full path.
    QString Jpeg(const QString &Name, int Width, int Height, QColor Colour = Qt::darkGreen) const;
    // A file named like a JPEG whose bytes are no picture.
    QString BrokenJpeg(const QString &Name) const;
    // The path of a file that does not exist.
    QString Missing(const QString &Name) const;
};

// Sends a mouse event of Type with Button at Position to Widget, the button
// held for a move.
void SendMouse(QWidget *Widget, QEvent::Type Type, Qt::MouseButton Button, QPoint Position);

// Frees the objects whose deleteLater() was called.
void FlushDeferredDeletes();

// The list entries of the sizes given, named p0.jpg, p1.jpg, ...
QStringList Pictures(const TPhotoshotFixture &Fixture, const QList<QSize> &Sizes);
// Three or more pictures of distinct widths: entry I is (500 + 100 I) × 400.
QStringList Numbered(const TPhotoshotFixture &Fixture, int Count);
// Shows Window and waits until it is exposed.
void ShowExposed(QWidget &Window);
// A viewer (maxima 900 × 700) shown without blocking, freed by its own closing.
QPointer<TForm_Photoshot> NonBlockingViewer(const QStringList &Files);
