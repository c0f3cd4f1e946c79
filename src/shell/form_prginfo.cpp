/*
 * A fixed-size window places a picture label and, above it, a version label, and closes itself by
 * a timer or a mouse press. The constructor creates the controls and starts the timer before the
 * window is ever shown, so showEvent does the work that depends on each showing: it resets the
 * tick count, loads the picture and positions the window. ShowAsAbout turns off the timed closing
 * for good, as no method here starts the timer again.
 */
#include "form_prginfo.h"

#include "resourcepictures.h"

#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

TForm_PrgInfo::TForm_PrgInfo(QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(537, 228);
    QPalette White = palette();
    White.setColor(QPalette::Window, Qt::white);
    setPalette(White);
    setAutoFillBackground(true);
    CreateControls();
    Timer = new QTimer(this);
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, &TForm_PrgInfo::TimerTimer);
    Timer->start();
}

void TForm_PrgInfo::CreateControls()
{
    Image1 = new QLabel(this);
    Image1->setGeometry(13, 8, 511, 211);
    Image1->installEventFilter(this);
    Label_Version = new QLabel(QStringLiteral("x.xx"), this);
    // The label is 477 by 188 pixels, so right-aligned text ends 40 pixels from the window's right
    // edge.
    Label_Version->setGeometry(20, 20, width() - 20 - 40, height() - 20 - 20);
    Label_Version->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont Tahoma(QStringLiteral("Tahoma"));
    Tahoma.setPixelSize(24);
    Label_Version->setFont(Tahoma);
    QPalette Silver = Label_Version->palette();
    Silver.setColor(QPalette::WindowText, QColor(192, 192, 192));
    Label_Version->setPalette(Silver);
    Label_Version->installEventFilter(this);
}

void TForm_PrgInfo::ShowAsAbout()
{
    Timer->stop();
    exec();
}

void TForm_PrgInfo::showEvent(QShowEvent *Event)
{
    SetResPNGtoImage(Image1, QStringLiteral("IMG_BG"));
    // The timer keeps running between showings, so the count restarts here. The first tick may
    // come at once or after nearly a second, so the window closes one to two seconds after it
    // appears.
    FTicks = 0;
    const QSize Picture = Image1->pixmap().size();
    // The label takes the loaded picture's own size. A picture of 511 by 211, for example, lands
    // at (13, 8).
    Image1->setGeometry(
        (width() - Picture.width()) / 2, (height() - Picture.height()) / 2, Picture.width(), Picture.height());
    Label_Version->setText(PrgVersion());
    CentreOnOwner();
    QDialog::showEvent(Event);
}

// Centred on the main window once it is on screen; before that (the start-up
// splash) on the screen, where the main window will appear.
void TForm_PrgInfo::CentreOnOwner()
{
    const QWidget *Owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect Area = Owner && Owner->isVisible() ? Owner->frameGeometry() : screen()->availableGeometry();
    move(Area.center() - rect().center());
}

bool TForm_PrgInfo::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonPress && (Watched == Image1 || Watched == Label_Version)) {
        close();
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TForm_PrgInfo::TimerTimer()
{
    ++FTicks;
    if (FTicks > 1)
        close();
}
