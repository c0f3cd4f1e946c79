// The files of the program folder itself: settings, the program note and
// the folders of pictures, symbols, embedded graphics, patterns and icons.
#pragma once

#include "file_jobs.h"

namespace demo {

FileJobs programFiles();

} // namespace demo
