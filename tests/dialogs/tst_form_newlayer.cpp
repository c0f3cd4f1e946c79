#include "dialogs/form_newlayer.h"

#include "common/fulldisk.h"
#include "common/mapfixture.h"
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "common/writefailures.h"

#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "model/xmlutils.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The main-layer dialog driven through its widgets, with the files it
// writes looked at on disk.
class TestForm_NewLayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void DirNameFollowsCaption_data();
    void DirNameFollowsCaption();
    void DirNameTakesOnlyFolderCharacters_data();
    void DirNameTakesOnlyFolderCharacters();
    void TypedDirNameStopsFollowing();
    void OkRefusesInput_data();
    void OkRefusesInput();
    void NewMainlayerIsWritten();
    void ClipboardConditionReplacesList();
    void EditingCaptionKeepsTheRest();
    void EditRefusesAnotherMainlayersFolder();
    void EditToNewFolderLeavesOldOne();
    void NoConditionsAsks_data();
    void NoConditionsAsks();
    void FailedWriteKeepsDialogOpen_data();
    void FailedWriteKeepsDialogOpen();
    void FailedStepKeepsTheOldConfig_data();
    void FailedStepKeepsTheOldConfig();
    void ConditionListEditing();
    void SplittingAConditionLine();
    void ViewAllConditions_data();
    void ViewAllConditions();
    void EscapeDiscards();
    void CallbackMayFreeTheDialog();
};

namespace {

const QString GroupName = QStringLiteral("Seasons");

// Types Text key by key; unlike QTest::keyClicks it takes any character.
void Type(QWidget *Widget, const QString &Text)
{
    for (QChar Char : Text)
        QTest::sendKeyEvent(QTest::Click, Widget, Qt::Key_unknown, QString(Char), Qt::NoModifier);
}

// A map with the group "Seasons" holding the main layers "Summer" and
// "Winter", and a dialog on that group.
struct TDialogFixture
{
    TDialogFixture()
    {
        Map.AddGroup(GroupName, QStringLiteral("Seasons"));
        Map.AddMainlayer(GroupName, QStringLiteral("Summer"), QStringLiteral("Summer"), { "Sun@Weather" });
        WinterConfig = FileContent(
            Map.AddMainlayer(GroupName, QStringLiteral("Winter"), QStringLiteral("Winter"), { "Snow@Weather" })
            + QStringLiteral("/config.xml"));
        Reload();
    }

    QString GroupPath() const { return Map.LayersPath() + QLatin1Char('/') + GroupName; }
    QString ConfigOf(const QString &Dir) const { return GroupPath() + QLatin1Char('/') + Dir + "/config.xml"; }
    void Reload() { Group = std::make_unique<TLayerGroupBase>(GroupPath(), TRect { 0, 0, 100, 100 }, true); }

    TGSMainlayer *Mainlayer(const QString &Dir) const
    {
        for (int Index = 0; Index < Group->MainlayersCount(); ++Index)
            if (Group->GetMainlayers(Index)->LayerDirName() == Dir)
                return Group->GetMainlayers(Index);
        return nullptr;
    }

    void Show(TGSMainlayer *Existing = nullptr, const QString &Hint = QStringLiteral("su019_"))
    {
        Form.Edit_DirName->setToolTip(Hint);
        Form.Show([this](TForm_NewLayer *, TCloseAction &) { ++Closed; }, Group.get(), Existing);
    }

    void AddCondition(const QString &Text)
    {
        Type(Form.Edit_EntryCond, Text);
        QTest::keyClick(Form.Edit_EntryCond, Qt::Key_Return);
    }

    void ReplaceText(QLineEdit *Edit, const QString &Text)
    {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Backspace);
        Type(Edit, Text);
    }

    QStringList Lines() const
    {
        QStringList Result;
        for (int Row = 0; Row < Form.ListBox_Conditions->count(); ++Row)
            Result.append(Form.ListBox_Conditions->item(Row)->text());
        return Result;
    }

