/*
 * Translates the name of an RTF control word into the action the reader takes, through a hash
 * table filled on the first lookup and only read afterwards. Several names may share one action,
 * which spares the reader from knowing each variant. A name that is in none of the lists comes
 * back as Unknown.
 */
#include "rtfwords.h"

#include <string_view>
#include <unordered_map>

namespace {

using TWordTable = std::unordered_map<std::string_view, TRtfWord>;

// The keys are views of string literals, which last as long as the program, so the table copies no
// letters. A key taken from a temporary string would be left dangling.
TWordTable MakeWordTable()
{
    using W = TRtfWord;
    // Names match whole and by letter case, without backslash or number: "u" and "uc" are separate
    // entries. Section, page and column breaks become plain paragraph ends, and \qd is treated as
    // justified like \qj.
    TWordTable Table = {
        { "ansi", W::Ansi },
        { "mac", W::Mac },
        { "pc", W::Pc },
        { "pca", W::Pca },
        { "ansicpg", W::AnsiCodePage },
        { "deff", W::DefaultFont },
        { "fonttbl", W::FontTable },
        { "colortbl", W::ColorTable },
        { "fcharset", W::Charset },
        { "cpg", W::CodePage },
        { "red", W::Red },
        { "green", W::Green },
        { "blue", W::Blue },
        { "plain", W::Plain },
        { "b", W::Bold },
        { "i", W::Italic },
        { "ulnone", W::UnderlineNone },
        { "f", W::Font },
        { "fs", W::FontSize },
        { "cf", W::Color },
        { "uc", W::UnicodeSkip },
        { "u", W::Unicode },
        { "pard", W::ParagraphDefault },
        { "ql", W::AlignLeft },
        { "qc", W::AlignCenter },
        { "qr", W::AlignRight },
        { "qj", W::AlignJustify },
        { "qd", W::AlignJustify },
        { "par", W::Paragraph },
        { "sect", W::Paragraph },
        { "page", W::Paragraph },
        { "column", W::Paragraph },
        { "trowd", W::Table },
        { "intbl", W::Table },
        { "cell", W::Cell },
        { "nestcell", W::Cell },
        { "row", W::Row },
        { "nestrow", W::Row },
        { "line", W::Line },
        { "tab", W::Tab },
        { "emdash", W::EmDash },
        { "endash", W::EnDash },
        { "bullet", W::Bullet },
        { "lquote", W::LeftQuote },
        { "rquote", W::RightQuote },
        { "ldblquote", W::LeftDoubleQuote },
        { "rdblquote", W::RightDoubleQuote },
        { "emspace", W::EmSpace },
        { "enspace", W::EnSpace },
        { "qmspace", W::QuarterEmSpace },
        { "zwj", W::ZeroWidthJoiner },
        { "zwnj", W::ZeroWidthNonJoiner },
    };
    // Every kind of underline shows as the one underline of the document.
    for (const char *Name : { "ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
             "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave" })
        Table.emplace(Name, W::Underline);
    // Emplace leaves an existing entry alone, so a name that is also in an earlier list would keep
    // its earlier meaning without any warning.
    for (const char *Name : { "stylesheet", "info", "nonshppict", "fldinst", "template", "filetbl", "listtable",
             "listoverridetable", "revtbl", "rsidtbl", "generator", "pgdsctbl", "themedata", "colorschememapping",
             "datastore", "latentstyles", "xmlnstbl", "mmathPr", "docvar", "userprops", "author", "operator", "title",
             "subject", "keywords", "comment", "doccomm", "company", "category", "manager", "hlinkbase", "creatim",
             "revtim", "printim", "buptim", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "pnseclvl",
             "pntxta", "pntxtb", "bkmkstart", "bkmkend", "xe", "tc", "txe", "rxe", "falt", "panose", "fname", "atnid",
             "atnauthor", "atnref", "atndate", "atrfstart", "atrfend", "objdata", "objclass", "objname", "sp", "sn",
             "sv", "shpinst", "blipuid", "picprop", "private", "listpicture", "pgptbl", "oldcprops", "oldpprops",
             "oldsprops", "oldtprops", "protusertbl", "wgrffmtfilter", "fchars", "lchars" })
        Table.emplace(Name, W::Skip);
    // These have a value of their own so that lost content can be told from mere bookkeeping. Of a
    // picture written in both forms, \shppict is classed here and \nonshppict with the skipped
    // words above.
    for (const char *Name : { "pict", "object", "shp", "shppict", "do", "footnote", "annotation", "header", "headerl",
             "headerr", "headerf", "footer", "footerl", "footerr", "footerf" })
        Table.emplace(Name, W::Dropped);
    return Table;
}

} // namespace

TRtfWord LookUpRtfWord(QByteArrayView Name)
{
    // The language runs this initialization once, even when several threads make the first call
    // together.
    static const TWordTable Table = MakeWordTable();
    // The view carries its length, so Name needs no terminating zero; a name cut out of a larger
    // buffer has none.
    const auto Found = Table.find(std::string_view(Name.data(), size_t(Name.size())));
    return Found == Table.end() ? TRtfWord::Unknown : Found->second;
}
