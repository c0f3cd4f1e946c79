#pragma once

#include <functional>

// Runs Work in a child process and returns by how many kilobytes the
// child's peak resident memory grew while Work ran; -1 when the child could
// not run or did not finish normally.
long PeakMemoryGrowthInChild(const std::function<void()> &Work);

// Runs Work in this process and returns by how many kilobytes its resident
// memory peaked above what it was before; -1 when the peak cannot be reset.
// For work that needs the threads this process already runs (the picture
// readers' pool), which a forked child does not have.
long PeakMemoryGrowthInProcess(const std::function<void()> &Work);
