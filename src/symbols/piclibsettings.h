#pragma once

#include "model/writeservice.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The symbol library's settings file "piclibsettings.xml" in the program
// folder. The program never creates it: only a file that exists and reads
// as XML is read and written again. Its document element may have any name
// and any other children, which are kept; the library owns two of them:
//
//   <lastusedpics><item>/full/path/of/symbol.png</item>...</lastusedpics>
//   <pngsize><item name="symbol">150</item>...</pngsize>

// Remembered size of one symbol.
struct TPngItemSetting
{
    QString itemid; // the PNG file name without folder and extension, compared exactly
    int zoom = 100; // size in percent as set on the size gauge
};

// The settings document at FileNamePath; none when the file is missing or
// cannot be read as an XML document (a damaged file is treated as a missing
// one, so that it is never written over).
std::optional<QDomDocument> ReadPicLibSettings(const QString &FileNamePath);

// The paths of the "lastusedpics" element, in document order, without those
// naming no existing file; none when there is no such element.
std::optional<QStringList> LastUsedPics(const QDomDocument &Document);

// The entries of the "pngsize" element, in document order; an entry whose
// text is not a decimal integer is skipped.
std::vector<TPngItemSetting> PngSizes(const QDomDocument &Document);

// Replaces the content of the "lastusedpics" element, added when missing,
// by one "item" per path.
void PutLastUsedPics(QDomDocument &Document, const QStringList &Pics);

// Replaces the content of the "pngsize" element, added when missing, by
// one "item" per entry.
void PutPngSizes(QDomDocument &Document, const std::vector<TPngItemSetting> &Sizes);

// Reads the settings file at FileNamePath, lets Change alter its document
// and writes it back through the write service. A missing or damaged file
// is neither changed nor written: the result is then a success.
TWriteResult UpdatePicLibSettings(const QString &FileNamePath, const std::function<void(QDomDocument &)> &Change);
