/*
 * Checks the free functions of model/fileutils.h one by one: mask matching, folder listings, token
 * splitting, path arithmetic, deleting, dropped files and time stamps. The text functions run as
 * tables, where a slot ending in _data fills rows and its namesake fetches them and compares. The
 * functions that touch the disk work inside a TSandbox made afresh in the test, so no test relies
 * on files left by another. The slots bear the names of the functions they test, which is why the
 * calls are written with a leading ::.
 */
#include "common/sandbox.h"
#include "model/fileutils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

// Folder listings, masks, paths, deleting and list splitting.
class TestFileUtils : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each _data slot with the slot of the same name by this suffix and runs the
    // second once per row. Renaming one without the other leaves the test without its rows.
    void FindEntryIgnoringCase_data();
    void FindEntryIgnoringCase();
    void MatchesMask_data();
    void MatchesMask();
    void ListFilesTakesFilesAndFoldersIgnoringCaseInCodeOrder();
    void ListFilesModes();
    void ListFilesOfMissingFolderIsEmpty();
    void ListSubFolders();
    void SplitFirstToken_data();
    void SplitFirstToken();
    void RelativePath_data();
    void RelativePath();
    void AbsolutePath_data();
    void AbsolutePath();
    void LastPathComponent_data();
    void LastPathComponent();
    void DeleteToShell();
    void DeleteToShellRemovesLinkNotTarget();
    void DroppedFilesToList();
    void TimeStampText();
};

// The masks follow the DOS habit, not plain wildcards: "*." takes just names without a dot, and
// "*.*" takes such names too. A question mark stands for exactly one character, so "a?.png" takes
// "ab.png" but not "a.png". A mask must cover the whole name, which is why "a.jpg.bak" fails
// "*.jpg".
void TestFileUtils::MatchesMask_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Mask");
    QTest::addColumn<bool>("Matches");
    QTest::newRow("jpg") << "b.jpg"
                         << "*.jpg" << true;
    QTest::newRow("upper-case extension") << "a.JPG"
                                          << "*.jpg" << true;
    QTest::newRow("other extension") << "a.png"
                                     << "*.jpg" << false;
    QTest::newRow("jpg inside the name") << "a.jpg.bak"
                                         << "*.jpg" << false;
    QTest::newRow("no dot for *.") << "marker"
                                   << "*." << true;
    QTest::newRow("dot for *.") << "marker.txt"
                                << "*." << false;
    QTest::newRow("*.* takes a name without dot") << "marker"
                                                  << "*.*" << true;
    QTest::newRow("question mark is one character") << "ab.png"
                                                    << "a?.png" << true;
    QTest::newRow("question mark needs a character") << "a.png"
                                                     << "a?.png" << false;
    QTest::newRow("star alone") << "anything"
                                << "*" << true;
    // Letters beyond ASCII must be folded as well, so a comparison that only folds A to Z would
    // fail here.
    QTest::newRow("umlaut ignoring case") << "ÄRGER.PNG"
                                          << "ärger.png" << true;
}

void TestFileUtils::MatchesMask()
{
    QFETCH(QString, Name);
    QFETCH(QString, Mask);
    QFETCH(bool, Matches);
    // Without :: the name would mean this slot, which takes no arguments, and the call would not
    // compile.
    QCOMPARE(::MatchesMask(Name, Mask), Matches);
}

// Case is ignored for matching but counts for sorting. "B" has code 66, "a" 97 and "b" 98, so
// B.jpg comes before a.JPG and b.jpg. The folder c.jpg is listed like a file. B.jpg and b.jpg are
// two entries only on a case-sensitive file system.
void TestFileUtils::ListFilesTakesFilesAndFoldersIgnoringCaseInCodeOrder()
{
    TSandbox Sandbox;
    Sandbox.WriteFile(QStringLiteral("f/a.JPG"));
    Sandbox.WriteFile(QStringLiteral("f/b.jpg"));
    Sandbox.MakeDir(QStringLiteral("f/c.jpg"));
    Sandbox.WriteFile(QStringLiteral("f/d.png"));
    Sandbox.WriteFile(QStringLiteral("f/marker"));
    Sandbox.WriteFile(QStringLiteral("f/marker.txt"));

    // The old line must be gone afterwards: ListFiles replaces the caller's list and does not
    // append to it.
    QStringList List { QStringLiteral("stale line") };
    Sandbox.WriteFile(QStringLiteral("f/B.jpg"));
    ListFiles(Sandbox.Path(QStringLiteral("f")), QStringLiteral("*.jpg"), List, lfmName);
    QCOMPARE(List, (QStringList { "B.jpg", "a.JPG", "b.jpg", "c.jpg" }));

    ListFiles(Sandbox.Path(QStringLiteral("f")), QStringLiteral("*."), List, lfmName);
    QCOMPARE(List, QStringList { "marker" });
}

