#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// One run of the built kivo-cli.
struct TCliRun
{
    int ExitCode = -1;
    QByteArray Output; // standard output as it came
    QString Errors; // standard error
    QJsonObject Json; // standard output parsed, when it is a JSON object
    QString JsonProblem; // why standard output is not one JSON object and a line end
};

// Runs kivo-cli with Arguments and waits for it to end. A FileSizeLimit of
// zero or more lets no file of kivo-cli grow beyond that many bytes, as on a
// full disk.
TCliRun RunCli(const QStringList &Arguments, qint64 FileSizeLimit = -1);
