#include "cliapplication.h"

namespace {

QtMessageHandler PreviousHandler = nullptr;

void DropNotes(QtMsgType Type, const QMessageLogContext &Context, const QString &Text)
{
    if (Type == QtCriticalMsg || Type == QtFatalMsg)
        PreviousHandler(Type, Context, Text);
}

} // namespace

std::unique_ptr<QGuiApplication> StartApplication(int &Argc, char **Argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreviousHandler = qInstallMessageHandler(DropNotes);
    auto Application = std::make_unique<QGuiApplication>(Argc, Argv);
    qInstallMessageHandler(PreviousHandler);
    return Application;
}

QStringList CommandArguments(int Argc, char **Argv)
{
    QStringList Arguments;
    for (int I = 1; I < Argc; ++I)
        Arguments.append(QString::fromLocal8Bit(Argv[I]));
    return Arguments;
}
