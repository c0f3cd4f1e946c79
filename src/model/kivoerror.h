#pragma once

#include <QString>

#include <stdexcept>

// The error that model operations throw when they cannot go on (a file that
// cannot be decoded, a missing settings element). The text is meant for the
// user and is shown as it stands.
class EKivoError : public std::runtime_error
{
public:
    explicit EKivoError(const QString &Message)
        : std::runtime_error(Message.toStdString())
        , FMessage(Message)
    { }

    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};
