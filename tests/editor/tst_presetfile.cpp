/*
 * Writes a config file as exact bytes, lets the preset store work on it and compares the bytes
 * afterwards. OnlyThePresetChanges goes through TEditorPresets with fake controls. The other tests
 * drive TXMLPreset directly: they first register the records that make up a preset, then save,
 * load or delete under the section "layereditor". The data rows vary layout, line ends and
 * encoding, because the store has to keep whatever it finds around its own preset.
 */
#include "presetfixture.h"

#include "common/sandbox.h"
#include "common/scripteddialogs.h"

#include "editor/presetoperations.h"
#include "editor/presetstore.h"

#include "model/kivoerror.h"

#include <QDomDocument>
#include <QtTest>

// The preset store's file: saving and deleting a preset change nothing in
// "config.xml" but that preset, a new preset is indented like its
// neighbours, a file the store cannot read is left alone, and free values
// keep their text exactly.
class TestPresetFile : public QObject
{
    Q_OBJECT

private slots:
    void OnlyThePresetChanges_data();
    void OnlyThePresetChanges();
    void NewPresetLayout_data();
    void NewPresetLayout();
    void UnreadableFileIsNotTouched_data();
    void UnreadableFileIsNotTouched();
    void AdditionalValues();
};

namespace {

const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// The section's end: the bytes from there on lie outside it.
qsizetype SectionEnd(const QByteArray &File)
{
    // The file must hold the end tag: without it lastIndexOf gives -1 and the result would be 13,
    // a meaningless offset.
    const QByteArray EndTag = "</layereditor>";
    return File.lastIndexOf(EndTag) + EndTag.size();
}

bool OnlyCrLf(const QByteArray &File)
{
    // Each CRLF pair holds one line feed, so equal counts mean that no line feed stands alone. A
    // file without line breaks passes too.
    return File.count('\n') == File.count("\r\n");
}

// Restores the default locale when it ends.
struct TLocaleGuard
{
    ~TLocaleGuard() { QLocale::setDefault(Saved); }
    // A default-constructed QLocale is the default locale of that moment, so the guard has to be
    // created before the test calls setDefault.
    QLocale Saved;
};

} // namespace

void TestPresetFile::OnlyThePresetChanges_data()
{
    QTest::addColumn<QByteArray>("File");
    QTest::addColumn<bool>("BackAfterDelete"); // deleting the new preset gives the old bytes back

    // Saving turns the empty tag into a start and an end tag, as NewPresetLayout_data spells out,
    // so this row does not ask for the old bytes back after deleting.
    QTest::newRow("map folder of blanks, presets as an empty tag") << ConfigXml("    <presets/>\n") << false;
    QTest::newRow("after an existing preset") << ConfigXml("    <presets>\n      <preset name=\"Old\">\n"
                                                           "        <pensize>3</pensize>\n      </preset>\n"
                                                           "    </presets>\n")
                                              << true;
    QTest::newRow("CRLF and tabs") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<kivo>\r\n\t<config>\r\n"
        "\t\t<mapfolder>\t </mapfolder>\r\n\t</config>\r\n\t<layereditor>\r\n"
        "\t\t<presets>\r\n\t\t</presets>\r\n\t</layereditor>\r\n</kivo>\r\n")
                                   << true;
    // The map folder has blanks at both ends and a reference, and an element follows the section,
    // so bytes on both sides of it are at stake.
    QTest::newRow("one line without declaration") << QByteArray(
        "<kivo><config><mapfolder> a &amp; b </mapfolder></config><layereditor><presets></presets>"
        "</layereditor><after/></kivo>") << false;
    // The mark and the multi-byte characters stand before the section. An offset counted in
    // characters instead of bytes would therefore cut the file in the wrong place.
    QTest::newRow("byte-order mark, comments, references and CDATA")
        << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- settings -->\n<kivo>\n <config>\n"
                      "  <mapfolder>&#32;Karten&#x20;</mapfolder>\n  <note><![CDATA[<raw> & ]]></note>\n"
                      "  <!-- Grüße \xF0\x9F\x97\xBA -->\n </config>\n <layereditor>\n  <presets>\n"
                      "   <!-- none yet -->\n  </presets>\n </layereditor>\n</kivo>\n")
        << true;
    // Here the map folder of blanks follows the section, so the comparison of the file's tail
    // covers it.
    QTest::newRow("section before config") << Declaration
            + "<kivo>\n  <layereditor>\n    <presets>\n      <preset name=\"A\"/>\n    </presets>\n"
              "  </layereditor>\n  <config>\n    <mapfolder>   </mapfolder>\n  </config>\n</kivo>\n"
                                           << true;
}

