#pragma once

#include "piclibsettings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the symbol library remembers of the user's picks: the size last used
// for each symbol and the symbols picked last.

// The most symbols the list of the last picks holds after a pick.
constexpr int MaxLastSelectedPics = 5;

// Remembers Zoom as the size of the symbol Id, a new id appended at the
// end; nothing for an id that is empty after trimming blanks.
void StoreSymbolSize(std::vector<TPngItemSetting> &Settings, const QString &Id, int Zoom);

// The size remembered for Id; none for an empty or unknown id.
std::optional<int> StoredSymbolSize(const std::vector<TPngItemSetting> &Settings, const QString &Id);

// Puts PathFileName first in Pics (moved when it is there, compared
// exactly) and keeps the first MaxLastSelectedPics entries.
void PutFirstOfLastPics(QStringList &Pics, const QString &PathFileName);
