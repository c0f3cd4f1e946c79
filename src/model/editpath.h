#pragma once

#include "writeservice.h"

#include <functional>

class TGSMainlayer;
class TLayerGroupBase;

// The one way every command that changes a main layer's files ends: the
// files are written, and only when that succeeded does the main layer get
// a new change time stamp (so the map view draws it again) and the change
// is reported to whoever shows the groups. A failed write leaves the stamp
// as it was and reports nothing; the caller shows or throws the reason.

// Writes the command's files; the result says whether all were written.
using TContentWrite = std::function<TWriteResult()>;
// Reports a changed group (or none); Refresh asks to re-evaluate the chain
// and refill every frame. The program binds it to the panel's FrameChangeHook.
using TReportContentChange = std::function<void(TLayerGroupBase *LayerGroup, bool Refresh)>;

// The group and refresh wish that the report carries.
struct TContentChange
{
    TLayerGroupBase *LayerGroup = nullptr;
    bool Refresh = false;
};

// Runs Write; on success renews Mainlayer's change time stamp, then calls
// Report (when set) with Change. Returns Write's result.
TWriteResult CommitContentEdit(
    TGSMainlayer &Mainlayer, const TContentWrite &Write, TContentChange Change, const TReportContentChange &Report);
