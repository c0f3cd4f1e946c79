#include "form_layereditor32.h"

#include "colorpickerhsv.h"
#include "editorfolder.h"
#include "editorimage.h"
#include "patternfolder.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QSpinBox>

namespace {

// A swatch filled entirely with the slot's value, alpha included.
void ShowSwatch(QLabel &Swatch, QRgb Value)
{
    QImage Picture(Swatch.size(), QImage::Format_ARGB32);
    Picture.fill(Value);
    Swatch.setPixmap(QPixmap::fromImage(Picture));
}

} // namespace

void TForm_LayerEditor32::ShowColorSlots()
{
    ShowSwatch(*Image_Color1, FSession->Colors().ColorSlot(1));
    ShowSwatch(*Image_Color2, FSession->Colors().ColorSlot(2));
}

void TForm_LayerEditor32::ColorPickerHSV1Change()
{
    SetColorSlot(ColorPickerHSV1->SelectedColor().rgba(), -1);
}

void TForm_LayerEditor32::ColorCommand(void (TColorSlots::*Command)())
{
    (FSession->Colors().*Command)();
    ShowColorSlots();
}

// The gauge sets the opacity of all drawing, and of a paste in progress.
void TForm_LayerEditor32::GaugeBar_AlphaChange()
{
    FSession->SetAlpha(GaugeBar_Alpha->value());
    if (const TPasteLayer *Paste = FSession->Paste())
        Image_Main->RepaintArea(RoundedPasteRect(Paste->Rect));
}

// A quick size without its setting holds 0, which the pen size control
// raises to its least size.
void TForm_LayerEditor32::SpeedButton_DefSizeClick(int Slot)
{
    SpinEdit_PenSize->setValue(FSettings.QuickSizes.at(Slot).Size);
}

// The pattern files of the program folder, the first one loaded.
void TForm_LayerEditor32::LoadPatternList()
{
    ComboBox_DrawPattern->clear();
    ComboBox_DrawPattern->addItems(PatternNames(EditorProgramFolder()));
    if (ComboBox_DrawPattern->count() == 0)
        return;
    ComboBox_DrawPattern->setCurrentIndex(0);
    ComboBox_DrawPatternChange();
}

// A pattern that fails to load leaves no pattern chosen.
void TForm_LayerEditor32::ComboBox_DrawPatternChange()
{
    const QString Name = ComboBox_DrawPattern->currentText();
    if (Name.isEmpty())
        return;
    if (LoadPattern(EditorProgramFolder(), Name, FPattern) == TPatternLoad::Failed)
        ComboBox_DrawPattern->setCurrentIndex(-1);
    ShowPattern();
}

void TForm_LayerEditor32::ShowPattern()
{
    if (FPattern.Empty())
        Image32_Pattern->clear();
    else
        Image32_Pattern->setPixmap(QPixmap::fromImage(FPattern.Image()));
}
