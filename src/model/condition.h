#pragma once

#include <QString>

#include <memory>
#include <vector>

// Visibility conditions. A term "MainLayerDir@GroupDir" is true when that
// main layer is the one selected in that group; a condition string joins
// terms with "+" and is true when all of them are.

// One term of a condition.
struct TConditionPart
{
    QString LayerDirName; // the text before the first "@"
    QString LayerGroupDirName; // the text after it
    bool Use4CondStr = false; // whether the term counts

    QString GetConditionString() const { return LayerDirName + QLatin1Char('@') + LayerGroupDirName; }
};

// One condition string: its terms, in the order they were added.
class TMainLayerCondition
{
public:
    int ConditionPartCount() const { return int(FConditionParts.size()); }
    TConditionPart *GetConditionPart(int Index) const { return FConditionParts.at(Index).get(); }

    // The terms that count, joined by "+"; empty when none counts.
    QString ConditionStringFull() const;
    // Replaces the terms by those of Value, split at "+", each trimmed;
    // empty pieces and pieces without "@" are dropped.
    void SetConditionStringFull(const QString &Value);
    // The text last given to SetConditionStringFull, as it was stored; it
    // tells a condition without terms ("none", which always fits) from an
    // empty one when the condition is shown for editing.
    const QString &StoredText() const { return FStoredText; }

    // Appends the term ConditionString (split at its first "@", not
    // trimmed); nothing when it holds no "@".
    TConditionPart *AddConditionPart(const QString &ConditionString, bool Use4CondStr);

    // True when every counting term of this condition is among the terms of
    // ActualCondition (compared exactly). A condition without terms fits.
    bool IsFitTo(const TMainLayerCondition &ActualCondition) const;

    void Reset() { FConditionParts.clear(); }

private:
    bool ContainsConditionString(const QString &Text) const;

    std::vector<std::unique_ptr<TConditionPart>> FConditionParts;
    QString FStoredText;
};
