/*
 * Runs the layer editor's preset operations against a real config file in a sandbox, with fake
 * controls and scripted dialogs in place of the user interface. A typical test sets the controls,
 * queues the dialog answers, calls TEditorPresets and then compares three things: the outcome, the
 * dialogs shown and the file. The helpers parse the file with QDomDocument themselves, so what was
 * saved is not judged by the code that saved it. The last tests make writing fail and check that
 * the folder stays as it was.
 */
#include "presetfixture.h"

#include "common/fulldisk.h"
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "common/writefailures.h"

#include "editor/editorsettings.h"
#include "editor/presetoperations.h"

#include "model/kivoerror.h"

#include <QDomDocument>
#include <QtTest>

#include <memory>

// The layer editor's presets and settings in the program's "config.xml":
// what a saved preset holds, asking before a name is reused, applying a
// preset, the quick sizes and default colours, and the failures.
class TestPresets : public QObject
{
    Q_OBJECT

private slots:
    void SavedElementOrder_data();
    void SavedElementOrder();
    void RedSavedTwice();
    void ApplyLeavesOtherStylesAlone();
    void ApplyTakesWhatItCanRead();
    void NotANumberStopsTheLoad();
    void EditorSettings_data();
    void EditorSettings();
    void MissingElements_data();
    void MissingElements();
    void NameWithControlCharacterRefused_data();
    void NameWithControlCharacterRefused();
    void NewPresetAsksNameAndIcon();
    void DeleteAndOverride();
    void FullDiskKeepsTheFile();
    void FailedStepKeepsTheFile_data();
    void FailedStepKeepsTheFile();
};

namespace {

// A program folder with "config.xml", the editor's controls and its presets.
struct TPresetFolder
{
    // A null array means that no config file is created; an empty one that is not null still
    // writes an empty file.
    explicit TPresetFolder(const QByteArray &Config)
    {
        if (!Config.isNull())
            Sandbox.WriteFile(QStringLiteral("config.xml"), Config);
        Presets = std::make_unique<TEditorPresets>(Sandbox.Path(), Controls.Bindings(), Controls.Colors);
    }

    QString Config() const { return Sandbox.Path(QStringLiteral("config.xml")); }

    TSandbox Sandbox;
    TFakeEditorControls Controls;
    // Members are destroyed in reverse order, so Presets goes first, while the controls and the
    // folder it was built with still exist.
    std::unique_ptr<TEditorPresets> Presets;
};

// Each preset of the file with its values ("id=text"), in their order.
QList<std::pair<QString, QStringList>> PresetsInFile(const QString &File)
{
    // A file that cannot be opened or parsed gives the same empty list as a file without presets.
    QFile Input(File);
    QDomDocument Document;
    if (!Input.open(QIODevice::ReadOnly) || !Document.setContent(&Input))
        return {};
    QList<std::pair<QString, QStringList>> Presets;
    const QDomElement Parent = Document.documentElement().firstChildElement("layereditor").firstChildElement("presets");
    // Each child element of "presets" counts, whatever its tag, so a wrongly named element would
    // show up in the comparisons.
    for (QDomElement Preset = Parent.firstChildElement(); !Preset.isNull(); Preset = Preset.nextSiblingElement()) {
        QStringList Values;
        for (QDomElement Value = Preset.firstChildElement(); !Value.isNull(); Value = Value.nextSiblingElement())
            Values.append(Value.tagName() + '=' + Value.text());
        Presets.append({ Preset.attribute("name"), Values });
    }
    return Presets;
}

QStringList PresetNamesInFile(const QString &File)
{
    QStringList Names;
    for (const auto &[Name, Values] : PresetsInFile(File))
        Names.append(Name);
    return Names;
}

// The values of the last preset Name in the file.
QStringList PresetValuesInFile(const QString &File, const QString &Name)
{
    // A later preset of the same name overwrites an earlier one here. An empty list can mean that
    // the preset is absent or that it has no values.
    QStringList Found;
    for (const auto &[PresetName, Values] : PresetsInFile(File))
        if (PresetName == Name)
            Found = Values;
    return Found;
}

QStringList ButtonNames(TEditorPresets &Presets)
{
    QStringList Names;
    for (const TPresetButton &Button : Presets.PresetButtons())
        Names.append(Button.Name);
    return Names;
}

// The outcome as a number, or -1 when the operation threw.
int OutcomeOf(const std::function<TPresetWriteResult()> &Operation)
{
    try {
        return int(Operation().Outcome);
    } catch (const EKivoError &) {
        return -1;
    }
}

const QByteArray NoPresetsYet = "    <presets/>\n";

} // namespace

