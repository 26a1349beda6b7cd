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

// The district social security office to which the open employee pays social insurance, and
// the employee's insured person's number, both kept in the item 6101 of the employee month.
// The main-window form and the data import (record kind 6) both go through it.
class CBoKSocpojWiz : public CAoKontrolaData
{
public:
    static constexpr quint8 kDruhSprava = 3;
    static constexpr int kChybaBezSpravy = 15274;
    static constexpr int kMaxCislo = 10;
    // Fields of an import record: the office's number and its place.
    static constexpr int kPoleKod = 3;
    static constexpr int kPoleMisto = 4;

    CBoKSocpojWiz(qint32 id, const CAoParamDDX& param);
    // As the form's validation map builds it (no data object).
    CBoKSocpojWiz(void*, qint32 id, const CAoParamDDX& param) : CBoKSocpojWiz(id, param) {}

    void SetDefaults() override;
    // The open employee's office and number; nothing without an engine.
    void LoadPracovnik(CBoMzdyStroj* stroj);
    // The office named by an import record, found by number and place, else the firm's default
    // office. The record carries no insured person's number, so the employee's stored number
    // is kept.
    void LoadVeta(const CAoVeta& veta);
    // The office chosen from the list (0: none), with its address.
    void VybratSpravu(qint32 org);

    // In the guided sequence an office must be chosen; otherwise anything goes.
    int Validate(int mode) override;
    // Into the engine's current employee month; in the guided sequence also the next step.
    int Save(int mode) override;
    // In the guided sequence it also drops the employee being entered.
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    qint32 GetSprava() const { return m_organizace.org_id; }

    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    CAoKSrazkaOData m_organizace;
    CBoKOrgDataSWiz m_organizaceWiz;
    QString m_cisloPojistence;
    QString m_adresaText;

private:
    void NacistSpravu(qint32 org);
};
