#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// Asks for a new password twice. It is taken only when it is not empty, differs from the
// password it replaces and both entries agree; otherwise a message says why and the dialog
// stays open.
class CUiKNoveHesloDlg : public QDialog
{
public:
    static constexpr int kIdHeslo = 1001;
    static constexpr int kIdPotvrzeni = 1002;

    CUiKNoveHesloDlg(const QString& stareHeslo, QWidget* parent);

    QString GetHeslo() const { return m_heslo; }
    // Why the entries are not acceptable; empty when they are.
    static QString Chyba(const QString& heslo, const QString& potvrzeni, const QString& stare);

    void accept() override;

private:
    QString m_stare;
    QString m_heslo;
    QLineEdit* m_pHeslo = nullptr;
    QLineEdit* m_pPotvrzeni = nullptr;
};
