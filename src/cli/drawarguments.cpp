/*
 * Turns the words after "draw" into a TDrawRequest in one pass from left to right. Each word is
 * offered to the shape, switch and style parsers in turn; the one that knows it stores the result
 * and, for an option with a value, moves the shared Index onto that value. Bad values throw at
 * once through BadArguments, while missing parts are looked for after the last word. Shapes
 * collect in the order given, but the other options may stand anywhere, since the request holds
 * one set of them for the whole drawing.
 */
#include "drawarguments.h"

#include "cliarguments.h"
#include "clioptions.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

using TStyle = TLineStyleSettings;

// The range of the editor's alpha gauge.
constexpr int AlphaMin = 10;
// The largest value that fits the eight alpha bits of a QRgb.
constexpr int AlphaMax = 255;

// Both limits are allowed values. Text that is no integer, or one too large for int, clears Ok and
// gets the same message as a number out of range.
int WholeNumber(const QString &Option, const QString &Text, int Min, int Max)
{
    bool Ok = false;
    const int Value = Text.toInt(&Ok);
    if (!Ok || Value < Min || Value > Max)
        BadArguments(
            QStringLiteral("%1 needs a whole number from %2 to %3, not '%4'").arg(Option).arg(Min).arg(Max).arg(Text));
    return Value;
}

qreal Coordinate(const QString &Option, const QString &Text)
{
    bool Ok = false;
    const qreal Value = Text.toDouble(&Ok);
    if (!Ok || !std::isfinite(Value))
        BadArguments(QStringLiteral("%1: '%2' is not a number").arg(Option, Text));
    return Value;
}

// "X,Y X,Y ...", at least two points.
QPolygonF PointList(const QString &Option, const QString &Text)
{
    QPolygonF Points;
    // Any run of blanks separates points, so "0,0  10,5" gives two. A blank inside a pair breaks
    // it: "1, 2" yields "1,", whose second number is empty and is refused.
    for (const QString &Pair : Text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const QStringList Numbers = Pair.split(QLatin1Char(','));
        if (Numbers.size() != 2)
            BadArguments(QStringLiteral("%1 needs points as X,Y separated by blanks, not '%2'").arg(Option, Pair));
        Points.append(QPointF(Coordinate(Option, Numbers[0]), Coordinate(Option, Numbers[1])));
    }
    if (Points.size() < 2)
        BadArguments(QStringLiteral("%1 needs at least two points, not '%2'").arg(Option, Text));
    return Points;
}

// "X1,Y1,X2,Y2": two corners.
QPolygonF Corners(const QString &Option, const QString &Text)
{
    // Four numbers exactly: "10,20,4,5" gives the corners (10,20) and (4,5). They are kept in the
    // order typed.
    const QStringList Numbers = Text.split(QLatin1Char(','));
    if (Numbers.size() != 4)
        BadArguments(QStringLiteral("%1 needs X1,Y1,X2,Y2, not '%2'").arg(Option, Text));
    return { QPointF(Coordinate(Option, Numbers[0]), Coordinate(Option, Numbers[1])),
        QPointF(Coordinate(Option, Numbers[2]), Coordinate(Option, Numbers[3])) };
}

// "WxH", both at least 1.
QSize SizeValue(const QString &Text)
{
    const QStringList Sides = Text.split(QLatin1Char('x'));
    bool WidthOk = false;
    bool HeightOk = false;
    // Both flags start false and are set only when there are two sides, so "10x20x30" fails
    // without its numbers being read. "0x5" does parse, but isEmpty refuses a side below 1.
    const QSize Size = Sides.size() == 2 ? QSize(Sides[0].toInt(&WidthOk), Sides[1].toInt(&HeightOk)) : QSize();
    if (!WidthOk || !HeightOk || Size.isEmpty())
        BadArguments(QStringLiteral("--size needs WIDTHxHEIGHT in pixels, not '%1'").arg(Text));
    return Size;
}

