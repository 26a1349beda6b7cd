#pragma once

#include <QString>

class QWidget;

// Asks the warning `code` (its string-table text formatted with `text`) with Yes and No, No
// preselected: 0 on Yes, the code on No. Codes from 15000 are errors and come back without a
// question; 0 asks nothing and gives 0.
int AskWarning(int code, const QString& text, QWidget* parent = nullptr);
