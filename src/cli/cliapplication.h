#pragma once

#include <QGuiApplication>
#include <QStringList>

#include <memory>

// The application object of kivo-cli. Text needs a GUI application even
// without windows; it runs on the platform that needs no display, which
// gives every machine the same font resolution and so the same label
// pixels. Qt's own notes while it starts (such as a missing
// XDG_RUNTIME_DIR) are dropped, so that a command that succeeds prints
// nothing; critical and fatal messages still come through. Argc must
// outlive the application.
std::unique_ptr<QGuiApplication> StartApplication(int &Argc, char **Argv);

// The arguments after the program's name as given. Called before
// StartApplication, which takes the options Qt knows (such as --style) out
// of them for itself.
QStringList CommandArguments(int Argc, char **Argv);
