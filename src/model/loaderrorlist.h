#pragma once

#include <QString>
#include <QStringList>

// The error list of map loading: one process-wide list of text lines that
// exists exactly while a layer-group management exists (the management
// installs and removes it). Loading code appends to it; the management shows
// it once when it has read the layer groups.

// The list while a management exists, else nullptr.
QStringList *LoadErrorList();

// Appends Line to the list; without a management the line is dropped.
void AddToLoadErrorList(const QString &Line);

// Installs List (owned by the caller) or, with nullptr, removes it.
void SetLoadErrorList(QStringList *List);