void TestFileUtils::ListFilesModes()
{
    TSandbox Sandbox;
    Sandbox.WriteFile(QStringLiteral("f/a.png"));
    QStringList List;
    ListFiles(Sandbox.Path(QStringLiteral("f")), QStringLiteral("*.png"), List, lfmFullPath);
    QCOMPARE(List, QStringList { Sandbox.Path(QStringLiteral("f/a.png")) });
    // A folder given with a trailing slash must yield the same path, without a doubled slash.
    ListFiles(Sandbox.Path(QStringLiteral("f")) + QLatin1Char('/'), QStringLiteral("*.png"), List, lfmFullPath);
    QCOMPARE(List, QStringList { Sandbox.Path(QStringLiteral("f/a.png")) });
}

// A missing folder is no error for either listing. The stale line shows that ListFiles empties the
// list even when it finds nothing to put in.
void TestFileUtils::ListFilesOfMissingFolderIsEmpty()
{
    TSandbox Sandbox;
    QStringList List { QStringLiteral("stale line") };
    ListFiles(Sandbox.Path(QStringLiteral("nothing")), QStringLiteral("*.*"), List, lfmFullPath);
    QVERIFY(List.isEmpty());
    QCOMPARE(::ListSubFolders(Sandbox.Path(QStringLiteral("nothing")), List), 0);
    QVERIFY(List.isEmpty());
}

// The return value is the number of folders and the list holds their full paths. Hidden folders
// count, files do not, and neither do the entries "." and "..". The dot has a lower code than "S",
// so .hidden comes first.
void TestFileUtils::ListSubFolders()
{
    TSandbox Sandbox;
    Sandbox.MakeDir(QStringLiteral("g/Summer"));
    Sandbox.MakeDir(QStringLiteral("g/.hidden"));
    Sandbox.WriteFile(QStringLiteral("g/config.xml"));
    QStringList List;
    QCOMPARE(::ListSubFolders(Sandbox.Path(QStringLiteral("g")), List), 2);
    QCOMPARE(
        List, (QStringList { Sandbox.Path(QStringLiteral("g/.hidden")), Sandbox.Path(QStringLiteral("g/Summer")) }));
}

// An empty field is kept at the start and in the middle, but a separator at the very end adds
// none. "a++b" gives "a" and leaves "+b", then gives "" and leaves "b", then gives "b". "a+" gives
// "a" and leaves nothing, so the reading stops there.
void TestFileUtils::SplitFirstToken_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Separator");
    QTest::addColumn<QStringList>("Fields");
    QTest::newRow("two terms") << "x@a+y@b"
                               << "+" << QStringList { "x@a", "y@b" };
    QTest::newRow("empty field kept") << "a++b"
                                      << "+" << QStringList { "a", "", "b" };
    QTest::newRow("trailing separator") << "a+"
                                        << "+" << QStringList { "a" };
    QTest::newRow("leading separator") << "+a"
                                       << "+" << QStringList { "", "a" };
    QTest::newRow("separator of two characters") << "a, b, c"
                                                 << ", " << QStringList { "a", "b", "c" };
    QTest::newRow("no separator") << "abc"
                                  << ";" << QStringList { "abc" };
}

void TestFileUtils::SplitFirstToken()
{
    QFETCH(QString, Text);
    QFETCH(QString, Separator);
    QFETCH(QStringList, Fields);
    QStringList Got;
    // Each call cuts the first field and its separator off Text, which is passed by reference. The
    // loop ends only because Text gets shorter with every call.
    while (!Text.isEmpty())
        Got.append(::SplitFirstToken(Text, Separator));
    QCOMPARE(Got, Fields);
    // Once Text is used up, a further call is allowed: it gives an empty string and leaves Text
    // empty.
    QCOMPARE(::SplitFirstToken(Text, Separator), QString());
    QVERIFY(Text.isEmpty());
}