// "#AARRGGBB" or "#RRGGBB".
QRgb ColorValue(const QString &Option, const QString &Text)
{
    bool Ok = false;
    const uint Value = Text.mid(1).toUInt(&Ok, 16);
    if (!Ok || !Text.startsWith(QLatin1Char('#')) || (Text.size() != 9 && Text.size() != 7))
        BadArguments(QStringLiteral("%1 needs #AARRGGBB or #RRGGBB, not '%2'").arg(Option, Text));
    // The short form carries no alpha and is made opaque: "#FF8000" becomes 0xFFFF8000. The
    // nine-character form keeps its own alpha here.
    return Text.size() == 7 ? 0xFF000000 | Value : Value;
}

// The position in the list is the stored style number, normal 0 to gradient 3, so reordering the
// names would change which style each one selects. Names match in lower case only.
int StyleIndex(const QString &Name)
{
    const QStringList Names { QStringLiteral("normal"), QStringLiteral("stipple"), QStringLiteral("pattern"),
        QStringLiteral("gradient") };
    const qsizetype Index = Names.indexOf(Name);
    if (Index < 0)
        BadArguments(QStringLiteral("--style needs normal, stipple, pattern or gradient, not '%1'").arg(Name));
    return int(Index);
}

void SetOutput(TDrawRequest &Request, const QString &File)
{
    if (!Request.OutputFile.isEmpty())
        BadArguments(QStringLiteral("more than one output file: '%1'").arg(File));
    // suffix() is the part after the last dot, and lowering it lets "Map.PNG" pass.
    if (QFileInfo(File).suffix().toLower() != QLatin1String("png"))
        BadArguments(QStringLiteral("the output file '%1' must end in .png").arg(File));
    Request.OutputFile = File;
}

void SetTarget(TDrawRequest &Request, const QString &Option, const QString &Value)
{
    // A default QSize is invalid and OptionValue refuses empty text, so either field being set
    // shows that a target was already given. Repeating the same option is therefore refused too.
    if (Request.Size.isValid() || !Request.OntoFile.isEmpty())
        BadArguments(QStringLiteral("more than one of --size and --onto: '%1 %2'").arg(Option, Value));
    if (Option == QLatin1String("--size"))
        Request.Size = SizeValue(Value);
    else
        Request.OntoFile = Value;
}

// True when the argument at Index is a shape or the target.
bool ParseShape(const QStringList &Arguments, qsizetype &Index, TDrawRequest &Request)
{
    using TKind = TDrawShape::TKind;
    // Refers to the list element, not to Index, so it still names the option after OptionValue has
    // moved Index onto the value.
    const QString &Option = Arguments.at(Index);
    if (Option == QLatin1String("--size") || Option == QLatin1String("--onto"))
        SetTarget(Request, Option, OptionValue(Arguments, Index));
    else if (Option == QLatin1String("--line"))
        Request.Shapes.push_back({ TKind::Line, PointList(Option, OptionValue(Arguments, Index)) });
    else if (Option == QLatin1String("--path"))
        Request.Shapes.push_back({ TKind::Path, PointList(Option, OptionValue(Arguments, Index)) });
    else if (Option == QLatin1String("--circle"))
        Request.Shapes.push_back({ TKind::Circle, Corners(Option, OptionValue(Arguments, Index)) });
    else if (Option == QLatin1String("--rect"))
        Request.Shapes.push_back({ TKind::Rect, Corners(Option, OptionValue(Arguments, Index)) });
    else
        return false;
    return true;
}

// True when the argument at Index is an option without a value.
bool ParseSwitch(const QString &Option, TDrawRequest &Request)
{
    // Switches leave Index alone, so the caller's loop goes on with the next word.
    TStyle &Style = Request.Style;
    if (Option == QLatin1String("--outer-line"))
        Style.StippleOuterLine = true;
    else if (Option == QLatin1String("--no-pattern-outline"))
        Style.PatternOutline = false;
    else if (Option == QLatin1String("--fade-start"))
        Style.GradientTransStart = true;
    else if (Option == QLatin1String("--fade-end"))
        Style.GradientTransEnd = true;
    else
        return false;
    return true;
}

