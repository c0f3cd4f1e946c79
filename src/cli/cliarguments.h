#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One click that the command line asks for, applied in command-line order:
// free mode on for a group, or the selection of one of its main layers.
struct TDumpStep
{
    enum class TKind { FreeMode, Select };

    TKind Kind = TKind::Select;
    QString GroupDir;     // the layer group's folder name; "MainLayerGroup" is the global group
    QString MainlayerDir; // the main layer's folder name (Select only)
};

// The command "dump MAPFOLDER [--program-folder DIR] [--free G]... [--select G=M]...".
struct TDumpRequest
{
    QString MapFolder;
    QString ProgramFolder; // empty: the folder of the executable
    std::vector<TDumpStep> Steps;
};

// The usage line printed with every argument error.
QString UsageText();

// Parses the arguments after the program name. Throws ECliFailure with
// ExitBadArguments naming the problem when they do not form a dump command.
TDumpRequest ParseDumpArguments(const QStringList &Arguments);
