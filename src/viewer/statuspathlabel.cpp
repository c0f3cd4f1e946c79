/*
 * Shortens the full path again whenever the text or the label's width changes, from the stored
 * path and not from the text already shortened.
 */
#include "statuspathlabel.h"

#include <QFontMetrics>

TStatusPathLabel::TStatusPathLabel(QWidget *Parent)
    : QLabel(Parent)
{
    // The label may become narrower than its text: the text is shortened.
    setMinimumWidth(1);
    // With Ignored the text's own width does not count in the layout, so a long path cannot widen
    // the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TStatusPathLabel::SetFullText(const QString &Value)
{
    FFullText = Value;
    setToolTip(Value);
    ShowFitting();
}

void TStatusPathLabel::resizeEvent(QResizeEvent *Event)
{
    QLabel::resizeEvent(Event);
    ShowFitting();
}

void TStatusPathLabel::ShowFitting()
{
    setText(ElidePathKeepingName(FFullText, fontMetrics(), contentsRect().width()));
}

QString ElidePathKeepingName(const QString &FullPath, const QFontMetrics &Metrics, int Width)
{
    if (Metrics.horizontalAdvance(FullPath) <= Width)
        return FullPath;
    const qsizetype Slash = FullPath.lastIndexOf(QLatin1Char('/'));
    const QString Name = FullPath.mid(Slash + 1);
    const int NameWidth = Metrics.horizontalAdvance(Name);
    if (Slash < 0 || NameWidth > Width)
        return Metrics.elidedText(Name, Qt::ElideMiddle, Width);
    // The folder gets what the name leaves: of 200 pixels with an 80 pixel name, 120.
    const QString Folder = Metrics.elidedText(FullPath.left(Slash + 1), Qt::ElideMiddle, Width - NameWidth);
    return Folder + Name;
}
