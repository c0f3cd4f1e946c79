#pragma once

#include <QElapsedTimer>

// The progress line of a long render on standard error,
// "kivo-cli: rendering 40%", rewritten in place after every layer group.
// It appears only when standard error is a terminal and the render has
// taken longer than a second, so that scripts and tests see nothing.
class TRenderProgress
{
public:
    TRenderProgress();
    // Ends the line, when one was shown, so that later messages start on
    // a line of their own.
    ~TRenderProgress();

    TRenderProgress(const TRenderProgress &) = delete;
    TRenderProgress &operator=(const TRenderProgress &) = delete;

    // Done of Count groups are drawn.
    void Report(int Done, int Count);

private:
    QElapsedTimer FTimer;
    bool FTerminal;
    bool FShown = false;
};
