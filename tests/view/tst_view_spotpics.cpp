/*
 * Sends simulated mouse clicks to a shown map view and follows a picture group's photos into the
 * thumbnail strip and on into the viewer window. Each test builds its own TSpotPicsMap, which
 * writes the photos, loads the map and draws the view before the first click. The results are read
 * back from the strip, the tabs and the application's top-level windows.
 */
#include "viewmap.h"

#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"
#include "viewer/form_photoshot.h"
#include "viewer/gsimageslide.h"
#include "viewer/gsimageslideimage.h"
#include "viewer/gsimageslidepanel.h"

#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

// The map view's "Spot-Pics" tab: a click on a picture group's box fills
// its thumbnail strip, a thumbnail opens the viewer, a redraw empties it.
class TestViewSpotPics : public QObject
{
    Q_OBJECT

private slots:
    void PictureGroupClickFillsTheStrip();
    void ThumbnailOpensTheViewerOnTheStrip();
};

namespace {

// The view map with a picture group "Mill" of three photos at (100, 80) in
// the base group's main layer, shown at 100 %.
struct TSpotPicsMap
{
    TSpotPicsMap()
        : Map(QSize(400, 300))
    {
        // Of ascending, descending, written and reversed order, only descending names put c.jpg at
        // strip index 0, where the second test expects it.
        for (const char *Name : { "a.jpg", "c.jpg", "b.jpg" })
            Map.Sandbox.WriteJpeg(
                QStringLiteral("Map/layers/Base/Plain/pictures/100-80@Mill/") + QLatin1String(Name), 80, 60);
        Map.Load();
        // Load() has already selected Plain, the main layer whose folder holds the photos.
        Map.Group(QStringLiteral("Base"))->SelectedMainlayer()->LoadSpotPictures();
        Map.View->resize(900, 600);
        Map.View->show();
        Map.View->Draw();
    }

    TGSImageSlidePanel *Panel() const { return Map.View->ImageSlidePanel(); }
    QTabWidget *Tabs() const { return Map.View->findChild<QTabWidget *>(QStringLiteral("PageControl_Right")); }

    TViewMap Map;
};

QList<TForm_Photoshot *> OpenViewers()
{
    QList<TForm_Photoshot *> Viewers;
    // A closed viewer can remain a top-level widget until its deferred deletion runs, hence the
    // visibility check.
    for (QWidget *Window : QApplication::topLevelWidgets())
        if (auto *Viewer = qobject_cast<TForm_Photoshot *>(Window); Viewer && Viewer->isVisible())
            Viewers << Viewer;
    return Viewers;
}

} // namespace

void TestViewSpotPics::PictureGroupClickFillsTheStrip()
{
    TSpotPicsMap Spots;
    QCOMPARE(Spots.Panel()->GSImageSlide().Count(), 0);
    // Four pixels right of and two above the spot's position still hits its box.
    QTest::mouseClick(Spots.Map.View->Image32_Main(), Qt::LeftButton, {}, QPoint(104, 78));
    QCOMPARE(Spots.Panel()->GSImageSlide().Count(), 3);
    QCOMPARE(Spots.Tabs()->currentWidget()->objectName(), QStringLiteral("TabSheet_SpotPics"));
    QVERIFY(!Spots.Panel()->SpeedButton_OpenFolderPG()->isHidden());

    Spots.Map.View->Draw();
    QCOMPARE(Spots.Panel()->GSImageSlide().Count(), 0);
    QVERIFY(Spots.Panel()->SpeedButton_OpenFolderPG()->isHidden());
    QCOMPARE(Spots.Tabs()->currentWidget()->objectName(), QStringLiteral("TabSheet_LayerControll"));
}

void TestViewSpotPics::ThumbnailOpensTheViewerOnTheStrip()
{
    TSpotPicsMap Spots;
    QTest::mouseClick(Spots.Map.View->Image32_Main(), Qt::LeftButton, {}, QPoint(100, 80));
    TGSImageSlideImage *Strip = Spots.Panel()->Image_Smalls();
    // The strip must have some height before a click at (5, 5) can land on it; the macro runs the
    // event loop meanwhile.
    QTRY_VERIFY(Strip->height() > 10);
    QTest::mouseClick(Strip, Qt::LeftButton, {}, QPoint(5, 5));
    const QList<TForm_Photoshot *> Viewers = OpenViewers();
    QCOMPARE(Viewers.size(), 1);
    QCOMPARE(QFileInfo(Viewers.first()->PicturePath()).fileName(), QStringLiteral("c.jpg"));
    QCOMPARE(Viewers.first()->ListIndex(), 0);
    QVERIFY(!Viewers.first()->Proportional());
    QVERIFY(!Viewers.first()->isModal());
    // Closing frees the viewer, which a plain pointer would not show.
    const QPointer<TForm_Photoshot> Viewer = Viewers.first();
    Viewer->close();
    QTRY_VERIFY(Viewer.isNull());
}

QTEST_MAIN(TestViewSpotPics)
#include "tst_view_spotpics.moc"
