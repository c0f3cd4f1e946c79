#include "cliarguments.h"

#include "clioptions.h"
#include "drawarguments.h"

#include <QFileInfo>

namespace {

// "G=M", split at the first "=".
TClickStep SelectStep(const QString &Value)
{
    const qsizetype Equals = Value.indexOf(QLatin1Char('='));
    if (Equals <= 0 || Equals == Value.size() - 1)
        BadArguments(QStringLiteral("--select needs GROUPDIR=MAINLAYERDIR, not '%1'").arg(Value));
    return { TClickStep::TKind::Select, Value.left(Equals), Value.mid(Equals + 1) };
}

// The picture format named by the file's extension, in any case.
QByteArray OutputFormat(const QString &File)
{
    const QString Extension = QFileInfo(File).suffix().toLower();
    if (Extension == QLatin1String("png"))
        return QByteArrayLiteral("png");
    if (Extension == QLatin1String("jpg") || Extension == QLatin1String("jpeg"))
        return QByteArrayLiteral("jpeg");
    BadArguments(QStringLiteral("the output file '%1' must end in .png, .jpg or .jpeg").arg(File));
}

void SetOutputFile(TRenderOptions &Render, const QString &File)
{
    if (!Render.OutputFile.isEmpty())
        BadArguments(QStringLiteral("more than one output file: '%1'").arg(File));
    Render.OutputFormat = OutputFormat(File);
    Render.OutputFile = File;
}

// True when the argument at Index is an option of the map and its clicks.
bool ParseMapOption(const QStringList &Arguments, qsizetype &Index, TMapRequest &Map)
{
    const QString &Argument = Arguments.at(Index);
    if (Argument == QLatin1String("--program-folder"))
        Map.ProgramFolder = OptionValue(Arguments, Index);
    else if (Argument == QLatin1String("--free"))
        Map.Steps.push_back({ TClickStep::TKind::FreeMode, OptionValue(Arguments, Index), {} });
    else if (Argument == QLatin1String("--select"))
        Map.Steps.push_back(SelectStep(OptionValue(Arguments, Index)));
    else
        return false;
    return true;
}

// True when the argument at Index is an option of "render".
bool ParseRenderOption(const QStringList &Arguments, qsizetype &Index, TRenderOptions &Render)
{
    const QString &Argument = Arguments.at(Index);
    if (Argument == QLatin1String("--no-boxes"))
        Render.WithBoxes = false;
    else if (Argument == QLatin1String("--describe"))
        Render.WithDescriptions = true;
    else if (Argument == QLatin1String("--hide"))
        Render.HiddenGroups.append(OptionValue(Arguments, Index));
    else if (Argument == QLatin1String("-o"))
        SetOutputFile(Render, OptionValue(Arguments, Index));
    else
        return false;
    return true;
}

void ParseArgument(const QStringList &Arguments, qsizetype &Index, TCliRequest &Request)
{
    if (ParseMapOption(Arguments, Index, Request.Map))
        return;
    if (Request.Command == TCliCommand::Render && ParseRenderOption(Arguments, Index, Request.Render))
        return;
    const QString &Argument = Arguments.at(Index);
    if (Argument.startsWith(QLatin1Char('-')))
        BadArguments(QStringLiteral("unknown option '%1'").arg(Argument));
    if (!Request.Map.MapFolder.isEmpty())
        BadArguments(QStringLiteral("more than one map folder: '%1'").arg(Argument));
    Request.Map.MapFolder = Argument;
}

TNoteFormat NoteFormat(const QString &Name)
{
    if (Name == QLatin1String("json"))
        return TNoteFormat::Json;
    if (Name == QLatin1String("html"))
        return TNoteFormat::Html;
    if (Name == QLatin1String("txt"))
        return TNoteFormat::Text;
    if (Name == QLatin1String("rtf"))
        return TNoteFormat::Rtf;
    BadArguments(QStringLiteral("--to needs json, html, txt or rtf, not '%1'").arg(Name));
}

void ParseNoteArgument(const QStringList &Arguments, qsizetype &Index, TNoteRequest &Note)
{
    const QString &Argument = Arguments.at(Index);
    if (Argument == QLatin1String("--to"))
        Note.Format = NoteFormat(OptionValue(Arguments, Index));
    else if (Argument == QLatin1String("-o") && Note.OutputFile.isEmpty())
        Note.OutputFile = OptionValue(Arguments, Index);
    else if (Argument == QLatin1String("-o"))
        BadArguments(QStringLiteral("more than one output file: '%1'").arg(OptionValue(Arguments, Index)));
    else if (Argument.startsWith(QLatin1Char('-')))
        BadArguments(QStringLiteral("unknown option '%1'").arg(Argument));
    else if (!Note.File.isEmpty())
        BadArguments(QStringLiteral("more than one note file: '%1'").arg(Argument));
    else
        Note.File = Argument;
}

TCliRequest ParseNoteArguments(const QStringList &Arguments)
{
    TCliRequest Request;
    Request.Command = TCliCommand::Note;
    for (qsizetype Index = 1; Index < Arguments.size(); ++Index)
        ParseNoteArgument(Arguments, Index, Request.Note);
    if (Request.Note.File.isEmpty())
        BadArguments(QStringLiteral("no note file given"));
    return Request;
}

TCliCommand Command(const QString &Name)
{
    if (Name == QLatin1String("dump"))
        return TCliCommand::Dump;
    if (Name == QLatin1String("render"))
        return TCliCommand::Render;
    if (Name == QLatin1String("note"))
        return TCliCommand::Note;
    if (Name == QLatin1String("draw"))
        return TCliCommand::Draw;
    BadArguments(QStringLiteral("unknown command '%1'").arg(Name));
}

} // namespace

