#pragma once

#include <QString>

// A new map made from a background picture and the layer structure of an
// existing map. Nothing here replaces a file or folder that is already
// there; every file is written through the write service.

// True when every character of Name may stand in a map name: the space,
// "-", "_", the digits, the letters A to Z and a to z, the characters with
// the codes 192 to 255 and the code 8.
bool IsValidMapName(const QString &Name);

// Fills NewMapFolder, which exists, with the layer structure of the map in
// TemplateFolder: "layers" with the template's layer-group list and one
// folder per layer group holding the group's "config.xml" when it has one,
// but none of its main layers; then the global group "MainLayerGroup" with
// the empty main layer "MainLayer". Empty on success, else the reason; what
// was created up to the failure stays.
QString CopyMapTemplate(const QString &TemplateFolder, const QString &NewMapFolder);

// Creates the map folder NewMapFolder, which must not exist, with the JPEG
// Background copied in as "background.jpg" and the structure of
// TemplateFolder (CopyMapTemplate). Background is checked to read as a JPEG
// before anything is created. Empty on success; else the reason, and the
// map folder is removed again.
QString CreateMapFromTemplate(const QString &NewMapFolder, const QString &Background, const QString &TemplateFolder);
