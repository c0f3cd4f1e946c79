#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a headless Qt application made once per
// process, a dialog seam that answers every question with its cancelling
// button without showing or printing anything, and one scratch folder per
// process in which the targets lay out the files a reader takes by path.

// The fuzz input as bytes (deep copy: libFuzzer owns Data).
QByteArray FuzzBytes(const uint8_t *Data, size_t Size);

// The process's scratch folder, made at the first call and removed at exit.
const QString &ScratchFolder();

// The path Name inside the scratch folder, with the folders on its way made.
QString ScratchPath(const QString &Name);

// Writes Bytes to Path through the write service; aborts when that fails,
// since a target that cannot lay out its input tests nothing.
void PutFile(const QString &Path, const QByteArray &Bytes);

// Stops the process with a report when Condition is false: libFuzzer takes
// the abort as a crash and keeps the input that caused it.
void FuzzCheck(bool Condition, const char *What);

// The same for two texts that must be equal; the report shows both.
void FuzzCheckSame(const QString &First, const QString &Second, const char *What);
