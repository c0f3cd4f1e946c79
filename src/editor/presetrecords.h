#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The values a preset stores: controls of a window, and free values. A
// control is reached only through the accessors of its binding, so the
// editor window binds its widgets and tests bind plain variables.

// The kinds of control a preset can store, each with its own encoding.
enum class TPresetComponentClass {
    SpinEdit, // the value in decimal
    ScrollBar, // the position in decimal
    GaugeBar, // the position in decimal
    RadioGroup, // the selected index in decimal
    ComboBox, // the text; loading selects the item of exactly that text
    CheckBox, // "1" when checked, else "0"
};

// How a preset reads and sets one control. The number kinds use Number and
// SetNumber (a control clamps what it is given to its range, and its change
// handler runs); a combo box uses Text, Items and SelectItem (which selects
// the item at an index and runs the change handler); a check box uses
// Checked and SetChecked.
struct TPresetControl
{
    std::function<int()> Number;
    std::function<void(int)> SetNumber;
    std::function<QString()> Text;
    std::function<QStringList()> Items;
    std::function<void(int)> SelectItem;
    std::function<bool()> Checked;
    std::function<void(bool)> SetChecked;
};

class TPresetRecord
{
public:
    virtual ~TPresetRecord() = default;

    // Whether a saved preset holds the value; true on creation.
    bool DoSave = true;
    // The element name of the value in a preset.
    QString FXMLID;
};

class TPresetComponentRecord : public TPresetRecord
{
public:
    TPresetControl FComponent;
    TPresetComponentClass FComponentClass = TPresetComponentClass::SpinEdit;

    // The text that stores the control's value.
    QString EncodedValue() const;
    // Applies Text to the control as its kind reads it. Throws EKivoError when
    // a number kind gets a text that is not an integer.
    void ApplyValue(const QString &Text) const;
};

class TPresetAdditionalValueRecord : public TPresetRecord
{
public:
    // 'S' string, 'I' integer, 'F' floating point.
    char ValKindKz = 'S';
    QString ValueStr;
    int ValueInt = 0;
    double ValueFloat = 0.0;
    // Whether the last load of a preset gave the value.
    bool ValueLoaded = false;

    // The text that stores the value: the string itself, the integer in
    // decimal, the number in the user's locale number format.
    QString EncodedValue() const;
    // Stores Text by the record's kind and marks it loaded. Throws EKivoError
    // when an integer or floating-point record gets a text that is not one.
    void LoadValue(const QString &Text);
    // Empty string, 0, 0.0, not loaded.
    void Reset();
};

// The message of a value that is not a number: "'abc' is not a valid
// integer value (element "pensize")".
QString NotANumberMessage(const QString &Text, const QString &Kind, const QString &XMLID);
