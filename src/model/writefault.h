#pragma once

#include <QString>

// A seam for tests: makes a chosen write of the write service fail at one of
// its steps, as a full disk or a failing device would, so that every writer
// can be shown to keep the old file and to say why. The program never arms
// it; unarmed, a write asks one flag and goes on.

// The steps of an atomic write, in their order.
enum class TWriteStep {
    OpenTemporary, // creating the temporary file next to the target
    Write, // the write call: no space left, nothing written
    ShortWrite, // the write call: half of the bytes written, then no space
    Sync, // flushing the written bytes to the disk
    Close, // closing the temporary file
    Rename // the temporary file taking the target's place
};

struct TWriteFault
{
    TWriteStep Step = TWriteStep::Write;
    // Only writes whose target path ends with this fail; every write when empty.
    QString TargetEnding;
    // The number of matching writes that succeed before one fails.
    int Skip = 0;
    // Whether every matching write after the skipped ones fails, not just the first.
    bool Lasting = false;
};

// Arms Fault for the writes that follow, replacing one armed before.
void ArmWriteFault(const TWriteFault &Fault);
void DisarmWriteFault();

// The step at which the write to Target is to fail, if the armed fault
// hits it; counts the write. For the write service.
bool TakeWriteFault(const QString &Target, TWriteStep &Step);

// The reason a failure at Step gives, as the system would word it.
QString WriteFaultReason(TWriteStep Step);
