#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <tuple>

class QTextCharFormat;
class QTextDocument;

// The formatting of a run of a note's text that notes keep, with what the
// document's default font gives where the run's format sets nothing.
struct TNoteRunFormat
{
    QString Font;
    double Points = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::optional<QColor> Color; // none: the automatic colour

    bool operator==(const TNoteRunFormat &Other) const
    {
        return std::tie(Font, Points, Bold, Italic, Underline, Color)
            == std::tie(Other.Font, Other.Points, Other.Bold, Other.Italic, Other.Underline, Other.Color);
    }
};

TNoteRunFormat NoteRunFormat(const QTextCharFormat &Format, const QTextDocument &Document);
