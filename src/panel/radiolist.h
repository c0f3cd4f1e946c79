#pragma once

#include <QScrollArea>

#include <vector>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;
class TGSMainlayer;

// A scrollable column of radio items, at most one checked. Each item carries
// the main layer it stands for (not owned). Checking an item from code is
// reported exactly like a click on it. The buttons are kept and reused when
// the list is refilled, so a refill that runs inside a button's own click
// never destroys that button.
class TRadioList : public QScrollArea
{
    Q_OBJECT

public:
    explicit TRadioList(QWidget *Parent);

    void Clear();
    void AddItem(const QString &Text, TGSMainlayer *Mainlayer);
    int Count() const { return int(FMainlayers.size()); }
    QString ItemText(int Index) const;
    void SetItemText(int Index, const QString &Text);
    TGSMainlayer *ItemMainlayer(int Index) const { return FMainlayers.at(Index); }
    // The checked item, or -1.
    int ItemIndex() const;
    // Checks item Index and reports a click; -1 unchecks every item.
    void SetItemIndex(int Index);

signals:
    void Click();

private:
    void Uncheck();
    QRadioButton *Button(int Index);

    QWidget *FItemsWidget;
    QVBoxLayout *FLayout;
    QButtonGroup *FButtons;
    std::vector<QRadioButton *> FButtonList; // every button made so far; those past Count() are hidden
    std::vector<TGSMainlayer *> FMainlayers;
};
