#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/CBoKOrgDataSWiz.h"

#include <QString>
#include <QtGlobal>

class CBoMzdyStroj;

// The open employee's health insurer, insured person's number and kind of insured person, as
// the health insurance page of the main window and the data import (record kinds 5 and 45)
// set them. The chosen insurer becomes a change valid from the processed month (kind 45: the
// current insurer directly); an employee being entered also gets the firm's default social
// security office.
class CBoKZdravpojWiz : public CAoKontrolaData
{
public:
    static constexpr quint8 kDruhPojistovna = 2;
    static constexpr quint8 kDruhSprava = 3;
    static constexpr int kChybaBezPojistovny = 15273;
    static constexpr int kMaxCislo = 10;
    static constexpr int kIdDruhPojistence = 4192;
    // Record kinds of the import: a change of insurer, and a correction of the current one.
    static constexpr int kVetaZmena = 5;
    static constexpr int kVetaOprava = 45;
    // Fields of an import record: insurer number, its place, insured person's number, kind.
    static constexpr int kPoleKod = 3;
    static constexpr int kPoleMisto = 4;
    static constexpr int kPoleCislo = 5;
    static constexpr int kPoleDruh = 6;

    CBoKZdravpojWiz(qint32 id, const CAoParamDDX& param);
    // As the form's validation map builds it (no data object).
    CBoKZdravpojWiz(void*, qint32 id, const CAoParamDDX& param) : CBoKZdravpojWiz(id, param) {}

    // The texts, ids and flags; the blocks stay.
    void SetDefaults() override;
    // The insurer valid in the processed month and the month's office, for the form view.
    void LoadPracovnik(CBoMzdyStroj* stroj);
    // The insurer named by an import record (kind 5 with the employee's engine, or 45), found
    // by number and place, else the firm's default insurer; its id alone, without the address
    // and the data a form would show.
    void LoadVeta(const CAoVeta& veta, int mode, CBoMzdyStroj* stroj);
    // The insurer chosen in the form (0: none), with its address.
    void VybratPojistovnu(qint32 org);

    // An insurer must be chosen (15273).
    int Validate(int mode) override;
    // Writes the insurer as its use asks (see the record kinds); always 0.
    int Save(int mode) override;
    // In the guided sequence it also drops the employee being entered.
    int ClearResults() override;
    void AfterLoad() override {}
    // The kind-of-insured-person combo box, when empty.
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    qint32 GetPojistovna() const { return m_organizace.org_id; }
    qint32 GetNactenaPojistovna() const { return m_pojistovna; }
    qint32 GetSprava() const { return m_sprava; }
    int GetDruhVety() const { return m_druhVety; }

    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    CAoKSrazkaOData m_organizace;
    CBoKOrgDataSWiz m_organizaceWiz;
    QString m_adresaText;
    QString m_cisloPojistence;
    // 0 a citizen, 1 a foreigner without permanent residence.
    quint8 m_druhPojistence = 0;

private:
    void NacistPojistovnu(qint32 org);
    void ZapsatSpravu(CBoMzdyStroj& stroj, qint32 spravaMesice);

    qint32 m_pojistovna = 0;
    qint32 m_sprava = 0;
    quint8 m_zmena = 0;
    int m_mode = 0;
    int m_druhVety = 0;
};
