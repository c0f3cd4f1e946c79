/*
 * Builds the bar that shows the condition string with its copy button, and derives texts and
 * visibility from the frames and groups of the panel. The condition string comes from the actual
 * layer condition in FMgmt, limited to groups ahead of a given one. The check info and the
 * visibility are gathered by walking FFrame_GSLayers instead.
 */
#include "frame_gslayers.h"

#include "frame_gslayer.h"
#include "framepictures.h"
#include "framewidgets.h"

#include "model/bitmaplayer.h"
#include "model/dialogseam.h"
#include "model/layergroupmgmt.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

QWidget *TFrame_GSLayers::CreateBottomPanel()
{
    Panel_Bottom = Named(new QFrame(this), "Panel_Bottom");
    Panel_Bottom->setFixedHeight(28);
    Panel_Bottom->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *Layout = new QHBoxLayout(Panel_Bottom);
    Layout->setContentsMargins(4, 2, 2, 2);
    Layout->addWidget(new QLabel(QStringLiteral("Actual Condition-String:"), Panel_Bottom));
    Edit_ConditionStr = Named(new QLineEdit(Panel_Bottom), "Edit_ConditionStr");
    Edit_ConditionStr->setReadOnly(true);
    Edit_ConditionStr->setStyleSheet(QStringLiteral("background-color: #e4e4e4; color: green;"));
    Layout->addWidget(Edit_ConditionStr, 1);
    SpeedButton_CopyToClipboard = Named(new QToolButton(Panel_Bottom), "SpeedButton_CopyToClipboard");
    SpeedButton_CopyToClipboard->setAutoRaise(true);
    SpeedButton_CopyToClipboard->setIcon(CopyPicture());
    SpeedButton_CopyToClipboard->setToolTip(QStringLiteral("Copy the condition string to the clipboard"));
    Layout->addWidget(SpeedButton_CopyToClipboard);
    connect(
        SpeedButton_CopyToClipboard, &QToolButton::clicked, this, &TFrame_GSLayers::SpeedButton_CopyToClipboardClick);
    return Panel_Bottom;
}

void TFrame_GSLayers::SpeedButton_CopyToClipboardClick()
{
    // Takes the text as the edit shows it and does not recompute the condition, so the edit must
    // be up to date before the click.
    QApplication::clipboard()->setText(Edit_ConditionStr->text());
    Dialogs().ShowMessage(QStringLiteral("Condition-string in clipboard!"));
}

// The index is the group's place in FMgmt, which GetCustomizeConditionString uses as an order. An
// unknown name gives -1.
int TFrame_GSLayers::LayerGroupIndexOfDirName(const QString &LayerGroupDirName) const
{
    for (int I = 0; I < FMgmt.LayerGroupCount(); ++I)
        if (FMgmt.GetLayerGroup(I)->LayerGroupDirName == LayerGroupDirName)
            return I;
    return -1;
}

// Joins the terms of the groups ahead of the trigger. With groups A, B, C at 0, 1, 2 and trigger
// C, the terms of A and B give "a+b"; trigger A, or a group not in FMgmt, gives an empty string.
QString TFrame_GSLayers::GetCustomizeConditionString(const TLayerGroupBase &TriggerLayerGroup) const
{
    const int Trigger = LayerGroupIndexOfDirName(TriggerLayerGroup.LayerGroupDirName);
    if (Trigger < 0)
        return {};
    QStringList Terms;
    const TMainLayerCondition &Actual = FMgmt.FActualLayerCondition;
    for (int I = 0; I < Actual.ConditionPartCount(); ++I) {
        const TConditionPart *Part = Actual.GetConditionPart(I);
        if (!Part->Use4CondStr)
            continue;
        // Ends the loop instead of skipping, so the parts must stand in group order: an earlier
        // group's part behind this one would be lost. A part of an unknown group has index -1 and
        // is still added.
        if (LayerGroupIndexOfDirName(Part->LayerGroupDirName) >= Trigger)
            break;
        Terms.append(Part->GetConditionString());
    }
    return Terms.join(QLatin1Char('+'));
}

QString TFrame_GSLayers::GetCheckInfo() const
{
    QStringList Texts;
    for (const TFrame_GSLayer *Frame : FFrame_GSLayers) {
        QString Text;
        if (Frame->GetCheckedMLName(Text))
            Texts.append(Text);
    }
    return Texts.join(QStringLiteral("   ") + QChar(0x272A) + QStringLiteral("   "));
}

// Nr counts from 1, so 1 is the frame at index 0; numbers outside the frames are ignored.
void TFrame_GSLayers::SetSelectMLUp(int Nr)
{
    if (Nr >= 1 && Nr <= FrameCount())
        FFrame_GSLayers.at(Nr - 1)->SetSelectMLUp();
}

void TFrame_GSLayers::SetVisibleIndication()
{
    for (const TFrame_GSLayer *Frame : FFrame_GSLayers) {
        TVisualLayers &Layers = Frame->LayerGroup()->LayerGroupVisualPresentation.VisualLayers;
        // A pressed button means hidden. The flag is stored even when there is no LayerBase to
        // switch.
        Layers.HiddenByFrame = Frame->VisiblePressed();
        if (Layers.LayerBase)
            Layers.LayerBase->SetVisible(!Layers.HiddenByFrame);
    }
}
