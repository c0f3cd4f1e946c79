// The program folder's "config.xml": the program settings of its "config"
// section, and the layer editor's settings and presets of its
// "layereditor" section, each read as the program reads them; then a
// preset is saved, loaded back and deleted again, which must leave every
// other setting of the file as it was.

#include "common/fuzzsupport.h"

#include "editor/editorsettings.h"
#include "editor/presetoperations.h"
#include "editor/presetstore.h"
#include "model/kivoerror.h"
#include "model/prgconfig.h"

namespace {

const QString FuzzPreset = QStringLiteral("fuzz preset \u00e4");

// The program settings as text, or the reason they could not be read.
QString ProgramSettings(const QString &File)
{
    TPrgConfig Config;
    try {
        ReadPrgConfig(File, Config);
    } catch (const EKivoError &Error) {
        return QStringLiteral("error: ") + Error.Message();
    }
    return QStringLiteral("%1|%2|%3|%4")
        .arg(Config.ActualMapFilder)
        .arg(Config.ShowMyLogo)
        .arg(Config.timewarning)
        .arg(Config.presszoom);
}

// The editor settings as text, or the reason they could not be read.
QString EditorSettings(const QString &File)
{
    try {
        const TEditorSettings Settings = LoadEditorSettings(File);
        QString Text;
        for (const TQuickSize &Size : Settings.QuickSizes)
            Text += Size.Caption + QLatin1Char('=') + QString::number(Size.Size) + QLatin1Char('|');
        return Text + QString::number(Settings.DefCol1) + QLatin1Char('|') + QString::number(Settings.DefCol2);
    } catch (const EKivoError &Error) {
        return QStringLiteral("error: ") + Error.Message();
    }
}

void LoadEveryPreset(TXMLPreset &Store, const QStringList &Names)
{
    for (const QString &Name : Names) {
        try {
            Store.LoadPreset(EditorSection, Name, false);
        } catch (const EKivoError &) { }
    }
}

// Saves FuzzPreset with values of each kind, loads it back and deletes it.
void SaveLoadDelete(TXMLPreset &Store, const QStringList &Before)
{
    Store.AddPresetAdditionalValueRecordS(QStringLiteral("text"), QStringLiteral("a <b> & \"c\""));
    Store.AddPresetAdditionalValueRecordI(QStringLiteral("number"), -17);
    Store.AddPresetAdditionalValueRecordF(QStringLiteral("float"), 2.5);
    if (!Store.SavePreset(EditorSection, FuzzPreset, true).Ok())
        return;
    FuzzCheck(Store.GetPresetList(EditorSection).contains(FuzzPreset), "a saved preset is not listed");
    Store.AddPresetAdditionalValueRecordS(QStringLiteral("text"), {});
    Store.AddPresetAdditionalValueRecordI(QStringLiteral("number"), 0);
    FuzzCheck(Store.LoadPreset(EditorSection, FuzzPreset, false), "a saved preset does not load");
    FuzzCheck(
        Store.GetPresetAdditionalValueRecordByID(QStringLiteral("text"))->ValueStr == QStringLiteral("a <b> & \"c\""),
        "a saved text comes back changed");
    FuzzCheck(Store.GetPresetAdditionalValueRecordByID(QStringLiteral("number"))->ValueInt == -17,
        "a saved number comes back changed");
    FuzzCheck(Store.DeletePreset(EditorSection, FuzzPreset).Ok(), "a saved preset cannot be deleted");
    if (!Before.contains(FuzzPreset))
        FuzzCheckSame(Store.GetPresetList(EditorSection).join(QLatin1Char('|')), Before.join(QLatin1Char('|')),
            "saving and deleting a preset changed the list");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    static const QString File = ScratchPath(QStringLiteral("program/config.xml"));
    PutFile(File, FuzzBytes(Data, Size));
    const QString Program = ProgramSettings(File);
    const QString Editor = EditorSettings(File);
    TXMLPreset Store(File);
    try {
        const QStringList Names = Store.GetPresetList(EditorSection);
        LoadEveryPreset(Store, Names);
        SaveLoadDelete(Store, Names);
    } catch (const EKivoError &) {
        return 0;
    }
    FuzzCheckSame(ProgramSettings(File), Program, "a preset's save and delete changed the program settings");
    FuzzCheckSame(EditorSettings(File), Editor, "a preset's save and delete changed the editor settings");
    return 0;
}
