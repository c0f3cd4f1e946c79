#include "frame_choosepgposition.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize DesignSize(379, 45);

QLabel *NamedLabel(const QString &Text, const char *Name, QWidget *Parent)
{
    auto *Label = new QLabel(Text, Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    return Label;
}

// The kind line's text; empty for kinds that keep the previous text.
QString KindText(TXYSpotType Kind)
{
    switch (Kind) {
    case TXYSpotType::xyspt_PictureGroup:
        return QStringLiteral("Picture-Group");
    case TXYSpotType::xyspt_QuickSpotPicture:
        return QStringLiteral("Quick-Spot-Picture");
    case TXYSpotType::xyspt_EmbeddedGraphics:
        return QStringLiteral("Embedded Graph");
    default:
        return {};
    }
}

} // namespace

TFrame_ChoosePGPosition::TFrame_ChoosePGPosition(QWidget *AOwner)
    : QFrame(AOwner)
{
    setObjectName(QStringLiteral("Frame_ChoosePGPosition"));
    setFixedSize(DesignSize);
    setStyleSheet(QStringLiteral("TFrame_ChoosePGPosition { background: red; }"));
    auto *Lines = new QVBoxLayout;
    Panel_TopTop = NamedLabel({}, "Panel_TopTop", this);
    Panel_TopTop->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    Panel_Top = NamedLabel({}, "Panel_Top", this);
    Lines->addWidget(Panel_TopTop);
    Lines->addWidget(Panel_Top);
    Label_XY = NamedLabel(QStringLiteral("X / Y"), "Label_XY", this);
    Label_XY->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    Button_Abort = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button_Abort->setObjectName(QStringLiteral("Button_Abort"));
    auto *Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(4, 2, 4, 2);
    Layout->addLayout(Lines);
    Layout->addWidget(Label_XY, 1);
    Layout->addWidget(Button_Abort);
    connect(Button_Abort, &QPushButton::clicked, this, &TFrame_ChoosePGPosition::Button_AbortClick);
    hide();
}

void TFrame_ChoosePGPosition::ShowFrame(TGSMainlayer *AMainLayer, TXYSpotType AXYSpotType, TXYSpot *AXYSpot)
{
    FMainLayer = AMainLayer;
    FXYSpotType = AXYSpotType;
    FXYSpot = AXYSpot;
    const QString Kind = KindText(AXYSpotType);
    if (!Kind.isEmpty())
        Panel_TopTop->setText(Kind);
    Panel_Top->setText(AXYSpot ? QStringLiteral("Position:") : QStringLiteral("Neue Position:"));
    show();
}

void TFrame_ChoosePGPosition::SetPostSetXYPosition(const QString &Value, TDoPostSetXYPosition PostSetXYPosition)
{
    FValue = Value;
    FDoPostSetXYPosition = std::move(PostSetXYPosition);
}

void TFrame_ChoosePGPosition::ChooseMove(int X, int Y)
{
    if (!isHidden())
        Label_XY->setText(QString::number(X) + QStringLiteral(" / ") + QString::number(Y));
}

// Choosing ends before the callback runs, so that the callback may start
// choosing again.
void TFrame_ChoosePGPosition::ChooseSelect(int X, int Y)
{
    if (isHidden())
        return;
    const TDoPostSetXYPosition PostSetXYPosition = FDoPostSetXYPosition;
    const bool NamedByPosition
        = FXYSpotType == TXYSpotType::xyspt_EmbeddedGraphics || FXYSpotType == TXYSpotType::xyspt_Other;
    EndChoosing();
    if (NamedByPosition && PostSetXYPosition)
        PostSetXYPosition(FMainLayer, QString::number(X) + QLatin1Char('-') + QString::number(Y), FXYSpot, FValue);
}

void TFrame_ChoosePGPosition::Button_AbortClick()
{
    EndChoosing();
}

void TFrame_ChoosePGPosition::EndChoosing()
{
    hide();
    if (FDoEndChoosing)
        FDoEndChoosing();
}
