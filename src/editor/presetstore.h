#pragma once

#include "presetrecords.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The preset store: named values, bound to controls or free, written as
// named presets into a section of an XML file:
//
//   <RootNode>
//     <presets>
//       <preset name="Red"><pensize>7</pensize>...</preset>
//
// one child per value, in the order in which the values were registered.
// Every operation reads the file afresh and fails without touching it when
// the file does not exist; a file without the RootNode element throws
// EKivoError. Saving and deleting write through the write service and change
// nothing in the file but the preset they add or remove.

// How saving or deleting a preset ended.
enum class TPresetWrite {
    Done,
    NoFile, // the file does not exist
    NoPresets, // the section has no "presets" element
    NotFound, // there is no preset of that name to work on
    Kept, // the user kept things as they were: the old preset, or no new one
    Refused, // the name or a value cannot be stored; Message says why
    WriteFailed, // the file stays as it was; Message says why
};

struct TPresetWriteResult
{
    TPresetWrite Outcome = TPresetWrite::Done;
    // For Refused and WriteFailed: the sentence for the user.
    QString Message;

    bool Ok() const { return Outcome == TPresetWrite::Done; }
};

// The question before a preset of the same name is replaced.
inline const QString PresetExistsQuestion = QStringLiteral("Presetname existiert schon, überschreiben?");

// Empty when Name can name a preset; else why not. An XML file cannot hold
// control characters, so a name with one is refused rather than written raw.
QString PresetNameRefusal(const QString &Name);

class TXMLPreset
{
public:
    explicit TXMLPreset(const QString &XMLFilenamePath);

    const QString &FileNamePath() const { return FXMLFilenamePath; }

    // Appends a component record (DoSave true); the caller fills its id,
    // control and kind. The record lives as long as the store.
    TPresetComponentRecord &AddPresetComponentRecord();
    // Finds the additional record of that id or appends one, sets DoSave and
    // stores the value with its kind.
    void AddPresetAdditionalValueRecordS(const QString &XMLID, const QString &AValueStr);
    void AddPresetAdditionalValueRecordI(const QString &XMLID, int AValueInt);
    void AddPresetAdditionalValueRecordF(const QString &XMLID, double AValueFloat);

    // The first record of that id (ids are compared exactly); null when none.
    TPresetAdditionalValueRecord *GetPresetAdditionalValueRecordByID(const QString &XMLID) const;
    TPresetComponentRecord *GetPresetComponentRecordByID(const QString &XMLID) const;
    // DoSave of the first component record of that id, or when there is
    // none, of the first additional record of it.
    void SetSaveLogicalFlag(const QString &XMLID, bool DoSave);

    // Adds the preset PresetName at the end of the presets element: the
    // component records whose DoSave is set, then every additional record. An
    // existing preset of that name (the last one) is replaced when
    // DoOverrideIfExists, else after the user confirms PresetExistsQuestion.
    TPresetWriteResult SavePreset(const QString &RootNode, const QString &PresetName, bool DoOverrideIfExists);
    // Reads the first preset of that name: the additional records are reset,
    // then each value of the preset goes to its control (with
    // DisposeValuesToComponents) or its additional record. False when the
    // file, the presets element or the preset is missing. Throws EKivoError
    // at a value that is not a number, after applying the values before it.
    bool LoadPreset(const QString &RootNode, const QString &PresetName, bool DisposeValuesToComponents);
    // Removes the last preset of that name, if any, and writes the file.
    TPresetWriteResult DeletePreset(const QString &RootNode, const QString &PresetName);
    // The names of the children of the presets element ("" for one without a
    // name), sorted in the user's locale order, letter case ignored.
    QStringList GetPresetList(const QString &RootNode) const;

private:
    void DisposeValue(const QString &XMLID, const QString &Text, bool ToComponents);
    TPresetAdditionalValueRecord &FindOrAddAdditionalValueRecord(const QString &XMLID, char Kind);
    // Why the current values cannot be stored; empty when they can.
    QString ValueRefusal() const;

    QString FXMLFilenamePath;
    std::vector<std::unique_ptr<TPresetComponentRecord>> FPresetComponentRecords;
    std::vector<std::unique_ptr<TPresetAdditionalValueRecord>> FPresetAdditionalValueRecords;
};
