/*
 * Builds the session and the whole JSON document first, then prints it in one call.
 */
#include "dump.h"

#include "cliconsole.h"
#include "clisession.h"
#include "dumpjson.h"

#include <QJsonDocument>

void RunDump(const TMapRequest &Request)
{
    const TCliSession Session(Request);
    PrintOutput(QJsonDocument(DumpJson(Session.Loaded(), Session.Messages())).toJson(QJsonDocument::Indented));
}
