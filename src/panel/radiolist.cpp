/*
 * Keeps a refillable column of radio buttons in two lists that share one index. FMainlayers alone
 * decides how many items count, while FButtonList only grows. A button's index is also its id in
 * the button group and its place in the layout, so ItemIndex can return the checked id directly.
 */
#include "radiolist.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioList::TRadioList(QWidget *Parent)
    : QScrollArea(Parent)
    , FItemsWidget(new QWidget)
    , FLayout(new QVBoxLayout(FItemsWidget))
    , FButtons(new QButtonGroup(this))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FLayout->setContentsMargins(6, 4, 4, 4);
    FLayout->setSpacing(2);
    // Buttons are inserted ahead of this stretch, which therefore stays last and keeps the items
    // at the top.
    FLayout->addStretch();
    setWidget(FItemsWidget);
    connect(FButtons, &QButtonGroup::idClicked, this, &TRadioList::Click);
}

void TRadioList::Clear()
{
    // Without this a hidden button could stay checked and ItemIndex would report an item that is
    // gone.
    Uncheck();
    for (QRadioButton *Button : FButtonList)
        Button->hide();
    FMainlayers.clear();
}

void TRadioList::AddItem(const QString &Text, TGSMainlayer *Mainlayer)
{
    // Count() is the new item's index only until the main layer is pushed below.
    QRadioButton *Item = Button(Count());
    Item->setText(Text);
    Item->show();
    FMainlayers.push_back(Mainlayer);
}

QRadioButton *TRadioList::Button(int Index)
{
    if (Index == int(FButtonList.size())) {
        auto *Button = new QRadioButton(FItemsWidget);
        FButtons->addButton(Button, Index);
        FLayout->insertWidget(Index, Button);
        FButtonList.push_back(Button);
    }
    return FButtonList.at(Index);
}

QString TRadioList::ItemText(int Index) const
{
    return FButtonList.at(Index)->text();
}

void TRadioList::SetItemText(int Index, const QString &Text)
{
    FButtonList.at(Index)->setText(Text);
}

int TRadioList::ItemIndex() const
{
    return FButtons->checkedId();
}

void TRadioList::SetItemIndex(int Index)
{
    if (Index < 0 || Index >= Count())
        Uncheck();
    else
        FButtonList.at(Index)->setChecked(true);
    // idClicked is not emitted for setChecked, so the click is reported here.
    emit Click();
}

void TRadioList::Uncheck()
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the loop.
    FButtons->setExclusive(false);
    for (QRadioButton *Button : FButtonList)
        Button->setChecked(false);
    FButtons->setExclusive(true);
}
