#pragma once

struct TDumpRequest;

// Runs "dump": creates the data module for the program folder, loads the
// map as the program does (the global group's first main layer selected),
// applies the steps in order and prints the dump document as indented UTF-8
// JSON on standard output. Settings problems of the program folder go to
// standard error, not into the document.
// Throws ECliFailure when the map cannot be loaded or a step names a group
// or main layer that is not there, EKivoError when the background cannot
// be read; nothing is printed on standard output then.
void RunDump(const TDumpRequest &Request);