QString UsageText()
{
    return QStringLiteral("usage: kivo-cli dump MAPFOLDER [--program-folder DIR] [--free GROUPDIR]... "
                          "[--select GROUPDIR=MAINLAYERDIR]...\n"
                          "       kivo-cli render MAPFOLDER [--program-folder DIR] [--free GROUPDIR]... "
                          "[--select GROUPDIR=MAINLAYERDIR]... [--no-boxes] [--describe] [--hide GROUPDIR]... "
                          "-o OUT.png|OUT.jpg\n"
                          "       kivo-cli note FILE [--to json|html|txt|rtf] [-o OUT]\n"
                          "       kivo-cli draw (--size WxH | --onto LAYER.png) (--line \"X,Y X,Y ...\" | "
                          "--circle X1,Y1,X2,Y2 | --rect X1,Y1,X2,Y2 | --path \"X,Y X,Y ...\")... "
                          "[--style normal|stipple|pattern|gradient] [--pen P] [--alpha A] [--color1 #AARRGGBB] "
                          "[--color2 #AARRGGBB] [--arrow S] [--middle-line PCT] [--stipple N] [--outer-line] "
                          "[--middle-color 1|2] [--pattern FILE.bmp] [--no-pattern-outline] [--fade-start] "
                          "[--fade-end] -o OUT.png");
}

TCliRequest ParseArguments(const QStringList &Arguments)
{
    if (Arguments.isEmpty())
        BadArguments(QStringLiteral("no command given"));
    if (Command(Arguments.front()) == TCliCommand::Note)
        return ParseNoteArguments(Arguments);
    TCliRequest Request;
    Request.Command = Command(Arguments.front());
    if (Request.Command == TCliCommand::Draw) {
        Request.Draw = ParseDrawArguments(Arguments);
        return Request;
    }
    for (qsizetype Index = 1; Index < Arguments.size(); ++Index)
        ParseArgument(Arguments, Index, Request);
    if (Request.Map.MapFolder.isEmpty())
        BadArguments(QStringLiteral("no map folder given"));
    if (Request.Command == TCliCommand::Render && Request.Render.OutputFile.isEmpty())
        BadArguments(QStringLiteral("no output file given (-o OUT.png or -o OUT.jpg)"));
    return Request;
}
