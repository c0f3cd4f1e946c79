/*
 * Writes a list of files in parallel and reports how many were written or kept, and what failed.
 * imageFile() and dataFile() wrap a content function into a job that returns an empty string on
 * success or else the reason. runFileJobs() hands the jobs to one shared Runner, whose counters
 * are atomic and whose error list is filled under a mutex. Content functions run on worker
 * threads, so they must not change shared state without a guard.
 */
#include "file_jobs.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMutex>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <atomic>

namespace demo {

namespace {

// Configures the writer for the file's extension.
void setUpWriter(QImageWriter &writer, const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg")) {
        writer.setFormat("jpeg");
        writer.setQuality(85);
    } else if (suffix == QLatin1String("png")) {
        writer.setFormat("png");
        // Layers are huge and mostly transparent: the fastest deflate is plenty.
        // (The writer's scale runs from 0 to 100; 10 and below store uncompressed.)
        writer.setCompression(20);
    } else {
        writer.setFormat(suffix.toLatin1());
    }
}

class Runner
{
public:
    Runner(const QString &outDir, bool force)
        : m_root(outDir)
        , m_force(force)
    { }

    void run(const FileJob &job)
    {
        const QString full = m_root.filePath(job.path);
        // Only existence counts, so a kept file may hold older content; force rewrites it.
        if (!m_force && QFileInfo::exists(full)) {
            ++m_kept;
            return;
        }
        // A failure shows up as one entry in m_errors, so the three figures add up to the number
        // of jobs.
        if (writeFile(full, job))
            ++m_written;
    }

    // Reads m_errors without the lock, so call it only after all workers are done.
    RunReport report() const { return { m_written.load(), m_kept.load(), m_errors }; }

private:
    bool writeFile(const QString &full, const FileJob &job)
    {
        if (!QDir().mkpath(QFileInfo(full).absolutePath()))
            return fail(full, QStringLiteral("cannot create its folder"));
        // The data goes to a temporary file that replaces the target at commit(), so a failed job
        // leaves an older file untouched.
        QSaveFile file(full);
        if (!file.open(QIODevice::WriteOnly))
            return fail(full, file.errorString());
        const QString error = job.write(file);
        if (!error.isEmpty()) {
            file.cancelWriting();
            return fail(full, error);
        }
        if (!file.commit())
            return fail(full, file.errorString());
        return true;
    }

    bool fail(const QString &full, const QString &why)
    {
        const QMutexLocker lock(&m_mutex);
        m_errors << QStringLiteral("cannot write %1: %2").arg(full, why);
        return false;
    }

    QDir m_root;
    bool m_force;
    std::atomic<int> m_written { 0 };
    std::atomic<int> m_kept { 0 };
    QMutex m_mutex;
    QStringList m_errors;
};

} // namespace

FileJob imageFile(const QString &path, std::function<QImage()> paint)
{
    return { path, [path, paint = std::move(paint)](QSaveFile &file) {
                QImageWriter writer(&file, QByteArray());
                setUpWriter(writer, path);
                // paint() runs inside the job, so a kept file costs no painting and the image
                // lives only while it is written.
                return writer.write(paint()) ? QString() : writer.errorString();
            } };
}

FileJob dataFile(const QString &path, std::function<QByteArray()> content)
{
    return { path, [content = std::move(content)](QSaveFile &file) {
                const QByteArray bytes = content();
                // A short write counts as a failure; empty content passes, since 0 equals 0.
                return file.write(bytes) == bytes.size() ? QString() : file.errorString();
            } };
}

void append(FileJobs &to, FileJobs from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

RunReport runFileJobs(const QString &outDir, FileJobs &jobs, bool force)
{
    // Heavy jobs start first, so a long one is less likely to run on alone at the end. This
    // reorders the caller's list.
    std::stable_partition(jobs.begin(), jobs.end(), [](const FileJob &job) { return job.heavy; });
    Runner runner(outDir, force);
    // Blocks until the last job ends, which keeps the reference to the local runner valid and the
    // report complete.
    QtConcurrent::blockingMap(jobs, [&runner](const FileJob &job) { runner.run(job); });
    return runner.report();
}

} // namespace demo
