#include "common/mapfixture.h"
#include "common/maploading.h"
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "common/writefailures.h"

#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "panel/dragdroplistbox.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"
#include "panel/hookbinder.h"
#include "panel/hooks.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

// Files dragged from the file manager onto a frame's quick-spot list: which
// drops start choosing a position, and the quick spot that the click on the
// map then places in the main layer's "quickspot" folder, shown at once in
// the frame and on the map.
class TestQuickSpotDrop : public QObject
{
    Q_OBJECT

private slots:
    void DropStartsChoosing_data();
    void DropStartsChoosing();
    void DragOfTextIsNotTaken();
    void ClickPlacesTheDroppedPhoto_data();
    void ClickPlacesTheDroppedPhoto();
    void PhotoWaitsThroughAnotherSelection();
    void FailedCopyKeepsTheOldPhoto_data();
    void FailedCopyKeepsTheOldPhoto();
};

namespace {

const QString QuickSpotDir = QStringLiteral("Map/layers/Base/Plain/quickspot/");
const QString Override = QStringLiteral("File already exists! Override?");

// A map of one group "Base" with the main layer "Plain" selected, loaded as
// the main window loads it: panel and map view, every change redrawing the
// view. Clicks on the view show which quick spot lies there.
class TDropMap
{
public:
    // Writes files and loads nothing, so that a test can still add photos, links or main layers
    // before Load().
    TDropMap()
        : Fixture(Sandbox)
    {
        // The tests click at (120, 45), which lies inside these 200 x 150 pixels.
        Sandbox.WriteJpeg(QStringLiteral("Map/background.jpg"), 200, 150, Qt::gray);
        Fixture.WriteLayerGroupList({ QStringLiteral("<g>Base</g>") });
        Fixture.AddGroup(QStringLiteral("Base"), QStringLiteral("Base"));
        Fixture.AddMainlayer(QStringLiteral("Base"), QStringLiteral("Plain"), QStringLiteral("Plain"), { "none" });
        // "Plain" has its quickspot folder from the start. A main layer that a test adds has none,
        // so a folder appearing there would betray a photo placed in the wrong layer.
        Sandbox.MakeDir(QuickSpotDir);
    }

    // Loads the map once the test has laid out its files.
    void Load()
    {
        Loading.ReadMap(Fixture.MapPath());
        Loading.LoadAsMainWindow();
        // The group exists once the map has been read, so the selection has to follow the loading.
        TLayerGroup *Base = Loading.Group(QStringLiteral("Base"));
        Base->SetSelectedMainlayer(Base->GetMainlayers(0));
        // The selection above was made on the model directly, so the panel has to be told of the
        // change by hand.
        Loading.Panel->PropagateFrameChange(Base, true);
        // Replaces the display of a quick spot by a record of its caption, which lets a test count
        // the clicks that hit one. The lambda keeps this, so the object must stay where it is
        // while the hook is bound.
        FShownBinding.Bind([this](TQuickSpotPicture *Spot) { Shown << Spot->Caption(); });
    }

    // Finds the frame by its layer group and not by a fixed index. Before Load() there is no panel
    // to search; if no frame matches, qFatal ends the program, so no invalid reference is
    // returned.
    TFrame_GSLayer &Frame() const
    {
        for (int I = 0; I < Loading.Panel->FrameCount(); ++I)
            if (Loading.Panel->Frame(I)->LayerGroup() == Loading.Group(QStringLiteral("Base")))
                return *Loading.Panel->Frame(I);
        qFatal("no frame of Base");
    }
    TGSMainlayer *Plain() const { return Loading.Group(QStringLiteral("Base"))->GetMainlayers(0); }
    TDragDropListBox *List() const
    {
        return Frame().findChild<TDragDropListBox *>(QStringLiteral("FQuickSpotPicsListBox"));
    }
    bool Choosing() const
    {
        // isHidden() asks for the widget's own state. isVisible() would also need every ancestor
        // to be shown.
        return !Loading.View->findChild<QWidget *>(QStringLiteral("Frame_ChoosePGPosition"))->isHidden();
    }
    QStringList ListTexts() const
    {
        QStringList Texts;
        for (int I = 0; I < List()->count(); ++I)
            Texts << List()->item(I)->text();
        return Texts;
    }
    QStringList QuickSpotFiles() const
    {
        return QDir(Sandbox.Path(QuickSpotDir)).entryList(QDir::Files | QDir::System);
    }

