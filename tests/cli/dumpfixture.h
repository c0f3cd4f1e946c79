#pragma once

#include "common/sandbox.h"

#include <QString>
#include <QStringList>

// A program folder with valid settings and, inside its "maps", the map
// "Alps" with a 400 x 300 background, laid out in a sandbox. Folders are
// given relative to the map ("layers/Seasons", "MainLayerGroup").
class TDumpFixture
{
public:
    explicit TDumpFixture(const TSandbox &Sandbox);

    QString ProgramPath() const;
    QString MapPath() const;

    // The arguments of "dump" on the map with this program folder, then Extra.
    QStringList DumpArguments(const QStringList &Extra = {}) const;

    // Writes layers/config.xml; Entries are the children of
    // linked_layergroups as XML text; Extra follows them in the document element.
    void WriteLayerGroupList(const QStringList &Entries, const QString &Extra = {}) const;
    // A group folder whose config.xml holds Caption.
    void AddGroup(const QString &Group, const QString &Caption) const;
    // A main-layer folder whose config.xml holds Caption, one condition per
    // entry of Conditions and the PNG-layer list PngLayers (no PNG written).
    void AddMainlayer(const QString &Group, const QString &Dir, const QString &Caption,
        const QStringList &Conditions = {}, const QStringList &PngLayers = {}) const;
    // The sandbox path of Relative inside the map folder, for the sandbox's writers.
    QString InMap(const QString &Relative) const;

private:
    const TSandbox &FSandbox;
};