    void ClickLine(int Row, Qt::MouseButton Button = Qt::LeftButton)
    {
        const QRect Rect = Form.ListBox_Conditions->visualItemRect(Form.ListBox_Conditions->item(Row));
        QTest::mouseClick(Form.ListBox_Conditions->viewport(), Button, {}, Rect.center());
    }

    TSandbox Sandbox;
    TMapFixture Map { Sandbox };
    TScriptedDialogs Dialogs;
    QByteArray WinterConfig;
    std::unique_ptr<TLayerGroupBase> Group;
    TForm_NewLayer Form { nullptr };
    int Closed = 0;
};

// The children of the written file's document element as "name=text", and
// the condition texts, in document order.
QStringList ElementsOf(const QString &File)
{
    QStringList Result;
    const QDomElement Root = LoadXmlDocument(File).documentElement();
    for (QDomElement Child = Root.firstChildElement(); !Child.isNull(); Child = Child.nextSiblingElement())
        Result.append(Child.tagName() + QLatin1Char('=') + Child.text());
    return Result;
}

QStringList ConditionsOf(const QString &File)
{
    QStringList Result;
    const QDomElement Conditions = LoadXmlDocument(File).documentElement().firstChildElement("conditions");
    for (QDomElement Child = Conditions.firstChildElement(); !Child.isNull(); Child = Child.nextSiblingElement())
        Result.append(Child.tagName() + QLatin1Char('=') + Child.text());
    return Result;
}

} // namespace

void TestForm_NewLayer::init()
{
    QApplication::clipboard()->clear();
}

void TestForm_NewLayer::DirNameFollowsCaption_data()
{
    QTest::addColumn<QString>("Hint");
    QTest::addColumn<QString>("Caption");
    QTest::addColumn<QString>("DirName");
    QTest::newRow("blanks and brackets") << "su019_"
                                         << "Old Mill (1900)"
                                         << "su019_old_mill_1900";
    QTest::newRow("only A to Z lowered") << "" << QString::fromUtf8("ÜBER Straße") << QString::fromUtf8("Über_straße");
    QTest::newRow("separators and dots dropped") << ""
                                                 << "../a/b\\c.d"
                                                 << "abcd";
    QTest::newRow("multiplication and division kept") << "" << QString::fromUtf8("2×3÷€") << QString::fromUtf8("2×3÷");
    QTest::newRow("prefix filtered too") << "v1.0 "
                                         << "X"
                                         << "v10_x";
}

void TestForm_NewLayer::DirNameFollowsCaption()
{
    QFETCH(QString, Hint);
    QFETCH(QString, Caption);
    QFETCH(QString, DirName);
    TDialogFixture Fixture;
    Fixture.Show(nullptr, Hint);
    Type(Fixture.Form.Edit_LayerCaption, Caption);
    QCOMPARE(Fixture.Form.Edit_DirName->text(), DirName);
}

void TestForm_NewLayer::DirNameTakesOnlyFolderCharacters_data()
{
    QTest::addColumn<QString>("Input");
    QTest::addColumn<bool>("Pasted");
    QTest::addColumn<QString>("DirName");
    QTest::newRow("typed slash and dot do nothing") << "ab/.c" << false << "abc";
    QTest::newRow("typed blank is an underscore") << "a b" << false << "a_b";
    QTest::newRow("pasted parent steps") << "../../etc" << true << "etc";
    QTest::newRow("pasted path with blanks") << " x/y z\\w " << true << "_xy_zw_";
    QTest::newRow("pasted control characters") << QString("a\tb\x01"
                                                          "c")
                                               << true << "abc";
    QTest::newRow("typing stops at 55") << QString(60, 'k') << false << QString(55, 'k');
    QTest::newRow("a paste is cut at 55") << QString(60, 'p') << true << QString(55, 'p');
}

