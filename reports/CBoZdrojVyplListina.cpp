/*
 * Writes one pay-list row for each selected wage payment and each selected extra advance of a
 * processed month. The data code picks one of two store modes at construction, and the destructor
 * closes the same one. In the `kKodPrazdna` mode months are accepted or refused by the same tests,
 * but no row is added here.
 */
#include "reports/CBoZdrojVyplListina.h"

#include "common/CBoSrazkaS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVyplListiny.h"

CBoZdrojVyplListina::CBoZdrojVyplListina(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                         const CAoSestParam* definice)
    : CBoZdroj(sestavy, param), m_parametry(definice ? *definice : CAoSestParam())
{
    // `m_definice` may stay null, while `m_parametry` is a copy or a default, so its address can
    // be passed with each row.
    m_definice = definice;
    if (param.kod_data == kKodPrazdna) {
        if (m_sestavy) {
            m_listiny.emplace(*m_sestavy);
            m_listiny->OpenVyplListiny32();
        }
        // `m_volba` is not set on this path; ProcessMonth returns before reading it.
        return;
    }
    m_volba = CAoVolbaVyplaty::ZHotovosti(m_parametry);
    if (m_sestavy) {
        m_listiny.emplace(*m_sestavy);
        m_listiny->OpenVyplListiny16();
    }
}

CBoZdrojVyplListina::~CBoZdrojVyplListina()
{
    // `m_listiny` is filled only when there is a report store, so without one there is nothing to
    // close.
    if (!m_sestavy)
        return;
    if (m_param.kod_data == kKodPrazdna)
        m_listiny->CloseVyplListiny32();
    else
        m_listiny->CloseVyplListiny16();
}

bool CBoZdrojVyplListina::IsVyplataVybrana(const CAoVolbaVyplaty& volba, quint16 kod, quint8 zpusob)
{
    // Code 5098 ignores `zpusob`: it is selected by `hotove` alone, while 5097 and 5099 depend on
    // the payment method.
    if (kod == 5098)
        return volba.hotove;
    return (kod == 5097 || kod == 5099) && volba.IsVybrano(zpusob);
}

bool CBoZdrojVyplListina::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                       qint32 zalohy, qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren() || !m_sestavy)
        return false;
    if (!CBoZdrojVyplListky::IsVyplataVBehu(*m_stroj, cast1, cast2))
        return false;
    const CAoObdobi vUziti = GetObdobiBehu();
    if (m_stroj->GetStavPomeruObdobi(vUziti) == -2)
        return false;
    if (m_param.kod_data == kKodPrazdna)
        return true;
    // A month without data still counts as processed.
    const CBoPracMes* mesic = m_stroj->GetPracMes();
    if (!mesic)
        return true;
    // All wage payments of the month share this date; advances below carry their own.
    const COleDateTime datum = GetKontext().GetStavMes().GetDatumVyuctRef(vUziti);
    for (const CBoSrazkaS& p : mesic->m_srazky) {
        if (IsVyplataVybrana(m_volba, p.kod, p.zpusob))
            m_listiny->AddVyplListina16(kListVyplaty, &m_parametry, p.hodnota, datum, 0);
    }
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    for (const CBoSrazkaS& zaloha : mesic->m_zalohy) {
        if (katalog.GetVypocet(zaloha.kod) != Vypocet::ZALOHY_DATPLUS)
            continue;
        if (m_volba.IsVybrano(zaloha.zpusob))
            m_listiny->AddVyplListina16(kListMimoradne, &m_parametry, zaloha.hodnota,
                                        zaloha.GetDatumPocJed(), 0);
    }
    return true;
}
