#pragma once

// The styles of the radio group "Style", by index.
enum TLineStyleIndex { lsNormal = 0, lsStipple = 1, lsPattern = 2, lsGradient = 3 };

// What the editor's line-style controls hold, with their start values. The
// ranges are those of the controls; values from elsewhere (presets, the
// command line) go through ClampedLineStyle.
struct TLineStyleSettings
{
    static constexpr int PenSizeMin = 2;
    static constexpr int PenSizeMax = 50;
    static constexpr int ArrowSizeMin = 0;
    static constexpr int ArrowSizeMax = 1000;
    static constexpr int PercentMin = 5;
    static constexpr int PercentMax = 100;
    static constexpr int PercentStep = 5;
    static constexpr int StippleCountMin = 2;
    static constexpr int StippleCountMax = 20;

    int PenSize = 7; // "Size:", p
    bool Arrow = false; // "Arrow"
    int ArrowSize = 14; // s
    int StyleIndex = lsNormal; // "Style"
    // Page "Standard".
    bool NormMiddleLine = false; // "Draw middle-line"
    int NormMidLinePerc = 50; // "%"
    // Page "Stipple".
    int StippleCnt = 5; // "Stipple-Cnt:", n
    bool StippleMiddleLine = false; // "Draw middle-line"
    int StippleMiddleLineColor = 1; // 1 or 2
    bool StippleOuterLine = false; // "Draw Outer-line"
    int StippleMidLinePerc = 50; // "%"
    // Page "Pattern".
    bool PatternOutline = true; // "Draw Outline"
    // Page "Gradient".
    bool GradientTransStart = false; // "Anfang transparent"
    bool GradientTransEnd = false; // "Ende transparent"
};

// Settings with every number brought into its control's range; a
// middle-line colour other than 2 becomes 1.
TLineStyleSettings ClampedLineStyle(const TLineStyleSettings &Settings);