void TestForm_NewLayer::DirNameTakesOnlyFolderCharacters()
{
    QFETCH(QString, Input);
    QFETCH(bool, Pasted);
    QFETCH(QString, DirName);
    TDialogFixture Fixture;
    Fixture.Show();
    QLineEdit *Edit = Fixture.Form.Edit_DirName;
    Edit->setFocus();
    if (Pasted) {
        QApplication::clipboard()->setText(Input);
        QTest::keySequence(Edit, QKeySequence::Paste);
    } else {
        Type(Edit, Input);
    }
    QCOMPARE(Edit->text(), DirName);
    // Typing goes on where the filtered text ends.
    QTest::keyClick(Edit, Qt::Key_Home);
    QTest::keyClick(Edit, 'q');
    QCOMPARE(Edit->text().left(1), DirName.size() < 55 ? QStringLiteral("q") : DirName.left(1));
}

void TestForm_NewLayer::TypedDirNameStopsFollowing()
{
    TDialogFixture Fixture;
    Fixture.Show();
    Type(Fixture.Form.Edit_LayerCaption, "Ab");
    Fixture.ReplaceText(Fixture.Form.Edit_DirName, "mine");
    Type(Fixture.Form.Edit_LayerCaption, "c");
    QCOMPARE(Fixture.Form.Edit_DirName->text(), QStringLiteral("mine"));
    // Emptied, the name follows the caption again.
    Fixture.ReplaceText(Fixture.Form.Edit_DirName, "");
    Type(Fixture.Form.Edit_LayerCaption, "d");
    QCOMPARE(Fixture.Form.Edit_DirName->text(), QStringLiteral("su019_abcd"));
}

void TestForm_NewLayer::OkRefusesInput_data()
{
    QTest::addColumn<QString>("DirName");
    QTest::addColumn<QString>("Caption");
    QTest::addColumn<QString>("Condition");
    QTest::addColumn<QStringList>("Messages");
    const QString NoCaption = QStringLiteral("Please enter a caption for the new Layer!");
    QTest::newRow("three characters") << "abc"
                                      << "Cap"
                                      << "A@G"
                                      << QStringList { "Please enter a directory name with more than 4 characters!" };
    QTest::newRow("existing folder") << "Summer"
                                     << "Cap"
                                     << "A@G" << QStringList { "Directory 'Summer' already exists!" };
    QTest::newRow("blank caption") << "abcd"
                                   << "  "
                                   << "A@G" << QStringList { NoCaption };
    QTest::newRow("two faults together") << "ab"
                                         << ""
                                         << "A@G"
                                         << QStringList { "Please enter a directory name with more than 4 characters!",
                                                NoCaption };
    QTest::newRow("control character in the caption")
        << "abcd" << QString("Cap\x02") << "A@G"
        << QStringList { "The caption holds a control character and cannot be stored." };
    QTest::newRow("control character in a condition")
        << "abcd"
        << "Cap" << QString("A@G\x1b")
        << QStringList { QString("The condition 'A@G\x1b' holds a control character and cannot be stored.") };
}

