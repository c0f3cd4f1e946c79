#pragma once

#include <functional>

// Runs Work in a child process and returns by how many kilobytes the
// child's peak resident memory grew while Work ran; -1 when the child could
// not run or did not finish normally.
long PeakMemoryGrowthInChild(const std::function<void()> &Work);