void TestPresets::SavedElementOrder_data()
{
    QTest::addColumn<int>("Style");
    QTest::addColumn<bool>("Arrow");
    QTest::addColumn<QStringList>("Values");

    // These close every row, after the values of the style. The colour 0xFF000000 has a name and
    // is written as clScrollBar, while 0xFFFA7F71 has none and is written in hexadecimal after a
    // "$". The icon name comes last.
    const QStringList Colours { "farbe1=$FFFA7F71", "farbe2=clScrollBar", "preseticonname=red_line.png" };
    // arrowsize is written only when the arrow is on, here and in the gradient row. The normal
    // style's middlelineline and middlelinelineperc are spelled differently from the stipple
    // style's middleline and middlelineperc, which keeps the two settings apart in the file.
    QTest::newRow("normal with arrow") << int(lsNormal) << true
                                       << QStringList { "pensize=9", "doarrow=1", "arrowsize=20", "alpha=200",
                                              "drawstyle=0", "middlelineline=1", "middlelinelineperc=35" }
            + Colours;
    QTest::newRow("stipple") << int(lsStipple) << false
                             << QStringList { "pensize=9", "doarrow=0", "alpha=200", "drawstyle=1", "stipplecnt=6",
                                    "middleline=1", "middlelineperc=40", "outerlinestipple=1", "middlelinecolor=2" }
            + Colours;
    // The pattern is stored by its file name, not by its index; PatternIndex 1 stands for
    // grass.bmp.
    QTest::newRow("pattern without arrow") << int(lsPattern) << false
                                           << QStringList { "pensize=9", "doarrow=0", "alpha=200", "drawstyle=2",
                                                  "patternfilename=grass.bmp", "patternoutline=0" }
            + Colours;
    QTest::newRow("gradient with arrow") << int(lsGradient) << true
                                         << QStringList { "pensize=9", "doarrow=1", "arrowsize=20", "alpha=200",
                                                "drawstyle=3", "gradienttransstart=1", "gradienttransend=0" }
            + Colours;
}

void TestPresets::SavedElementOrder()
{
    QFETCH(int, Style);
    QFETCH(bool, Arrow);
    QFETCH(QStringList, Values);

    TPresetFolder Folder(ConfigXml(NoPresetsYet));
    // The fields of all styles are set in each row, so a value belonging to another style would
    // appear in the saved list if it were written. Designated initializers must follow the order
    // in which the fields are declared.
    Folder.Controls.Style = { .PenSize = 9,
        .Arrow = Arrow,
        .ArrowSize = 20,
        .StyleIndex = Style,
        .NormMiddleLine = true,
        .NormMidLinePerc = 35,
        .StippleCnt = 6,
        .StippleMiddleLine = true,
        .StippleMiddleLineColor = 2,
        .StippleOuterLine = true,
        .StippleMidLinePerc = 40,
        .PatternOutline = false,
        .GradientTransStart = true,
        .GradientTransEnd = false };
    Folder.Controls.PatternIndex = 1;
    Folder.Controls.Colors.SetAlpha(200);
    Folder.Controls.Colors.SetColorSlot(0xFFFA7F71, 1);
    Folder.Controls.Colors.SetColorSlot(0xFF000000, 2);

    QVERIFY(Folder.Presets->SaveCurrentAsPreset("Saved", false, "red_line.png").Ok());
    // Comparing the lists checks the order of the elements as well as their text.
    QCOMPARE(PresetValuesInFile(Folder.Config(), "Saved"), Values);
}

