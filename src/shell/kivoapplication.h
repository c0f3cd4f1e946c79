#pragma once

#include <QApplication>

// The program's application object. An exception that no handler caught
// ends in one error box with its text, and the program goes on.
class TKivoApplication : public QApplication
{
    Q_OBJECT

public:
    TKivoApplication(int &Argc, char **Argv);

    bool notify(QObject *Receiver, QEvent *Event) override;
};

// Fusion with a lavender palette and a small style sheet: the program's look.
void ApplyLavenderLook(QApplication &App);
