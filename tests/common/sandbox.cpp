#include "sandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

TSandbox::TSandbox()
{
    if (!FDir.isValid())
        qFatal("cannot create a temporary folder");
}

QString TSandbox::Path(const QString &Relative) const
{
    return Relative.isEmpty() ? FDir.path() : FDir.filePath(Relative);
}

QString TSandbox::MakeDir(const QString &Relative) const
{
    const QString Full = Path(Relative);
    QDir().mkpath(Full);
    return Full;
}

QString TSandbox::WriteFile(const QString &Relative, const QByteArray &Content) const
{
    const QString Full = Path(Relative);
    QDir().mkpath(QFileInfo(Full).path());
    QFile File(Full);
    if (!File.open(QIODevice::WriteOnly) || File.write(Content) != Content.size())
        qFatal("cannot write %s", qPrintable(Full));
    return Full;
}

QString TSandbox::WriteJpeg(const QString &Relative, int Width, int Height, QColor Colour) const
{
    const QString Full = Path(Relative);
    QDir().mkpath(QFileInfo(Full).path());
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Colour);
    if (!Image.save(Full, "jpeg", 80))
        qFatal("cannot write %s", qPrintable(Full));
    return Full;
}

QString TSandbox::WritePng(const QString &Relative, int Width, int Height, QColor Colour) const
{
    const QString Full = Path(Relative);
    QDir().mkpath(QFileInfo(Full).path());
    QImage Image(Width, Height, QImage::Format_ARGB32);
    Image.fill(Colour);
    if (!Image.save(Full, "png"))
        qFatal("cannot write %s", qPrintable(Full));
    return Full;
}

QByteArray FileContent(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

QStringList Tree(const QString &Folder)
{
    QStringList Entries;
    QDirIterator It(
        Folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (It.hasNext()) {
        const QFileInfo Info = It.nextFileInfo();
        Entries << QDir(Folder).relativeFilePath(Info.filePath()) + (Info.isDir() ? QStringLiteral("/") : QString());
    }
    Entries.sort();
    return Entries;
}
