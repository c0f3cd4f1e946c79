#pragma once

#include "presetstore.h"
#include "presetvalues.h"

#include <QString>

#include <vector>

class TColorSlots;

// The layer editor's presets on the program's "config.xml", section
// "layereditor": the preset buttons, applying a preset, and "New Preset",
// "Delete Preset" and "Override Preset". The window shows the results: it
// rebuilds its buttons after every save or delete that is Ok, unchecks
// "Edit:" after a save, sets its colour picker to slot 1 after a preset was
// applied, and puts the Line tool down as a button click asks.

// The section of "config.xml" that holds the editor's settings and presets.
inline const QString EditorSection = QStringLiteral("layereditor");

// The program folder's "config.xml".
QString ProgramConfigFile(const QString &ProgramFolder);
// The program folder's "preseticons", where the preset icons (PNG) are.
QString PresetIconFolder(const QString &ProgramFolder);

// A preset button: the preset's name (its hint and hidden caption) and the
// icon's file; empty when the preset names no icon or the file is not in the
// icon folder.
struct TPresetButton
{
    QString Name;
    QString IconFileNamePath;
};

class TEditorPresets
{
public:
    // Registers the editor's values (PreparePresetRecords) on ProgramFolder's
    // "config.xml", with the controls Bindings reaches and the colour slots
    // Colors (which must outlive this).
    TEditorPresets(const QString &ProgramFolder, const TEditorPresetBindings &Bindings, TColorSlots &Colors);

    TXMLPreset &Store() { return FXMLPreset; }

    // One button per preset that loads, sorted by name, letter case ignored.
    std::vector<TPresetButton> PresetButtons();

    // Applies the preset Name to the controls; then slot 1 and slot 2 take
    // its colours (a slot whose colour is missing or unreadable keeps its
    // own) and "Color 1" is checked. False when there is no such preset.
    // Throws EKivoError at a stored number that is not one.
    bool ApplyPreset(const QString &Name);

    // Saves the current settings with both slots' colours and IconName as
    // the preset Name.
    TPresetWriteResult SaveCurrentAsPreset(const QString &Name, bool DoOverrideIfExists, const QString &IconName);

    // "New Preset": asks for the name ("Create new Preset", "Name:") and,
    // unless it is blank, for the icon in the icon folder; the preset is
    // saved under the name as typed, and an existing name is asked about. A
    // name that cannot be stored is refused with a message.
    TPresetWriteResult NewPreset();

    // "Delete Preset": removes the preset Name (NotFound for an empty name).
    TPresetWriteResult DeletePreset(const QString &Name);

    // "Override Preset": the preset Name takes the current settings and
    // keeps its icon.
    TPresetWriteResult OverridePreset(const QString &Name);

private:
    QString FProgramFolder;
    TXMLPreset FXMLPreset;
    TColorSlots &FColors;
};
