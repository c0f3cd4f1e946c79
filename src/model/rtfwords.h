#pragma once

#include <QByteArrayView>

// What the reader does with an RTF control word.
enum class TRtfWord {
    Unknown, // not known or not needed: ignored
    // document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodePage,
    DefaultFont,
    FontTable,
    ColorTable,
    Skip, // a destination whose text is not shown
    Dropped, // a destination of content the document cannot hold (pictures, objects, notes)
    // in the tables
    Charset,
    CodePage,
    Red,
    Green,
    Blue,
    // characters
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Font,
    FontSize,
    Color,
    UnicodeSkip,
    Unicode,
    // paragraphs
    ParagraphDefault,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    Paragraph,
    Table, // a table's row or cell properties
    Cell,
    Row,
    // special characters
    Line,
    Tab,
    EmDash,
    EnDash,
    Bullet,
    LeftQuote,
    RightQuote,
    LeftDoubleQuote,
    RightDoubleQuote,
    EmSpace,
    EnSpace,
    QuarterEmSpace,
    ZeroWidthJoiner,
    ZeroWidthNonJoiner,
};

TRtfWord LookUpRtfWord(QByteArrayView Name);
