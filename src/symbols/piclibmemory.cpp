/*
 * Keeps the remembered sizes and the list of last picks in containers the caller owns. Both size
 * functions search linearly for an exact id and use the first match, so storing a known id changes
 * its zoom in place and keeps the order.
 */
#include "piclibmemory.h"

#include <algorithm>

namespace {

std::vector<TPngItemSetting>::const_iterator FindSetting(
    const std::vector<TPngItemSetting> &Settings, const QString &Id)
{
    return std::find_if(
        Settings.begin(), Settings.end(), [&Id](const TPngItemSetting &Setting) { return Setting.itemid == Id; });
}

} // namespace

void StoreSymbolSize(std::vector<TPngItemSetting> &Settings, const QString &Id, int Zoom)
{
    if (Id.trimmed().isEmpty())
        return;
    const auto Found = FindSetting(Settings, Id);
    if (Found == Settings.end())
        Settings.push_back({ Id, Zoom });
    else
        Settings[size_t(Found - Settings.begin())].zoom = Zoom;
}

std::optional<int> StoredSymbolSize(const std::vector<TPngItemSetting> &Settings, const QString &Id)
{
    if (Id.isEmpty())
        return std::nullopt;
    const auto Found = FindSetting(Settings, Id);
    if (Found == Settings.end())
        return std::nullopt;
    return Found->zoom;
}

void PutFirstOfLastPics(QStringList &Pics, const QString &PathFileName)
{
    // Removing before prepending keeps the path unique: picking C from A, B, C gives C, A, B, and
    // a sixth path pushes out the last.
    Pics.removeAll(PathFileName);
    Pics.prepend(PathFileName);
    if (Pics.size() > MaxLastSelectedPics)
        Pics.resize(MaxLastSelectedPics);
}