void TestPresetFile::OnlyThePresetChanges()
{
    QFETCH(QByteArray, File);
    QFETCH(bool, BackAfterDelete);

    TSandbox Sandbox;
    const QString Config = Sandbox.WriteFile("config.xml", File);
    TFakeEditorControls Controls;
    TEditorPresets Presets(Sandbox.Path(), Controls.Bindings(), Controls.Colors);
    QVERIFY(Presets.SaveCurrentAsPreset("New", false, {}).Ok());

    const QByteArray Saved = FileContent(Config);
    const qsizetype Start = File.indexOf("<layereditor>");
    // Start comes from the old file and serves the new one too, since nothing before the section
    // may change its length.
    QCOMPARE(Saved.left(Start), File.left(Start));
    // The section itself grows, so each file needs its own end offset before the tails can be
    // compared.
    QCOMPARE(Saved.mid(SectionEnd(Saved)), File.mid(SectionEnd(File)));
    if (File.contains("\r\n"))
        QVERIFY(OnlyCrLf(Saved));
    // The byte comparisons skip the section, so parsing the file and applying the preset show that
    // the section is still sound.
    QVERIFY(QDomDocument().setContent(Saved));
    QVERIFY(Presets.ApplyPreset("New"));

    QVERIFY(Presets.DeletePreset("New").Ok());
    const QByteArray Deleted = FileContent(Config);
    QCOMPARE(Deleted.left(Start), File.left(Start));
    QCOMPARE(Deleted.mid(SectionEnd(Deleted)), File.mid(SectionEnd(File)));
    if (BackAfterDelete)
        QCOMPARE(Deleted, File);
}

void TestPresetFile::NewPresetLayout_data()
{
    QTest::addColumn<QByteArray>("Presets");
    QTest::addColumn<QByteArray>("Saved");

    // The preset starts without indentation because each row puts its own in front. Its values
    // stand at eight blanks and its end tag at six, which fits a preset tag at six.
    const QByteArray New = "<preset name=\"R&amp;B &quot;x&quot; &lt;1&gt;\">\n"
                           "        <size>7</size>\n"
                           "        <note>a &amp; b &lt;c&gt;</note>\n"
                           "      </preset>";
    QTest::newRow("into an empty tag") << QByteArray("    <presets/>\n")
                                       << "    <presets>\n      " + New + "\n    </presets>\n";
    QTest::newRow("into an empty element on one line")
        << QByteArray("    <presets></presets>\n") << "    <presets>\n      " + New + "\n    </presets>\n";
    QTest::newRow("after a sibling") << QByteArray("    <presets>\n      <preset name=\"Old\"/>\n    </presets>\n")
                                     << "    <presets>\n      <preset name=\"Old\"/>\n      " + New
            + "\n    </presets>\n";
    // The sibling stands at eight blanks instead of six, so the whole preset moves by two: values
    // from eight to ten, the end tag from six to eight. The copy is needed because replace changes
    // the array in place.
    QTest::newRow("indented as the sibling")
        << QByteArray("    <presets>\n        <preset name=\"Old\"/>\n    </presets>\n")
        << "    <presets>\n        <preset name=\"Old\"/>\n        "
            + QByteArray(New).replace("\n        <", "\n          <").replace("\n      </", "\n        </")
            + "\n    </presets>\n";
}

void TestPresetFile::NewPresetLayout()
{
    QFETCH(QByteArray, Presets);
    QFETCH(QByteArray, Saved);

    TSandbox Sandbox;
    const QString Config = Sandbox.WriteFile("config.xml", ConfigXml(Presets));
    int Size = 7;
    TXMLPreset Store(Config);
    TPresetComponentRecord &Record = Store.AddPresetComponentRecord();
    Record.FXMLID = "size";
    // The getter refers to the local Size, which therefore has to stay alive until the store has
    // saved.
    Record.FComponent.Number = [&Size] { return Size; };
    Store.AddPresetAdditionalValueRecordS("note", "a & b <c>");

    QVERIFY(Store.SavePreset("layereditor", "R&B \"x\" <1>", false).Ok());
    QCOMPARE(FileContent(Config), ConfigXml(Saved));
    // The list returns the name as it was passed in, with the references in the file resolved
    // again.
    QCOMPARE(Store.GetPresetList("layereditor").last(), "R&B \"x\" <1>");
}

void TestPresetFile::UnreadableFileIsNotTouched_data()
{
    QTest::addColumn<QByteArray>("File");
    QTest::addColumn<QString>("Error");

    QTest::newRow("not well-formed") << Declaration + "<kivo><layereditor><presets></layereditor></kivo>"
                                     << "is not valid XML";
    // XML allows a document type only before the document element.
    QTest::newRow("document type inside the document element")
        << Declaration + "<kivo><layereditor><presets/><!DOCTYPE x [<!ENTITY e \"v\">]></layereditor></kivo>"
        << "is not valid XML";
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and "e" is one. The byte DF opens a two-byte UTF-8 sequence that "e" cannot complete.
    QTest::newRow("Latin-1 bytes") << Declaration
            + "<kivo><config><mapfolder>Stra\xDF"
              "e</mapfolder></config><layereditor><presets/></layereditor></kivo>"
                                   << "it is not UTF-8";
    // All bytes of this file are ASCII and so valid UTF-8; the declaration alone is the reason for
    // refusing it.
    QTest::newRow("another encoding declared") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<kivo><layereditor><presets/></layereditor>"
        "</kivo>") << "it declares the encoding ISO-8859-1, not UTF-8";
}

