/*
 * Turns condition text into a list of terms and back, and tests one list against another by exact
 * text. Terms flagged Use4CondStr are the ones written out and demanded, yet an unflagged term of
 * the other condition can still satisfy a demand.
 */
#include "condition.h"

#include <QStringList>

QString TMainLayerCondition::ConditionStringFull() const
{
    QStringList Terms;
    for (const auto &Part : FConditionParts)
        if (Part->Use4CondStr)
            Terms.append(Part->GetConditionString());
    return Terms.join(QLatin1Char('+'));
}

// The raw text is stored beside the parsed terms: "none" yields no term but stays in FStoredText,
// which Reset leaves alone.
void TMainLayerCondition::SetConditionStringFull(const QString &Value)
{
    Reset();
    FStoredText = Value;
    for (const QString &Piece : Value.split(QLatin1Char('+'))) {
        const QString Term = Piece.trimmed();
        if (!Term.isEmpty())
            AddConditionPart(Term, true);
    }
}

// The pointer stays valid until Reset, as later appends move only the owning pointers.
TConditionPart *TMainLayerCondition::AddConditionPart(const QString &ConditionString, bool Use4CondStr)
{
    const qsizetype At = ConditionString.indexOf(QLatin1Char('@'));
    if (At < 0)
        return nullptr;
    FConditionParts.push_back(std::make_unique<TConditionPart>(
        TConditionPart { ConditionString.left(At), ConditionString.mid(At + 1), Use4CondStr }));
    return FConditionParts.back().get();
}

bool TMainLayerCondition::IsFitTo(const TMainLayerCondition &ActualCondition) const
{
    for (const auto &Part : FConditionParts)
        if (Part->Use4CondStr && !ActualCondition.ContainsConditionString(Part->GetConditionString()))
            return false;
    return true;
}

bool TMainLayerCondition::ContainsConditionString(const QString &Text) const
{
    for (const auto &Part : FConditionParts)
        if (Part->GetConditionString() == Text)
            return true;
    return false;
}
