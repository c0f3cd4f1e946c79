/*
 * Reads the editor's settings from the configuration file over a set of defaults. A missing
 * "settings" element or a missing value keeps its default, while a value that is present but
 * unreadable throws, so no partly read settings are returned.
 */
#include "editorsettings.h"

#include "colortext.h"
#include "presetrecords.h"
#include "presetxmltext.h"

#include "model/kivoerror.h"

namespace {

// The document element, "layereditor", "settings" and its values.
constexpr int SettingsDepth = 4;

// Leaves Color untouched when the element is missing; its text must otherwise be a valid colour.
void ReadColor(const TXmlSpan &Settings, const QString &Name, QRgb &Color)
{
    const TXmlSpan *Element = Settings.FirstChild(Name);
    if (!Element)
        return;
    const std::optional<QRgb> Value = ReadColorText(Element->Text);
    if (!Value)
        throw EKivoError(NotANumberMessage(Element->Text, QStringLiteral("colour"), Name));
    Color = *Value;
}

} // namespace

TEditorSettings LoadEditorSettings(const QString &ConfigFileNamePath)
{
    const TXmlText Text(ConfigFileNamePath, SettingsDepth);
    const TXmlSpan &Section = Text.DocumentElement().RequiredChild(QStringLiteral("layereditor"));
    TEditorSettings Settings;
    const TXmlSpan *Values = Section.FirstChild(QStringLiteral("settings"));
    if (!Values)
        return Settings;
    for (int N = 0; N < int(Settings.QuickSizes.size()); ++N) {
        // Element names count from 1: index 0 reads "defsize1".
        const QString Name = QStringLiteral("defsize%1").arg(N + 1);
        const TXmlSpan *Element = Values->FirstChild(Name);
        if (!Element)
            continue;
        const std::optional<qint32> Size = ReadIntegerText(Element->Text);
        if (!Size)
            throw EKivoError(NotANumberMessage(Element->Text, QStringLiteral("integer"), Name));
        // The caption keeps the text as written, so "$10" is shown unchanged while the size
        // becomes 16.
        Settings.QuickSizes[N] = { Element->Text, *Size };
    }
    ReadColor(*Values, QStringLiteral("defcol1"), Settings.DefCol1);
    ReadColor(*Values, QStringLiteral("defcol2"), Settings.DefCol2);
    return Settings;
}
