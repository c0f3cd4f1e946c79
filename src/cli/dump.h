#pragma once

struct TMapRequest;

// Runs "dump": loads the map and applies the clicks (TCliSession), then
// prints the dump document as indented UTF-8 JSON on standard output.
// Throws ECliFailure when the map cannot be loaded or a click names a group
// or main layer that is not there, EKivoError when the background cannot
// be read; nothing is printed on standard output then.
void RunDump(const TMapRequest &Request);
