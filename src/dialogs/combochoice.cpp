#include "combochoice.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

void OnComboChoice(QComboBox *Box, const std::function<void()> &Chosen)
{
    // Set between Enter and the end of the editing it finishes, while the
    // combo box may report the same text as activated.
    auto Entered = std::make_shared<bool>(false);
    QObject::connect(Box->lineEdit(), &QLineEdit::returnPressed, Box, [Entered, Chosen] {
        *Entered = true;
        Chosen();
    });
    QObject::connect(Box, &QComboBox::activated, Box, [Entered, Chosen] {
        if (!*Entered)
            Chosen();
    });
    QObject::connect(Box->lineEdit(), &QLineEdit::editingFinished, Box, [Entered] { *Entered = false; });
}
