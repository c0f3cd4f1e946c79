/*
 * Decides whether a name may become a file or folder name and words the refusal for the user; an
 * empty answer means accepted. PlainNameRefusal holds the general rules. CheckedNameInFolder puts
 * trimming before them and MarkerGraphicRefusal adds its own rule after them, while the caption
 * check stands alone.
 */
#include "typedname.h"

#include "textutils.h"

#include <QFile>

#include <algorithm>

QString PlainNameRefusal(const QString &Name)
{
    // Used where blanks must not hide the problem: " .. " is refused like "..".
    const QString Trimmed = Name.trimmed();
    if (Trimmed.isEmpty())
        return QStringLiteral("The name is empty.");
    if (Trimmed == QLatin1String(".") || Trimmed == QLatin1String(".."))
        return QStringLiteral("The name %1 cannot be used: it stands for a folder.").arg(QuotedStr(Trimmed));
    if (Name.contains(QLatin1Char('/')) || Name.contains(QLatin1Char('\\')))
        return QStringLiteral("The name %1 cannot be used: it must not contain \"/\" or \"\\\".").arg(QuotedStr(Name));
    if (std::any_of(
            Trimmed.cbegin(), Trimmed.cend(), [](QChar Char) { return Char.category() == QChar::Other_Control; }))
        return QStringLiteral("The name %1 cannot be used: it holds a control character.").arg(QuotedStr(Name));
    // Counts encoded bytes, not characters: in UTF-8, 128 letters "ä" take 256 bytes and are
    // refused. The message shows only the first 40 characters.
    if (QFile::encodeName(Name).size() > MaxNameBytes)
        return QStringLiteral("The name %1 cannot be used: it is longer than the %2 bytes a file name may have.")
            .arg(QuotedStr(Name.left(40) + QStringLiteral("...")))
            .arg(MaxNameBytes);
    return {};
}

TCheckedName CheckedNameInFolder(const QString &Folder, const QString &TypedName)
{
    // Trimmed before the check, so the name checked is exactly the one put into the path.
    const QString Name = TypedName.trimmed();
    const QString Refusal = PlainNameRefusal(Name);
    if (!Refusal.isEmpty())
        return { {}, Refusal };
    return { Folder + QLatin1Char('/') + Name, {} };
}

QString MarkerGraphicRefusal(const QString &GraphicName)
{
    const QString Refusal = PlainNameRefusal(GraphicName);
    if (!Refusal.isEmpty())
        return Refusal;
    if (GraphicName.contains(QLatin1Char('.')) || GraphicName.contains(QLatin1Char('@')))
        return QStringLiteral("The graphic %1 cannot be placed: the name of its file must not contain \".\" or "
                              "\"@\" before \".png\".")
            .arg(QuotedStr(GraphicName));
    return {};
}

QString NoPictureCaptionRefusal(const QString &Caption)
{
    // Tests for the dot alone; the plain-name rules are not applied here.
    if (!Caption.contains(QLatin1Char('.')))
        return {};
    return QStringLiteral("The name %1 cannot be used: a Quick-Spot without picture must not have a \".\" in its name.")
        .arg(QuotedStr(Caption));
}
