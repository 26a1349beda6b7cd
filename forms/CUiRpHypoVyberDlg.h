#pragma once

#include <QDialog>
#include <QList>
#include <QtGlobal>

class CBoMzdyStroj;
class QListWidget;
class QWidget;

// "Výběr úvěru-hypotéky pro nárok na daňové úlevy": the employee's loans that the year's
// declaration does not claim yet. Ends with 6 and the chosen loan's number, 7 when the clerk
// asks for a new loan, or 2. "Smazat" removes the selected loan for good, through the
// engine's check.
class CUiRpHypoVyberDlg : public QDialog
{
public:
    static constexpr int kIdd = 18017;
    static constexpr int kIdSeznam = 8190;
    static constexpr int kVysledekVybrat = 6;
    static constexpr int kVysledekNovy = 7;
    static constexpr int kVysledekStorno = 2;

    CUiRpHypoVyberDlg(CBoMzdyStroj& stroj, const QList<quint16>& kandidati, QWidget* parent);

    quint16 GetVybrany() const { return m_nVybrany; }

private:
    void Vybrat();
    void Smazat();

    CBoMzdyStroj& m_stroj;
    QListWidget* m_pSeznam = nullptr;
    quint16 m_nVybrany = 0;
};