// Saves under a used name three times: refused by the user, agreed to, and with the question
// switched off.
void TestPresets::RedSavedTwice()
{
    TPresetFolder Folder(ConfigXml(NoPresetsYet));
    TScriptedDialogs Dialogs;
    Folder.Controls.Style.PenSize = 10;
    QVERIFY(Folder.Presets->SaveCurrentAsPreset("Red", false, {}).Ok());
    QVERIFY(Folder.Presets->SaveCurrentAsPreset("blue", false, {}).Ok());
    // New names are saved without asking.
    QVERIFY(Dialogs.Shown.isEmpty());

    Folder.Controls.Style.PenSize = 20;
    const QByteArray Before = FileContent(Folder.Config());
    // The answer has to be queued before the call, because the question is put while the call
    // runs.
    Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbNo);
    QCOMPARE(Folder.Presets->SaveCurrentAsPreset("Red", false, {}).Outcome, TPresetWrite::Kept);
    QCOMPARE(Dialogs.Texts("dialog"), QStringList { PresetExistsQuestion });
    QCOMPARE(FileContent(Folder.Config()), Before);

    Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    QVERIFY(Folder.Presets->SaveCurrentAsPreset("Red", false, {}).Ok());
    QCOMPARE(Dialogs.Texts("dialog").size(), 2);
    // A preset saved again moves to the end of the file: Red and blue become blue and Red.
    QCOMPARE(PresetNamesInFile(Folder.Config()), (QStringList { "blue", "Red" }));
    QCOMPARE(PresetValuesInFile(Folder.Config(), "Red").first(), "pensize=20");
    QCOMPARE(ButtonNames(*Folder.Presets), (QStringList { "blue", "Red" }));

    Folder.Controls.Style.PenSize = 30;
    // The second argument true replaces the preset without a question, so the count of dialogs
    // stays at two.
    QVERIFY(Folder.Presets->SaveCurrentAsPreset("blue", true, {}).Ok());
    QCOMPARE(Dialogs.Texts("dialog").size(), 2);
    QCOMPARE(PresetNamesInFile(Folder.Config()), (QStringList { "Red", "blue" }));
    // The buttons are sorted by name without regard to case and do not follow the file, which now
    // has Red first.
    QCOMPARE(ButtonNames(*Folder.Presets), (QStringList { "blue", "Red" }));
}

// Saves a pattern preset, changes every control involved and applies the preset. Only what a
// pattern preset holds may come back.
void TestPresets::ApplyLeavesOtherStylesAlone()
{
    TPresetFolder Folder(ConfigXml(NoPresetsYet));
    TFakeEditorControls &C = Folder.Controls;
    C.Style.StyleIndex = lsPattern;
    C.Style.PenSize = 9;
    C.Style.PatternOutline = false;
    C.PatternIndex = 1;
    C.Colors.SetColorSlot(0xFFFA7F71, 1);
    C.Colors.SetColorSlot(0x000000FF, 2);
    QVERIFY(Folder.Presets->SaveCurrentAsPreset("Meadow", false, {}).Ok());

    // From here on each control differs from the preset. The two stipple values are not part of a
    // pattern preset, so 12 and 2 must survive the load.
    C.Style.StyleIndex = lsStipple;
    C.Style.PenSize = 30;
    C.Style.StippleCnt = 12;
    C.Style.StippleMiddleLineColor = 2;
    C.Style.PatternOutline = true;
    C.PatternIndex = 2;
    C.Colors.SetColorSlot(0, 1);
    C.Colors.SetColorSlot(0, 2);
    C.Colors.SetCheckedSlot(2);
    QVERIFY(Folder.Presets->ApplyPreset("Meadow"));

    QCOMPARE(C.Style.StyleIndex, int(lsPattern));
    QCOMPARE(C.Style.PenSize, 9);
    QCOMPARE(C.Style.PatternOutline, false);
    QCOMPARE(C.PatternIndex, 1);
    QCOMPARE(C.Style.StippleCnt, 12);
    QCOMPARE(C.Style.StippleMiddleLineColor, 2);
    QCOMPARE(C.Colors.ColorSlot(1), 0xFFFA7F71);
    QCOMPARE(C.Colors.ColorSlot(2), 0x000000FFu);
    // Slot 2 was checked before; applying the preset leaves slot 1 checked.
    QCOMPARE(C.Colors.CheckedSlot(), 1);
    // Preset names are case-sensitive, and an unknown name gives false instead of an exception.
    QVERIFY(!Folder.Presets->ApplyPreset("meadow"));
}

