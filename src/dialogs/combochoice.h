#pragma once

#include <functional>

class QComboBox;

// Calls Chosen once for each choice in the editable Box: an entry picked
// from its list, or Enter in its text, whether or not the text is one of the
// entries (the combo box itself reports Enter only for listed texts, and then
// after the line's own report).
void OnComboChoice(QComboBox *Box, const std::function<void()> &Chosen);
