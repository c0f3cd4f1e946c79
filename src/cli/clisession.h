#pragma once

#include "loadedmap.h"
#include "recordingdialogs.h"

#include "model/dm.h"

#include <QStringList>

#include <memory>

struct TMapRequest;

// What every command of kivo-cli starts with: the data module of the program
// folder, whose settings problems go to standard error; then the map loaded
// as the program loads it, with the global group's first main layer
// selected, and the command line's clicks applied in order. The boxes that
// loading and clicking would show are recorded instead (Messages).
class TCliSession
{
public:
    // Throws ECliFailure when the map cannot be loaded or a click names a
    // group or main layer that is not there, EKivoError when the background
    // cannot be read.
    explicit TCliSession(const TMapRequest &Request);

    const TLoadedMap &Loaded() const { return *FLoaded; }
    const QStringList &Messages() const { return FRecorder.Messages; }

private:
    TRecordingDialogs FRecorder;
    TDM FDataModule;
    std::unique_ptr<TLoadedMap> FLoaded;
};