void TestPresets::ApplyTakesWhatItCanRead()
{
    // Each value of "Odd" departs from what saving writes: a size above the maximum, a word for a
    // flag, a file name in other case, an unknown element, a colour name and a word that is no
    // colour.
    TPresetFolder Folder(ConfigXml("    <presets>\n"
                                   "      <preset name=\"Odd\">\n"
                                   "        <pensize>99</pensize>\n"
                                   "        <doarrow>true</doarrow>\n"
                                   "        <patternfilename>Grass.bmp</patternfilename>\n"
                                   "        <unknown>1</unknown>\n"
                                   "        <farbe1>clRed</farbe1>\n"
                                   "        <farbe2>reddish</farbe2>\n"
                                   "      </preset>\n"
                                   "      <preset name=\"Plain\"><alpha>$80</alpha></preset>\n"
                                   "    </presets>\n"));
    TFakeEditorControls &C = Folder.Controls;
    // The start values differ from what a wrong reading would leave: the arrow has to go off,
    // while pattern 2 and the second colour have to stay.
    C.Style.Arrow = true;
    C.PatternIndex = 2;
    C.Colors.SetColorSlot(0x12345678, 1);
    C.Colors.SetColorSlot(0x87654321, 2);

    QVERIFY(Folder.Presets->ApplyPreset("Odd"));
    // A size out of range is clamped to the limit, not rejected.
    QCOMPARE(C.Style.PenSize, int(TLineStyleSettings::PenSizeMax));
    // The text "true" does not count as set; saved presets hold 1 for an arrow that is on.
    QCOMPARE(C.Style.Arrow, false);
    // Pattern names are compared with regard to case, so "Grass.bmp" is not the known grass.bmp
    // and the selection stays.
    QCOMPARE(C.PatternIndex, 2);
    // Red sits in the lowest byte of a colour value, so clRed is 0x000000FF.
    QCOMPARE(C.Colors.ColorSlot(1), 0x000000FFu);
    QCOMPARE(C.Colors.ColorSlot(2), 0x87654321);

    QVERIFY(Folder.Presets->ApplyPreset("Plain"));
    // Numbers may be hexadecimal with a leading "$": $80 is 128. This preset names no colours, so
    // both slots keep theirs.
    QCOMPARE(C.Colors.Alpha(), 128);
    QCOMPARE(C.Colors.ColorSlot(1), 0x000000FFu);
    QCOMPARE(C.Colors.ColorSlot(2), 0x87654321);
}

// Unlike an unreadable colour, a number that cannot be read ends the load with an exception. What
// was applied before it is not undone.
void TestPresets::NotANumberStopsTheLoad()
{
    TPresetFolder Folder(ConfigXml("    <presets>\n      <preset name=\"Bad\"><pensize>9</pensize><alpha>abc</alpha>"
                                   "<drawstyle>2</drawstyle></preset>\n    </presets>\n"));
    QString Error;
    try {
        Folder.Presets->ApplyPreset("Bad");
    } catch (const EKivoError &E) {
        Error = E.Message();
    }
    // If nothing was thrown, Error is still empty and this comparison fails.
    QCOMPARE(Error, "'abc' is not a valid integer value (element \"alpha\")");
    QCOMPARE(Folder.Controls.Style.PenSize, 9);
    // drawstyle follows the bad alpha and is not reached; its 2 would have selected lsPattern.
    QCOMPARE(Folder.Controls.Style.StyleIndex, int(lsNormal));
    // A preset that cannot be loaded still gets its button.
    QCOMPARE(ButtonNames(*Folder.Presets), QStringList { "Bad" });
}

