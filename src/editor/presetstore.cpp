/*
 * Keeps the registered records in memory and moves their values to and from named presets in an
 * XML file. Each operation parses the file anew into spans, finds the section and its "presets"
 * element, and then either reads the children or collects edits that are saved in one go.
 * Component records fetch and set live control values through their bindings, while additional
 * records hold their own. Loading and saving share these records, so a load replaces the
 * additional values that a following save would write.
 */
#include "presetstore.h"

#include "presetxmltext.h"

#include "model/dialogseam.h"
#include "model/kivoerror.h"
#include "model/textutils.h"
#include "model/writeservice.h"
#include "model/xmlutils.h"

#include <QCollator>
#include <QFileInfo>

#include <algorithm>

namespace {

// The document element, the section, "presets", "preset" and its values.
constexpr int PresetDepth = 5;

const QString PresetsTag = QStringLiteral("presets");
const QString PresetTag = QStringLiteral("preset");
const QString NameAttribute = QStringLiteral("name");

// Both tests are needed, as the presets element may hold children with other tags.
bool IsPresetNamed(const TXmlSpan &Child, const QString &Name)
{
    return Child.Name == PresetTag && Child.Attribute(NameAttribute) == Name;
}

TPresetWriteResult Written(const TWriteResult &Result)
{
    if (Result.Ok())
        return {};
    return { TPresetWrite::WriteFailed, Result.Reason() };
}

} // namespace

QString PresetNameRefusal(const QString &Name)
{
    // Tabs and line breaks count as control characters too, so a name of several lines is refused
    // here.
    if (std::any_of(Name.cbegin(), Name.cend(), [](QChar Char) { return Char.category() == QChar::Other_Control; }))
        return QStringLiteral("The preset name %1 cannot be used: it holds a control character.").arg(QuotedStr(Name));
    if (!IsXmlText(Name))
        return QStringLiteral("The preset name %1 cannot be used: it holds a character that an XML file cannot hold.")
            .arg(QuotedStr(Name));
    return {};
}

TXMLPreset::TXMLPreset(const QString &XMLFilenamePath)
    : FXMLFilenamePath(XMLFilenamePath)
{ }

TPresetComponentRecord &TXMLPreset::AddPresetComponentRecord()
{
    // The records are held by pointer, so the returned reference stays valid when the vector
    // grows.
    return *FPresetComponentRecords.emplace_back(std::make_unique<TPresetComponentRecord>());
}

TPresetAdditionalValueRecord &TXMLPreset::FindOrAddAdditionalValueRecord(const QString &XMLID, char Kind)
{
    TPresetAdditionalValueRecord *Record = GetPresetAdditionalValueRecordByID(XMLID);
    if (!Record) {
        Record = FPresetAdditionalValueRecords.emplace_back(std::make_unique<TPresetAdditionalValueRecord>()).get();
        Record->FXMLID = XMLID;
    }
    // An existing record may change its kind here. The fields of the other kinds keep their old
    // contents, which does no harm because EncodedValue reads only the field of the current kind.
    // ValueLoaded stays as the last load left it.
    Record->DoSave = true;
    Record->ValKindKz = Kind;
    return *Record;
}

void TXMLPreset::AddPresetAdditionalValueRecordS(const QString &XMLID, const QString &AValueStr)
{
    FindOrAddAdditionalValueRecord(XMLID, 'S').ValueStr = AValueStr;
}

void TXMLPreset::AddPresetAdditionalValueRecordI(const QString &XMLID, int AValueInt)
{
    FindOrAddAdditionalValueRecord(XMLID, 'I').ValueInt = AValueInt;
}

void TXMLPreset::AddPresetAdditionalValueRecordF(const QString &XMLID, double AValueFloat)
{
    FindOrAddAdditionalValueRecord(XMLID, 'F').ValueFloat = AValueFloat;
}

