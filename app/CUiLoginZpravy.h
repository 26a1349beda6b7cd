#pragma once

#include "app/CBoLoginSluzby.h"

#include <QPointer>

class QWidget;

// The login's messages as the user sees them: the string-table text of the id, its printf
// placeholders filled with the values, in a message box over the window.
class CUiLoginZpravy : public CBoLoginZpravy
{
public:
    explicit CUiLoginZpravy(QWidget* okno) : m_okno(okno) {}

    void ShowMessage(int id, const QStringList& hodnoty = {}) override;
    void ShowInformation(int id, const QStringList& hodnoty = {}) override;
    bool AskQuestion(int id) override;

    // The text of a message: the string-table text with the values in its placeholders
    // (numbers as numbers); "#id" when the table lacks it. Id 0: the values, one a line.
    static QString FormatZprava(int id, const QStringList& hodnoty);

private:
    QPointer<QWidget> m_okno;
};
