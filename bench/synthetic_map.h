#pragma once

#include <QString>

// A large map for the load benchmarks, written once into a temporary folder
// that lives until the program ends: GroupCount layer groups of
// MainlayersPerGroup main layers. Every main layer has a config.xml with a
// caption, one condition naming a main layer of the group before it (none
// in the first group) and three PNG layers; the three PNG files;
// PictureGroupsPerMainlayer picture groups of PicturesPerGroup photos;
// QuickSpotsPerMainlayer quick spots (some without picture) and
// EmbGraphsPerMainlayer embedded-graphic markers. All pictures are the same
// few bytes: loading lists and reads, it decodes nothing.
namespace SyntheticMap {

constexpr int GroupCount = 30;
constexpr int MainlayersPerGroup = 20;
constexpr int PngLayersPerMainlayer = 3;
constexpr int PictureGroupsPerMainlayer = 5;
constexpr int PicturesPerGroup = 10;
constexpr int QuickSpotsPerMainlayer = 5;
constexpr int EmbGraphsPerMainlayer = 3;

// The map folder (with "background.jpg" and "layers"); generated on the
// first call.
const QString &Folder();

} // namespace SyntheticMap
