#pragma once

#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/CBoKOrgDataSWiz.h"
#include "payroll/core/CBoFormKontext.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <functional>

class CBoMzdyStroj;
class QComboBox;
class QLineEdit;
class QPushButton;

// The change of the open employee's health insurer: the new insurer, the insured person's
// number and kind, and whether the change applies from the start of the processed month or of
// the next one, with the day it takes effect. Confirming records the change in the employee's
// month (which is computed again); cancelling leaves the employee as it was.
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
    static constexpr int kIdOdkdy = 4208;
    static constexpr int kIdObec = 4209;
    static constexpr int kIdSymboly = 4210;
    static constexpr int kIdUcet = 4211;
    static constexpr int kIdPojistovna = 4212;
    static constexpr int kIdZkratka = 4213;
    static constexpr int kIdMisto = 4214;
    static constexpr int kMaxCislo = 10;
    // The "Změnit od:" choices.
    static constexpr int kOdTohotoMesice = 0;
    static constexpr int kOdDalsihoMesice = 1;

    // The insurer picker: the chosen organisation's id, 0 when none was chosen.
    using VyberPojistovny = std::function<qint32()>;

    // The change recorded in the engine's month, when there is one, is shown to start with.
    CUiZpojZmenaDlg(CBoMzdyStroj* stroj, const CBoFormKontext& kontext, QWidget* parent = nullptr);

    qint32 GetPojistovna() const { return m_organizace.org_id; }
    int GetOdkdy() const;
    QString GetDatumText() const;
    void SetVyberPojistovny(VyberPojistovny vyber) { m_vyber = std::move(vyber); }

    // "Pojišťovna...": the insurer from the picker; a cancelled picker keeps the previous one.
    void OnPojistovna();
    // Records the change in the engine and closes the dialog.
    void accept() override;

private:
    void NacistPojistovnu(qint32 org);
    void UpdateDatum();
    void UpdateOk();

    CBoMzdyStroj* m_stroj = nullptr;
    CBoFormKontext m_kontext;
    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    CAoKSrazkaOData m_organizace;
    CBoKOrgDataSWiz m_organizaceWiz;
    QLineEdit* m_cislo = nullptr;
    QComboBox* m_druh = nullptr;
    QComboBox* m_odkdy = nullptr;
    QLineEdit* m_datum = nullptr;
    QPushButton* m_ok = nullptr;
    VyberPojistovny m_vyber;
};
