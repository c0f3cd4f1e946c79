#pragma once

#include "sandbox.h"

#include <QStringList>

// Builds a map's "layers" folder in a sandbox: the layer-group list, group
// folders and main-layer folders with their "config.xml" files.
class TMapFixture
{
public:
    explicit TMapFixture(const TSandbox &Sandbox, const QString &MapName = QStringLiteral("Map"));

    QString MapPath() const;
    QString LayersPath() const;

    // Writes layers/config.xml; Entries are the children of
    // linked_layergroups as XML text, e.g. <g draworder="1">Seasons</g>;
    // Extra is appended to the document element.
    void WriteLayerGroupList(const QStringList &Entries, const QString &Extra = {}) const;
    // A group folder with a config.xml holding Caption.
    void AddGroup(const QString &Group, const QString &Caption = {}) const;
    // A main-layer folder with a config.xml: caption, one condition element
    // per entry of Conditions, and the PNG-layer list PngLayers (the PNG
    // files are not created).
    QString AddMainlayer(const QString &Group, const QString &Dir, const QString &Caption,
        const QStringList &Conditions = {}, const QStringList &PngLayers = {}) const;

private:
    const TSandbox &FSandbox;
    QString FMapName;
};
