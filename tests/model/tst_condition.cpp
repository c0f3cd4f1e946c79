/*
 * Checks how condition texts of the form name@group, joined by plus signs, are parsed, written
 * back and matched against the current selection. Parsed conditions are compared directly first.
 * Then a main layer is read from a folder in a sandbox, where several conditions act as
 * alternatives: terms within one text must all be met, while one fitting text is enough for the
 * layer.
 */
#include "common/mapfixture.h"
#include "common/scripteddialogs.h"
#include "model/condition.h"
#include "model/gsmainlayer.h"

#include <QtTest>

// Condition strings, matching, and a main layer's conditions.
class TestCondition : public QObject
{
    Q_OBJECT

private slots:
    void ConditionStringFull_data();
    void ConditionStringFull();
    void IsFitTo_data();
    void IsFitTo();
    void TermsThatDoNotCountStillMatch();
    void MainlayerConditions_data();
    void MainlayerConditions();
};

namespace {

TMainLayerCondition Condition(const QString &Text)
{
    TMainLayerCondition Result;
    Result.SetConditionStringFull(Text);
    return Result;
}

} // namespace

// Read is the text rebuilt from the parsed terms, so it shows what parsing kept, and Parts is
// their number.
void TestCondition::ConditionStringFull_data()
{
    QTest::addColumn<QString>("Written");
    QTest::addColumn<QString>("Read");
    QTest::addColumn<int>("Parts");
    QTest::newRow("blanks around terms") << "Summer@Seasons + Roads@Overlays"
                                         << "Summer@Seasons+Roads@Overlays" << 2;
    // The split at the plus signs gives three pieces: a valid term, an empty one and one without
    // @. Only the first is kept.
    QTest::newRow("empty piece and term without @") << "Summer@Seasons++Junk"
                                                    << "Summer@Seasons" << 1;
    QTest::newRow("no valid term") << "none"
                                   << "" << 0;
    QTest::newRow("split at the first @") << "A@B@C"
                                          << "A@B@C" << 1;
    QTest::newRow("blank inside a term stays") << "Summer 2019@Seasons"
                                               << "Summer 2019@Seasons" << 1;
    QTest::newRow("empty") << ""
                           << "" << 0;
}

void TestCondition::ConditionStringFull()
{
    QFETCH(QString, Written);
    QFETCH(QString, Read);
    QFETCH(int, Parts);
    const TMainLayerCondition Parsed = Condition(Written);
    QCOMPARE(Parsed.ConditionStringFull(), Read);
    QCOMPARE(Parsed.ConditionPartCount(), Parts);
    // The rebuilt text would be A@B@C wherever the split fell, so only the two halves show that
    // the first @ divides them.
    if (Written == QLatin1String("A@B@C")) {
        QCOMPARE(Parsed.GetConditionPart(0)->LayerDirName, QStringLiteral("A"));
        QCOMPARE(Parsed.GetConditionPart(0)->LayerGroupDirName, QStringLiteral("B@C"));
    }
}

// Matching has a direction: every term of Condition must occur in Actual, while further terms in
// Actual, such as C@G3, do no harm.
void TestCondition::IsFitTo_data()
{
    QTest::addColumn<QString>("Condition");
    QTest::addColumn<QString>("Actual");
    QTest::addColumn<bool>("Fits");
    QTest::newRow("all terms selected") << "A@G1+B@G2"
                                        << "A@G1+B@G2+C@G3" << true;
    QTest::newRow("one term missing") << "A@G1+B@G2"
                                      << "A@G1" << false;
    QTest::newRow("case-sensitive") << "a@G1"
                                    << "A@G1" << false;
    // The text parses to zero terms, so there is nothing left to be missing.
    QTest::newRow("no terms always fits") << "none"
                                          << "" << true;
    QTest::newRow("order does not matter") << "B@G2+A@G1"
                                           << "A@G1+B@G2" << true;
}

void TestCondition::IsFitTo()
{
    QFETCH(QString, Condition);
    QFETCH(QString, Actual);
    QFETCH(bool, Fits);
    // The fetched variable Condition hides the helper function of the same name, so the leading
    // colons are needed to reach the function.
    QCOMPARE(::Condition(Condition).IsFitTo(::Condition(Actual)), Fits);
}

void TestCondition::TermsThatDoNotCountStillMatch()
{
    TMainLayerCondition Actual;
    Actual.AddConditionPart(QStringLiteral("Summer@Seasons"), true);
    // A term added with false is left out of the condition string, but it still matches and is
    // still counted as a part.
    Actual.AddConditionPart(QStringLiteral("Hike@Routes"), false);
    QVERIFY(Condition(QStringLiteral("Hike@Routes")).IsFitTo(Actual));
    QCOMPARE(Actual.ConditionStringFull(), QStringLiteral("Summer@Seasons"));
    // Text without @ gives a null pointer and adds nothing, so the count stays at 2.
    QCOMPARE(Actual.AddConditionPart(QStringLiteral("no term"), true), nullptr);
    QCOMPARE(Actual.ConditionPartCount(), 2);
}

void TestCondition::MainlayerConditions_data()
{
    QTest::addColumn<QStringList>("Conditions");
    QTest::addColumn<QString>("Actual");
    QTest::addColumn<bool>("Fits");
    QTest::newRow("either of two alternatives: first") << QStringList { "A@G1", "B@G1" } << "A@G1" << true;
    QTest::newRow("either of two alternatives: second") << QStringList { "A@G1", "B@G1" } << "B@G1" << true;
    QTest::newRow("neither alternative") << QStringList { "A@G1", "B@G1" } << "C@G1" << false;
    QTest::newRow("condition text without @ always fits") << QStringList { "none" } << "" << true;
    // No condition at all differs from a condition without terms: with no alternative to try,
    // nothing can fit.
    QTest::newRow("empty conditions element never fits") << QStringList {} << "A@G1" << false;
    // If the empty text were parsed as a condition of zero terms, it would fit any selection.
    // Skipping it leaves A@G1 alone, which B@G1 does not meet.
    QTest::newRow("empty condition texts are skipped") << QStringList { "", "A@G1" } << "B@G1" << false;
}

void TestCondition::MainlayerConditions()
{
    QFETCH(QStringList, Conditions);
    QFETCH(QString, Actual);
    QFETCH(bool, Fits);
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    // The fixture writes the layer's folder with these conditions and returns its path, from which
    // the layer is then loaded.
    const QString Dir
        = Fixture.AddMainlayer(QStringLiteral("G2"), QStringLiteral("M"), QStringLiteral("M"), Conditions);
    const TGSMainlayer Layer(Dir, TRect { 0, 0, 10, 10 });
    QCOMPARE(Layer.IsFitToSelectionLayers(Condition(Actual)), Fits);
    // A layer counts as linked exactly when at least one condition was kept.
    QCOMPARE(Layer.FLinked, Layer.ConditionCount() > 0);
    QCOMPARE(Layer.DirName(), QStringLiteral("M"));
}

QTEST_GUILESS_MAIN(TestCondition)
#include "tst_condition.moc"
