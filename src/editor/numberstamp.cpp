/*
 * Advances the stamp's number and builds its text.
 */
#include "numberstamp.h"

#include <limits>

void TNumberStamp::IncNr()
{
    // After Confirm with 5, the first call leaves 5 and the second gives 6.
    if (!FDoCount) {
        FDoCount = true;
        return;
    }
    if (FNumber < std::numeric_limits<qint64>::max())
        ++FNumber;
}

QString TNumberStamp::NrStr() const
{
    QString Text = QString::number(FNumber);
    if (FPrefixChecked)
        Text.prepend(FPrefixLetter);
    if (Text.size() == 1)
        Text = QLatin1Char(' ') + Text + QLatin1Char(' ');
    return Text;
}
