/*
 * Starts choosing a spot position, clicks the map view and checks what the user was asked and what
 * the callback received. TPlacementMap supplies the map and its recorded events, the scripted
 * dialogs replay queued answers and log the boxes shown, and Recorder stores each callback call as
 * a TChosen. Answers have to be queued before the click, because the prompt runs inside it. While
 * choosing is on, a click places the spot; before and after, the same click opens the picture
 * group under it.
 */
#include "interactionmap.h"

#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "panel/hooks.h"
#include "view/frame_choosepgposition.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Placing a spot by clicking the map view: the name prompts with their
// answers and refusals, the name and main layer handed to the callback, and
// the end of choosing when what it was started for is freed.
class TestViewSpotPlacement : public QObject
{
    Q_OBJECT

private slots:
    void ClickNamesTheSpot_data();
    void ClickNamesTheSpot();
    void UnusableGraphicDoesNotStartChoosing_data();
    void UnusableGraphicDoesNotStartChoosing();
    void CallbackGetsTheMainLayerChoosingWasStartedFor();
    void ChoosingEndsWhenWhatItHoldsIsFreed_data();
    void ChoosingEndsWhenWhatItHoldsIsFreed();
    void CrosshairIsDrawnWithoutCallback();
};

namespace {

// One call of the callback with its four arguments. The pointers are only compared, never
// followed, so an entry may outlast what it points to.
struct TChosen
{
    TGSMainlayer *Mainlayer = nullptr;
    QString Name;
    TXYSpot *Spot = nullptr;
    QString Value;
};

// The callback keeps a reference to Chosen, so the list must live as long as the callback can
// still be called.
TDoPostSetXYPosition Recorder(QList<TChosen> &Chosen)
{
    return [&Chosen](TGSMainlayer *Mainlayer, const QString &Name, TXYSpot *Spot, const QString &Value) {
        Chosen.append({ Mainlayer, Name, Spot, Value });
    };
}

// The picture group or quick spot of Mainlayer named Caption after its "@", or null.
TXYSpot *SpotOf(const TGSMainlayer &Mainlayer, const QString &Caption)
{
    // Picture groups are searched first, so one of them would hide a quick spot with the same
    // caption.
    for (int I = 0; I < Mainlayer.PictureGroupCount(); ++I)
        if (WholeCaption(*Mainlayer.GetPictureGroup(I)) == Caption)
            return Mainlayer.GetPictureGroup(I);
    for (int I = 0; I < Mainlayer.QuickSpotPictureCount(); ++I)
        if (WholeCaption(*Mainlayer.GetQuickSpotPicture(I)) == Caption)
            return Mainlayer.GetQuickSpotPicture(I);
    return nullptr;
}

// The interaction map with a picture group whose caption has a dot.
class TPlacementMap : public TInteractionMap
{
public:
    TPlacementMap()
    {
        // The base class has already set up the map at this point, so the new folder is found only
        // by loading the spots again. Take spot pointers after construction, since that loading
        // frees the earlier objects.
        Map.Sandbox.MakeDir(QStringLiteral("Map/layers/Base/Plain/pictures/50-60@St. Mary"));
        Plain()->LoadSpotPictures();
    }
    TGSMainlayer *Plain() const { return Map.Group("Base")->SelectedMainlayer(); }
    // isHidden() looks at the frame's own state, whether or not its parents are on screen.
    bool Choosing() const { return !Child<QWidget>("Frame_ChoosePGPosition")->isHidden(); }
};

// What an input box showed: caption, prompt and the text it opened with.
QStringList Prompts(const TScriptedDialogs &Dialogs)
{
    QStringList Result;
    // Shown mixes all kinds of boxes while InputPresets counts input boxes alone, so the number of
    // results so far is the matching index. For a message followed by one input, the input is
    // paired with preset 0.
    for (const TScriptedDialogs::TShown &Shown : Dialogs.Shown)
        if (Shown.Kind == QLatin1String("input"))
            Result << Shown.Caption + '|' + Shown.Text + '|' + Dialogs.InputPresets.at(Result.size());
    return Result;
}

// The preset text comes after the last bar. A row for a moved spot appends the caption, giving
// "Name of Picture-Group|Enter Name:|Mill".
const QString PictureGroupPrompt = QStringLiteral("Name of Picture-Group|Enter Name:|");
const QString QuickSpotPrompt = QStringLiteral("Name of QickSpot|Name|");

} // namespace

