/*
 * Runs the editor's preset commands on one store bound to "config.xml". Control values travel
 * through the store's component records; the two colours and the icon name travel through
 * additional records, which a load overwrites and a save fills from the colour slots and the given
 * icon name. Because these records are shared, a value wanted from a load has to be read before
 * the next load or save.
 */
#include "presetoperations.h"

#include "colortext.h"
#include "editsessioncolors.h"

#include "model/dialogseam.h"
#include "model/fileutils.h"
#include "model/typedname.h"

#include <QFileInfo>

namespace {

// The colour stored under XMLID by the last load, when it can be read.
std::optional<QRgb> LoadedColor(const TXMLPreset &Store, const QString &XMLID)
{
    const TPresetAdditionalValueRecord *Record = Store.GetPresetAdditionalValueRecordByID(XMLID);
    // After a load that did not bring this value, ValueStr is just the empty string left by the
    // reset, so the flag decides.
    if (!Record || !Record->ValueLoaded)
        return std::nullopt;
    return ReadColorText(Record->ValueStr);
}

QString LoadedString(const TXMLPreset &Store, const QString &XMLID)
{
    // Needs an existing record: the constructor registers the icon name before a preset can be
    // loaded.
    return Store.GetPresetAdditionalValueRecordByID(XMLID)->ValueStr;
}

} // namespace

QString ProgramConfigFile(const QString &ProgramFolder)
{
    return FindEntryIgnoringCase(ProgramFolder, QStringLiteral("config.xml"));
}

QString PresetIconFolder(const QString &ProgramFolder)
{
    return ProgramFolder + QStringLiteral("/preseticons");
}

TEditorPresets::TEditorPresets(const QString &ProgramFolder, const TEditorPresetBindings &Bindings, TColorSlots &Colors)
    : FProgramFolder(ProgramFolder)
    , FXMLPreset(ProgramConfigFile(ProgramFolder))
    , FColors(Colors)
{
    PreparePresetRecords(FXMLPreset, Bindings);
}

std::vector<TPresetButton> TEditorPresets::PresetButtons()
{
    std::vector<TPresetButton> Buttons;
    for (const QString &Name : FXMLPreset.GetPresetList(EditorSection)) {
        // The list names every child of the presets element, so one that is not a preset fails
        // here and gets no button. Passing false leaves the user's controls as they are.
        if (!FXMLPreset.LoadPreset(EditorSection, Name, false))
            continue;
        const QString IconName = LoadedString(FXMLPreset, PresetIconNameID);
        const QString IconFile = PresetIconFolder(FProgramFolder) + u'/' + IconName;
        // With an empty icon name the path is the folder itself, which is not a file, so the
        // button gets no icon.
        const bool HasIcon = PlainNameRefusal(IconName).isEmpty() && QFileInfo(IconFile).isFile();
        Buttons.push_back({ Name, HasIcon ? IconFile : QString() });
    }
    return Buttons;
}

bool TEditorPresets::ApplyPreset(const QString &Name)
{
    // This sets the controls; the colours only reach their records and are handed to the slots
    // below.
    if (!FXMLPreset.LoadPreset(EditorSection, Name, true))
        return false;
    if (const std::optional<QRgb> Color = LoadedColor(FXMLPreset, PresetColor1ID))
        FColors.SetColorSlot(*Color, 1);
    if (const std::optional<QRgb> Color = LoadedColor(FXMLPreset, PresetColor2ID))
        FColors.SetColorSlot(*Color, 2);
    FColors.SetCheckedSlot(1);
    return true;
}

TPresetWriteResult TEditorPresets::SaveCurrentAsPreset(
    const QString &Name, bool DoOverrideIfExists, const QString &IconName)
{
    FXMLPreset.AddPresetAdditionalValueRecordS(PresetColor1ID, ColorText(FColors.ColorSlot(1)));
    FXMLPreset.AddPresetAdditionalValueRecordS(PresetColor2ID, ColorText(FColors.ColorSlot(2)));
    FXMLPreset.AddPresetAdditionalValueRecordS(PresetIconNameID, IconName);
    // Which values are saved depends on the arrow box and draw style of this moment, so the flags
    // are set right before saving.
    PreparePresetRecordsForSaving(FXMLPreset);
    return FXMLPreset.SavePreset(EditorSection, Name, DoOverrideIfExists);
}

TPresetWriteResult TEditorPresets::NewPreset()
{
    QString Name;
    if (!Dialogs().InputQuery(QStringLiteral("Create new Preset"), QStringLiteral("Name:"), Name)
        || Name.trimmed().isEmpty())
        return { TPresetWrite::Kept, {} };
    if (const QString Refusal = PresetNameRefusal(Name); !Refusal.isEmpty()) {
        Dialogs().ShowMessage(Refusal);
        return { TPresetWrite::Refused, Refusal };
    }
    const QString IconFile = Dialogs().OpenFileName(QStringLiteral("Select Preset-Icon-Name"),
        PresetIconFolder(FProgramFolder), QStringLiteral("Preset PNG Icon 16 (*.png)"));
    const TPresetWriteResult Result = SaveCurrentAsPreset(Name, false, QFileInfo(IconFile).fileName());
    // The name has already passed its check, so a refusal at this point comes from a value.
    if (Result.Outcome == TPresetWrite::Refused)
        Dialogs().ShowMessage(Result.Message);
    return Result;
}

TPresetWriteResult TEditorPresets::DeletePreset(const QString &Name)
{
    // A preset element without a name matches the empty name in the store and would be deleted.
    if (Name.isEmpty())
        return { TPresetWrite::NotFound, {} };
    return FXMLPreset.DeletePreset(EditorSection, Name);
}

TPresetWriteResult TEditorPresets::OverridePreset(const QString &Name)
{
    if (!FXMLPreset.LoadPreset(EditorSection, Name, false))
        return { TPresetWrite::NotFound, {} };
    // The load has put the stored icon name into its record; saving then replaces the loaded
    // colours with those of the slots.
    return SaveCurrentAsPreset(Name, true, LoadedString(FXMLPreset, PresetIconNameID));
}