void TestPresets::EditorSettings_data()
{
    QTest::addColumn<QByteArray>("Settings");
    QTest::addColumn<QStringList>("Captions");
    QTest::addColumn<QList<int>>("Sizes");
    QTest::addColumn<uint>("DefCol1");
    QTest::addColumn<uint>("DefCol2");
    QTest::addColumn<QString>("Error");

    QTest::newRow("all set") << QByteArray("<settings><defsize1>5</defsize1><defsize2>12</defsize2>"
                                           "<defsize3>25</defsize3><defcol1>clRed</defcol1>"
                                           "<defcol2>$00FF0000</defcol2></settings>")
                             << QStringList { "5", "12", "25" } << QList<int> { 5, 12, 25 } << 0x000000FFu
                             << 0x00FF0000u << "";
    // A quick size missing from the file keeps its caption from the row 7, 20, 30, but its Size is
    // 0. The caption is therefore no substitute for the size.
    QTest::newRow("only defsize2") << QByteArray("<settings><defsize2>12</defsize2></settings>")
                                   << QStringList { "7", "12", "30" } << QList<int> { 0, 12, 0 } << 0u << 0u << "";
    // The caption keeps the leading blank while the number is read as 8.
    QTest::newRow("caption as written") << QByteArray("<settings><defsize1> 8</defsize1></settings>")
                                        << QStringList { " 8", "20", "30" } << QList<int> { 8, 0, 0 } << 0u << 0u << "";
    // The value lies above 0x7FFFFFFF, so a reader limited to signed 32-bit numbers would reject
    // it or change it.
    QTest::newRow("colour beyond a signed integer")
        << QByteArray("<settings><defcol2>$FFFA7F71</defcol2></settings>") << QStringList { "7", "20", "30" }
        << QList<int> { 0, 0, 0 } << 0u << 0xFFFA7F71u << "";
    QTest::newRow("no settings") << QByteArray() << QStringList { "7", "20", "30" } << QList<int> { 0, 0, 0 } << 0u
                                 << 0u << "";
    // The rows with an error leave the other columns empty, since the exception comes before
    // anything is compared.
    QTest::newRow("size not a number") << QByteArray("<settings><defsize3>big</defsize3></settings>") << QStringList()
                                       << QList<int>() << 0u << 0u
                                       << "'big' is not a valid integer value (element \"defsize3\")";
    QTest::newRow("colour unreadable") << QByteArray("<settings><defcol1>reddish</defcol1></settings>") << QStringList()
                                       << QList<int>() << 0u << 0u
                                       << "'reddish' is not a valid colour value (element \"defcol1\")";
}

void TestPresets::EditorSettings()
{
    QFETCH(QByteArray, Settings);
    QFETCH(QStringList, Captions);
    QFETCH(QList<int>, Sizes);
    QFETCH(uint, DefCol1);
    QFETCH(uint, DefCol2);
    QFETCH(QString, Error);

    TSandbox Sandbox;
    const QString Config = Sandbox.WriteFile("config.xml", ConfigXml("    " + Settings + "\n" + NoPresetsYet));
    try {
        const TEditorSettings Read = LoadEditorSettings(Config);
        // Fails the rows that expect an error but got settings. The opposite case fails in the
        // handler, where a message is compared with an empty text.
        QVERIFY2(Error.isEmpty(), "the settings were read");
        QStringList ReadCaptions;
        QList<int> ReadSizes;
        for (const TQuickSize &Quick : Read.QuickSizes) {
            ReadCaptions.append(Quick.Caption);
            ReadSizes.append(Quick.Size);
        }
        QCOMPARE(ReadCaptions, Captions);
        QCOMPARE(ReadSizes, Sizes);
        QCOMPARE(Read.DefCol1, DefCol1);
        QCOMPARE(Read.DefCol2, DefCol2);
    } catch (const EKivoError &E) {
        QCOMPARE(E.Message(), Error);
    }
}

void TestPresets::MissingElements_data()
{
    QTest::addColumn<QByteArray>("File"); // null: no file at all
    QTest::addColumn<int>("Outcome"); // of saving and deleting; -1: the error that the section is missing
    QTest::addColumn<QString>("SettingsError"); // empty: the settings are read

    const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    const int NoPresets = int(TPresetWrite::NoPresets);
    // Without a "presets" element, saving and deleting report NoPresets; the element is not
    // created.
    QTest::newRow("settings but no presets")
        << ConfigXml("    <settings><defsize1>3</defsize1></settings>\n") << NoPresets << "";
    QTest::newRow("neither settings nor presets") << ConfigXml("") << NoPresets << "";
    QTest::newRow("empty section") << Declaration + "<kivo><config/><layereditor/></kivo>" << NoPresets << "";
    // Only a "presets" element directly below the section counts.
    QTest::newRow("presets inside settings")
        << ConfigXml("    <settings>\n      <presets/>\n    </settings>\n") << NoPresets << "";
    // A missing section throws, whereas a missing file in the last row is an ordinary outcome of
    // saving and deleting. Reading the settings throws in both cases.
    QTest::newRow("no section") << Declaration + "<kivo><config/></kivo>" << -1
                                << "Element \"layereditor\" not found in \"kivo\"";
    QTest::newRow("no file") << QByteArray() << int(TPresetWrite::NoFile) << "Cannot open";
}

