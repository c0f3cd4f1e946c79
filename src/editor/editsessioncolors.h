#pragma once

#include <QRgb>

// The editor's two colour slots and its alpha gauge. The tools draw in draw
// colours: a slot's value with its alpha byte replaced by the gauge's
// position, so that the gauge sets the opacity of all drawing.
class TColorSlots
{
public:
    static constexpr int MinAlpha = 10;
    static constexpr int MaxAlpha = 255;

    // Slot 1 or 2 := Value, alpha included; a negative Slot is the checked
    // one. Any other Slot changes nothing.
    void SetColorSlot(QRgb Value, int Slot);
    // The value of slot 1 or 2 as it was set; 0 for any other.
    QRgb ColorSlot(int Slot) const;

    // The slot a picked colour goes to: 1 at start, or 2.
    int CheckedSlot() const { return FChecked; }
    void SetCheckedSlot(int Slot);

    // The gauge's position, MinAlpha to MaxAlpha; MaxAlpha at start.
    int Alpha() const { return FAlpha; }
    // Clamped into the gauge's range.
    void SetAlpha(int Alpha);

    // Slot N's value with the gauge's alpha; black with that alpha for an N
    // other than 1 and 2.
    QRgb GetDrawColor(int N) const;

    // The buttons between the swatches: slot 1 := draw colour 2; slot 2 :=
    // draw colour 1; both at once (a swap that takes the gauge's alpha).
    void SetColTo1();
    void SetColTo2();
    void SwitchCol();

    // The colours of the editor settings, 0 until they are read.
    void SetDefaultColors(QRgb DefCol1, QRgb DefCol2);
    // Both slots := their default colours.
    void ChangeColToDef();

private:
    QRgb FSlots[2] = { 0, 0 };
    QRgb FDefaults[2] = { 0, 0 };
    int FChecked = 1;
    int FAlpha = MaxAlpha;
};