// The result has forward slashes whatever the input used, and a trailing slash on the base changes
// nothing. A target outside the base is reached through "..", as in "../photos/pic.jpg" from
// "/prg".
void TestFileUtils::RelativePath_data()
{
    QTest::addColumn<QString>("Target");
    QTest::addColumn<QString>("Base");
    QTest::addColumn<QString>("Relative");
    QTest::newRow("below") << "/prg/maps/Alps/pic.jpg"
                           << "/prg"
                           << "maps/Alps/pic.jpg";
    QTest::newRow("beside") << "/photos/pic.jpg"
                            << "/prg"
                            << "../photos/pic.jpg";
    QTest::newRow("base with trailing delimiter") << "/prg/a.jpg"
                                                  << "/prg/"
                                                  << "a.jpg";
    QTest::newRow("backslashes") << "/prg\\maps\\Alps\\pic.jpg"
                                 << "/prg"
                                 << "maps/Alps/pic.jpg";
}

void TestFileUtils::RelativePath()
{
    QFETCH(QString, Target);
    QFETCH(QString, Base);
    QFETCH(QString, Relative);
    QCOMPARE(::RelativePath(Target, Base), Relative);
}

// Steps of "." vanish and ".." takes back the step before it: "./maps/./x/../pic.jpg" under
// "/prg/" loses both dots, then "x" with its "..", and becomes "/prg/maps/pic.jpg". A ".." may
// also climb out of the base. Backslashes count as separators, so paths stored on Windows resolve
// as well.
void TestFileUtils::AbsolutePath_data()
{
    QTest::addColumn<QString>("Relative");
    QTest::addColumn<QString>("Base");
    QTest::addColumn<QString>("Absolute");
    QTest::newRow("below") << "maps/Alps/pic.jpg"
                           << "/prg"
                           << "/prg/maps/Alps/pic.jpg";
    QTest::newRow("dot dot") << "../photos/pic.jpg"
                             << "/prg"
                             << "/photos/pic.jpg";
    QTest::newRow("dot steps") << "./maps/./x/../pic.jpg"
                               << "/prg/"
                               << "/prg/maps/pic.jpg";
    QTest::newRow("stored on Windows") << "maps\\Alps\\layers\\Roads\\view.jpg"
                                       << "/prg"
                                       << "/prg/maps/Alps/layers/Roads/view.jpg";
}

void TestFileUtils::AbsolutePath()
{
    QFETCH(QString, Relative);
    QFETCH(QString, Base);
    QFETCH(QString, Absolute);
    QCOMPARE(::AbsolutePath(Relative, Base), Absolute);
    QCOMPARE(::RelativePath(::AbsolutePath(Relative, Base), Base), ::RelativePath(Absolute, Base));
}

// A trailing slash does not make the last component empty, and a name without any slash is its own
// last component. The extension stays on.
void TestFileUtils::LastPathComponent_data()
{
    QTest::addColumn<QString>("Path");
    QTest::addColumn<QString>("Last");
    QTest::newRow("folder") << "/maps/Alps"
                            << "Alps";
    QTest::newRow("trailing delimiter") << "/maps/Alps/"
                                        << "Alps";
    QTest::newRow("file") << "/a/b/120-340@Gate.jpg"
                          << "120-340@Gate.jpg";
    QTest::newRow("bare name") << "Alps"
                               << "Alps";
}

void TestFileUtils::LastPathComponent()
{
    QFETCH(QString, Path);
    QFETCH(QString, Last);
    QCOMPARE(::LastPathComponent(Path), Last);
}

// A folder goes with everything below it, although it is not empty. A path that does not exist
// gives false, so callers can tell it from a deletion that worked.
void TestFileUtils::DeleteToShell()
{
    TSandbox Sandbox;
    const QString File = Sandbox.WriteFile(QStringLiteral("a.txt"), "x");
    Sandbox.WriteFile(QStringLiteral("tree/sub/deep.png"), "x");
    QVERIFY(::DeleteToShell(File));
    QVERIFY(!QFile::exists(File));
    QVERIFY(::DeleteToShell(Sandbox.Path(QStringLiteral("tree"))));
    QVERIFY(!QFileInfo::exists(Sandbox.Path(QStringLiteral("tree"))));
    QVERIFY(!::DeleteToShell(Sandbox.Path(QStringLiteral("never-there"))));
}