// One percentage serves both the normal and the stipple style, so the option works the same
// wherever --style stands on the command line.
void SetMiddleLine(TStyle &Style, int Percentage)
{
    Style.NormMiddleLine = Style.StippleMiddleLine = true;
    Style.NormMidLinePerc = Style.StippleMidLinePerc = Percentage;
}

// True when the argument at Index is a style option with a value.
bool ParseStyleOption(const QStringList &Arguments, qsizetype &Index, TDrawRequest &Request)
{
    const QString Option = Arguments.at(Index);
    TStyle &Style = Request.Style;
    // Each call consumes one argument, so a branch must call Number once and pass the result on,
    // as --middle-line does for its two fields.
    const auto Number = [&](int Min, int Max) { return WholeNumber(Option, OptionValue(Arguments, Index), Min, Max); };
    if (Option == QLatin1String("--style"))
        Style.StyleIndex = StyleIndex(OptionValue(Arguments, Index));
    else if (Option == QLatin1String("--pen"))
        Style.PenSize = Number(TStyle::PenSizeMin, TStyle::PenSizeMax);
    else if (Option == QLatin1String("--alpha"))
        Request.Alpha = Number(AlphaMin, AlphaMax);
    else if (Option == QLatin1String("--color1"))
        Request.Color1 = ColorValue(Option, OptionValue(Arguments, Index));
    else if (Option == QLatin1String("--color2"))
        Request.Color2 = ColorValue(Option, OptionValue(Arguments, Index));
    else if (Option == QLatin1String("--arrow")) {
        // The size is required, so --arrow both switches the arrow on and sets how large it is.
        Style.Arrow = true;
        Style.ArrowSize = Number(TStyle::ArrowSizeMin, TStyle::ArrowSizeMax);
    } else if (Option == QLatin1String("--middle-line"))
        SetMiddleLine(Style, Number(TStyle::PercentMin, TStyle::PercentMax));
    else if (Option == QLatin1String("--stipple"))
        Style.StippleCnt = Number(TStyle::StippleCountMin, TStyle::StippleCountMax);
    else if (Option == QLatin1String("--middle-color"))
        Style.StippleMiddleLineColor = Number(1, 2);
    else if (Option == QLatin1String("--pattern"))
        Request.PatternFile = OptionValue(Arguments, Index);
    else
        return false;
    return true;
}

void ParseDrawArgument(const QStringList &Arguments, qsizetype &Index, TDrawRequest &Request)
{
    const QString &Argument = Arguments.at(Index);
    // A parser that returns false has not moved Index, so the next one sees the same word. The
    // order of the three does not matter, as no option is known to two of them.
    if (ParseShape(Arguments, Index, Request) || ParseSwitch(Argument, Request)
        || ParseStyleOption(Arguments, Index, Request))
        return;
    // Reached only by words that no parser took. A negative number such as "-5,3" does not get
    // here as a shape's value, because OptionValue has already consumed it.
    if (Argument == QLatin1String("-o"))
        SetOutput(Request, OptionValue(Arguments, Index));
    else if (Argument.startsWith(QLatin1Char('-')))
        BadArguments(QStringLiteral("unknown option '%1'").arg(Argument));
    else
        BadArguments(QStringLiteral("draw takes no argument '%1'").arg(Argument));
}

} // namespace

TDrawRequest ParseDrawArguments(const QStringList &Arguments)
{
    TDrawRequest Request;
    // Starts at 1 to skip the command's name. The increment steps from an option's value, or from
    // a switch, to the next word.
    for (qsizetype Index = 1; Index < Arguments.size(); ++Index)
        ParseDrawArgument(Arguments, Index, Request);
    // These checks wait until the loop is over because target, shapes and output may come in any
    // order.
    if (!Request.Size.isValid() && Request.OntoFile.isEmpty())
        BadArguments(QStringLiteral("no target given (--size WxH or --onto LAYER.png)"));
    if (Request.Shapes.empty())
        BadArguments(QStringLiteral("no shape given (--line, --circle, --rect or --path)"));
    if (Request.OutputFile.isEmpty())
        BadArguments(QStringLiteral("no output file given (-o OUT.png)"));
    return Request;
}
