#include "form_main.h"

#include "model/dm.h"
#include "model/fileutils.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

// A pictures menu's hint (status tip) holds its plain caption; the caption
// adds the number of pictures once the menu is filled.
QMenu *TForm_Main::AddPicsMenu(const QString &Caption)
{
    QMenu *Menu = menuBar()->addMenu(Caption);
    Menu->menuAction()->setStatusTip(Caption);
    Menu->menuAction()->setVisible(false);
    return Menu;
}

void TForm_Main::FillPicsMenu(QMenu *MenuItem, const QString &Folder)
{
    QStringList Files;
    ListFiles(Folder, QStringLiteral("*.jpg"), Files, lfmFullPath);
    MenuItem->clear();
    if (Files.isEmpty())
        return;
    QAction *Parent = MenuItem->menuAction();
    for (const QString &File : std::as_const(Files)) {
        QAction *Entry = MenuItem->addAction(Parent->icon(), QFileInfo(File).completeBaseName());
        Entry->setStatusTip(File);
        connect(Entry, &QAction::triggered, this, [this, Entry] { PicsMenuItemClick(Entry); });
    }
    MenuItem->setTitle(Parent->statusTip() + QStringLiteral(" (") + QString::number(Files.size()) + QLatin1Char(')'));
    Parent->setVisible(true);
}

// The viewer gets every picture of the menu, starting at the clicked one,
// and may take 80 % of the main window.
void TForm_Main::PicsMenuItemClick(QAction *Sender)
{
    QStringList Files;
    int Index = -1;
    const QMenu *Menu = qobject_cast<const QMenu *>(Sender->parent());
    for (const QAction *Entry : Menu->actions()) {
        if (Entry->statusTip() == Sender->statusTip())
            Index = int(Files.size());
        Files << Entry->statusTip();
    }
    const QSize Max(qRound(0.8 * width()), qRound(0.8 * height()));
    ShowPicturesNonBlocking(Files, Index, Max, QString(), QString());
}

// "Help": the program's help pictures, modally, when there are any.
void TForm_Main::Action_HelpExecute()
{
    const QString HelpFolder = DM->FPrgPath + QStringLiteral("/help");
    if (!QFileInfo(HelpFolder).isDir())
        return;
    QStringList Files;
    ListFiles(HelpFolder, QStringLiteral("*.jpg"), Files, lfmFullPath);
    if (!Files.isEmpty())
        ShowPicturesModal(Files, 0);
}
