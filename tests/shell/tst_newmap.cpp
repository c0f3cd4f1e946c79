/*
 * Runs the "Create new map" action of the main window in a sandbox and checks both the dialogs and
 * the folder tree it leaves. The action asks for a name, a background picture and a template map,
 * in that order, and each test queues its text answers in the same order before triggering it. A
 * success must add a complete map that can be loaded. For a refusal or a failed write, the tree is
 * listed before and after, and the two listings must be equal. The shown dialogs are reduced to
 * short "kind|text" entries, so one list comparison covers their number, order and wording.
 */
#include "mainprogram.h"

#include "common/desktopopener.h"
#include "common/sandbox.h"
#include "common/writefailures.h"
#include "model/dm.h"
#include "model/layergroupmgmt.h"
#include "model/typedname.h"
#include "shell/form_main.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <unistd.h>

namespace {

// What the dialogs showed, in order: the caption of each question, the
// text of each message.
QStringList ShownInOrder(const TScriptedDialogs &Dialogs)
{
    QStringList Shown;
    // Questions are told apart by their caption, such as "input|New Map", but messages by their
    // text, because that text is what tells one outcome from another.
    for (const TScriptedDialogs::TShown &Item : Dialogs.Shown)
        Shown << Item.Kind + QLatin1Char('|') + (Item.Kind == QLatin1String("message") ? Item.Text : Item.Caption);
    return Shown;
}

// These three entries are the questions in the order they are asked. A run that ends early shows
// only the first one or two of them.
const QString AskName = QStringLiteral("input|New Map");
const QString AskBackground = QStringLiteral("open|Choose Background-JPEG of the new map");
const QString AskTemplate = QStringLiteral("folder|Selecte Map-Directory as structure-template");

// A program with the map "Alpha" (one layer group "Base"), a folder
// "Empty" without layers and pictures to choose as background.
struct TNewMapProgram : TProgram
{
    TNewMapProgram()
    {
        AddMap(QStringLiteral("Alpha"), AlphaColour);
        // A folder without layers is still counted as a map, so the map box starts with two
        // entries and a successful creation brings it to three.
        Sandbox.MakeDir(QStringLiteral("maps/Empty"));
        Sandbox.WriteJpeg(QStringLiteral("photos/new.jpg"), 80, 50, Qt::red);
        Sandbox.WritePng(QStringLiteral("photos/new.png"), 80, 50);
    }
};

} // namespace

// "Create new map" of the map box's context menu.
class TestNewMap : public QObject
{
    Q_OBJECT

private slots:
    void CreatesTheMapListsItAndItLoads();
    void RefusalsCreateNothing_data();
    void RefusalsCreateNothing();
    void FailedWriteCreatesNothing_data();
    void FailedWriteCreatesNothing();
};

void TestNewMap::CreatesTheMapListsItAndItLoads()
{
    TNewMapProgram Program;
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    // One answer for each question in turn: name, background, template. The name also shows that a
    // blank, a hyphen and a digit are accepted.
    Program.Dialogs.TextAnswers << QStringLiteral("Karte Nord-2") << Program.Sandbox.Path("photos/new.jpg")
                                << Program.Sandbox.Path("maps/Alpha");
    // Has to exist before the action is triggered, since it records the addresses the program asks
    // the desktop to open.
    TDesktopOpener Desktop;
    // The entry is picked by its position in the menu; the comparison of its text on the next line
    // catches a menu whose order has changed.
    Form.PopupMenu_Map->actions().at(2)->trigger();
    QCOMPARE(Form.PopupMenu_Map->actions().at(2)->text(), QStringLiteral("Create new map"));
    QCOMPARE(ShownInOrder(Program.Dialogs),
        QStringList({ AskName, AskBackground, AskTemplate, "message|New map-directory created!" }));
    QCOMPARE(Program.Dialogs.Shown.first().Text, QStringLiteral("Name (Please no special characters):"));
    const QString NewMap = Program.Sandbox.Path("maps/Karte Nord-2");
    QCOMPARE(Desktop.Opened, QList<QUrl> { QUrl::fromLocalFile(NewMap + "/layers") });
    // Only the structure is taken over from the template: the group "Base" and the configuration
    // files are there, but none of the main layers inside that group.
    QCOMPARE(Tree(NewMap),
        QStringList({ "MainLayerGroup/", "MainLayerGroup/MainLayer/", "background.jpg", "layers/", "layers/Base/",
            "layers/Base/config.xml", "layers/config.xml" }));
    // Equal bytes mean that the picture is copied as it is and not decoded and written again.
    QCOMPARE(FileContent(NewMap + "/background.jpg"), FileContent(Program.Sandbox.Path("photos/new.jpg")));
    QCOMPARE(Form.Label_xMapsFound->text(), QStringLiteral("3 Map(s) found"));
    // Creating a map drops the current selection and hides the layer panel, although "Alpha" was
    // loaded before; the new map is listed but has to be selected by the user.
    QCOMPARE(Form.ComboBox_MapSelection->currentIndex(), -1);
    QVERIFY(Form.Panel_Layers->isHidden());
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Karte Nord-2")));
    QVERIFY(Form.LayerGroupMgmt() != nullptr);
}

