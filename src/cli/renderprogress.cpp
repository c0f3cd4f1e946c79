/*
 * Reports rendering progress on one terminal line, staying silent until the render has run for a
 * while.
 */
#include "renderprogress.h"

#include <cstdio>

#include <unistd.h>

namespace {

constexpr qint64 QuietMilliseconds = 1000;

} // namespace

TRenderProgress::TRenderProgress()
    : FTerminal(isatty(fileno(stderr)) == 1)
{
    FTimer.start();
}

TRenderProgress::~TRenderProgress()
{
    if (FShown)
        std::fputc('\n', stderr);
}

void TRenderProgress::Report(int Done, int Count)
{
    if (!FTerminal || Count <= 0 || FTimer.elapsed() <= QuietMilliseconds)
        return;
    // The carriage return overwrites the previous figure; 2 of 5 groups print 40%.
    std::fprintf(stderr, "\rkivo-cli: rendering %d%%", Done * 100 / Count);
    std::fflush(stderr);
    FShown = true;
}