// The store is const here but the record is not: callers change its value through the returned
// pointer.
TPresetAdditionalValueRecord *TXMLPreset::GetPresetAdditionalValueRecordByID(const QString &XMLID) const
{
    for (const auto &Record : FPresetAdditionalValueRecords)
        if (Record->FXMLID == XMLID)
            return Record.get();
    return nullptr;
}

TPresetComponentRecord *TXMLPreset::GetPresetComponentRecordByID(const QString &XMLID) const
{
    for (const auto &Record : FPresetComponentRecords)
        if (Record->FXMLID == XMLID)
            return Record.get();
    return nullptr;
}

void TXMLPreset::SetSaveLogicalFlag(const QString &XMLID, bool DoSave)
{
    // A component record hides an additional record of the same id; an unknown id changes nothing.
    if (TPresetComponentRecord *Record = GetPresetComponentRecordByID(XMLID))
        Record->DoSave = DoSave;
    else if (TPresetAdditionalValueRecord *Additional = GetPresetAdditionalValueRecordByID(XMLID))
        Additional->DoSave = DoSave;
}

QString TXMLPreset::ValueRefusal() const
{
    const auto Unstorable = [](const TPresetRecord &Record, const QString &Text) {
        return IsXmlText(Text)
            ? QString()
            : QStringLiteral("The preset cannot be saved: the value of \"%1\" holds a character that an XML "
                             "file cannot hold.")
                  .arg(Record.FXMLID);
    };
    // A control that will not be saved is not tested, so its text cannot block the preset.
    for (const auto &Record : FPresetComponentRecords)
        if (Record->DoSave)
            if (const QString Refusal = Unstorable(*Record, Record->EncodedValue()); !Refusal.isEmpty())
                return Refusal;
    // DoSave is not asked here, because SavePreset writes these records whatever the flag says.
    for (const auto &Record : FPresetAdditionalValueRecords)
        if (const QString Refusal = Unstorable(*Record, Record->EncodedValue()); !Refusal.isEmpty())
            return Refusal;
    return {};
}