void TestNewMap::RefusalsCreateNothing_data()
{
    // A "$" in Answers and Shown stands for the sandbox folder, whose path is known only once the
    // test runs. InTheWay names an obstacle to set up first, either "file" or "read-only".
    QTest::addColumn<QStringList>("Answers");
    QTest::addColumn<QString>("InTheWay");
    QTest::addColumn<QStringList>("Shown");
    const QString Failed = QStringLiteral("message|Failed to create new map-directory!\n");
    QTest::newRow("name cancelled") << QStringList() << QString() << QStringList { AskName };
    QTest::newRow("only blanks") << QStringList { "   " } << QString() << QStringList { AskName };
    QTest::newRow("slash") << QStringList { "North/South" } << QString()
                           << QStringList { AskName, "message|Map-Name not valid!" };
    QTest::newRow("full stop") << QStringList { "St. Mary" } << QString()
                               << QStringList { AskName, "message|Map-Name not valid!" };
    // In C++ "\b" is one backspace character, so this name is an "a", a backspace and a "b". The
    // refusal has its own wording, unlike the fixed text for a slash or a full stop.
    QTest::newRow("control character") << QStringList { "a\bb" } << QString()
                                       << QStringList { AskName, "message|" + PlainNameRefusal("a\bb") };
    QTest::newRow("background cancelled")
        << QStringList { "New" } << QString() << QStringList { AskName, AskBackground };
    QTest::newRow("background not there")
        << QStringList { "New", "$/photos/gone.jpg" } << QString() << QStringList { AskName, AskBackground };
    // The existing folder is noticed after the background has been chosen and before the template
    // is asked for, so the third question is missing here.
    QTest::newRow("map exists") << QStringList { "Alpha", "$/photos/new.jpg" } << QString()
                                << QStringList { AskName, AskBackground, "message|directory already exists!" };
    QTest::newRow("template cancelled") << QStringList { "New", "$/photos/new.jpg" } << QString()
                                        << QStringList { AskName, AskBackground, AskTemplate };
    QTest::newRow("template without layers")
        << QStringList { "New", "$/photos/new.jpg", "$/maps/Empty" } << QString()
        << QStringList { AskName, AskBackground, AskTemplate, "message|Invalid Map-Directory as template!" };
    // The kind of picture is checked only when the map is being created, after all three
    // questions, and so the reason follows the general failure text.
    QTest::newRow("background not a JPEG") << QStringList { "New", "$/photos/new.png", "$/maps/Alpha" } << QString()
                                           << QStringList { AskName, AskBackground, AskTemplate,
                                                  Failed + "The file '$/photos/new.png' is not a JPEG picture." };
    // A plain file is not caught by the earlier check for an existing directory. It fails later,
    // when the folder is created, and the system's own reason is shown.
    QTest::newRow("file of the map's name") << QStringList { "New", "$/photos/new.jpg", "$/maps/Alpha" } << "file"
                                            << QStringList { AskName, AskBackground, AskTemplate,
                                                   Failed + "Cannot create the folder '$/maps/New': File exists" };
    QTest::newRow("read-only map folder") << QStringList { "New", "$/photos/new.jpg", "$/maps/Alpha" } << "read-only"
                                          << QStringList { AskName, AskBackground, AskTemplate,
                                                 Failed + "Cannot create the folder '$/maps/New': Permission denied" };
}

