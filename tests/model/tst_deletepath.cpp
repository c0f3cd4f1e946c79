/*
 * Deletes real files, folders and symbolic links in a sandbox and checks both what disappears and
 * what must survive. Every test gets a new sandbox whose trash folder also lies inside it, so the
 * desktop's own trash is not touched. DeleteToTrash tells by its outcome whether something was
 * trashed, only unlinked or failed, while DeletePermanently returns plain success.
 */
#include "common/sandbox.h"

#include "model/deletepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

// Deleting files and folders: into the trash where there is one, for good
// otherwise, and symbolic links only as links.
class TestDeletePath : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot before every test function and again for each data row.
    void init();
    void FolderGoesToTheTrash();
    void LinkedFolderLosesOnlyTheLink_data();
    void LinkedFolderLosesOnlyTheLink();
    void PermanentDeleteNeverEntersLinks();
    void MissingPathFails();

private:
    std::unique_ptr<TSandbox> FSandbox;
};

namespace {

// The existing target comes first and the new link second; swapped, the call would try to create a
// link where the target stands.
bool Link(const QString &Target, const QString &LinkPath)
{
    return QFile::link(Target, LinkPath);
}

} // namespace

// The desktop's trash of every test lies inside its sandbox.
void TestDeletePath::init()
{
    FSandbox = std::make_unique<TSandbox>();
    // The trash is looked up below this directory, so the variable must be set before anything is
    // deleted. A later test points it at its own sandbox.
    qputenv("XDG_DATA_HOME", FSandbox->MakeDir("xdg").toLocal8Bit());
}

void TestDeletePath::FolderGoesToTheTrash()
{
    FSandbox->WriteFile("map/layer/config.xml", "<gslayer/>");
    const TDeleteOutcome Outcome = DeleteToTrash(FSandbox->Path("map/layer"));
    QCOMPARE(Outcome, TDeleteOutcome::Trashed);
    QVERIFY(!QFileInfo::exists(FSandbox->Path("map/layer")));
    // The folder keeps its last name, layer, in the trash, with its content intact.
    QVERIFY(QFileInfo::exists(FSandbox->Path("xdg/Trash/files/layer/config.xml")));
}

void TestDeletePath::LinkedFolderLosesOnlyTheLink_data()
{
    QTest::addColumn<bool>("Permanently");
    QTest::newRow("to the trash") << false;
    QTest::newRow("for good") << true;
}

// A link is removed as a link even when the trash was asked for, hence the outcome LinkRemoved and
// not Trashed.
void TestDeletePath::LinkedFolderLosesOnlyTheLink()
{
    QFETCH(bool, Permanently);
    FSandbox->WriteJpeg("shared/photos/a.jpg", 4, 4);
    FSandbox->MakeDir("map");
    QVERIFY(Link(FSandbox->Path("shared/photos"), FSandbox->Path("map/layer")));
    if (Permanently)
        QVERIFY(DeletePermanently(FSandbox->Path("map/layer")));
    else
        QCOMPARE(DeleteToTrash(FSandbox->Path("map/layer")), TDeleteOutcome::LinkRemoved);
    // Existence is tested through the link's target, so a dangling link would count as missing.
    // Asking for the link itself rules that out.
    QVERIFY(!QFileInfo(FSandbox->Path("map/layer")).isSymLink());
    QVERIFY(!QFileInfo::exists(FSandbox->Path("map/layer")));
    QVERIFY(QFileInfo::exists(FSandbox->Path("shared/photos/a.jpg")));
}

void TestDeletePath::PermanentDeleteNeverEntersLinks()
{
    FSandbox->WriteJpeg("shared/photos/a.jpg", 4, 4);
    FSandbox->WriteFile("shared/note.txt", "keep");
    FSandbox->WriteFile("map/layer/pictures/own.jpg", "x");
    // One link to a folder and one to a file lie at different depths of the deleted tree.
    // Following either would destroy something under shared.
    QVERIFY(Link(FSandbox->Path("shared/photos"), FSandbox->Path("map/layer/pictures/linked")));
    QVERIFY(Link(FSandbox->Path("shared/note.txt"), FSandbox->Path("map/layer/note.txt")));
    QVERIFY(DeletePermanently(FSandbox->Path("map/layer")));
    QVERIFY(!QFileInfo::exists(FSandbox->Path("map/layer")));
    QVERIFY(QFileInfo::exists(FSandbox->Path("shared/photos/a.jpg")));
    QCOMPARE(FileContent(FSandbox->Path("shared/note.txt")), QByteArray("keep"));
}

// A path that does not exist is a failure for both functions, not a deletion already done.
void TestDeletePath::MissingPathFails()
{
    QCOMPARE(DeleteToTrash(FSandbox->Path("none")), TDeleteOutcome::Failed);
    QVERIFY(!DeletePermanently(FSandbox->Path("none")));
}

QTEST_GUILESS_MAIN(TestDeletePath)
#include "tst_deletepath.moc"
