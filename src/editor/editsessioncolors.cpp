/*
 * Holds the two colours as they were set and applies the gauge's alpha only when a draw colour is
 * read or copied between slots.
 */
#include "editsessioncolors.h"

#include <algorithm>

void TColorSlots::SetColorSlot(QRgb Value, int Slot)
{
    // FChecked is 1 or 2, so the index below stays in range.
    if (Slot < 0)
        Slot = FChecked;
    if (Slot == 1 || Slot == 2)
        FSlots[Slot - 1] = Value;
}

QRgb TColorSlots::ColorSlot(int Slot) const
{
    return Slot == 1 || Slot == 2 ? FSlots[Slot - 1] : 0;
}

void TColorSlots::SetCheckedSlot(int Slot)
{
    if (Slot == 1 || Slot == 2)
        FChecked = Slot;
}

void TColorSlots::SetAlpha(int Alpha)
{
    FAlpha = std::clamp(Alpha, MinAlpha, MaxAlpha);
}

QRgb TColorSlots::GetDrawColor(int N) const
{
    // A slot of 0xFF102030 with the gauge at 128 gives 0x80102030.
    return (ColorSlot(N) & 0x00FFFFFFu) | (QRgb(FAlpha) << 24);
}

void TColorSlots::SetColTo1()
{
    FSlots[0] = GetDrawColor(2);
}

void TColorSlots::SetColTo2()
{
    FSlots[1] = GetDrawColor(1);
}

void TColorSlots::SwitchCol()
{
    // Slot 1 must be read before the next line overwrites it.
    const QRgb Former1 = GetDrawColor(1);
    FSlots[0] = GetDrawColor(2);
    FSlots[1] = Former1;
}

void TColorSlots::SetDefaultColors(QRgb DefCol1, QRgb DefCol2)
{
    FDefaults[0] = DefCol1;
    FDefaults[1] = DefCol2;
}

void TColorSlots::ChangeColToDef()
{
    FSlots[0] = FDefaults[0];
    FSlots[1] = FDefaults[1];
}
