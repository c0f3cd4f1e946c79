/*
 * Builds a fixed-size dialog with a picture grid above a strip holding the Abort button. A pick in
 * the grid stores the file's path and accepts the dialog, while Abort rejects it. The constructor
 * publishes the instance through a global pointer, and the destructor withdraws it.
 */
#include "form_selectemeddedgraphic.h"

#include "frame_piclibimages.h"

#include "model/dm.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TForm_SelectEmeddedGraphic *Form_SelectEmeddedGraphic = nullptr;

namespace {

constexpr int ClientWidth = 284;
constexpr int ClientHeight = 429;
constexpr int ButtonStripHeight = 41;

} // namespace

TForm_SelectEmeddedGraphic::TForm_SelectEmeddedGraphic(QWidget *Parent)
    : QDialog(Parent)
{
    setWindowTitle(tr("select embedded graphic"));
    setFixedSize(ClientWidth, ClientHeight);
    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    FFrame_PicLibImages = new TFrame_PicLibImages(
        this, [this](const QImage &, const QString &PathFileName, bool) { SelectPic(PathFileName); }, piclibVert, 2,
        false);
    Layout->addWidget(FFrame_PicLibImages, 1);
    auto *ButtonStrip = new QWidget(this);
    ButtonStrip->setFixedHeight(ButtonStripHeight);
    auto *ButtonLayout = new QHBoxLayout(ButtonStrip);
    Button_Abort = new QPushButton(tr("Abort"), ButtonStrip);
    // Push buttons in a QDialog are auto-default, so Enter in the grid could otherwise press
    // Abort.
    Button_Abort->setAutoDefault(false);
    ButtonLayout->addStretch();
    ButtonLayout->addWidget(Button_Abort);
    ButtonLayout->addStretch();
    Layout->addWidget(ButtonStrip);
    connect(Button_Abort, &QPushButton::clicked, this, &QDialog::reject);

    // Without DM or the folder the grid stays unfilled, and the dialog can still be opened and
    // aborted.
    if (DM && QDir(DM->PrgFile(QStringLiteral("embgraph"))).exists())
        FFrame_PicLibImages->ReadOutImagesFromPath(DM->PrgFile(QStringLiteral("embgraph")));
    Form_SelectEmeddedGraphic = this;
}

TForm_SelectEmeddedGraphic::~TForm_SelectEmeddedGraphic()
{
    // The test leaves the pointer alone when a later instance has replaced it.
    if (Form_SelectEmeddedGraphic == this)
        Form_SelectEmeddedGraphic = nullptr;
}

void TForm_SelectEmeddedGraphic::SelectPic(const QString &PathFileName)
{
    // Stored before accept(), so the path is in place when exec() returns.
    FSelectedFileNamePath = PathFileName;
    accept();
}
