// The files of the program folder itself: settings, the program note and
// the folders of pictures, symbols, embedded graphics, patterns and icons.
#pragma once

#include "file_jobs.h"

#include <QString>

namespace demo {

// outDir: the program folder the files are written into.
FileJobs programFiles(const QString &outDir);

} // namespace demo
