/*
 * Holds the table that ties each XML element to a control of the editor, its kind and the
 * condition for saving it. PreparePresetRecords turns the table into store records once; before
 * each save, PreparePresetRecordsForSaving reads the current arrow and style settings and sets the
 * records' flags from the conditions. Loading does not look at those flags.
 */
#include "presetvalues.h"

#include "linestylesettings.h"
#include "presetstore.h"

#include <array>
#include <stdexcept>

namespace {

using namespace Qt::StringLiterals;
using enum TPresetComponentClass;
using enum TPresetSaveWhen;

// The rows are registered in this order, which is also the order of the elements in a saved
// preset. With the stipple style and no arrow, nine are saved: the four Always rows and the five
// StyleStipple rows.
const std::array<TEditorPresetValue, 16> Controls { {
    { "pensize"_L1, "SpinEdit_PenSize"_L1, SpinEdit, Always },
    { "doarrow"_L1, "CheckBox_LineArrow"_L1, CheckBox, Always },
    { "arrowsize"_L1, "SpinEdit_ArrowSize"_L1, SpinEdit, ArrowChecked },
    { "alpha"_L1, "GaugeBar_Alpha"_L1, GaugeBar, Always },
    { "drawstyle"_L1, "RadioGroup_DrawStyles"_L1, RadioGroup, Always },
    { "stipplecnt"_L1, "SpinEdit_StippleCnt"_L1, SpinEdit, StyleStipple },
    { "middleline"_L1, "CheckBox_DrawMiddleLineStibble"_L1, CheckBox, StyleStipple },
    { "middlelineperc"_L1, "SpinEdit_StippleMidLinePerc"_L1, SpinEdit, StyleStipple },
    { "outerlinestipple"_L1, "CheckBox_DrawOutline"_L1, CheckBox, StyleStipple },
    { "middlelinecolor"_L1, "ComboBox_MiddleLineColorStibble"_L1, ComboBox, StyleStipple },
    { "patternfilename"_L1, "ComboBox_DrawPattern"_L1, ComboBox, StylePattern },
    { "patternoutline"_L1, "CheckBox_PatternOutline"_L1, CheckBox, StylePattern },
    { "middlelineline"_L1, "CheckBox_DrawMiddleLineLine"_L1, CheckBox, StyleNormal },
    { "middlelinelineperc"_L1, "SpinEdit_NormMidLinePerc"_L1, SpinEdit, StyleNormal },
    { "gradienttransstart"_L1, "CheckBoxGradient_TransStart"_L1, CheckBox, StyleGradient },
    { "gradienttransend"_L1, "CheckBoxGradient_TransEnd"_L1, CheckBox, StyleGradient },
} };

bool Saved(TPresetSaveWhen When, bool Arrow, int Style)
{
    switch (When) {
    case Always:
        return true;
    case ArrowChecked:
        return Arrow;
    case StyleNormal:
        return Style == lsNormal;
    case StyleStipple:
        return Style == lsStipple;
    case StylePattern:
        return Style == lsPattern;
    case StyleGradient:
        return Style == lsGradient;
    }
    return true;
}

// Works only after PreparePresetRecords, since the record is used without a test for null.
const TPresetControl &BoundControl(const TXMLPreset &Store, QLatin1String XMLID)
{
    return Store.GetPresetComponentRecordByID(XMLID)->FComponent;
}

} // namespace

std::span<const TEditorPresetValue> EditorPresetControls()
{
    return Controls;
}

// Meant for one call per store: component records are appended without a search for their id, so a
// second call would save the values twice.
void PreparePresetRecords(TXMLPreset &Store, const TEditorPresetBindings &Bindings)
{
    for (const TEditorPresetValue &Value : Controls) {
        const auto Bound = Bindings.constFind(Value.ControlName);
        // A missing binding is a programming error and stops the setup at once, rather than at the
        // first load or save.
        if (Bound == Bindings.constEnd())
            throw std::invalid_argument(
                "the preset control " + QString(Value.ControlName).toStdString() + " has no binding");
        TPresetComponentRecord &Record = Store.AddPresetComponentRecord();
        Record.FXMLID = Value.XMLID;
        // The accessors are copied, so Bindings may go away afterwards, but whatever they refer to
        // must outlive the store.
        Record.FComponent = *Bound;
        Record.FComponentClass = Value.ComponentClass;
    }
    // Registered empty so that a load has a record to put them in.
    for (const QString &XMLID : { PresetColor1ID, PresetColor2ID, PresetIconNameID })
        Store.AddPresetAdditionalValueRecordS(XMLID, {});
}

void PreparePresetRecordsForSaving(TXMLPreset &Store)
{
    // Both are read from the live controls, not from a stored preset.
    const bool Arrow = BoundControl(Store, "doarrow"_L1).Checked();
    const int Style = BoundControl(Store, "drawstyle"_L1).Number();
    for (const TEditorPresetValue &Value : Controls)
        Store.SetSaveLogicalFlag(Value.XMLID, Saved(Value.When, Arrow, Style));
}
