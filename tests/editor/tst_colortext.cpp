/*
 * Checks the conversion between colour values and their texts in both directions. BothWays reads a
 * text, compares the value, and writes that value again, where the result may differ from what was
 * read because writing has one fixed form. A walk over the whole name table and a list of texts
 * that must be refused complete it.
 */
#include "editor/colortext.h"

#include <QSet>
#include <QtTest>

// The colour texts of the editor settings and presets: names of the
// colour-name table for their values, "$" and eight hexadecimal digits for
// every other value.
class TestColorText : public QObject
{
    Q_OBJECT

private slots:
    void BothWays_data();
    void BothWays();
    void EveryNameRoundTrips();
    void Unreadable_data();
    void Unreadable();
};

void TestColorText::BothWays_data()
{
    QTest::addColumn<QString>("Read");
    QTest::addColumn<uint>("Value");
    QTest::addColumn<QString>("Written");

    // The lowest byte is red, the reverse of the usual QRgb order, so 0x000000FF is red and
    // 0x00FF0000 blue.
    QTest::newRow("clRed is the number $000000FF") << "clRed" << 0x000000FFu << "clRed";
    QTest::newRow("names ignore letter case") << "CLRED" << 0x000000FFu << "clRed";
    QTest::newRow("clBlue") << "clblue" << 0x00FF0000u << "clBlue";
    QTest::newRow("$00FF0000 is written as its name") << "$00FF0000" << 0x00FF0000u << "clBlue";
    QTest::newRow("clMedGray") << "clMedGray" << 0x00A4A0A0u << "clMedGray";
    QTest::newRow("first system colour") << "clScrollBar" << 0xFF000000u << "clScrollBar";
    QTest::newRow("$FF000000 is clScrollBar") << "$FF000000" << 0xFF000000u << "clScrollBar";
    QTest::newRow("clMenuText") << "clMenuText" << 0xFF000007u << "clMenuText";
    QTest::newRow("clBtnFace") << "clBtnFace" << 0xFF00000Fu << "clBtnFace";
    QTest::newRow("clInfoText") << "clInfoText" << 0xFF000017u << "clInfoText";
    QTest::newRow("clInfoBk") << "clInfoBk" << 0xFF000018u << "clInfoBk";
    // The named system colours have a gap here, between clInfoBk at 18 and clHotLight at 1A, so
    // the value falls back to digits.
    QTest::newRow("$FF000019 has no name") << "$FF000019" << 0xFF000019u << "$FF000019";
    QTest::newRow("clHotLight") << "clHotLight" << 0xFF00001Au << "clHotLight";
    QTest::newRow("clMenuBar") << "clMenuBar" << 0xFF00001Eu << "clMenuBar";
    QTest::newRow("clNone") << "clNone" << 0x1FFFFFFFu << "clNone";
    QTest::newRow("clDefault") << "clDefault" << 0x20000000u << "clDefault";
    QTest::newRow("beyond a signed integer") << "$FFFA7F71" << 0xFFFA7F71u << "$FFFA7F71";
    QTest::newRow("lower-case digits") << "$fffa7f71" << 0xFFFA7F71u << "$FFFA7F71";
    QTest::newRow("all bits") << "$FFFFFFFF" << 0xFFFFFFFFu << "$FFFFFFFF";
    QTest::newRow("fewer digits") << "$1" << 0x00000001u << "$00000001";
    // A number without the dollar is decimal: 255 is 0xFF, which is written as clRed.
    QTest::newRow("decimal") << "255" << 0x000000FFu << "clRed";
    // Negative decimals keep their 32-bit pattern, so -1 sets all bits.
    QTest::newRow("negative decimal") << "-1" << 0xFFFFFFFFu << "$FFFFFFFF";
    QTest::newRow("blanks around") << "  clRed\n" << 0x000000FFu << "clRed";
}

void TestColorText::BothWays()
{
    QFETCH(QString, Read);
    QFETCH(uint, Value);
    QFETCH(QString, Written);

    QCOMPARE(ReadColorText(Read), std::optional<QRgb>(Value));
    QCOMPARE(ColorText(Value), Written);
}

void TestColorText::EveryNameRoundTrips()
{
    QSet<QRgb> Values;
    for (const TColorName &Entry : ColorNames()) {
        QCOMPARE(ReadColorText(QString(Entry.Name)), std::optional<QRgb>(Entry.Value));
        QCOMPARE(ColorText(Entry.Value), QString(Entry.Name));
        Values.insert(Entry.Value);
    }
    // The set keeps equal values once, so the sizes agree only if no two names share a value.
    QCOMPARE(Values.size(), qsizetype(ColorNames().size()));
}

void TestColorText::Unreadable_data()
{
    QTest::addColumn<QString>("Text");

    QTest::newRow("empty") << "";
    QTest::newRow("dollar alone") << "$";
    QTest::newRow("nine digits") << "$123456789";
    QTest::newRow("not hexadecimal") << "$GG";
    QTest::newRow("a colour word") << "red";
    QTest::newRow("name with a tail") << "clRedd";
    QTest::newRow("fraction") << "1.5";
    // This is 0xFFFFFFFF, accepted as "$FFFFFFFF" or "-1" but refused here because decimals are
    // limited to the signed range.
    QTest::newRow("decimal beyond 32 signed bits") << "4294967295";
    QTest::newRow("sign before the dollar") << "-$1";
}

void TestColorText::Unreadable()
{
    QFETCH(QString, Text);
    // A refusal is an empty optional, which keeps it apart from the valid colour value 0.
    QVERIFY(!ReadColorText(Text));
}

QTEST_GUILESS_MAIN(TestColorText)
#include "tst_colortext.moc"
