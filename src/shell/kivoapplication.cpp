/*
 * Event delivery is wrapped so that exceptions become error boxes, and a separate function gives
 * the application its style, palette and style sheet. The two parts are independent of each other.
 */
#include "kivoapplication.h"

#include "model/dialogseam.h"
#include "model/kivoerror.h"

#include <QPalette>
#include <QStyleFactory>

TKivoApplication::TKivoApplication(int &Argc, char **Argv)
    : QApplication(Argc, Argv)
{
    setApplicationName(QStringLiteral("KIVO"));
}

// Qt sends the events of the thread's objects through here, so one try block covers the handlers
// they run.
bool TKivoApplication::notify(QObject *Receiver, QEvent *Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const EKivoError &Error) {
        Dialogs().ShowError(Error.Message());
    } catch (const std::exception &Error) {
        Dialogs().ShowError(QString::fromLocal8Bit(Error.what()));
    } catch (...) {
        Dialogs().ShowError(QStringLiteral("Unknown error"));
    }
    // After an exception the event is reported to the sender as not handled.
    return false;
}

void ApplyLavenderLook(QApplication &App)
{
    App.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette Lavender;
    Lavender.setColor(QPalette::Window, QColor(222, 222, 242));
    Lavender.setColor(QPalette::WindowText, QColor(30, 28, 60));
    Lavender.setColor(QPalette::Base, QColor(248, 248, 255));
    Lavender.setColor(QPalette::AlternateBase, QColor(236, 234, 250));
    Lavender.setColor(QPalette::Text, QColor(30, 28, 60));
    Lavender.setColor(QPalette::Button, QColor(208, 206, 236));
    Lavender.setColor(QPalette::ButtonText, QColor(30, 28, 60));
    Lavender.setColor(QPalette::Highlight, QColor(123, 104, 238));
    Lavender.setColor(QPalette::HighlightedText, Qt::white);
    Lavender.setColor(QPalette::ToolTipBase, QColor(250, 248, 255));
    Lavender.setColor(QPalette::ToolTipText, QColor(30, 28, 60));
    // Setting a role without a group fills all groups, so the disabled colours must follow the
    // general ones or be overwritten. WindowText has no disabled variant here and keeps its normal
    // colour.
    Lavender.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 138, 165));
    Lavender.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(140, 138, 165));
    App.setPalette(Lavender);
    App.setStyleSheet(QStringLiteral("QStatusBar { border-top: 1px solid #a9a5d8; }"
                                     "QGroupBox { font-weight: bold; }"
                                     "QToolTip { border: 1px solid #7b68ee; }"));
}
