#pragma once

#include "presetrecords.h"

#include <QHash>
#include <QLatin1String>
#include <QString>

#include <span>

class TXMLPreset;

// What the layer editor keeps in a preset: its drawing controls, in the
// order of the elements of a saved preset, followed by the colour texts of
// both slots and the bare file name of the preset's icon.

// When a control's value is written into a preset.
enum class TPresetSaveWhen {
    Always,
    ArrowChecked, // "Arrow" is checked
    StyleNormal, // style 0, "Normal 1 Color"
    StyleStipple, // style 1
    StylePattern, // style 2
    StyleGradient, // style 3, "Gradient 2-Colors"
};

// A control of the editor that presets store.
struct TEditorPresetValue
{
    QLatin1String XMLID;
    // The window's name of the control; it keys the control's binding.
    QLatin1String ControlName;
    TPresetComponentClass ComponentClass;
    TPresetSaveWhen When;
};

// The editor's controls, from "pensize" (SpinEdit_PenSize) to
// "gradienttransend" (CheckBoxGradient_TransEnd).
std::span<const TEditorPresetValue> EditorPresetControls();

// The free values after the controls, each a string.
inline const QString PresetColor1ID = QStringLiteral("farbe1");
inline const QString PresetColor2ID = QStringLiteral("farbe2");
inline const QString PresetIconNameID = QStringLiteral("preseticonname");

// How the editor's controls are reached, by control name.
using TEditorPresetBindings = QHash<QString, TPresetControl>;

// Registers EditorPresetControls with their bound controls, then the free
// values with empty strings. Throws std::invalid_argument naming a control
// that has no binding.
void PreparePresetRecords(TXMLPreset &Store, const TEditorPresetBindings &Bindings);

// Before a save: the values of "Arrow" and of the selected style's page are
// written, those of the other pages are not; the others always are.
void PreparePresetRecordsForSaving(TXMLPreset &Store);
