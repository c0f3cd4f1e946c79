/*
 * Runs one choice of a map position from start to finish. ShowFrame and SetPostSetXYPosition store
 * what is placed and who is told, ChooseMove shows the position, and ChooseSelect turns a click
 * into a name and reports it. Being hidden is the state that means nothing is being chosen. Each
 * way out, be it a click, the button or a freed object, passes through StopChoosing, which clears
 * the stored target, value and callback.
 */
#include "frame_choosepgposition.h"

#include "model/dialogseam.h"
#include "model/gsmainlayer.h"
#include "model/typedname.h"

#include <QFileInfo>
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

// Name checked as an entry of Folder: the name as it will be created, or
// none after telling the user why it cannot be.
std::optional<QString> CheckedEntryName(const QString &Folder, const QString &Name)
{
    const TCheckedName Checked = CheckedNameInFolder(Folder, Name);
    if (!Checked.Ok()) {
        Dialogs().ShowMessage(Checked.Refusal);
        return std::nullopt;
    }
    // Cuts off the folder and the separator after it, which relies on Path beginning with Folder
    // as it was passed. For the folder "/m/pictures" (11 characters), "/m/pictures/3-4@A" becomes
    // "3-4@A".
    return Checked.Path.mid(Folder.size() + 1);
}

// A typed caption may be empty, but not "." or ".." or hold a path
// separator or a control character; true after telling the user so.
bool CaptionRefused(const QString &Caption)
{
    // Blank text is sorted out first, so PlainNameRefusal is not asked about it.
    const QString Refusal = Caption.trimmed().isEmpty() ? QString() : PlainNameRefusal(Caption);
    if (!Refusal.isEmpty())
        Dialogs().ShowMessage(Refusal);
    return !Refusal.isEmpty();
}

} // namespace

TFrame_ChoosePGPosition::TFrame_ChoosePGPosition(QWidget *AOwner)
    : QFrame(AOwner)
{
    setObjectName(QStringLiteral("Frame_ChoosePGPosition"));
    setFixedSize(DesignSize);
    // The class selector keeps the red to the frame; a rule without one would colour the labels
    // and the button as well.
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
    // Hidden explicitly, so that showing the parent later does not show the frame too.
    hide();
}

void TFrame_ChoosePGPosition::ShowFrame(TGSMainlayer *AMainLayer, TXYSpotType AXYSpotType, TXYSpot *AXYSpot)
{
    FMainLayer = AMainLayer;
    FXYSpotType = AXYSpotType;
    FXYSpot = AXYSpot;
    // Either notice ends the whole choice and sets both pointers to null, even if only one of the
    // two objects is freed.
    FMainLayerWatch = AMainLayer ? TFreeWatch(AMainLayer->FreeNotice(), [this] { StopChoosing(); }) : TFreeWatch();
    FSpotWatch = AXYSpot ? TFreeWatch(AXYSpot->FreeNotice(), [this] { StopChoosing(); }) : TFreeWatch();
    const QString Kind = KindText(AXYSpotType);
    if (!Kind.isEmpty())
        Panel_TopTop->setText(Kind);
    Panel_Top->setText(AXYSpot ? QStringLiteral("Position:") : QStringLiteral("Neue Position:"));
    show();
}

void TFrame_ChoosePGPosition::SetPostSetXYPosition(const QString &Value, TDoPostSetXYPosition PostSetXYPosition)
{
    // StopChoosing clears both values, so they have to be set anew for each choice.
    FValue = Value;
    FDoPostSetXYPosition = std::move(PostSetXYPosition);
}

void TFrame_ChoosePGPosition::ChooseMove(int X, int Y)
{
    // isHidden asks only for the frame's own state: choosing goes on even while a parent is not
    // visible.
    if (!isHidden())
        Label_XY->setText(QString::number(X) + QStringLiteral(" / ") + QString::number(Y));
}

