// The generator's output is a list of files, each with a recipe for its
// content. Running the list writes every file atomically and, unless forced,
// leaves files that already exist alone: users annotate the demo maps and
// edit config.xml, and a rebuild must not destroy their work.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QSaveFile;

namespace demo {

struct FileJob
{
    QString path; // relative to the output folder, "/" separated
    std::function<QString(QSaveFile &)> write; // fills the opened file; returns an error text or ""
    bool heavy = false; // takes long: started before the others
};

using FileJobs = std::vector<FileJob>;

// A JPEG (quality 85), PNG (fast compression) or BMP, chosen by the extension.
FileJob imageFile(const QString &path, std::function<QImage()> paint);

// Raw bytes; an empty result makes an empty marker file.
FileJob dataFile(const QString &path, std::function<QByteArray()> content);

void append(FileJobs &to, FileJobs from);

struct RunReport
{
    int written = 0;
    int kept = 0;
    QStringList errors;
};

// Runs the jobs on all cores, heavy ones first so that none of them is left
// running alone at the end.
RunReport runFileJobs(const QString &outDir, FileJobs &jobs, bool force);

} // namespace demo
