/*
 * Classifies a path as readable, missing or denied and words the outcome for the user. AccessOf
 * asks stat first and looks at permissions only once an entry of the wanted kind is known to
 * exist.
 */
#include "fileaccess.h"

#include "textutils.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

enum class TAccess { Readable, Missing, Denied };

// stat() of Path: "permission denied" when a folder on the way may not be
// searched; QFileInfo alone would call that path missing.
TAccess AccessOf(const QString &Path, TEntryKind Kind)
{
    std::error_code Error;
    const auto Status = std::filesystem::status(QFile::encodeName(Path).toStdString(), Error);
    if (Error == std::errc::permission_denied)
        return TAccess::Denied;
    const bool IsFolder = std::filesystem::is_directory(Status);
    // An entry of the other kind counts as missing too: a folder at the path of an expected file
    // gives Missing.
    if (Error || !std::filesystem::exists(Status) || IsFolder != (Kind == TEntryKind::Folder))
        return TAccess::Missing;
    const QFileInfo Info(Path);
    // A folder also needs its search permission, without which its names could be listed but its
    // entries not opened.
    const bool Readable = Info.isReadable() && (Kind == TEntryKind::File || Info.isExecutable());
    return Readable ? TAccess::Readable : TAccess::Denied;
}

} // namespace

QString ReadProblemText(const QString &Path, TEntryKind Kind, const QString &MissingText)
{
    switch (AccessOf(Path, Kind)) {
    case TAccess::Readable:
        return {};
    case TAccess::Missing:
        return MissingText;
    case TAccess::Denied:
        break;
    }
    return (Kind == TEntryKind::Folder ? QStringLiteral("The folder %1 cannot be read: permission denied.")
                                       : QStringLiteral("The file %1 cannot be read: permission denied."))
        .arg(QuotedStr(Path));
}