void TestViewSpotPlacement::ClickNamesTheSpot_data()
{
    QTest::addColumn<TXYSpotType>("Kind");
    QTest::addColumn<QString>("Moved"); // the caption of the spot moved; empty for a new one
    QTest::addColumn<QString>("Value");
    QTest::addColumn<QStringList>("Answers"); // none: the prompt is cancelled
    QTest::addColumn<QStringList>("Prompts");
    QTest::addColumn<QStringList>("Names"); // handed to the callback; none when it does not run
    QTest::addColumn<int>("Messages");

    const auto PG = TXYSpotType::xyspt_PictureGroup;
    const auto QS = TXYSpotType::xyspt_QuickSpotPicture;
    // Stands for a cancelled prompt, for no prompt and for no callback call, depending on the
    // column it is used in.
    const QStringList None;
    const QStringList PGPrompt { PictureGroupPrompt };
    const QStringList QSPrompt { QuickSpotPrompt };
    const QString Photo = QStringLiteral("/home/photos/door.jpg");
    // Marks a quick spot without a picture. A name with a dot is refused for it but accepted with
    // Photo.
    const QString NoPicture = QStringLiteral("LeereTextdatei");

    // Expected names begin with the clicked point, x before y: the click at (120, 45) and the
    // answer "Brücke" give "120-45@Brücke".
    QTest::newRow("new picture group") << PG << ""
                                       << "" << QStringList { "Brücke" } << PGPrompt << QStringList { "120-45@Brücke" }
                                       << 0;
    // Cancelling drops a picture group silently: no callback and no message.
    QTest::newRow("new picture group, cancelled") << PG << ""
                                                  << "" << None << PGPrompt << None << 0;
    // The text after the dot belongs to the caption and must not be cut off like a file extension.
    QTest::newRow("moved picture group proposes the whole caption")
        << PG << "St. Mary"
        << "" << QStringList { "St. Mary" } << QStringList { PictureGroupPrompt + "St. Mary" }
        << QStringList { "120-45@St. Mary" } << 0;
    QTest::newRow("moved picture group, cancelled")
        << PG << "Mill"
        << "" << None << QStringList { PictureGroupPrompt + "Mill" } << None << 0;
    // The name becomes part of a folder name, as in "50-60@St. Mary". Path separators, control
    // characters and ".." are therefore refused with one message, and the callback does not run.
    QTest::newRow("picture group with a slash") << PG << ""
                                                << "" << QStringList { "a/b" } << PGPrompt << None << 1;
    QTest::newRow("picture group with a backslash") << PG << ""
                                                    << "" << QStringList { "a\\b" } << PGPrompt << None << 1;
    QTest::newRow("picture group with a control character") << PG << ""
                                                            << "" << QStringList { "a\tb" } << PGPrompt << None << 1;
    QTest::newRow("picture group named ..") << PG << ""
                                            << "" << QStringList { ".." } << PGPrompt << None << 1;

    QTest::newRow("quick spot named Tor")
        << QS << "" << Photo << QStringList { "Tor" } << QSPrompt << QStringList { "120-45@Tor" } << 0;
    // A name of blanks counts as empty, and the "@" is then left out as well.
    QTest::newRow("quick spot with a blank name")
        << QS << "" << Photo << QStringList { "   " } << QSPrompt << QStringList { "120-45" } << 0;
    QTest::newRow("quick spot with an empty name")
        << QS << "" << NoPicture << QStringList { "" } << QSPrompt << QStringList { "120-45" } << 0;
    // Unlike a picture group, a quick spot is placed even when its prompt is cancelled, under its
    // position alone.
    QTest::newRow("new quick spot, cancelled")
        << QS << "" << NoPicture << None << QSPrompt << QStringList { "120-45" } << 0;
    // Cancelling the prompt of a moved spot cancels only the renaming; the move itself goes ahead
    // with the old caption.
    QTest::newRow("moved quick spot, cancelled keeps its name")
        << QS << "Gate"
        << "" << None << QStringList { QuickSpotPrompt + "Gate" } << QStringList { "120-45@Gate" } << 0;
    QTest::newRow("dot in a new quick spot without picture")
        << QS << "" << NoPicture << QStringList { "Dr. No" } << QSPrompt << None << 1;
    // Value is empty here, so the refusal has to come from the moved spot having no picture.
    QTest::newRow("dot in a moved quick spot without picture")
        << QS << "Post"
        << "" << QStringList { "Dr. No" } << QStringList { QuickSpotPrompt + "Post" } << None << 1;
    QTest::newRow("dot in a quick spot with picture")
        << QS << "" << Photo << QStringList { "Dr. No" } << QSPrompt << QStringList { "120-45@Dr. No" } << 0;
    QTest::newRow("quick spot with a slash") << QS << "" << Photo << QStringList { "a/b" } << QSPrompt << None << 1;
    QTest::newRow("quick spot named ..") << QS << "" << Photo << QStringList { ".." } << QSPrompt << None << 1;

    // These two kinds are placed without a prompt; the name is the bare position and the value
    // reaches the callback unchanged.
    QTest::newRow("embedded graphic") << TXYSpotType::xyspt_EmbeddedGraphics << ""
                                      << "arrow_red" << None << None << QStringList { "120-45" } << 0;
    QTest::newRow("other") << TXYSpotType::xyspt_Other << ""
                           << "3" << None << None << QStringList { "120-45" } << 0;
}