void TestForm_NewLayer::OkRefusesInput()
{
    QFETCH(QString, DirName);
    QFETCH(QString, Caption);
    QFETCH(QString, Condition);
    QFETCH(QStringList, Messages);
    TDialogFixture Fixture;
    Fixture.Show();
    Fixture.Form.ListBox_Conditions->addItem(Condition);
    Fixture.Form.Edit_LayerCaption->setText(Caption);
    Fixture.ReplaceText(Fixture.Form.Edit_DirName, DirName);
    QTest::mouseClick(Fixture.Form.Button_OK, Qt::LeftButton);
    QCOMPARE(Fixture.Dialogs.Shown.size(), 1);
    QCOMPARE(Fixture.Dialogs.Shown.first().Kind, QStringLiteral("textlist"));
    QCOMPARE(Fixture.Dialogs.Shown.first().Caption, QStringLiteral("Fehler"));
    QCOMPARE(Fixture.Dialogs.Shown.first().Text, Messages.join('\n'));
    QVERIFY(Fixture.Form.isVisible());
    QVERIFY(!Fixture.Form.Saved());
    QCOMPARE(Fixture.Closed, 0);
    QCOMPARE(
        QDir(Fixture.GroupPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({ "Summer", "Winter" }));
}

void TestForm_NewLayer::NewMainlayerIsWritten()
{
    TDialogFixture Fixture;
    Fixture.Show();
    Type(Fixture.Form.Edit_LayerCaption, "Old Mill");
    Fixture.AddCondition("Sun@Weather");
    Fixture.AddCondition("Sun@Weather");
    QCOMPARE(Fixture.Form.Edit_EntryCond->text(), QStringLiteral("Sun@Weather"));
    QTest::mouseDClick(Fixture.Form.Edit_EntryCond, Qt::LeftButton);
    Fixture.AddCondition("Rain@Weather+Mill@Sights");
    QCOMPARE(Fixture.Lines(), QStringList({ "Sun@Weather", "Rain@Weather+Mill@Sights" }));
    QTest::mouseClick(Fixture.Form.Button_OK, Qt::LeftButton);
    QVERIFY(Fixture.Dialogs.Shown.isEmpty());
    QVERIFY(Fixture.Form.Saved());
    QVERIFY(!Fixture.Form.LightChange());
    QVERIFY(!Fixture.Form.isVisible());
    QCOMPARE(Fixture.Closed, 1);
    const QString File = Fixture.ConfigOf("su019_old_mill");
    QVERIFY(FileContent(File).startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<gslayer>"));
    QCOMPARE(ElementsOf(File),
        QStringList({ "caption=Old Mill", "conditions=Sun@WeatherRain@Weather+Mill@Sights", "pnglayers=" }));
    Fixture.Reload();
    TGSMainlayer *Written = Fixture.Mainlayer("su019_old_mill");
    QVERIFY(Written);
    QCOMPARE(Written->Caption(), QStringLiteral("Old Mill"));
    QCOMPARE(Written->ConditionCount(), 2);
    QCOMPARE(Written->GetCondition(1)->ConditionStringFull(), QStringLiteral("Rain@Weather+Mill@Sights"));
}

void TestForm_NewLayer::ClipboardConditionReplacesList()
{
    TDialogFixture Fixture;
    QApplication::clipboard()->setText("Summer@Seasons");
    Fixture.Form.ListBox_Conditions->addItem("Preset@Frame");
    Fixture.Show();
    QCOMPARE(Fixture.Lines(), QStringList({ "Summer@Seasons" }));
}

// A condition without valid terms ("none") used to come back empty, and
// the main layer then vanished from its linked group.
void TestForm_NewLayer::EditingCaptionKeepsTheRest()
{
    TDialogFixture Fixture;
    const QString File = Fixture.Sandbox.WriteFile("Map/layers/Seasons/Spring/config.xml",
        "<?xml version=\"1.0\"?>\n<gslayer><future a=\"1\">kept</future><caption>Spring</caption>"
        "<conditions><condition>none</condition><condition>Sun@Weather + Rain@Weather</condition></conditions>"
        "<pnglayers><pnglayer caption=\"Roads\">roads</pnglayer></pnglayers>"
        "<mainlayerpic>maps\\pic.jpg</mainlayerpic></gslayer>");
    Fixture.Reload();
    TGSMainlayer *Spring = Fixture.Mainlayer("Spring");
    Fixture.Show(Spring);
    QVERIFY(Fixture.Form.Label_LayerRuntimeID->isVisibleTo(&Fixture.Form));
    QCOMPARE(Fixture.Form.Label_LayerRuntimeID->text(), "Runtime-id: " + QString::number(Spring->LayerID()));
    QCOMPARE(Fixture.Form.Edit_DirName->text(), QStringLiteral("Spring"));
    QCOMPARE(Fixture.Lines(), QStringList({ "none", "Sun@Weather+Rain@Weather" }));
    Fixture.ReplaceText(Fixture.Form.Edit_LayerCaption, "Early Spring");
    QCOMPARE(Fixture.Form.Edit_DirName->text(), QStringLiteral("Spring"));
    QTest::mouseClick(Fixture.Form.Button_OK, Qt::LeftButton);
    QVERIFY(Fixture.Form.Saved());
    QVERIFY(Fixture.Form.LightChange());
    QCOMPARE(ElementsOf(File),
        QStringList({ "future=kept", "caption=Early Spring", "conditions=noneSun@Weather+Rain@Weather",
            "pnglayers=roads", "mainlayerpic=maps\\pic.jpg" }));
    QVERIFY(FileContent(File).contains("<pnglayer caption=\"Roads\">roads</pnglayer>"));
    QVERIFY(FileContent(File).contains("<future a=\"1\">kept</future>"));
    Fixture.Reload();
    QCOMPARE(Fixture.Mainlayer("Spring")->ConditionCount(), 2);
}

void TestForm_NewLayer::EditRefusesAnotherMainlayersFolder()
{
    TDialogFixture Fixture;
    Fixture.Show(Fixture.Mainlayer("Summer"));
    Fixture.ReplaceText(Fixture.Form.Edit_DirName, "Winter");
    QTest::mouseClick(Fixture.Form.Button_OK, Qt::LeftButton);
    QCOMPARE(Fixture.Dialogs.Texts("textlist"), QStringList({ "Directory 'Winter' already exists!" }));
    QVERIFY(Fixture.Form.isVisible());
    QVERIFY(!Fixture.Form.Saved());
    QCOMPARE(FileContent(Fixture.ConfigOf("Winter")), Fixture.WinterConfig);
}

// The main layer is defined anew in the new folder; the old one stays.
void TestForm_NewLayer::EditToNewFolderLeavesOldOne()
{
    TDialogFixture Fixture;
    const QByteArray Summer = FileContent(Fixture.ConfigOf("Summer"));
    Fixture.Show(Fixture.Mainlayer("Summer"));
    Fixture.ReplaceText(Fixture.Form.Edit_DirName, "Summer2");
    QTest::mouseClick(Fixture.Form.Button_OK, Qt::LeftButton);
    QVERIFY(Fixture.Form.Saved());
    QVERIFY(!Fixture.Form.LightChange());
    QCOMPARE(FileContent(Fixture.ConfigOf("Summer")), Summer);
    QCOMPARE(ElementsOf(Fixture.ConfigOf("Summer2")),
        QStringList({ "caption=Summer", "conditions=Sun@Weather", "pnglayers=" }));
}

void TestForm_NewLayer::NoConditionsAsks_data()
{
    QTest::addColumn<TMsgDlgBtn>("Answer");
    QTest::addColumn<bool>("Written");
    QTest::newRow("yes writes") << TMsgDlgBtn::mbYes << true;
    QTest::newRow("no keeps the dialog open") << TMsgDlgBtn::mbNo << false;
}

void TestForm_NewLayer::NoConditionsAsks()
{
    QFETCH(TMsgDlgBtn, Answer);
    QFETCH(bool, Written);
    TDialogFixture Fixture;
    Fixture.Show();
    Type(Fixture.Form.Edit_LayerCaption, "Free");
    Fixture.Dialogs.ButtonAnswers.enqueue(Answer);
    QTest::mouseClick(Fixture.Form.Button_OK, Qt::LeftButton);
    QCOMPARE(Fixture.Dialogs.Texts("dialog"), QStringList({ "No conditions were defined. Go on anyway?" }));
    QCOMPARE(Fixture.Form.Saved(), Written);
    QCOMPARE(Fixture.Form.isVisible(), !Written);
    QCOMPARE(QFileInfo::exists(Fixture.ConfigOf("su019_free")), Written);
    if (Written)
        QCOMPARE(ConditionsOf(Fixture.ConfigOf("su019_free")), QStringList());
}

void TestForm_NewLayer::FailedWriteKeepsDialogOpen_data()
{
    QTest::addColumn<bool>("Edit");
    QTest::newRow("new main layer") << false;
    QTest::newRow("edited caption") << true;
}

// The dialog used to close and drop the input without a word.
void TestForm_NewLayer::FailedWriteKeepsDialogOpen()
{
    QFETCH(bool, Edit);
    TDialogFixture Fixture;
    const QByteArray Winter = FileContent(Fixture.ConfigOf("Winter"));
    Fixture.Show(Edit ? Fixture.Mainlayer("Winter") : nullptr);
    Fixture.ReplaceText(Fixture.Form.Edit_LayerCaption, "Deep Winter");
    Fixture.AddCondition("Snow@Weather+Ice@Weather");
    const QString Target = Fixture.ConfigOf(Edit ? "Winter" : "su019_deep_winter");
    const TChildOutcome Outcome = RunOnFullDisk(0, [&] {
        QTest::mouseClick(Fixture.Form.Button_OK, Qt::LeftButton);
        const QStringList Said = Fixture.Dialogs.Texts("message");
        return Fixture.Form.isVisible() && !Fixture.Form.Saved() && Fixture.Closed == 0 && Said.size() == 1
            && Said.first().contains(Target) && Fixture.Form.Edit_LayerCaption->text() == "Deep Winter";
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Fixture.ConfigOf("Winter")), Winter);
    QCOMPARE(
        QDir(Fixture.GroupPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({ "Summer", "Winter" }));
}

void TestForm_NewLayer::FailedStepKeepsTheOldConfig_data()
{
    AddWriteFailureRows();
}

// Whichever step of writing an edited main layer's config.xml fails, it
// stays byte for byte, the message names it and the reason, and the dialog
// stays open with the input, which the next "OK" stores.
void TestForm_NewLayer::FailedStepKeepsTheOldConfig()
{
    QFETCH(TWriteFailure, Failure);
    TDialogFixture Fixture;
    const QString Config = Fixture.ConfigOf("Winter");
    const QByteArray Before = FileContent(Config);
    const TFailingWrites Failing(Failure, Fixture.GroupPath() + "/Winter", "Winter/config.xml");
    const QStringList Files = Tree(Fixture.GroupPath());
    Fixture.Show(Fixture.Mainlayer("Winter"));
    Fixture.ReplaceText(Fixture.Form.Edit_LayerCaption, "Deep Winter");
    Fixture.AddCondition("Ice@Weather");
    const QStringList Conditions = Fixture.Lines();
    const TChildOutcome Outcome = Failing.Run([&] {
        QTest::mouseClick(Fixture.Form.Button_OK, Qt::LeftButton);
        return Fixture.Dialogs.Texts("message") == QStringList { Failing.Reason(Config) } && Fixture.Form.isVisible()
            && !Fixture.Form.Saved() && Fixture.Closed == 0 && Fixture.Form.Edit_LayerCaption->text() == "Deep Winter"
            && Fixture.Lines() == Conditions;
    });
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Config), Before);
    QCOMPARE(Tree(Fixture.GroupPath()), Files);
    QTest::mouseClick(Fixture.Form.Button_OK, Qt::LeftButton);
    QVERIFY(Fixture.Form.Saved());
    QStringList Stored;
    for (const QString &Condition : Conditions)
        Stored << "condition=" + Condition;
    QCOMPARE(ConditionsOf(Config), Stored);
}

void TestForm_NewLayer::ConditionListEditing()
{
    TDialogFixture Fixture;
    Fixture.Show(Fixture.Mainlayer("Summer"));
    Fixture.AddCondition("   ");
    QCOMPARE(Fixture.Lines(), QStringList({ "Sun@Weather" }));
    QVERIFY(Fixture.Form.LightChange());
    QTest::mouseDClick(Fixture.Form.Edit_EntryCond, Qt::LeftButton);
    Fixture.AddCondition("A@G");
    QVERIFY(!Fixture.Form.LightChange());
    QVERIFY(Fixture.Form.Edit_EntryCond->text().isEmpty());

    Fixture.ClickLine(1);
    QTest::mouseDClick(Fixture.Form.ListBox_Conditions->viewport(), Qt::LeftButton, {},
        Fixture.Form.ListBox_Conditions->visualItemRect(Fixture.Form.ListBox_Conditions->item(1)).center());
    QCOMPARE(Fixture.Form.Edit_EntryCond->text(), QStringLiteral("A@G"));
    QTest::mouseDClick(Fixture.Form.Edit_EntryCond, Qt::LeftButton);
    QVERIFY(Fixture.Form.Edit_EntryCond->text().isEmpty());

    Fixture.ClickLine(0);
    QTest::keyClick(Fixture.Form.ListBox_Conditions, Qt::Key_Delete);
    QCOMPARE(Fixture.Lines(), QStringList({ "A@G" }));
    QTest::mouseClick(Fixture.Form.Button_ClearCondition, Qt::LeftButton);
    QVERIFY(Fixture.Lines().isEmpty());
}

void TestForm_NewLayer::SplittingAConditionLine()
{
    TDialogFixture Fixture;
    Fixture.Show(Fixture.Mainlayer("Summer"));
    Fixture.AddCondition("A@G+B@H+C@I");
    Fixture.ClickLine(1);
    Fixture.Dialogs.TextListAnswers.enqueue(true);
    Fixture.Dialogs.TextListEdits.enqueue({ "A@G", "  ", "D@J " });
    Fixture.ClickLine(0, Qt::RightButton);
    QCOMPARE(Fixture.Dialogs.Shown.size(), 1);
    QCOMPARE(Fixture.Dialogs.Shown.first().Caption, QStringLiteral("Condition-String"));
    QCOMPARE(Fixture.Dialogs.Shown.first().Text, QStringLiteral("A@G\nB@H\nC@I"));
    QCOMPARE(Fixture.Lines(), QStringList({ "Sun@Weather", "A@G+D@J " }));
}

void TestForm_NewLayer::ViewAllConditions_data()
{
    QTest::addColumn<bool>("Ok");
    QTest::addColumn<QStringList>("Lines");
    QTest::newRow("ok takes the edited lines") << true << QStringList({ "X@Y", "Z@W" });
    QTest::newRow("abort keeps the list") << false << QStringList({ "Sun@Weather" });
}

void TestForm_NewLayer::ViewAllConditions()
{
    QFETCH(bool, Ok);
    QFETCH(QStringList, Lines);
    TDialogFixture Fixture;
    Fixture.Show(Fixture.Mainlayer("Summer"));
    QVERIFY(QTest::qWaitForWindowActive(&Fixture.Form));
    Fixture.Dialogs.TextListAnswers.enqueue(Ok);
    Fixture.Dialogs.TextListEdits.enqueue({ "X@Y", "Z@W" });
    QTest::keyClick(Fixture.Form.Edit_LayerCaption, Qt::Key_F4);
    QCOMPARE(Fixture.Dialogs.Shown.size(), 1);
    QCOMPARE(Fixture.Dialogs.Shown.first().Caption, QStringLiteral("All Conditions"));
    QCOMPARE(Fixture.Lines(), Lines);
    QCOMPARE(Fixture.Form.LightChange(), !Ok);
}

void TestForm_NewLayer::EscapeDiscards()
{
    TDialogFixture Fixture;
    Fixture.Show(Fixture.Mainlayer("Summer"));
    QVERIFY(QTest::qWaitForWindowActive(&Fixture.Form));
    Type(Fixture.Form.Edit_LayerCaption, "changed");
    QTest::keyClick(Fixture.Form.Edit_LayerCaption, Qt::Key_Escape);
    QVERIFY(!Fixture.Form.isVisible());
    QCOMPARE(Fixture.Closed, 1);
    QVERIFY(!Fixture.Form.Saved());
    QVERIFY(Fixture.Dialogs.Shown.isEmpty());
    Fixture.Reload();
    QCOMPARE(Fixture.Mainlayer("Summer")->Caption(), QStringLiteral("Summer"));
}

void TestForm_NewLayer::CallbackMayFreeTheDialog()
{
    TDialogFixture Fixture;
    QPointer<TForm_NewLayer> Form = new TForm_NewLayer(nullptr);
    bool Saved = true;
    Form->Show(
        [&Saved](TForm_NewLayer *Dialog, TCloseAction &Action) {
            Saved = Dialog->Saved();
            Action = TCloseAction::caFree;
        },
        Fixture.Group.get(), nullptr);
    QTest::mouseClick(Form->Button_Abort, Qt::LeftButton);
    QVERIFY(!Saved);
    QTRY_VERIFY(Form.isNull());
}

QTEST_MAIN(TestForm_NewLayer)
#include "tst_form_newlayer.moc"
