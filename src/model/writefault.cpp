/*
 * Keeps one fault for the whole process and decides, write by write, whether it strikes. The mutex
 * guards its fields, which counting changes.
 */
#include "writefault.h"

#include <QMutex>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

std::atomic<bool> Armed = false;
QMutex FaultMutex;
TWriteFault Fault;

int ErrorNumber(TWriteStep Step)
{
    switch (Step) {
    case TWriteStep::OpenTemporary:
    case TWriteStep::Rename:
        return EACCES;
    case TWriteStep::Write:
    case TWriteStep::ShortWrite:
        return ENOSPC;
    case TWriteStep::Sync:
    case TWriteStep::Close:
        return EIO;
    }
    return EIO;
}

} // namespace

void ArmWriteFault(const TWriteFault &NewFault)
{
    const QMutexLocker Lock(&FaultMutex);
    Fault = NewFault;
    Armed = true;
}

void DisarmWriteFault()
{
    const QMutexLocker Lock(&FaultMutex);
    Armed = false;
}

bool TakeWriteFault(const QString &Target, TWriteStep &Step)
{
    if (!Armed)
        return false;
    const QMutexLocker Lock(&FaultMutex);
    // Asked again under the lock, as another thread may have disarmed or used up the fault
    // meanwhile.
    if (!Armed || !Target.endsWith(Fault.TargetEnding))
        return false;
    // With Skip 2, two matching writes pass and the third fails; that disarms the fault unless it
    // is lasting.
    if (Fault.Skip > 0) {
        --Fault.Skip;
        return false;
    }
    Armed = Fault.Lasting;
    Step = Fault.Step;
    return true;
}

QString WriteFaultReason(TWriteStep Step)
{
    return QString::fromLocal8Bit(std::strerror(ErrorNumber(Step)));
}
