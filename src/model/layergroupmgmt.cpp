/*
 * Builds a map's chain of layer groups from the config.xml of its folder and keeps the selections
 * along the chain consistent. The constructor reads the list, links the groups in file order,
 * sorts a second list by draw order and runs the first cascade. A changed selection passes down
 * the chain: each following group shows the main layers that fit the current condition, and
 * replaces its own selection if that has become hidden. FLayerGroups owns the groups;
 * FLayerGroupsVisualSorted and the chain links only point to them.
 */
#include "layergroupmgmt.h"

#include "dialogseam.h"
#include "fileaccess.h"
#include "fileutils.h"
#include "kivoerror.h"
#include "loaderrorlist.h"
#include "loadmessages.h"
#include "textutils.h"
#include "typedname.h"
#include "xmlutils.h"

#include <QDomElement>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int DefaultGrpWidth = 240;

// A Boolean attribute: true only for "1"; Default when absent.
bool FlagAttribute(const QDomElement &Entry, const QString &Name, bool Default)
{
    return Entry.hasAttribute(Name) ? Entry.attribute(Name) == QLatin1String("1") : Default;
}

int GrpWidthAttribute(const QDomElement &Entry)
{
    // A width that does not parse or lies outside 1 to 2000 gives the default: 2000 is kept, 2001
    // becomes 240.
    const std::optional<int> Width
        = ParseDecimalInt(QStringView(Entry.attribute(QStringLiteral("grpwidth"))).trimmed());
    return Width && *Width >= 1 && *Width <= 2000 ? *Width : DefaultGrpWidth;
}

// The first two characters of D and its last three followed by "_", in lower
// case; a short D gives all its characters to each piece.
QString DirPrefixPiece(const QString &D)
{
    // "Landscape" gives "la" + "ape" + "_", so "laape_"; "AB" gives "abab_".
    return (D.left(2) + D.right(3) + QLatin1Char('_')).toLower();
}

} // namespace

TLayerGroupMgmt::TLayerGroupMgmt(
    const QString &LayerGroupsPath, const TRect &DefaultLayerSize, const QString &BackgroundImageFileNamePath)
    : FBackgroundImageFileNamePath(BackgroundImageFileNamePath)
    , FLayerGroupsPath(LayerGroupsPath)
    , FDefLayerSize(DefaultLayerSize)
{
    TGSLayer::ResetLayerCounter();
    // Registered before anything is read, so that problems met while loading land in this object's
    // list. The destructor must withdraw it, as the list is a member.
    SetLoadErrorList(&FLoadErrorList);
    {
        TLoadMessageScope Loading;
        // The cascade starts at the first group but leaves that group's own selection alone;
        // front() needs the check for an empty chain.
        if (ReadOutLayerGroups() > 0)
            OnMainlayerSelectionChange(FLayerGroups.front().get());
        // The messages are taken while the scope that collects them is still alive.
        FLoadErrorList += Loading.TakeCollected();
    }
    if (!FLoadErrorList.isEmpty()) {
        // The dialog gets a copy, so FLoadErrorList stays as loaded.
        QStringList Shown = FLoadErrorList;
        Dialogs().ShowTextList(QStringLiteral("ErrorLog"), Shown, QStringLiteral("Arial"), false, true, 400);
    }
}

TLayerGroupMgmt::~TLayerGroupMgmt()
{
    // The sorted list holds bare pointers, so it goes before the groups it points to. The error
    // list is withdrawn last, once the groups are destroyed.
    FLayerGroupsVisualSorted.clear();
    FLayerGroups.clear();
    SetLoadErrorList(nullptr);
}

QString TLayerGroupMgmt::GetDirection_ClickCoordXY(int Idx) const
{
    // Idx counts from 1, the array from 0; any other Idx gives an empty text.
    return Idx >= 1 && Idx <= 4 ? FDirections_ClickCoordXY[Idx - 1] : QString();
}

int TLayerGroupMgmt::ReadOutLayerGroups()
{
    const QString ConfigPath = FindEntryIgnoringCase(FLayerGroupsPath, QStringLiteral("config.xml"));
    QString DirectEditGroup;
    const QString Problem = ReadProblemText(ConfigPath, TEntryKind::File,
        QStringLiteral("Datei ") + QuotedStr(ConfigPath) + QStringLiteral(" nicht vorhanden!"));
    if (!Problem.isEmpty()) {
        AddToLoadErrorList(Problem);
    } else {
        try {
            ReadLayerGroupList(ConfigPath, DirectEditGroup);
        } catch (const EKivoError &) {
            AddToLoadErrorList(
                QStringLiteral("Datei ") + QuotedStr(ConfigPath) + QStringLiteral(" konnte nicht geöffnet werden!"));
        }
    }
    // Also runs after a failed read: the chain is then linked from whatever groups were added,
    // possibly none.
    LinkAndSortLayerGroups(DirectEditGroup);
    return LayerGroupCount();
}

