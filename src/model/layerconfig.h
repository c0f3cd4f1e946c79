#pragma once

#include <QDomDocument>
#include <QString>

// A layer's "config.xml" as the steps of loading read it: parsed at most once
// and shared by the steps, while each step that asks for it still learns of
// a file that cannot be parsed.
class TLayerConfig
{
public:
    explicit TLayerConfig(const QString &FileNamePath);

    // Whether the file is there: readable, or there but not to be read.
    bool Exists() const { return FExists; }

    // The document element; a null element when the file does not exist.
    // Throws EKivoError on every call when the file cannot be read or parsed.
    QDomElement Root();

private:
    QString FFileNamePath;
    bool FExists;
    bool FRead = false;
    QDomDocument FDocument;
    QString FError;
};
