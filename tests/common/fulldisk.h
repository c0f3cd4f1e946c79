#pragma once

#include <QtGlobal>

#include <functional>

// A full disk without root: Action runs in a child process whose files may
// grow to at most LimitBytes (RLIMIT_FSIZE, with SIGXFSZ ignored), so a write
// beyond it fails as on a file system that has run out of space. The child
// reports whether Action returned true; the parent then inspects the files.
// Action must not touch widgets shown by the parent; dialogs of the seam are
// fine, the child's recorder is thrown away with it. Unavailable: no child
// could be started, or its files could not be limited.
enum class TChildOutcome { ActionTrue, ActionFalse, Crashed, Unavailable };

TChildOutcome RunOnFullDisk(qint64 LimitBytes, const std::function<bool()> &Action);