void TestPresets::MissingElements()
{
    QFETCH(QByteArray, File);
    QFETCH(int, Outcome);
    QFETCH(QString, SettingsError);

    TPresetFolder Folder(File);
    TScriptedDialogs Dialogs;
    TEditorPresets &Presets = *Folder.Presets;
    QCOMPARE(OutcomeOf([&] { return Presets.SaveCurrentAsPreset("Red", false, {}); }), Outcome);
    QCOMPARE(OutcomeOf([&] { return Presets.DeletePreset("Red"); }), Outcome);
    // No name is queued, so NewPreset ends as Kept in every row, even in the one where saving
    // throws.
    QCOMPARE(OutcomeOf([&] { return Presets.NewPreset(); }), int(TPresetWrite::Kept));
    // The row without a section expects exceptions from the calls above, so these checks are left
    // out for it.
    if (Outcome >= 0) {
        QVERIFY(Presets.PresetButtons().empty());
        QVERIFY(!Presets.ApplyPreset("Red"));
        QCOMPARE(OutcomeOf([&] { return Presets.OverridePreset("Red"); }), int(TPresetWrite::NotFound));
    }
    QCOMPARE(Dialogs.Texts("dialog"), QStringList());
    QCOMPARE(FileContent(Folder.Config()), File);
    // A null and an empty QByteArray compare equal, so the line above could not tell a missing
    // file from one created empty.
    QCOMPARE(QFileInfo::exists(Folder.Config()), !File.isNull());

    try {
        LoadEditorSettings(Folder.Config());
        QVERIFY2(SettingsError.isEmpty(), "the settings were read");
    } catch (const EKivoError &E) {
        QVERIFY2(!SettingsError.isEmpty() && E.Message().contains(SettingsError), qPrintable(E.Message()));
    }
}

void TestPresets::NameWithControlCharacterRefused_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Why");

    // XML 1.0 itself permits tab, line feed and U+0085, so this rule is stricter than the file
    // format. NotXml covers characters that are no controls but still have no place in XML.
    const QString Control = "it holds a control character.";
    const QString NotXml = "it holds a character that an XML file cannot hold.";
    QTest::newRow("tab") << "Red\tline" << Control;
    QTest::newRow("line feed") << "Red\nline" << Control;
    QTest::newRow("bell") << "Red\aline" << Control;
    // The name is put together from parts because a plain string literal would end at the NUL.
    QTest::newRow("NUL") << QString("Red") + QChar(0) + "line" << Control;
    QTest::newRow("next line U+0085") << QString("Red") + QChar(0x85) << Control;
    QTest::newRow("U+FFFF") << QString("Red") + QChar(0xFFFF) << NotXml;
    QTest::newRow("unpaired surrogate") << QString("Red") + QChar(0xD800) << NotXml;
}

void TestPresets::NameWithControlCharacterRefused()
{
    QFETCH(QString, Name);
    QFETCH(QString, Why);

    TPresetFolder Folder(ConfigXml(NoPresetsYet));
    TScriptedDialogs Dialogs;
    const QByteArray Before = FileContent(Folder.Config());
    const TPresetWriteResult Result = Folder.Presets->SaveCurrentAsPreset(Name, false, {});
    QCOMPARE(Result.Outcome, TPresetWrite::Refused);
    QVERIFY2(Result.Message.endsWith(Why), qPrintable(Result.Message));
    // A direct save reports the refusal only through its result; showing it is left to NewPreset.
    QVERIFY(Dialogs.Shown.isEmpty());
    QCOMPARE(FileContent(Folder.Config()), Before);

    Dialogs.TextAnswers.enqueue(Name);
    QCOMPARE(Folder.Presets->NewPreset().Message, Result.Message);
    QCOMPARE(Dialogs.Texts("message"), QStringList { Result.Message });
    // The name is checked before the icon is asked for, so the file dialog never appears.
    QCOMPARE(Dialogs.Texts("open"), QStringList());
    QCOMPARE(FileContent(Folder.Config()), Before);
}