void TestNewMap::RefusalsCreateNothing()
{
    QFETCH(QStringList, Answers);
    QFETCH(QString, InTheWay);
    QFETCH(QStringList, Shown);
    // Root may write in spite of the permission bits, so the expected refusal would not come.
    if (InTheWay == "read-only" && geteuid() == 0)
        QSKIP("permissions do not keep root from writing");
    TNewMapProgram Program;
    const QString Root = Program.Sandbox.Path();
    if (InTheWay == "file")
        Program.Sandbox.WriteFile(QStringLiteral("maps/New"), "keep");
    TDM Dm(Root);
    TForm_Main Form;
    // Taken after the obstacle file has been written, so the comparison at the end also proves
    // that this file is still there.
    const QStringList Before = Tree(Root);
    const QString Maps = Program.Sandbox.Path("maps");
    // Only the right to write is taken away. Reading and entering the folder stay possible, so the
    // template below it can still be reached.
    if (InTheWay == "read-only")
        QVERIFY(QFile::setPermissions(Maps, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The answer is copied first because replace() changes the string it is called on, and the
    // loop variable is const.
    for (const QString &Answer : Answers)
        Program.Dialogs.TextAnswers << QString(Answer).replace("$", Root);
    TDesktopOpener Desktop;
    Form.Action_CreateNewMap->trigger();
    // The rights are given back before the first comparison, as a failing one leaves the test at
    // once and the folder would stay read-only. In the other rows this changes nothing that
    // matters.
    QFile::setPermissions(Maps, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (QString &Item : Shown)
        Item.replace("$", Root);
    QCOMPARE(ShownInOrder(Program.Dialogs), Shown);
    QCOMPARE(Tree(Root), Before);
    QVERIFY(Desktop.Opened.isEmpty());
    QCOMPARE(Form.ComboBox_MapSelection->count(), 2);
}

void TestNewMap::FailedWriteCreatesNothing_data()
{
    AddWriteFailureRows();
}

// Whichever step of writing the layer-group list fails (on a full disk the
// background already fails), the half-made map folder is gone again and the
// message names the file and the reason.
void TestNewMap::FailedWriteCreatesNothing()
{
    QFETCH(TWriteFailure, Failure);
    TNewMapProgram Program;
    const QString Root = Program.Sandbox.Path();
    const QString Maps = Program.Sandbox.Path(QStringLiteral("maps"));
    // Aims the failure at the layer-group list of whatever map is written below the maps folder.
    const TFailingWrites Failing(Failure, Maps, QStringLiteral("/layers/config.xml"));
    TDM Dm(Root);
    TForm_Main Form;
    const QStringList Before = Tree(Root);
    const QString NewMap = Maps + QStringLiteral("/New");
    // The background is written before the list, so a full disk stops there; the other failures
    // hit the list itself.
    const QString Failed = NewMap + (Failure == TWriteFailure::FullDisk ? "/background.jpg" : "/layers/config.xml");
    // The action reports a single bool, so every check that needs the dialogs, the desktop or the
    // form is joined into that one value. The tree on disk is compared afterwards, outside the
    // action.
    const TChildOutcome Outcome = Failing.Run([&] {
        Program.Dialogs.TextAnswers << QStringLiteral("New") << Root + QStringLiteral("/photos/new.jpg")
                                    << Maps + QStringLiteral("/Alpha");
        TDesktopOpener Desktop;
        Form.Action_CreateNewMap->trigger();
        return ShownInOrder(Program.Dialogs)
            == QStringList { AskName, AskBackground, AskTemplate,
                   "message|Failed to create new map-directory!\n" + Failing.Reason(Failed) }
        && Desktop.Opened.isEmpty() && Form.ComboBox_MapSelection->count() == 2;
    });
    // Has to come before the comparison, so that a system where such failures cannot be produced
    // skips the test and does not fail it.
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(Tree(Root), Before);
}

// Supplies main() with an application object for the widgets. The moc output is included below
// because the test class is declared in a source file and not in a header.
QTEST_MAIN(TestNewMap)
#include "tst_newmap.moc"
