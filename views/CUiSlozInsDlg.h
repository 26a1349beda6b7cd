#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QWidget;

// The quick entry box "Vložit": one line, named by its label, in which the clerk types a
// component's code or its user code (mnemonic); the list that opened it interprets the text.
// OK on an empty line is refused with a message and the box stays open.
class CUiSlozInsDlg : public QDialog
{
public:
    static constexpr int kIdText = 2329;
    static constexpr int kIdPopisek = 2330;

    // `uzivKod`: the box asks for the user code rather than the numeric code.
    explicit CUiSlozInsDlg(QWidget* parent = nullptr, bool uzivKod = false);

    QString GetText() const { return m_text; }

    void accept() override;

private:
    QLineEdit* m_edit = nullptr;
    QString m_text;
    bool m_uzivKod = false;
};
