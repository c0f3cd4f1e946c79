#include <QtTest>

class TestBitmapLayer : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestBitmapLayer)
#include "tst_bitmaplayer.moc"
