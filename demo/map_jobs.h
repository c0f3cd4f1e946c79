// Turns a map description into the files of its map folder.
#pragma once

#include "file_jobs.h"
#include "map_model.h"

namespace demo {

FileJobs mapFiles(const MapDef &map);

} // namespace demo
