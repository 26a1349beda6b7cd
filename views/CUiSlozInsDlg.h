#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QWidget;

// The quick entry box "Vložit": one line in which the clerk types a component's code or
// mnemonic code; the list that opened it interprets the text. An empty text means nothing.
class CUiSlozInsDlg : public QDialog
{
public:
    static constexpr int kIdText = 2329;

    explicit CUiSlozInsDlg(QWidget* parent = nullptr);

    QString GetText() const { return m_text; }

    void accept() override;

private:
    QLineEdit* m_edit = nullptr;
    QString m_text;
};
