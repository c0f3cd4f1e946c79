#pragma once

#include <QString>

class QWindow;

// A key press handed to the window system's queue for Window, as a key
// typed by the user: it waits there until the program next handles user
// input, where the test library's key clicks are delivered at once.
void QueueKeyPress(QWindow *Window, int Key, const QString &Text);
