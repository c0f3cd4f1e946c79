/*
 * Brings the numbers of a line style into their ranges, working on a copy in which the switches
 * stay as given.
 */
#include "linestylesettings.h"

#include <algorithm>

TLineStyleSettings ClampedLineStyle(const TLineStyleSettings &Settings)
{
    using S = TLineStyleSettings;
    TLineStyleSettings Clamped = Settings;
    Clamped.PenSize = std::clamp(Settings.PenSize, S::PenSizeMin, S::PenSizeMax);
    Clamped.ArrowSize = std::clamp(Settings.ArrowSize, S::ArrowSizeMin, S::ArrowSizeMax);
    // The casts give std::clamp three arguments of one type; index 7 becomes 3.
    Clamped.StyleIndex = std::clamp(Settings.StyleIndex, int(lsNormal), int(lsGradient));
    // Only the ends are enforced: 52 stays 52, although PercentStep is 5.
    Clamped.NormMidLinePerc = std::clamp(Settings.NormMidLinePerc, S::PercentMin, S::PercentMax);
    Clamped.StippleCnt = std::clamp(Settings.StippleCnt, S::StippleCountMin, S::StippleCountMax);
    Clamped.StippleMiddleLineColor = Settings.StippleMiddleLineColor == 2 ? 2 : 1;
    Clamped.StippleMidLinePerc = std::clamp(Settings.StippleMidLinePerc, S::PercentMin, S::PercentMax);
    return Clamped;
}