void TestPresetFile::UnreadableFileIsNotTouched()
{
    QFETCH(QByteArray, File);
    QFETCH(QString, Error);

    TSandbox Sandbox;
    const QString Config = Sandbox.WriteFile("config.xml", File);
    TXMLPreset Store(Config);
    Store.AddPresetAdditionalValueRecordS("note", "x");
    // Saving and deleting must both throw. Wrapping the lambdas in std::function gives them one
    // type, which the initializer list needs.
    for (const auto &Operation : { std::function<void()>([&] { Store.SavePreset("layereditor", "A", true); }),
             std::function<void()>([&] { Store.DeletePreset("layereditor", "A"); }) }) {
        try {
            Operation();
            QFAIL("the file was read");
        } catch (const EKivoError &E) {
            QVERIFY2(E.Message().contains(Config) && E.Message().contains(Error), qPrintable(E.Message()));
        }
    }
    QCOMPARE(FileContent(Config), File);
}

void TestPresetFile::AdditionalValues()
{
    const TLocaleGuard Guard;
    // German writes a decimal comma, which is why 2.5 is expected as "2,5" in the file and must
    // read back as 2.5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TSandbox Sandbox;
    const QString Config = Sandbox.WriteFile("config.xml", ConfigXml("    <presets/>\n"));
    TXMLPreset Store(Config);
    bool Flag = true;
    TPresetComponentRecord &Record = Store.AddPresetComponentRecord();
    Record.FXMLID = "flag";
    Record.FComponentClass = TPresetComponentClass::CheckBox;
    Record.FComponent.Checked = [&Flag] { return Flag; };
    Record.FComponent.SetChecked = [&Flag](bool New) { Flag = New; };
    Store.AddPresetAdditionalValueRecordS("blanks", "   ");
    Store.AddPresetAdditionalValueRecordI("count", -7);
    Store.AddPresetAdditionalValueRecordF("scale", 2.5);
    // This value shares its ID with the check box above, so both claim the element "flag".
    Store.AddPresetAdditionalValueRecordS("flag", "free");
    Store.AddPresetAdditionalValueRecordS("other", "kept out");
    // The switch leaves out the check box but no additional value: the expected bytes hold one
    // flag element with the text "free", and count is still written.
    Store.SetSaveLogicalFlag("flag", false);
    Store.SetSaveLogicalFlag("count", false);
    QVERIFY(Store.SavePreset("layereditor", "P", false).Ok());
    QVERIFY(
        FileContent(Config).contains("<preset name=\"P\">\n        <blanks>   </blanks>\n        <count>-7</count>\n"
                                     "        <scale>2,5</scale>\n        <flag>free</flag>\n"
                                     "        <other>kept out</other>\n      </preset>"));

    // With its element removed, "other" must come back empty and marked as not loaded instead of
    // keeping "kept out".
    Sandbox.WriteFile("config.xml", FileContent(Config).replace("        <other>kept out</other>\n", ""));
    // These differ from the saved values, so the checks below pass only if the load brings the
    // saved ones back.
    Store.AddPresetAdditionalValueRecordS("blanks", "changed");
    Store.AddPresetAdditionalValueRecordI("count", 0);
    Store.AddPresetAdditionalValueRecordF("scale", 0);
    // With true as the last argument the element "flag" goes to the check box alone. Its text
    // "free" does not count as checked, so Flag turns from true to false, and the additional value
    // stays unloaded.
    QVERIFY(Store.LoadPreset("layereditor", "P", true));
    QCOMPARE(Store.GetPresetAdditionalValueRecordByID("blanks")->ValueStr, "   ");
    QCOMPARE(Store.GetPresetAdditionalValueRecordByID("count")->ValueInt, -7);
    QCOMPARE(Store.GetPresetAdditionalValueRecordByID("scale")->ValueFloat, 2.5);
    QVERIFY(Store.GetPresetAdditionalValueRecordByID("scale")->ValueLoaded);
    const TPresetAdditionalValueRecord *Other = Store.GetPresetAdditionalValueRecordByID("other");
    QVERIFY(!Other->ValueLoaded);
    QCOMPARE(Other->ValueStr, QString());
    QVERIFY(!Flag);
    QVERIFY(!Store.GetPresetAdditionalValueRecordByID("flag")->ValueLoaded);

    // With false the additional value gets the element's text although a component has the same
    // ID.
    QVERIFY(Store.LoadPreset("layereditor", "P", false));
    QCOMPARE(Store.GetPresetAdditionalValueRecordByID("flag")->ValueStr, "free");
}

QTEST_GUILESS_MAIN(TestPresetFile)
#include "tst_presetfile.moc"
