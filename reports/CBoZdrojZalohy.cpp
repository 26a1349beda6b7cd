/*
 * Writes the advances of each employee month to the payout list store, which stays open from the
 * constructor to the destructor. ProcessMonth filters the month, then the single advances by
 * calculation kind and payout method. One payout date, looked up per month, goes into each row and
 * also decides which amount CastkaZalohy takes.
 */
#include "reports/CBoZdrojZalohy.h"

#include "common/CBoSrazkaS.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVyplListiny.h"

// m_volba is read from m_parametry, so m_parametry must stay declared before it in the class.
CBoZdrojZalohy::CBoZdrojZalohy(CDBSestavy* sestavy, const CAoZdrojParam& param,
                               const CAoSestParam* definice)
    : CBoZdroj(sestavy, param), m_parametry(definice ? *definice : CAoSestParam()),
      m_volba(CAoVolbaVyplaty::ZHotovosti(m_parametry))
{
    m_definice = definice;
    if (m_sestavy) {
        m_listiny.emplace(*m_sestavy);
        m_listiny->OpenVyplListiny20();
    }
}

CBoZdrojZalohy::~CBoZdrojZalohy()
{
    if (m_sestavy)
        m_listiny->CloseVyplListiny20();
}

// With no valid date a sazba of 125050 gives 1250.5 and so 1251 crowns. The floating divisor keeps
// the hundredths until the rounding.
qint32 CBoZdrojZalohy::CastkaZalohy(const CBoSrazkaS& zaloha, bool datumPlatne)
{
    // The computed amount is in crowns, the entered one in hundredths.
    return datumPlatne ? zaloha.hodnota : RoundToLong(zaloha.sazba / 100.0);
}

bool CBoZdrojZalohy::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                  qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren() || !m_sestavy)
        return false;
    const CAoObdobi vUziti = GetObdobiBehu();
    if (m_stroj->GetStavPomeruObdobi(vUziti) == -2)
        return false;
    // The processed month is the period in use: the run moves both together.
    const COleDateTime datum = GetKontext().GetStavMes().GetDatumZalohRef(vUziti);
    const bool platne = datum.GetStatus() == COleDateTime::valid;
    const CBoPracMes* mesic = m_stroj->GetPracMes();
    if (!mesic)
        return true;
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    for (const CBoSrazkaS& zaloha : mesic->m_zalohy) {
        const quint8 vypocet = katalog.GetVypocet(zaloha.kod);
        // The catalogue's calculation kind decides, not the item code, so other kinds among the
        // advances are passed over.
        if (vypocet != Vypocet::ZALOHY_PLUS && vypocet != Vypocet::ZALOHY_PLUS_KRAT)
            continue;
        if (m_volba.IsVybrano(zaloha.zpusob))
            m_listiny->AddVyplListina20(kList, &m_parametry, CastkaZalohy(zaloha, platne), datum,
                                        0);
    }
    return true;
}
