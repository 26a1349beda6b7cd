#pragma once

#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/CBoKOrgDataSWiz.h"
#include "forms/CUiOrganVyberDlg.h"
#include "views/CBoZpojZmena.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Změna zdravotní pojišťovny": the clerk records that the open employee changes his health
// insurer, from the start of the processed month or of the next one. The chosen insurer's
// data are shown, with the date from which the change takes effect; confirmed, the change goes
// into the employee's month, which is computed again. Storno changes nothing.
class CUiZpojZmenaDlg : public QDialog
{
public:
    static constexpr int kIdd = 14091;
    static constexpr int kIdCislo = 4202;
    static constexpr int kIdDatum = 4203;
    static constexpr int kIdDruh = 4204;
    static constexpr int kIdKod = 4205;
    static constexpr int kIdNazev = 4206;
    static constexpr int kIdUlice = 4207;
    static constexpr int kIdZacatek = 4208;
    static constexpr int kIdObec = 4209;
    static constexpr int kIdSymboly = 4210;
    static constexpr int kIdUcet = 4211;
    static constexpr int kIdPojistovna = 4212;
    static constexpr int kIdZkratka = 4213;
    static constexpr int kIdMisto = 4214;
    static constexpr int kIdOk = 1;
    static constexpr int kIdStorno = 2;

    explicit CUiZpojZmenaDlg(QWidget* parent = nullptr,
                             CUiOrganVyberDlg::ObrazekZdroje obrazky = {});

    const CBoZpojZmena& GetZmena() const { return m_zmena; }

    // "Pojišťovna...": the picker of the firm's health insurers; a chosen one is shown.
    void OnPojistovna();
    // Records the change and ends the dialog; refused while the change cannot be confirmed.
    void accept() override;

private:
    void vytvorit();
    void zobrazitPojistovnu(qint32 org);
    void precist();
    void obnovitDatum();
    void obnovitPotvrzeni();

    CBoZpojZmena m_zmena;
    CUiOrganVyberDlg::ObrazekZdroje m_obrazky;
    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    CAoKSrazkaOData m_organizace;
    CBoKOrgDataSWiz m_organizaceWiz;
    QLineEdit* m_pCislo = nullptr;
    QComboBox* m_pDruh = nullptr;
    QComboBox* m_pZacatek = nullptr;
    QLineEdit* m_pDatum = nullptr;
    QPushButton* m_pOk = nullptr;
};