    // Drags the files Relative (sandbox paths) onto the list and drops
    // them there, as the file manager does.
    void Drop(const QStringList &Relative) const
    {
        QList<QUrl> Urls;
        for (const QString &Path : Relative)
            Urls << QUrl::fromLocalFile(Sandbox.Path(Path));
        QMimeData Data;
        Data.setUrls(Urls);
        // The list is a scroll area and gets its drag events through the viewport, so both events
        // go there, the enter before the drop as in a real drag. sendEvent returns after the
        // handling, so a caller can check the outcome at once.
        QDragEnterEvent Enter(QPoint(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, {});
        QApplication::sendEvent(List()->viewport(), &Enter);
        QDropEvent Drop(QPointF(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, {});
        QApplication::sendEvent(List()->viewport(), &Drop);
    }
    void ClickMap(QPoint Pos) const { QTest::mouseClick(Loading.View->Image32_Main(), Qt::LeftButton, {}, Pos); }

    // The order of these members matters: Fixture is built from Sandbox, and destruction runs
    // backwards, so the loaded map goes before the dialogs and the sandbox folder goes last.
    TSandbox Sandbox;
    TMapFixture Fixture;
    TScriptedDialogs Dialogs;
    TMapLoading Loading;
    QStringList Shown;

private:
    // Declared after Shown and so destroyed before it: the hook is released while the list it
    // writes to still exists.
    THookBinder<TDoShowQuickSpotPicture> FShownBinding { DoShowQuickSpotPicture };
};

} // namespace

void TestQuickSpotDrop::DropStartsChoosing_data()
{
    QTest::addColumn<QStringList>("Dropped");
    QTest::addColumn<QString>("Waiting"); // the file waiting to be placed; empty: choosing does not start
    QTest::addColumn<QStringList>("Messages");

    const QStringList Refused { "file must be a jpeg-file!" };
    QTest::newRow("one file") << QStringList { "Photos/door.jpg" } << "Photos/door.jpg" << QStringList();
    QTest::newRow("several files: the first counts")
        << QStringList { "Photos/gate.jpg", "Photos/door.jpg" } << "Photos/gate.jpg" << QStringList();
    // A usable second file does not make up for a refused first one.
    QTest::newRow("several files: the first is refused")
        << QStringList { "Photos/notes.txt", "Photos/door.jpg" } << "" << Refused;
    QTest::newRow("capital extension") << QStringList { "Photos/DOOR.JPG" } << "" << Refused;
    QTest::newRow("not a JPEG") << QStringList { "Photos/notes.txt" } << "" << Refused;
    // A file that is not there is passed over without a message, unlike one with the wrong
    // extension.
    QTest::newRow("missing file") << QStringList { "Photos/missing.jpg" } << "" << QStringList();
}

void TestQuickSpotDrop::DropStartsChoosing()
{
    QFETCH(QStringList, Dropped);
    QFETCH(QString, Waiting);
    QFETCH(QStringList, Messages);
    TDropMap Map;
    // DOOR.JPG is written as a real JPEG like the others, so its refusal can come from nothing but
    // the capital letters of its extension.
    for (const char *Photo : { "Photos/door.jpg", "Photos/gate.jpg", "Photos/DOOR.JPG" })
        Map.Sandbox.WriteJpeg(QLatin1String(Photo), 4, 4);
    Map.Sandbox.WriteFile(QStringLiteral("Photos/notes.txt"), "text");
    Map.Load();
    Map.Drop(Dropped);
    QCOMPARE(Map.Dialogs.Texts(QStringLiteral("message")), Messages);
    QCOMPARE(Map.Choosing(), !Waiting.isEmpty());
    // The list holds the full path of the waiting file, and an empty path if the drop was refused.
    QCOMPARE(Map.List()->NewFileNamePath(), Waiting.isEmpty() ? QString() : Map.Sandbox.Path(Waiting));
}

void TestQuickSpotDrop::DragOfTextIsNotTaken()
{
    TDropMap Map;
    Map.Load();
    QMimeData Files;
    // This photo is never written, so the drag is accepted on its file URL alone; whether the file
    // exists matters at the drop.
    Files.setUrls({ QUrl::fromLocalFile(Map.Sandbox.Path(QStringLiteral("Photos/door.jpg"))) });
    QMimeData Text;
    Text.setText(QStringLiteral("door.jpg"));
    // The accepted file drag is the counter-check: without it, a list that refuses every drag
    // would pass the test too.
    QDragEnterEvent FilesEnter(QPoint(5, 5), Qt::CopyAction, &Files, Qt::LeftButton, {});
    QApplication::sendEvent(Map.List()->viewport(), &FilesEnter);
    QVERIFY(FilesEnter.isAccepted());
    QDragEnterEvent TextEnter(QPoint(5, 5), Qt::CopyAction, &Text, Qt::LeftButton, {});
    QApplication::sendEvent(Map.List()->viewport(), &TextEnter);
    QVERIFY(!TextEnter.isAccepted());
}

void TestQuickSpotDrop::ClickPlacesTheDroppedPhoto_data()
{
    QTest::addColumn<QString>("Dropped"); // a sandbox path
    QTest::addColumn<QStringList>("Links"); // "link=target" pairs of sandbox paths made before loading
    QTest::addColumn<bool>("TargetExists"); // quickspot/120-45@Tor.jpg with other bytes
    QTest::addColumn<QStringList>("Answers"); // the name prompt; none: cancelled
    QTest::addColumn<QStringList>("Buttons"); // "Yes" or "Cancel" for the override question
    QTest::addColumn<QStringList>("Files"); // in "quickspot" afterwards
    QTest::addColumn<QString>("Content"); // whose bytes the placed file holds: "photo" or "old"
    // Whether something still exists at the dropped path afterwards: a copy leaves the source, a
    // rename within the folder takes it away.
    QTest::addColumn<bool>("DroppedStays");
    QTest::addColumn<QStringList>("Questions");

    const QStringList None;
    const QStringList Tor { "Tor" };
    const QStringList Asked { Override };
    const QStringList Placed { "120-45@Tor.jpg" };
    const QString Outside = QStringLiteral("Photos/door.jpg");
    const QString Inside = QuickSpotDir + QStringLiteral("door.jpg");
    QTest::newRow("copied from elsewhere")
        << Outside << None << false << Tor << None << Placed << "photo" << true << None;
    QTest::newRow("name prompt cancelled: the bare position")
        << Outside << None << false << None << None << QStringList { "120-45.jpg" } << "photo" << true << None;
    QTest::newRow("renamed in its folder")
        << Inside << None << false << Tor << None << Placed << "photo" << false << None;
    // The dropped path does not begin with the quickspot folder, yet it leads to the same place,
    // so the photo must be renamed there and not copied beside itself.
    QTest::newRow("renamed in its folder reached through a link")
        << QStringLiteral("Linked/door.jpg") << QStringList { "Linked=" + QuickSpotDir } << false << Tor << None
        << Placed << "photo" << false << None;
    QTest::newRow("existing photo replaced")
        << Outside << None << true << Tor << QStringList { "Yes" } << Placed << "photo" << true << Asked;
    QTest::newRow("existing photo kept") << Outside << None << true << Tor << QStringList { "Cancel" } << Placed
                                         << "old" << true << Asked;
    // Declining leaves both photos as they were: the old one under the target name and the dropped
    // one under its own.
    QTest::newRow("existing photo kept when renaming in its folder")
        << Inside << None << true << Tor << QStringList { "Cancel" } << QStringList { "120-45@Tor.jpg", "door.jpg" }
        << "old" << true << Asked;
    QTest::newRow("existing photo replaced when renaming in its folder")
        << Inside << None << true << Tor << QStringList { "Yes" } << Placed << "photo" << false << Asked;
    // Source and target are one file here. Copying would overwrite the photo with itself, so
    // nothing is asked and the old bytes stay.
    QTest::newRow("a link to the target itself is not copied onto it")
        << QStringLiteral("Photos/link.jpg") << QStringList { "Photos/link.jpg=" + QuickSpotDir + "120-45@Tor.jpg" }
        << true << Tor << None << Placed << "old" << true << None;
}

void TestQuickSpotDrop::ClickPlacesTheDroppedPhoto()
{
    QFETCH(QString, Dropped);
    QFETCH(QStringList, Links);
    QFETCH(bool, TargetExists);
    QFETCH(QStringList, Answers);
    QFETCH(QStringList, Buttons);
    QFETCH(QStringList, Files);
    QFETCH(QString, Content);
    QFETCH(bool, DroppedStays);
    QFETCH(QStringList, Questions);
    TDropMap Map;
    const QString Target = Map.Sandbox.Path(QuickSpotDir + QStringLiteral("120-45@Tor.jpg"));
    const QString Photo = QStringLiteral("Photos/door.jpg");
    // Rows that drop from inside the folder need their photo there. For "Linked/door.jpg" it is
    // written under its real path, since the link is made further down.
    if (!Dropped.startsWith(QStringLiteral("Photos/")))
        Map.Sandbox.WriteJpeg(
            Dropped.startsWith(QStringLiteral("Linked/")) ? QuickSpotDir + "door.jpg" : Dropped, 4, 4, Qt::blue);
    // Written in every row. Where the dropped file is another one, this has the same size and
    // colour and serves as the reference for its bytes.
    Map.Sandbox.WriteJpeg(Photo, 4, 4, Qt::blue);
    if (TargetExists)
        Map.Sandbox.WriteJpeg(QuickSpotDir + QStringLiteral("120-45@Tor.jpg"), 4, 4, Qt::red);
    // Splits "link=target" at the equals sign and makes the link. A target ending in a slash loses
    // it: "Linked=Map/layers/Base/Plain/quickspot/" links "Linked" to the folder ".../quickspot".
    for (const QString &Link : Links)
        QVERIFY(QFile::link(Map.Sandbox.Path(Link.section('=', 1)).chopped(Link.endsWith('/') ? 1 : 0),
            Map.Sandbox.Path(Link.section('=', 0, 0))));
    // Both contents are read before the drop, as the placing may rename or overwrite the files
    // they come from.
    const QByteArray PhotoBytes = FileContent(Map.Sandbox.Path(Photo));
    const QByteArray OldBytes = TargetExists ? FileContent(Target) : QByteArray();
    Map.Load();
    const QStringList ListedBefore = Map.ListTexts();
    for (const QString &Answer : Answers)
        Map.Dialogs.TextAnswers.enqueue(Answer);
    for (const QString &Button : Buttons)
        Map.Dialogs.ButtonAnswers.enqueue(Button == "Yes" ? TMsgDlgBtn::mbYes : TMsgDlgBtn::mbCancel);

    Map.Drop({ Dropped });
    QVERIFY(Map.Choosing());
    Map.ClickMap(QPoint(120, 45));

    QVERIFY(!Map.Choosing());
    QCOMPARE(Map.Dialogs.Texts(QStringLiteral("dialog")), Questions);
    QCOMPARE(Map.Dialogs.Texts(QStringLiteral("error")), QStringList());
    QCOMPARE(Map.QuickSpotFiles(), Files);
    const QString Placed = Map.Sandbox.Path(QuickSpotDir + Files.constFirst());
    QCOMPARE(FileContent(Placed), Content == "photo" ? PhotoBytes : OldBytes);
    QCOMPARE(QFileInfo::exists(Map.Sandbox.Path(Dropped)), DroppedStays);
    // The links must still be links, neither replaced by a plain file nor renamed away.
    for (const QString &Link : Links)
        QVERIFY(QFileInfo(Map.Sandbox.Path(Link.section('=', 0, 0))).isSymLink());
    const bool Declined = Buttons == QStringList { "Cancel" };
    if (Declined)
        QCOMPARE(Map.ListTexts(), ListedBefore);
    else
        QCOMPARE(Map.ListTexts().size(), Files.size());
    // A placed photo must no longer wait in the list. After a declined override the test accepts
    // either state.
    QVERIFY(Map.List()->NewFileNamePath().isEmpty() || Declined);
    // Choosing is over, so the same click now shows the quick spot at that place. One entry in
    // total also proves that the first click placed the photo without showing anything.
    Map.ClickMap(QPoint(120, 45));
    QCOMPARE(Map.Shown.size(), 1);
}

// Choosing does not hold the user: selecting another main layer refills the
// lists, and the photo still goes to the main layer it was dropped for.
void TestQuickSpotDrop::PhotoWaitsThroughAnotherSelection()
{
    TDropMap Map;
    Map.Fixture.AddMainlayer(QStringLiteral("Base"), QStringLiteral("Zone"), QStringLiteral("Zone"), { "none" });
    Map.Sandbox.WriteJpeg(QStringLiteral("Photos/door.jpg"), 4, 4, Qt::blue);
    Map.Load();
    // Pins the order the test relies on: "Plain" is main layer 0 and "Zone" is 1.
    QCOMPARE(Map.Plain()->LayerDirName(), QStringLiteral("Plain"));
    Map.Dialogs.TextAnswers.enqueue(QStringLiteral("Tor"));
    Map.Drop({ QStringLiteral("Photos/door.jpg") });
    TLayerGroup *Base = Map.Loading.Group(QStringLiteral("Base"));
    Base->SetSelectedMainlayer(Base->GetMainlayers(1));
    Map.Loading.Panel->PropagateFrameChange(Base, true);
    // The refilled list has forgotten the path while choosing goes on, so the click below cannot
    // take the photo from the list.
    QVERIFY(Map.List()->NewFileNamePath().isEmpty());
    QVERIFY(Map.Choosing());
    Map.ClickMap(QPoint(120, 45));
    QCOMPARE(Map.QuickSpotFiles(), QStringList { "120-45@Tor.jpg" });
    QCOMPARE(Map.Plain()->QuickSpotPictureCount(), 1);
    QVERIFY(!QFileInfo::exists(Map.Sandbox.Path(QStringLiteral("Map/layers/Base/Zone/quickspot"))));
}

void TestQuickSpotDrop::FailedCopyKeepsTheOldPhoto_data()
{
    AddWriteFailureRows();
}

// Whichever step of the copy over an existing quick spot fails, the old
// photo stays byte for byte, the error box names it and the reason, and the
// main layer keeps its stamp and its quick spots.
void TestQuickSpotDrop::FailedCopyKeepsTheOldPhoto()
{
    QFETCH(TWriteFailure, Failure);
    TDropMap Map;
    const QString Target = Map.Sandbox.WriteJpeg(QuickSpotDir + QStringLiteral("120-45@Tor.jpg"), 4, 4, Qt::red);
    Map.Sandbox.WriteJpeg(QStringLiteral("Photos/door.jpg"), 4, 4, Qt::blue);
    const QByteArray Old = FileContent(Target);
    const TFailingWrites Failing(Failure, Map.Sandbox.Path(QuickSpotDir), QStringLiteral("@Tor.jpg"));
    Map.Load();
    const QString Stamp = Map.Plain()->ChangeTimeStamp();
    const QStringList Listed = Map.ListTexts();
    // What depends on the dialogs and the model is judged inside the action and handed back as one
    // bool; after the run only the files are examined.
    const TChildOutcome Outcome = Failing.Run([&] {
        Map.Dialogs.TextAnswers.enqueue(QStringLiteral("Tor"));
        Map.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
        Map.Drop({ QStringLiteral("Photos/door.jpg") });
        Map.ClickMap(QPoint(120, 45));
        return Map.Dialogs.Texts(QStringLiteral("error")) == QStringList { Failing.Reason(Target) }
        && Map.Plain()->ChangeTimeStamp() == Stamp && Map.ListTexts() == Listed;
    });
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Target), Old);
    // The exact listing also shows that the failed copy left no partial or temporary file behind.
    QCOMPARE(Map.QuickSpotFiles(), QStringList { QStringLiteral("120-45@Tor.jpg") });
}

QTEST_MAIN(TestQuickSpotDrop)
#include "tst_quickspotdrop.moc"
