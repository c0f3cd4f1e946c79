#pragma once

#include <QString>

#include <stdexcept>

// The exit codes of kivo-cli.
enum TExitCode {
    ExitOk = 0,
    ExitMapNotLoaded
    = 1, // the map folder, its background, a PNG layer, a note file or a picture to draw on or with cannot be read
    ExitBadArguments = 2, // the command line does not parse
    ExitSelectionRefused = 3, // a group or main layer named on the command line is not there
    ExitOutputNotWritten = 4, // the output file cannot be written
};

// Ends the command with a message for standard error and an exit code.
class ECliFailure : public std::runtime_error
{
public:
    ECliFailure(TExitCode Code, const QString &Message)
        : std::runtime_error(Message.toStdString())
        , FCode(Code)
        , FMessage(Message)
    { }

    TExitCode Code() const { return FCode; }
    const QString &Message() const { return FMessage; }

private:
    TExitCode FCode;
    QString FMessage;
};
