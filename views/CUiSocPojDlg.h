#pragma once

#include "ui/CUiKontextOkna.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <functional>

class CBoMzdyStroj;
class CUiHromadneDlgBar;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The social-security office to which the open employee pays social insurance and the
// employee's insured-person number, both kept in the item 6101 of the employee's month.
class CUiSocPojDlg : public QDialog, public CUiKontextOkna
{
public:
    static constexpr int kIdCislo = 4231;
    static constexpr int kIdSprava = 4109;
    static constexpr int kIdNazev = 4110;
    static constexpr int kIdAdresa = 4107;
    static constexpr int kIdBanka = 4108;
    static constexpr int kIdZmena = 4111;
    static constexpr int kMaxCislo = 10;
    // The picker of district social-security offices: the organisation chosen, 0 for none.
    using VyberUradu = std::function<qint32(QWidget* parent)>;

    CUiSocPojDlg(CBoMzdyStroj& stroj, const CBoFormKontext& kontext, QWidget* parent = nullptr);

    // Set before the dialog opens: nothing can be changed.
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    void SetVyberUradu(VyberUradu vyber) { m_vyber = std::move(vyber); }

    QString GetCislo() const { return m_cislo; }
    qint32 GetUrad() const { return m_urad; }
    // The bar at the top, whose information button explains what the dialog enters.
    CUiHromadneDlgBar* GetBar() const { return m_bar; }

    void OnZmena();
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void nactiUrad(qint32 org);

    CBoMzdyStroj& m_stroj;
    VyberUradu m_vyber;
    bool m_readOnly = false;
    bool m_maPolozku = false;
    QString m_cislo;
    qint32 m_urad = 0;
    CUiHromadneDlgBar* m_bar = nullptr;
    QLineEdit* m_editCislo = nullptr;
    QLabel* m_sprava = nullptr;
    QLabel* m_nazev = nullptr;
    QLabel* m_adresa = nullptr;
    QLabel* m_banka = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_zmena = nullptr;
};
