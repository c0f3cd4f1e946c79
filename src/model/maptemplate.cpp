/*
 * Creates a map folder in steps that each return an empty string on success and otherwise the
 * reason, so the first failure stops the ones after it. CreateMapFromTemplate checks the picture,
 * makes the folder, copies the picture in and leaves the layer structure to CopyMapTemplate.
 * Parents are made before what lies in them, as CreateFolder makes one level only. Clearing up
 * after a failure is left to CreateMapFromTemplate.
 */
#include "maptemplate.h"

#include "fileutils.h"
#include "pictureheader.h"
#include "picturereader.h"
#include "textutils.h"
#include "writeservice.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

bool IsMapNameChar(QChar Char)
{
    const char16_t Code = Char.unicode();
    return Code == u' ' || Code == u'-' || Code == u'_' || (Code >= u'0' && Code <= u'9')
        || (Code >= u'A' && Code <= u'Z') || (Code >= u'a' && Code <= u'z') || (Code >= 192 && Code <= 255)
        || Code == 8;
}

// Empty when the folder Path was created here; a folder already there is a
// failure, so that nothing of another is taken over.
QString CreateFolder(const QString &Path)
{
    std::error_code Error;
    const std::filesystem::path Native(QFile::encodeName(Path).toStdString());
    if (std::filesystem::create_directory(Native, Error))
        return {};
    // create_directory also returns false, but with no error set, when the folder is already
    // there; that case gets its own words here.
    const QString Why
        = Error ? QString::fromLocal8Bit(Error.message()) : QStringLiteral("an entry of that name exists already");
    return QStringLiteral("Cannot create the folder %1: %2").arg(QuotedStr(Path), Why);
}

// Copies the file Source to Target, which must not exist yet.
QString CopyNewFile(const QString &Source, const QString &Target)
{
    if (EntryExists(Target))
        return QStringLiteral("Cannot copy to %1: the file exists already").arg(QuotedStr(Target));
    QFile File(Source);
    if (!File.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read %1: %2").arg(QuotedStr(Source), File.errorString());
    // A read that breaks off still returns bytes, so the error is checked before anything is
    // written to Target.
    const QByteArray Bytes = File.readAll();
    if (File.error() != QFileDevice::NoError)
        return QStringLiteral("Cannot read %1: %2").arg(QuotedStr(Source), File.errorString());
    const TWriteResult Result = WriteFileAtomically(Target, Bytes);
    return Result.Ok() ? QString() : Result.Reason();
}

QString JpegProblem(const QString &Background)
{
    const TPictureSize Size = PictureSize(Background, TPictureKind::MapPicture);
    if (!Size.Ok())
        return Size.Error;
    QFile File(Background);
    if (!File.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read %1: %2").arg(QuotedStr(Background), File.errorString());
    // The format comes from the file's header; the extension in its name is not looked at here.
    if (ReadPictureHeader(File).Format != TPictureHeader::TFormat::JPEG)
        return QStringLiteral("The file %1 is not a JPEG picture.").arg(QuotedStr(Background));
    return {};
}

// Makes a folder for each group of the template and copies nothing but its "config.xml", which is
// how the main layers stay behind. The first problem ends the loop.
QString CopyLayerGroups(const QString &TemplateLayers, const QString &NewLayers)
{
    QStringList Groups;
    ListSubFolders(TemplateLayers, Groups);
    for (const QString &Group : Groups) {
        const QString NewGroup = NewLayers + QLatin1Char('/') + LastPathComponent(Group);
        QString Problem = CreateFolder(NewGroup);
        // The template's file may be spelled in any case, say "Config.XML"; the copy is named
        // "config.xml" in lower case.
        const QString Config = FindEntryIgnoringCase(Group, QStringLiteral("config.xml"));
        // A group without this file is no problem: its new folder just stays empty.
        if (Problem.isEmpty() && QFileInfo(Config).isFile())
            Problem = CopyNewFile(Config, NewGroup + QStringLiteral("/config.xml"));
        if (!Problem.isEmpty())
            return Problem;
    }
    return {};
}

// Unlike a group's own "config.xml", the list of the groups is required, and its absence is a
// failure.
QString CopyLayerGroupList(const QString &TemplateLayers, const QString &NewLayers)
{
    const QString Config = FindEntryIgnoringCase(TemplateLayers, QStringLiteral("config.xml"));
    if (!QFileInfo(Config).isFile())
        return QuotedStr(QStringLiteral("config.xml")) + QStringLiteral(" not exists in Template-Folder!");
    return CopyNewFile(Config, NewLayers + QStringLiteral("/config.xml"));
}

QString CreateGlobalGroup(const QString &NewMapFolder)
{
    const QString Group = NewMapFolder + QStringLiteral("/MainLayerGroup");
    const QString Problem = CreateFolder(Group);
    return Problem.isEmpty() ? CreateFolder(Group + QStringLiteral("/MainLayer")) : Problem;
}

} // namespace

bool IsValidMapName(const QString &Name)
{
    // An empty name passes, as there is no character to refuse, so a caller that needs a name must
    // check for that itself. "." and "/" are refused, so a valid name cannot hold a path.
    return std::all_of(Name.cbegin(), Name.cend(), IsMapNameChar);
}

QString CopyMapTemplate(const QString &TemplateFolder, const QString &NewMapFolder)
{
    const QString TemplateLayers = FindEntryIgnoringCase(TemplateFolder, QStringLiteral("layers"));
    const QString NewLayers = NewMapFolder + QStringLiteral("/layers");
    // Must come first: the group folders and the list are put into this folder.
    QString Problem = CreateFolder(NewLayers);
    if (Problem.isEmpty())
        Problem = CopyLayerGroups(TemplateLayers, NewLayers);
    if (Problem.isEmpty())
        Problem = CopyLayerGroupList(TemplateLayers, NewLayers);
    return Problem.isEmpty() ? CreateGlobalGroup(NewMapFolder) : Problem;
}

QString CreateMapFromTemplate(const QString &NewMapFolder, const QString &Background, const QString &TemplateFolder)
{
    QString Problem = JpegProblem(Background);
    if (Problem.isEmpty())
        Problem = CreateFolder(NewMapFolder);
    // Has to return before the clean-up below: when CreateFolder failed because the folder was
    // already there, that folder belongs to another map and must not be deleted.
    if (!Problem.isEmpty())
        return Problem;
    Problem = CopyNewFile(Background, NewMapFolder + QStringLiteral("/background.jpg"));
    if (Problem.isEmpty())
        Problem = CopyMapTemplate(TemplateFolder, NewMapFolder);
    // Reached only after the folder was created by this call, so what is removed is its own
    // half-made map.
    if (!Problem.isEmpty())
        DeleteToShell(NewMapFolder);
    return Problem;
}