// Every click lands on the picture group Compass, which must not open.
void TestViewSpotPlacement::ClickNamesTheSpot()
{
    QFETCH(TXYSpotType, Kind);
    QFETCH(QString, Moved);
    QFETCH(QString, Value);
    QFETCH(QStringList, Answers);
    QFETCH(QStringList, Prompts);
    QFETCH(QStringList, Names);
    QFETCH(int, Messages);
    TPlacementMap Map;
    TXYSpot *Spot = Moved.isEmpty() ? nullptr : SpotOf(*Map.Plain(), Moved);
    QVERIFY(Moved.isEmpty() || Spot);
    // With nothing queued, the scripted input box acts as cancelled.
    for (const QString &Answer : Answers)
        Map.Map.Dialogs.TextAnswers.enqueue(Answer);
    QList<TChosen> Chosen;
    DoStartChoosePGPosition(Map.Plain(), Kind, Value, Spot, Recorder(Chosen));
    QVERIFY(Map.Choosing());
    Map.Click(QPoint(120, 45));
    QVERIFY(!Map.Choosing());
    // The click was used up by the placement, so Compass did not open although it lies under the
    // pointer.
    QVERIFY(Map.Events.isEmpty());
    // The qualified name reaches the helper function, which the local variable from QFETCH hides.
    QCOMPARE(::Prompts(Map.Map.Dialogs), Prompts);
    QCOMPARE(Map.Map.Dialogs.Texts(QStringLiteral("message")).size(), Messages);
    QStringList Handed;
    // When a name was refused the list is empty and the loop checks nothing; the comparison of
    // Handed with Names covers that case.
    for (const TChosen &One : Chosen) {
        Handed << One.Name;
        QCOMPARE(One.Mainlayer, Map.Plain());
        QCOMPARE(One.Spot, Spot);
        QCOMPARE(One.Value, Value);
    }
    QCOMPARE(Handed, Names);
    // A second click at the same point opens Compass again and adds no callback call, so choosing
    // ended after one click, even when the name was refused.
    Map.Click(QPoint(120, 45));
    QCOMPARE(Map.Events, QStringList { "picture group Compass" });
    QCOMPARE(Chosen.size(), Names.size());
}

void TestViewSpotPlacement::UnusableGraphicDoesNotStartChoosing_data()
{
    QTest::addColumn<QString>("Graphic");
    // The graphic's name is checked when choosing starts, not at the click: a dot, an "@", a slash
    // or no name at all brings one message and leaves the view in its normal state.
    QTest::newRow("dot") << "arrow.red";
    QTest::newRow("at") << "arrow@red";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("empty") << "";
}

void TestViewSpotPlacement::UnusableGraphicDoesNotStartChoosing()
{
    QFETCH(QString, Graphic);
    TPlacementMap Map;
    QList<TChosen> Chosen;
    DoStartChoosePGPosition(Map.Plain(), TXYSpotType::xyspt_EmbeddedGraphics, Graphic, nullptr, Recorder(Chosen));
    QVERIFY(!Map.Choosing());
    QCOMPARE(Map.Map.Dialogs.Texts(QStringLiteral("message")).size(), 1);
    // Mill lies at this point and opens as usual, which shows that the click was not taken for a
    // placement.
    Map.Click(QPoint(200, 80));
    QCOMPARE(Map.Events, QStringList { "picture group Mill" });
    QVERIFY(Chosen.isEmpty());
}

void TestViewSpotPlacement::CallbackGetsTheMainLayerChoosingWasStartedFor()
{
    TPlacementMap Map;
    TGSMainlayer *Plain = Map.Plain();
    QList<TChosen> Chosen;
    DoStartChoosePGPosition(Plain, TXYSpotType::xyspt_PictureGroup, {}, nullptr, Recorder(Chosen));
    TLayerGroup *Base = Map.Map.Group("Base");
    // The selection changes between start and click. The callback must still get Plain, not the
    // main layer selected at the time of the click.
    Base->SetSelectedMainlayer(FindMainlayer(Base, QStringLiteral("Other")));
    Map.Map.Dialogs.TextAnswers.enqueue(QStringLiteral("Weir"));
    Map.Click(QPoint(300, 10));
    QCOMPARE(Chosen.size(), 1);
    QCOMPARE(Chosen.front().Mainlayer, Plain);
    QCOMPARE(Chosen.front().Name, QStringLiteral("300-10@Weir"));
}