void TLayerGroupMgmt::ReadLayerGroupList(const QString &ConfigPath, QString &DirectEditGroup)
{
    const QDomDocument Document = LoadXmlDocument(ConfigPath);
    const QDomElement Root = Document.documentElement();
    const QDomElement List = Root.firstChildElement(QStringLiteral("linked_layergroups"));
    if (List.isNull())
        AddToLoadErrorList(QStringLiteral("Layers <linked_layergroups> nicht vorhanden!"));
    // Every child element counts as a group, whatever its tag. One whose folder is refused is
    // skipped, so the chain closes over the gap.
    for (QDomElement Entry = List.firstChildElement(); !Entry.isNull(); Entry = Entry.nextSiblingElement()) {
        const std::optional<QString> Folder = LayerGroupFolder(Entry.text(), ConfigPath);
        if (Folder)
            AddLayerGroup(Entry, *Folder);
    }
    const QDomElement DirectEdit = Root.firstChildElement(QStringLiteral("pngdirectedit"));
    if (!DirectEdit.isNull())
        DirectEditGroup = DirectEdit.text();
    const QDomElement Directions = Root.firstChildElement(QStringLiteral("directionsclick"));
    for (int I = 1; I <= 4 && !Directions.isNull(); ++I) {
        const QDomElement Direction = Directions.firstChildElement(QStringLiteral("dir") + QString::number(I));
        if (!Direction.isNull())
            FDirections_ClickCoordXY[I - 1] = Direction.text();
    }
}

// Gives the folder of a listed group, or nothing when the group is to be left out. A refused name
// and a reading problem are logged; a path that gives no problem text but is not a folder is
// passed over silently.
std::optional<QString> TLayerGroupMgmt::LayerGroupFolder(const QString &Name, const QString &ConfigPath) const
{
    const QString Refusal = PlainNameRefusal(Name);
    if (!Refusal.isEmpty()) {
        AddToLoadErrorList(QStringLiteral("Layer group %1 of %2 is left out: %3")
                               .arg(QuotedStr(Name), QuotedStr(ConfigPath), Refusal));
        return std::nullopt;
    }
    const QString Folder = FindEntryIgnoringCase(FLayerGroupsPath, Name);
    const QString Problem = ReadProblemText(Folder, TEntryKind::Folder, {});
    if (!Problem.isEmpty())
        AddToLoadErrorList(Problem);
    if (!Problem.isEmpty() || !QFileInfo(Folder).isDir())
        return std::nullopt;
    return Folder;
}

void TLayerGroupMgmt::AddLayerGroup(const QDomElement &Entry, const QString &Folder)
{
    // The first group added is unlinked and each later one linked. This depends on the groups
    // accepted so far, not on the position in the file.
    auto Group = std::make_unique<TLayerGroup>(Folder, FDefLayerSize, !FLayerGroups.empty());
    // An absent draworder keeps -1 without a message; one that does not parse also ends at -1 but
    // is logged.
    Group->SetDrawOrderNumber(-1);
    if (Entry.hasAttribute(QStringLiteral("draworder"))) {
        const std::optional<int> Order
            = ParseDecimalInt(QStringView(Entry.attribute(QStringLiteral("draworder"))).trimmed());
        if (!Order)
            AddToLoadErrorList(QStringLiteral("Zeichenungs-Reihenfolge von ") + QuotedStr(Entry.text())
                + QStringLiteral(" konnte nicht ermittelt werden"));
        Group->SetDrawOrderNumber(Order.value_or(-1));
    }
    Group->SetVisibleDef(FlagAttribute(Entry, QStringLiteral("visibledef"), true));
    Group->SetUsed4ConditionStr(FlagAttribute(Entry, QStringLiteral("used4conditionstring"), true));
    Group->SetGrpWidth(GrpWidthAttribute(Entry));
    Group->SetSelectAllDraw(FlagAttribute(Entry, QStringLiteral("selectalldraw"), false));
    FLayerGroups.push_back(std::move(Group));
}