TPresetWriteResult TXMLPreset::SavePreset(const QString &RootNode, const QString &PresetName, bool DoOverrideIfExists)
{
    // Everything is checked before the file is opened or the user is asked, and the name's refusal
    // comes before that of a value.
    for (const QString &Refusal : { PresetNameRefusal(PresetName), ValueRefusal() })
        if (!Refusal.isEmpty())
            return { TPresetWrite::Refused, Refusal };
    if (!QFileInfo::exists(FXMLFilenamePath))
        return { TPresetWrite::NoFile, {} };
    const TXmlText Text(FXMLFilenamePath, PresetDepth);
    // Section and Presets point into Text, which has to live until the edits are saved.
    const TXmlSpan &Section = Text.DocumentElement().RequiredChild(RootNode);
    const TXmlSpan *Presets = Section.FirstChild(PresetsTag);
    if (!Presets)
        return { TPresetWrite::NoPresets, {} };

    std::vector<TXmlEdit> Edits;
    // Searched from the back: with "Red" as first and third child, the third is replaced.
    const auto Existing = std::find_if(Presets->Children.rbegin(), Presets->Children.rend(),
        [&](const TXmlSpan &Child) { return IsPresetNamed(Child, PresetName); });
    if (Existing != Presets->Children.rend()) {
        // Only a clear Yes goes on. Any other answer returns before an edit is made, so the file
        // is not written.
        if (!DoOverrideIfExists
            && Dialogs().MessageDlg(PresetExistsQuestion, TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
                != TMsgDlgBtn::mbYes)
            return { TPresetWrite::Kept, {} };
        // The removal is only noted here and is saved together with the new element, so the old
        // preset does not vanish without its replacement.
        Edits.push_back(Text.Removal(*Existing));
    }

    TNewXmlElement Preset { PresetTag, { { NameAttribute, PresetName } }, {}, {} };
    for (const auto &Record : FPresetComponentRecords)
        if (Record->DoSave)
            Preset.Children.push_back({ Record->FXMLID, {}, Record->EncodedValue(), {} });
    // These follow the controls, so a preset ends with its free values.
    for (const auto &Record : FPresetAdditionalValueRecords)
        Preset.Children.push_back({ Record->FXMLID, {}, Record->EncodedValue(), {} });
    // A replaced preset therefore moves to the end of the element instead of keeping its place.
    Edits.push_back(Text.Appending(Section, *Presets, Preset));
    return Written(Text.Save(std::move(Edits)));
}

bool TXMLPreset::LoadPreset(const QString &RootNode, const QString &PresetName, bool DisposeValuesToComponents)
{
    if (!QFileInfo::exists(FXMLFilenamePath))
        return false;
    const TXmlText Text(FXMLFilenamePath, PresetDepth);
    const TXmlSpan *Presets = Text.DocumentElement().RequiredChild(RootNode).FirstChild(PresetsTag);
    if (!Presets)
        return false;
    const auto Found = std::find_if(Presets->Children.begin(), Presets->Children.end(),
        [&](const TXmlSpan &Child) { return IsPresetNamed(Child, PresetName); });
    if (Found == Presets->Children.end())
        return false;
    // Without the reset, a value missing from this preset would still show that of the preset
    // loaded before. It waits until the preset is found, so a failed search leaves the records
    // alone. Controls are not reset: one without a stored value keeps its setting.
    for (const auto &Record : FPresetAdditionalValueRecords)
        Record->Reset();
    // Values are applied in file order, and an exception at one of them leaves the earlier ones
    // applied.
    for (const TXmlSpan &Value : Found->Children)
        DisposeValue(Value.Name, Value.Text, DisposeValuesToComponents);
    return true;
}

void TXMLPreset::DisposeValue(const QString &XMLID, const QString &Text, bool ToComponents)
{
    // When controls are not wanted, their texts are not even parsed, so a bad number in one cannot
    // throw. An id that fits no record is skipped.
    if (ToComponents)
        if (const TPresetComponentRecord *Record = GetPresetComponentRecordByID(XMLID)) {
            Record->ApplyValue(Text);
            return;
        }
    if (TPresetAdditionalValueRecord *Record = GetPresetAdditionalValueRecordByID(XMLID))
        Record->LoadValue(Text);
}

TPresetWriteResult TXMLPreset::DeletePreset(const QString &RootNode, const QString &PresetName)
{
    if (!QFileInfo::exists(FXMLFilenamePath))
        return { TPresetWrite::NoFile, {} };
    const TXmlText Text(FXMLFilenamePath, PresetDepth);
    const TXmlSpan *Presets = Text.DocumentElement().RequiredChild(RootNode).FirstChild(PresetsTag);
    if (!Presets)
        return { TPresetWrite::NoPresets, {} };
    std::vector<TXmlEdit> Edits;
    const auto Existing = std::find_if(Presets->Children.rbegin(), Presets->Children.rend(),
        [&](const TXmlSpan &Child) { return IsPresetNamed(Child, PresetName); });
    // Without a match the list of edits stays empty, and the result is still that of the write,
    // not NotFound.
    if (Existing != Presets->Children.rend())
        Edits.push_back(Text.Removal(*Existing));
    return Written(Text.Save(std::move(Edits)));
}

QStringList TXMLPreset::GetPresetList(const QString &RootNode) const
{
    if (!QFileInfo::exists(FXMLFilenamePath))
        return {};
    // Names are attributes of the fourth level, so the values on the fifth are not needed.
    const TXmlText Text(FXMLFilenamePath, PresetDepth - 1);
    const TXmlSpan *Presets = Text.DocumentElement().RequiredChild(RootNode).FirstChild(PresetsTag);
    if (!Presets)
        return {};
    QStringList Names;
    for (const TXmlSpan &Child : Presets->Children)
        Names.append(Child.Attribute(NameAttribute));
    QCollator Collator;
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ only in letter case, such as "red" and "Red", compare as equal; the stable
    // sort keeps them in file order.
    std::stable_sort(
        Names.begin(), Names.end(), [&](const QString &A, const QString &B) { return Collator.compare(A, B) < 0; });
    return Names;
}