void TestPresets::NewPresetAsksNameAndIcon()
{
    TPresetFolder Folder(ConfigXml(NoPresetsYet));
    const QString Icon = Folder.Sandbox.WritePng("preseticons/red_line.png", 24, 24, Qt::red);
    TScriptedDialogs Dialogs;
    const QByteArray Before = FileContent(Folder.Config());

    // A name of nothing but blanks counts as no name: one dialog is shown, and nothing is saved.
    Dialogs.TextAnswers.enqueue("  ");
    QCOMPARE(Folder.Presets->NewPreset().Outcome, TPresetWrite::Kept);
    QCOMPARE(Dialogs.Shown.size(), 1);
    QCOMPARE(Dialogs.Shown[0].Caption, "Create new Preset");
    QCOMPARE(Dialogs.Shown[0].Text, "Name:");
    QCOMPARE(FileContent(Folder.Config()), Before);

    // NewPreset asks for the name first and then for the icon, so the answers are queued in that
    // order. The trailing blank of "Blue " is kept, and the icon is stored without its folder.
    Dialogs.TextAnswers.append({ "Blue ", Icon });
    QVERIFY(Folder.Presets->NewPreset().Ok());
    QCOMPARE(Dialogs.Shown.last().Kind, "open");
    QCOMPARE(Dialogs.Shown.last().Caption, "Select Preset-Icon-Name");
    QCOMPARE(PresetValuesInFile(Folder.Config(), "Blue ").last(), "preseticonname=red_line.png");

    // Leaving the icon question unanswered does not stop the save; the preset gets an empty icon
    // name.
    Dialogs.TextAnswers.enqueue("Plain");
    QVERIFY(Folder.Presets->NewPreset().Ok());
    QCOMPARE(PresetValuesInFile(Folder.Config(), "Plain").last(), "preseticonname=");

    // Adds a preset whose icon name leads out of the icon folder. Its button must appear, but
    // without an icon path.
    Folder.Sandbox.WriteFile("config.xml",
        FileContent(Folder.Config())
            .replace("<presets>",
                "<presets><preset name=\"Away\"><preseticonname>../red_line.png</preseticonname>"
                "</preset>"));
    const std::vector<TPresetButton> Buttons = Folder.Presets->PresetButtons();
    QCOMPARE(Buttons.size(), size_t(3));
    QCOMPARE(Buttons[0].Name, "Away");
    QCOMPARE(Buttons[0].IconFileNamePath, QString());
    QCOMPARE(Buttons[1].Name, "Blue ");
    QCOMPARE(Buttons[1].IconFileNamePath, Icon);
    QCOMPARE(Buttons[2].Name, "Plain");
    QCOMPARE(Buttons[2].IconFileNamePath, QString());

    // The name is taken, so after the name and the icon the question follows. No button answer is
    // queued, and the preset stays as it is.
    Dialogs.TextAnswers.append({ "Blue ", Icon });
    QCOMPARE(Folder.Presets->NewPreset().Outcome, TPresetWrite::Kept);
    QCOMPARE(Dialogs.Texts("dialog"), QStringList { PresetExistsQuestion });
}

// Covers names that occur twice or not at all, and replacing a preset without a question.
void TestPresets::DeleteAndOverride()
{
    TPresetFolder Folder(ConfigXml("    <presets>\n"
                                   "      <preset name=\"Other\"><pensize>5</pensize>"
                                   "<preseticonname>red_line.png</preseticonname></preset>\n"
                                   "      <preset name=\"Dup\"><pensize>3</pensize></preset>\n"
                                   "      <preset name=\"Dup\"><pensize>4</pensize></preset>\n"
                                   "    </presets>\n"));
    TScriptedDialogs Dialogs;
    TEditorPresets &Presets = *Folder.Presets;
    QVERIFY(Presets.ApplyPreset("Dup"));
    // Of two presets with the same name, applying takes the first, with pensize 3.
    QCOMPARE(Folder.Controls.Style.PenSize, 3);

    QVERIFY(Presets.DeletePreset("Dup").Ok());
    QCOMPARE(PresetNamesInFile(Folder.Config()), (QStringList { "Other", "Dup" }));
    // Deleting removes the last of the two, with pensize 4, so the one that applying uses remains.
    QCOMPARE(PresetValuesInFile(Folder.Config(), "Dup"), QStringList { "pensize=3" });

    const QByteArray Before = FileContent(Folder.Config());
    // Deleting a name that is not in the file succeeds and changes nothing, while an empty name,
    // or overriding an absent preset, gives NotFound.
    QVERIFY(Presets.DeletePreset("Gone").Ok());
    QCOMPARE(Presets.DeletePreset({}).Outcome, TPresetWrite::NotFound);
    QCOMPARE(Presets.OverridePreset("Gone").Outcome, TPresetWrite::NotFound);
    QCOMPARE(FileContent(Folder.Config()), Before);

    Folder.Controls.Style.PenSize = 15;
    QVERIFY(Presets.OverridePreset("Other").Ok());
    QVERIFY(Dialogs.Shown.isEmpty());
    // The overridden preset moves to the end, as it does when a name is saved again.
    QCOMPARE(PresetNamesInFile(Folder.Config()), (QStringList { "Dup", "Other" }));
    const QStringList Values = PresetValuesInFile(Folder.Config(), "Other");
    QCOMPARE(Values.first(), "pensize=15");
    // No icon was passed to OverridePreset, so the name has to come from the preset being
    // replaced.
    QCOMPARE(Values.last(), "preseticonname=red_line.png");
}