void TestFileUtils::DeleteToShellRemovesLinkNotTarget()
{
    TSandbox Sandbox;
    const QString Kept = Sandbox.WriteFile(QStringLiteral("photos/keep.jpg"), "x");
    const QString Link = Sandbox.Path(QStringLiteral("link"));
    QVERIFY(QFile::link(Sandbox.Path(QStringLiteral("photos")), Link));
    QVERIFY(::DeleteToShell(Link));
    // isSymLink looks at the link itself. An exists check would follow it and also say no for a
    // link left dangling after its target was deleted.
    QVERIFY(!QFileInfo(Link).isSymLink());
    QVERIFY(QFile::exists(Kept));
}

void TestFileUtils::DroppedFilesToList()
{
    QMimeData Drop;
    QStringList List;
    // Data without URLs and a null pointer both give false, so the caller need not check before
    // calling.
    QVERIFY(!::DroppedFilesToList(&Drop, List));
    QVERIFY(!::DroppedFilesToList(nullptr, List));
    // The web address in the middle is skipped and the two local files keep their order. One local
    // file is enough for the answer to be true.
    Drop.setUrls({ QUrl::fromLocalFile(QStringLiteral("/x/a.jpg")), QUrl(QStringLiteral("https://example.org/b.jpg")),
        QUrl::fromLocalFile(QStringLiteral("/x/c.png")) });
    QVERIFY(::DroppedFilesToList(&Drop, List));
    QCOMPARE(List, (QStringList { "/x/a.jpg", "/x/c.png" }));
}

void TestFileUtils::TimeStampText()
{
    // The stamp has no milliseconds, so a call at second 5.7 parses back as 5.0, before the moment
    // it was made. The second taken off here allows for that cut.
    const QDateTime Before = QDateTime::currentDateTime().addSecs(-1);
    const QString Stamp = ::TimeStampText();
    const QDateTime After = QDateTime::currentDateTime().addSecs(1);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{14}$")).match(Stamp).hasMatch(), qPrintable(Stamp));
    const QDateTime Parsed = QDateTime::fromString(Stamp, QStringLiteral("yyyyMMddHHmmss"));
    QVERIFY(Parsed >= Before && Parsed <= After);
}

// An entry of OnDisk that ends in a slash is made as a folder, the others as files. If no spelling
// matches, the result is still a path, with the name as asked for, and not an empty string. The
// row with three spellings of roads.png needs a case-sensitive file system.
void TestFileUtils::FindEntryIgnoringCase_data()
{
    QTest::addColumn<QStringList>("OnDisk");
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Found");
    QTest::newRow("exact") << QStringList { "config.xml" } << "config.xml"
                           << "config.xml";
    QTest::newRow("other case of a file") << QStringList { "Config.XML" } << "config.xml"
                                          << "Config.XML";
    QTest::newRow("other case of a folder") << QStringList { "Layers/" } << "layers"
                                            << "Layers";
    QTest::newRow("exact wins over the other case")
        << QStringList { "ROADS.png", "roads.png", "Roads.PNG" } << "roads.png"
        << "roads.png";
    QTest::newRow("none gives the exact name") << QStringList { "other.png" } << "roads.png"
                                               << "roads.png";
}

void TestFileUtils::FindEntryIgnoringCase()
{
    QFETCH(QStringList, OnDisk);
    QFETCH(QString, Name);
    QFETCH(QString, Found);
    TSandbox Sandbox;
    const QString Folder = Sandbox.MakeDir(QStringLiteral("F"));
    // The casts to void give both branches of the conditional one type and drop the returned
    // paths.
    for (const QString &Entry : OnDisk)
        Entry.endsWith(QLatin1Char('/')) ? void(Sandbox.MakeDir(QStringLiteral("F/") + Entry))
                                         : void(Sandbox.WriteFile(QStringLiteral("F/") + Entry));
    QCOMPARE(::FindEntryIgnoringCase(Folder, Name), Folder + QLatin1Char('/') + Found);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
