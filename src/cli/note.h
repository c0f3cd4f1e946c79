#pragma once

struct TNoteRequest;

// Runs "note": reads the note file as the notes editor does (ReadRtf) and
// writes it in the requested form to the output file, or to standard
// output without one: the note's JSON form (NoteJson, indented), HTML,
// plain text with a line end after each paragraph, or RTF through the
// program's writer. Prints nothing else on success. Throws ECliFailure
// when the note file cannot be read or the output cannot be written.
void RunNote(const TNoteRequest &Request);
