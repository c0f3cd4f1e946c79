#include <QtTest>

class TestMainlayerDraw : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestMainlayerDraw)
#include "tst_mainlayer_draw.moc"