void TestPresets::FullDiskKeepsTheFile()
{
    TPresetFolder Folder(ConfigXml("    <presets>\n      <preset name=\"Old\"><pensize>3</pensize></preset>\n"
                                   "    </presets>\n"));
    const QByteArray Before = FileContent(Folder.Config());
    const QStringList FilesBefore = Tree(Folder.Sandbox.Path());
    // The file with one more preset needs more than Before.size() bytes. The action reports its
    // verdict as a bool, which comes back as ActionTrue.
    const TChildOutcome Outcome = RunOnFullDisk(Before.size(), [&] {
        const TPresetWriteResult Result = Folder.Presets->SaveCurrentAsPreset("Full", false, {});
        return Result.Outcome == TPresetWrite::WriteFailed && Result.Message.contains(Folder.Config());
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Folder.Config()), Before);
    // Comparing the folder's contents would also reveal a temporary file left behind by the failed
    // write.
    QCOMPARE(Tree(Folder.Sandbox.Path()), FilesBefore);
}

void TestPresets::FailedStepKeepsTheFile_data()
{
    AddWriteFailureRows();
}

// Whichever step of the write fails, saving, overriding and deleting a
// preset each say so with the file and the reason, the program's config
// stays byte for byte, and nothing of the failed changes is taken for done:
// the same preset is saved afterwards.
void TestPresets::FailedStepKeepsTheFile()
{
    QFETCH(TWriteFailure, Failure);
    TPresetFolder Folder(ConfigXml("    <presets>\n      <preset name=\"Old\"><pensize>3</pensize></preset>\n"
                                   "    </presets>\n"));
    const QByteArray Before = FileContent(Folder.Config());
    const TFailingWrites Failing(Failure, Folder.Sandbox.Path(), "/config.xml");
    // Taken after Failing is set up, so that anything it may have put into the folder belongs to
    // the expected state.
    const QStringList FilesBefore = Tree(Folder.Sandbox.Path());
    Folder.Controls.Style.PenSize = 7;
    TEditorPresets &Presets = *Folder.Presets;
    const TChildOutcome Outcome = Failing.Run([&] {
        const QString Expected = Failing.Reason(Folder.Config());
        // The elements of a braced list are evaluated from left to right, and all of them before
        // the loop starts. All three operations therefore run, in this order, before the first
        // result is checked.
        for (const TPresetWriteResult &Result : { Presets.SaveCurrentAsPreset("New", false, {}),
                 Presets.OverridePreset("Old"), Presets.DeletePreset("Old") })
            if (Result.Outcome != TPresetWrite::WriteFailed || Result.Message != Expected)
                return false;
        return true;
    });
    // This has to come before the comparison, which accepts no outcome but ActionTrue.
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Folder.Config()), Before);
    QCOMPARE(Tree(Folder.Sandbox.Path()), FilesBefore);
    // The same Presets object is used again on purpose: after the failures it must still save to
    // the unchanged file.
    QVERIFY(Presets.SaveCurrentAsPreset("New", false, {}).Ok());
    QCOMPARE(PresetNamesInFile(Folder.Config()), (QStringList { "Old", "New" }));
    // The failed override tried to write pensize 7 and the failed delete to remove the preset, yet
    // "Old" still has 3.
    QCOMPARE(PresetValuesInFile(Folder.Config(), "Old"), QStringList { "pensize=3" });
}

QTEST_GUILESS_MAIN(TestPresets)
#include "tst_presets.moc"
