#include "queuedinput.h"

#include <QEvent>
#include <QWindow>

// Qt keeps the window system's entry for input to itself; its test library
// delivers input at once instead.
class Q_GUI_EXPORT QWindowSystemInterface
{
public:
    struct AsynchronousDelivery
    {
    };
    template <typename TDelivery>
    static bool handleKeyEvent(QWindow *Window, QEvent::Type Type, int Key, Qt::KeyboardModifiers Modifiers,
        const QString &Text = QString(), bool Autorepeat = false, ushort Count = 1);
};

void QueueKeyPress(QWindow *Window, int Key, const QString &Text)
{
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        Window, QEvent::KeyPress, Key, Qt::NoModifier, Text);
}
