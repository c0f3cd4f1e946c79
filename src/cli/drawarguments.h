#pragma once

#include <QStringList>

struct TDrawRequest;

// Parses the arguments of "draw", the command's name first. Throws
// ECliFailure with ExitBadArguments naming the problem when they do not
// form a drawing: no target or two, no shape, no output file, a value that
// does not read or lies outside its control's range.
TDrawRequest ParseDrawArguments(const QStringList &Arguments);
