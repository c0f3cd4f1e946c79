/*
 * Writes, then stamps, then reports, so the receiver of the report already finds the main layer's
 * new stamp.
 */
#include "editpath.h"

#include "gsmainlayer.h"

TWriteResult CommitContentEdit(
    TGSMainlayer &Mainlayer, const TContentWrite &Write, TContentChange Change, const TReportContentChange &Report)
{
    const TWriteResult Result = Write();
    if (!Result.Ok())
        return Result;
    Mainlayer.SetChangeTimeStamp();
    if (Report)
        Report(Change.LayerGroup, Change.Refresh);
    return Result;
}
