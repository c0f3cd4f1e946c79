#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A throw-away folder for one test, with helpers that lay out files by
// relative path (parent folders are created as needed).
class TSandbox
{
public:
    TSandbox();

    // The absolute path of Relative inside the sandbox; the sandbox itself
    // without an argument.
    QString Path(const QString &Relative = {}) const;

    QString MakeDir(const QString &Relative) const;
    QString WriteFile(const QString &Relative, const QByteArray &Content = {}) const;
    // A JPEG of the given size, filled with Colour.
    QString WriteJpeg(const QString &Relative, int Width, int Height, QColor Colour = Qt::darkGreen) const;
    // A PNG with alpha of the given size, filled with Colour.
    QString WritePng(const QString &Relative, int Width, int Height, QColor Colour = Qt::transparent) const;

private:
    QTemporaryDir FDir;
};

// The bytes of the file at Path; empty when it cannot be read.
QByteArray FileContent(const QString &Path);

// Every entry below Folder by relative path, sorted, folders ending in "/".
QStringList Tree(const QString &Folder);