void TLayerGroupMgmt::LinkAndSortLayerGroups(const QString &DirectEditGroup)
{
    // Runs after all groups are added, since a group's next neighbour must exist before it can be
    // linked.
    for (size_t I = 0; I < FLayerGroups.size(); ++I) {
        TLayerGroup *Group = FLayerGroups[I].get();
        Group->FPrevLayerGroup = I > 0 ? FLayerGroups[I - 1].get() : nullptr;
        Group->FNextLayerGroup = I + 1 < FLayerGroups.size() ? FLayerGroups[I + 1].get() : nullptr;
        Group->PNGDirectEdit = Group->LayerGroupDirName == DirectEditGroup;
        FLayerGroupsVisualSorted.push_back(Group);
    }
    // Lower numbers come first and equal ones keep their chain order: orders 2, -1, 0, -1 become
    // the second group, the fourth, the third, the first.
    std::stable_sort(FLayerGroupsVisualSorted.begin(), FLayerGroupsVisualSorted.end(),
        [](const TLayerGroup *A, const TLayerGroup *B) { return A->DrawOrderNumber() < B->DrawOrderNumber(); });
}

void TLayerGroupMgmt::OnMainlayerSelectionChange(TLayerGroup *LayerGroup)
{
    UpdateFollowingGroups(LayerGroup);
    // The cascade computes the condition before each group chooses, so the last group's choice
    // enters it only here. With no following group, this is the only update.
    ActualizeActualCondition();
}

// Renews visibility and selection in the groups after LayerGroup, in chain order; null stands for
// the first group. LayerGroup itself is not changed.
void TLayerGroupMgmt::UpdateFollowingGroups(TLayerGroup *LayerGroup)
{
    if (!LayerGroup && !FLayerGroups.empty())
        LayerGroup = FLayerGroups.front().get();
    for (TLayerGroup *Next = LayerGroup ? LayerGroup->FNextLayerGroup : nullptr; Next; Next = Next->FNextLayerGroup) {
        // Computed anew at each step, because the group before may just have been given another
        // selection.
        ActualizeActualCondition();
        TGSMainlayer *FirstVisible = nullptr;
        // Sorts by caption, which makes FirstVisible the first fitting main layer in that order.
        const int Count = Next->MainlayersCount();
        for (int I = 0; I < Count; ++I) {
            TGSMainlayer *Mainlayer = Next->GetMainlayers(I);
            Mainlayer->SetVisible(!Next->Linked || Mainlayer->IsFitToSelectionLayers(FActualLayerCondition));
            if (Mainlayer->Visible() && !FirstVisible)
                FirstVisible = Mainlayer;
        }
        // A selection that is still visible stays. Otherwise the first visible one takes over, or
        // null when none fits, and the group then adds nothing to the condition.
        if (!Next->SelectedMainlayer() || !Next->SelectedMainlayer()->Visible())
            Next->SetSelectedMainlayer(FirstVisible);
    }
}

void TLayerGroupMgmt::ActualizeActualCondition()
{
    FActualLayerCondition.Reset();
    QString Prefix;
    for (const auto &Group : FLayerGroups) {
        // Set before the group's own piece is added, so it covers only the groups before it. With
        // "Landscape" and "AB" selected in the first two groups, the prefixes are empty, "laape_"
        // and "laape_abab_" for the third. A group without a selection gets a prefix but adds no
        // piece.
        Group->DirPrefix = Prefix;
        const TGSMainlayer *Selected = Group->SelectedMainlayer();
        if (!Selected)
            continue;
        Prefix += DirPrefixPiece(Selected->DirName());
        FActualLayerCondition.AddConditionPart(
            Selected->FConditionPart.GetConditionString(), Group->Used4ConditionStr());
    }
}

TWriteResult TLayerGroupMgmt::SetDirectionCoordXY(int Idx, const QString &Value)
{
    const QString ConfigPath = FindEntryIgnoringCase(FLayerGroupsPath, QStringLiteral("config.xml"));
    // An Idx outside 1 to 4 or a missing file counts as success, with nothing written or
    // remembered.
    if (Idx < 1 || Idx > 4 || !QFileInfo(ConfigPath).isFile())
        return TWriteResult::Success();
    QDomDocument Document;
    try {
        // The file is read afresh, so the rest of its present content is what gets saved again.
        Document = LoadXmlDocument(ConfigPath);
    } catch (const EKivoError &Error) {
        return TWriteResult::Failure(ConfigPath, Error.Message());
    }
    const QDomElement Directions = ChildOrAppend(Document.documentElement(), QStringLiteral("directionsclick"));
    SetElementText(ChildOrAppend(Directions, QStringLiteral("dir") + QString::number(Idx)), Value);
    const TWriteResult Result = SaveXmlDocument(Document, ConfigPath);
    // The value in memory follows only a successful save, so GetDirection_ClickCoordXY does not
    // return one that failed to reach the file.
    if (Result.Ok())
        FDirections_ClickCoordXY[Idx - 1] = Value;
    return Result;
}
