#include "form_main.h"

#include "panel/frame_gslayers.h"
#include "view/frame_mainimage32.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace {

// Controls in which the user writes text: they keep every key, so that
// notes can be typed and their cursor moved with the arrow keys.
bool IsTextField(const QWidget *Widget)
{
    return qobject_cast<const QLineEdit *>(Widget) || qobject_cast<const QPlainTextEdit *>(Widget)
        || qobject_cast<const QTextEdit *>(Widget) || qobject_cast<const QAbstractSpinBox *>(Widget);
}

// True when the only visible window of the program is MainWindow.
bool OnlyWindowShown(const QWidget *MainWindow)
{
    const QWidgetList Windows = QApplication::topLevelWidgets();
    return std::none_of(Windows.cbegin(), Windows.cend(), [MainWindow](const QWidget *Window) {
        return Window != MainWindow && Window->isVisible() && !(Window->windowType() == Qt::ToolTip);
    });
}

} // namespace

// The application's key hook: every key press of the program passes here
// before the control it is meant for, and once only, when it reaches the
// focused control (or the window when nothing has the focus). While the map
// view draws, a key that reaches the map selection does its work there
// only, none on the map.
bool TForm_Main::HandleApplicationKey(QObject *Watched, QKeyEvent *Event)
{
    QWidget *Target = QApplication::focusWidget();
    if (Watched != (Target ? static_cast<QObject *>(Target) : static_cast<QObject *>(this)))
        return false;
    if (FFrame_MainImage32->Drawing())
        return false;
    if (Target && (Target->window() != this || IsTextField(Target)))
        return false;
    if (HandleArrowKey(Event->key(), Target))
        return true;
    if (!Event->text().isEmpty())
        TypedCharacter(Event->text().at(0));
    return false;
}

bool TForm_Main::HandleArrowKey(int Key, const QWidget *Focused)
{
    int Vert = 0;
    int Horz = 0;
    switch (Key) {
    case Qt::Key_Left:
        Horz = -10;
        break;
    case Qt::Key_Right:
        Horz = 10;
        break;
    case Qt::Key_Up:
        Vert = -10;
        break;
    case Qt::Key_Down:
        Vert = 10;
        break;
    default:
        return false;
    }
    if (!OnlyWindowShown(this) || qobject_cast<const QComboBox *>(Focused))
        return false;
    FFrame_MainImage32->CursorKeyScroll(Vert, Horz);
    return true;
}

// The typed character still reaches the focused control; what it does here
// happens after that.
void TForm_Main::TypedCharacter(QChar Key)
{
    const QChar Lower = Key.toLower();
    if (Lower >= QLatin1Char('a') && Lower <= QLatin1Char('z')) {
        QTimer::singleShot(0, this, &TForm_Main::TypedLetter);
        return;
    }
    if (ComboBox_MapSelection->currentIndex() < 0)
        return;
    if (Key >= QLatin1Char('1') && Key <= QLatin1Char('9')) {
        const int Nr = Key.digitValue();
        if (FFrame_GSLayers && Nr <= FFrame_GSLayers->FrameCount())
            FFrame_GSLayers->SetSelectMLUp(Nr);
    } else if (Key == QLatin1Char('0')) {
        ToggleLayerPanel();
    } else if (Key == QLatin1Char('.')) {
        FFrame_MainImage32->ToggleDescribeLayer();
    } else if (Key == QLatin1Char('+')) {
        FFrame_MainImage32->BitmapLayerControlUpDown(1);
    } else if (Key == QLatin1Char('-')) {
        FFrame_MainImage32->BitmapLayerControlUpDown(-1);
    }
}

void TForm_Main::TypedLetter()
{
    if (Panel_Top->isVisible()) {
        if (!ComboBox_MapSelection->hasFocus())
            ComboBox_MapSelection->setFocus();
    } else {
        SetLayerPanelExpanded(true);
    }
}
