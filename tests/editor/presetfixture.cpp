/*
 * Stands in for the window's drawing controls with callbacks over plain members, and wraps layer
 * editor content into a whole configuration document. Number, Check and Combo each fill in just
 * the callbacks that suit their kind of control, and Bindings files the results under the control
 * names. The callbacks refer to the members themselves, so a TFakeEditorControls must outlive its
 * bindings and stay at the same address.
 */
#include "presetfixture.h"

#include <algorithm>

namespace {

TPresetControl Number(int &Value, int Min, int Max)
{
    TPresetControl Control;
    Control.Number = [&Value] { return Value; };
    // Both bounds are allowed values, and a number outside them is stored as the nearer bound
    // instead of being refused. Min and Max are copied because they end with this call.
    Control.SetNumber = [&Value, Min, Max](int New) { Value = std::clamp(New, Min, Max); };
    return Control;
}

TPresetControl Check(bool &Value)
{
    TPresetControl Control;
    Control.Checked = [&Value] { return Value; };
    Control.SetChecked = [&Value](bool New) { Value = New; };
    return Control;
}

TPresetControl Combo(const QStringList &Items, int &Index)
{
    TPresetControl Control;
    // An index of -1 or one past the last item reads as an empty text, as SelectItem stores its
    // index unchecked.
    Control.Text = [&Items, &Index] { return Index >= 0 && Index < Items.size() ? Items[Index] : QString(); };
    Control.Items = [&Items] { return Items; };
    Control.SelectItem = [&Index](int New) { Index = New; };
    return Control;
}

} // namespace

TEditorPresetBindings TFakeEditorControls::Bindings()
{
    using S = TLineStyleSettings;
    TPresetControl Alpha;
    Alpha.Number = [this] { return Colors.Alpha(); };
    Alpha.SetNumber = [this](int New) { Colors.SetAlpha(New); };
    TPresetControl MiddleLineColor;
    MiddleLineColor.Items = [] { return QStringList { QStringLiteral("1"), QStringLiteral("2") }; };
    MiddleLineColor.Text = [this] { return QString::number(Style.StippleMiddleLineColor); };
    // The stored value counts from 1 and the item index from 0: choosing index 1 stores 2, which
    // Text gives back as "2".
    MiddleLineColor.SelectItem = [this](int Index) { Style.StippleMiddleLineColor = Index + 1; };
    return {
        { QStringLiteral("SpinEdit_PenSize"), Number(Style.PenSize, S::PenSizeMin, S::PenSizeMax) },
        { QStringLiteral("CheckBox_LineArrow"), Check(Style.Arrow) },
        { QStringLiteral("SpinEdit_ArrowSize"), Number(Style.ArrowSize, S::ArrowSizeMin, S::ArrowSizeMax) },
        { QStringLiteral("GaugeBar_Alpha"), Alpha },
        { QStringLiteral("RadioGroup_DrawStyles"), Number(Style.StyleIndex, lsNormal, lsGradient) },
        { QStringLiteral("SpinEdit_StippleCnt"), Number(Style.StippleCnt, S::StippleCountMin, S::StippleCountMax) },
        { QStringLiteral("CheckBox_DrawMiddleLineStibble"), Check(Style.StippleMiddleLine) },
        { QStringLiteral("SpinEdit_StippleMidLinePerc"),
            Number(Style.StippleMidLinePerc, S::PercentMin, S::PercentMax) },
        { QStringLiteral("CheckBox_DrawOutline"), Check(Style.StippleOuterLine) },
        { QStringLiteral("ComboBox_MiddleLineColorStibble"), MiddleLineColor },
        { QStringLiteral("ComboBox_DrawPattern"), Combo(PatternItems, PatternIndex) },
        { QStringLiteral("CheckBox_PatternOutline"), Check(Style.PatternOutline) },
        { QStringLiteral("CheckBox_DrawMiddleLineLine"), Check(Style.NormMiddleLine) },
        { QStringLiteral("SpinEdit_NormMidLinePerc"), Number(Style.NormMidLinePerc, S::PercentMin, S::PercentMax) },
        { QStringLiteral("CheckBoxGradient_TransStart"), Check(Style.GradientTransStart) },
        { QStringLiteral("CheckBoxGradient_TransEnd"), Check(Style.GradientTransEnd) },
    };
}

QByteArray ConfigXml(const QByteArray &LayerEditorContent)
{
    // The content goes in as it is, so it must bring its own indentation and final line break.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kivo>\n  <config>\n    <mapfolder>   </mapfolder>\n"
           "    <showmylogo>1</showmylogo>\n    <timewarning>5</timewarning>\n    <presszoom>-30</presszoom>\n"
           "  </config>\n  <layereditor>\n"
        + LayerEditorContent + "  </layereditor>\n</kivo>\n";
}