// Choosing ends before the prompt and the callback, so that the callback may
// start choosing again; what choosing holds stays watched until the prompt
// has been answered.
void TFrame_ChoosePGPosition::ChooseSelect(int X, int Y)
{
    if (isHidden())
        return;
    // Not StopChoosing yet, since the name prompts below still read FXYSpot, FMainLayer and
    // FValue.
    EndChoosing();
    // A click at 120, 45 gives "120-45".
    const QString Position = QString::number(X) + QLatin1Char('-') + QString::number(Y);
    std::optional<QString> Name;
    switch (FXYSpotType) {
    case TXYSpotType::xyspt_PictureGroup:
        Name = PictureGroupName(Position);
        break;
    case TXYSpotType::xyspt_QuickSpotPicture:
        Name = QuickSpotName(Position);
        break;
    case TXYSpotType::xyspt_EmbeddedGraphics:
    case TXYSpotType::xyspt_Other:
        Name = Position;
        break;
    case TXYSpotType::xyspt_Crosshair:
        // Name stays unset for a cross-hair, so the completion callback is not run.
        if (FDoDrawCrosshair)
            FDoDrawCrosshair(X, Y);
        break;
    }
    // Copied after the prompt and before StopChoosing clears the members. If the layer or spot was
    // freed while the prompt was open, its watch has already emptied the callback, and nothing is
    // called below.
    TGSMainlayer *const Mainlayer = FMainLayer;
    TXYSpot *const Spot = FXYSpot;
    const QString Value = FValue;
    const TDoPostSetXYPosition PostSetXYPosition = FDoPostSetXYPosition;
    StopChoosing();
    if (Name && PostSetXYPosition)
        PostSetXYPosition(Mainlayer, *Name, Spot, Value);
}

// On OK the entered name follows the position; Cancel places nothing.
std::optional<QString> TFrame_ChoosePGPosition::PictureGroupName(const QString &Position) const
{
    QString Name = FXYSpot ? WholeCaption(*FXYSpot) : QString();
    // The caption is checked only after OK, so Cancel brings up no message.
    if (!Dialogs().InputQuery(QStringLiteral("Name of Picture-Group"), QStringLiteral("Enter Name:"), Name)
        || CaptionRefused(Name))
        return std::nullopt;
    // At "120-45" the name "Door" gives "120-45@Door". An empty name keeps the "@" and gives
    // "120-45@", unlike a quick spot.
    return CheckedEntryName(SpotFolder("pictures"), Position + QLatin1Char('@') + Name);
}

// Cancel keeps the proposed name; a blank answer leaves the bare position.
std::optional<QString> TFrame_ChoosePGPosition::QuickSpotName(const QString &Position) const
{
    const QString Proposed = FXYSpot ? WholeCaption(*FXYSpot) : QString();
    const QString Answer
        = Dialogs().InputBox(QStringLiteral("Name of QickSpot"), QStringLiteral("Name"), Proposed).trimmed();
    if (CaptionRefused(Answer))
        return std::nullopt;
    const QString Name = Answer.isEmpty() ? Position : Position + QLatin1Char('@') + Answer;
    // The typed caption alone is checked, as the position never holds a ".".
    const QString Refusal = PlacesQuickSpotWithoutPicture() ? NoPictureCaptionRefusal(Answer) : QString();
    if (!Refusal.isEmpty()) {
        Dialogs().ShowMessage(Refusal);
        return std::nullopt;
    }
    return CheckedEntryName(SpotFolder("quickspot"), Name);
}

QString TFrame_ChoosePGPosition::SpotFolder(const char *ListFolder) const
{
    // An existing spot stays in the folder it lies in, and ListFolder is then ignored. A new one
    // goes below the layer: "/m/layer" and "quickspot" give "/m/layer/quickspot".
    if (FXYSpot)
        return QFileInfo(FXYSpot->FileOrDirNamePath()).path();
    return (FMainLayer ? FMainLayer->LayerDir() : QString()) + QLatin1Char('/') + QLatin1String(ListFolder);
}

// A spot without picture is a file without extension: every "." of its
// name would be taken for one.
bool TFrame_ChoosePGPosition::PlacesQuickSpotWithoutPicture() const
{
    // For a new spot the file name decides: "lamp.png" has the suffix "png" and so a picture,
    // "lamp" has none.
    return FXYSpot ? FXYSpot->NoPicture() : QFileInfo(FValue).suffix().isEmpty();
}

void TFrame_ChoosePGPosition::Button_AbortClick()
{
    StopChoosing();
}

void TFrame_ChoosePGPosition::EndChoosing()
{
    // Hidden before the callback runs, so a mouse position or click arriving from there is
    // ignored. A completed selection comes through here twice, once from ChooseSelect and once
    // from StopChoosing, so the callback must bear being repeated.
    hide();
    if (FDoEndChoosing)
        FDoEndChoosing();
}

void TFrame_ChoosePGPosition::StopChoosing()
{
    EndChoosing();
    // This may run inside the notice of one of these watches, while its object is being freed, so
    // nothing here may use what FMainLayer or FXYSpot points to.
    FMainLayerWatch.Release();
    FSpotWatch.Release();
    FMainLayer = nullptr;
    FXYSpot = nullptr;
    FValue.clear();
    FDoPostSetXYPosition = nullptr;
}