void TestViewSpotPlacement::ChoosingEndsWhenWhatItHoldsIsFreed_data()
{
    QTest::addColumn<QString>("Held"); // "spot" Mill, "quick spot" Gate, "main layer" Plain, "global" main layer
    QTest::addColumn<QString>("Freeing");
    // Each row frees something the running choice points to: the spot being moved, or the main
    // layer with or without its group. Choosing has to end by itself then, or the next click would
    // use a dangling pointer.
    QTest::newRow("picture groups reloaded") << "spot"
                                             << "reload picture groups";
    QTest::newRow("quick spots reloaded") << "quick spot"
                                          << "reload quick spots";
    QTest::newRow("main layers reloaded") << "main layer"
                                          << "reload the group";
    QTest::newRow("map let go") << "global"
                                << "unbuild";
    QTest::newRow("map built again") << "global"
                                     << "build";
}

// The click that follows must neither prompt nor reach the callback.
void TestViewSpotPlacement::ChoosingEndsWhenWhatItHoldsIsFreed()
{
    QFETCH(QString, Held);
    QFETCH(QString, Freeing);
    TPlacementMap Map;
    // The global group is not among those the map fixture looks up by folder, so it is fetched
    // from the view.
    TGSMainlayer *Mainlayer
        = Held == QLatin1String("global") ? Map.View().GlobalMapLayerGroup()->SelectedMainlayer() : Map.Plain();
    QVERIFY(Mainlayer);
    TXYSpot *Spot = Held == QLatin1String("spot") ? SpotOf(*Mainlayer, QStringLiteral("Mill"))
        : Held == QLatin1String("quick spot")     ? SpotOf(*Mainlayer, QStringLiteral("Gate"))
                                                  : nullptr;
    // The rows holding only a main layer start a new picture group with a null spot.
    const auto Kind
        = Held == QLatin1String("quick spot") ? TXYSpotType::xyspt_QuickSpotPicture : TXYSpotType::xyspt_PictureGroup;
    QList<TChosen> Chosen;
    DoStartChoosePGPosition(Mainlayer, Kind, {}, Spot, Recorder(Chosen));
    QVERIFY(Map.Choosing());
    // The final branch covers "build", which builds the view again from the document already
    // loaded.
    if (Freeing == QLatin1String("reload picture groups"))
        Mainlayer->LoadSpotPictures();
    else if (Freeing == QLatin1String("reload quick spots"))
        Mainlayer->LoadQuickSpotPictures();
    else if (Freeing == QLatin1String("reload the group"))
        Map.Map.Group("Base")->Reload();
    else if (Freeing == QLatin1String("unbuild"))
        Map.View().Unbuild();
    else
        Map.View().Build(*Map.Map.Loading.Document);
    QVERIFY(!Map.Choosing());
    // With an answer waiting, a prompt shown by mistake would go through and reach the callback,
    // and both checks at the end would notice.
    Map.Map.Dialogs.TextAnswers.enqueue(QStringLiteral("Weir"));
    // A click follows only the two spot reloads, after which Mill can still be opened. The other
    // rows are checked right after the freeing.
    if (Freeing.startsWith(QLatin1String("reload ")) && Freeing != QLatin1String("reload the group")) {
        Map.Click(QPoint(200, 80));
        QCOMPARE(Map.Events, QStringList { "picture group Mill" });
    }
    QVERIFY(Prompts(Map.Map.Dialogs).isEmpty());
    QVERIFY(Chosen.isEmpty());
}

void TestViewSpotPlacement::CrosshairIsDrawnWithoutCallback()
{
    TPlacementMap Map;
    QList<QPoint> Drawn;
    // For a crosshair the frame calls this function with the clicked point instead of the
    // callback.
    Map.View().findChild<TFrame_ChoosePGPosition *>()->SetDoDrawCrosshair(
        [&Drawn](int X, int Y) { Drawn << QPoint(X, Y); });
    QList<TChosen> Chosen;
    // A crosshair belongs to no main layer, so null is accepted here.
    DoStartChoosePGPosition(nullptr, TXYSpotType::xyspt_Crosshair, {}, nullptr, Recorder(Chosen));
    Map.Click(QPoint(300, 10));
    QCOMPARE(Drawn, QList<QPoint> { QPoint(300, 10) });
    QVERIFY(Chosen.isEmpty());
    QVERIFY(!Map.Choosing());
}

QTEST_MAIN(TestViewSpotPlacement)
#include "tst_view_spotplacement.moc"
