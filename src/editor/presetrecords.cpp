/*
 * Turns preset values into text and back, for bound controls and for free values. Encoding and
 * decoding must be changed together. Only the number kinds can reject a text, with an exception
 * that names the XML element.
 */
#include "presetrecords.h"

#include "colortext.h"

#include "model/kivoerror.h"
#include "model/textutils.h"

#include <QLocale>

QString NotANumberMessage(const QString &Text, const QString &Kind, const QString &XMLID)
{
    return QStringLiteral("%1 is not a valid %2 value (element \"%3\")").arg(QuotedStr(Text), Kind, XMLID);
}

QString TPresetComponentRecord::EncodedValue() const
{
    switch (FComponentClass) {
    case TPresetComponentClass::ComboBox:
        return FComponent.Text();
    case TPresetComponentClass::CheckBox:
        return FComponent.Checked() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return QString::number(FComponent.Number());
    }
}

void TPresetComponentRecord::ApplyValue(const QString &Text) const
{
    switch (FComponentClass) {
    case TPresetComponentClass::ComboBox: {
        const qsizetype Index = FComponent.Items().indexOf(Text);
        // A text that is not among the items leaves the selection as it is.
        if (Index >= 0)
            FComponent.SelectItem(int(Index));
        return;
    }
    case TPresetComponentClass::CheckBox:
        // Any text other than exactly "1" unchecks the box, "true" included.
        FComponent.SetChecked(Text == QLatin1String("1"));
        return;
    default: {
        const std::optional<qint32> Value = ReadIntegerText(Text);
        if (!Value)
            throw EKivoError(NotANumberMessage(Text, QStringLiteral("integer"), FXMLID));
        FComponent.SetNumber(*Value);
    }
    }
}

QString TPresetAdditionalValueRecord::EncodedValue() const
{
    switch (ValKindKz) {
    case 'I':
        return QString::number(ValueInt);
    case 'F':
        // The shortest form that reads back to the same double. In a locale with a decimal comma
        // 2.5 becomes "2,5", so LoadValue has to read with the same locale.
        return QLocale().toString(ValueFloat, 'g', QLocale::FloatingPointShortest);
    default:
        return ValueStr;
    }
}

void TPresetAdditionalValueRecord::LoadValue(const QString &Text)
{
    if (ValKindKz == 'I') {
        const std::optional<qint32> Value = ReadIntegerText(Text);
        if (!Value)
            throw EKivoError(NotANumberMessage(Text, QStringLiteral("integer"), FXMLID));
        ValueInt = *Value;
    } else if (ValKindKz == 'F') {
        bool Ok = false;
        const double Value = QLocale().toDouble(Text.trimmed(), &Ok);
        if (!Ok)
            throw EKivoError(NotANumberMessage(Text, QStringLiteral("floating point"), FXMLID));
        ValueFloat = Value;
    } else {
        ValueStr = Text;
    }
    // Reached only when the text could be read; an exception above leaves value and flag as they
    // were.
    ValueLoaded = true;
}

void TPresetAdditionalValueRecord::Reset()
{
    ValueStr.clear();
    ValueInt = 0;
    ValueFloat = 0.0;
    ValueLoaded = false;
}
