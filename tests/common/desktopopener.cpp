#include "desktopopener.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QtTest>

// A refusing opener names a method it does not have: Qt then cannot hand the
// address over and reports the request as failed.
TDesktopOpener::TDesktopOpener(bool Refuses)
{
    if (Refuses)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, Refuses ? "Refuse" : "Open");
}

TDesktopOpener::~TDesktopOpener()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TDesktopOpener::Open(const QUrl &Url)
{
    Opened.append(Url);
}
