#pragma once

#include <QLabel>

// A status-bar panel for a file path that never cuts off the file name. It
// holds the full path and shows as much of it as its width allows: the whole
// path when it fits, else the folder shortened in its middle ("…") followed
// by the whole file name, and only when even the file name alone is too wide,
// the file name shortened in its middle. The full path is also its tool tip.
class TStatusPathLabel : public QLabel
{
public:
    explicit TStatusPathLabel(QWidget *Parent = nullptr);

    // The full path; text() is what is shown.
    QString FullText() const { return FFullText; }
    void SetFullText(const QString &Value);
    void ClearFullText() { SetFullText(QString()); }

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    void ShowFitting();

    QString FFullText;
};

// FullPath as it fits into Width pixels of Metrics, keeping the file name
// (the part after the last "/") whole as long as it fits on its own.
QString ElidePathKeepingName(const QString &FullPath, const QFontMetrics &Metrics, int Width);
