// Condition strings "Mainlayer@Group+Mainlayer@Group" as main layers store
// them, one per line of the input. Each is parsed, must read the same when
// its own text is parsed again, and must fit a selection made of exactly
// its own terms, as the selection cascade builds one.

#include "common/fuzzsupport.h"

#include "model/condition.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    for (const QString &Line : QString::fromUtf8(FuzzBytes(Data, Size)).split(QLatin1Char('\n'))) {
        TMainLayerCondition Condition;
        Condition.SetConditionStringFull(Line);
        const QString Full = Condition.ConditionStringFull();
        TMainLayerCondition Again;
        Again.SetConditionStringFull(Full);
        FuzzCheck(Again.ConditionStringFull() == Full, "a condition reads differently when parsed again");
        TMainLayerCondition Selection;
        for (int I = 0; I < Condition.ConditionPartCount(); ++I)
            Selection.AddConditionPart(Condition.GetConditionPart(I)->GetConditionString(), true);
        FuzzCheck(Condition.IsFitTo(Selection), "a condition does not fit a selection of its own terms");
        FuzzCheck(Selection.ConditionStringFull() == Full, "a selection of a condition's terms reads differently");
    }
    return 0;
}
