/*
 * Turns each employee month of a run into rows of one of two payout documents, chosen by the data
 * code. The constructor opens the matching store, ProcessMonth adds to it and the destructor
 * closes it, so all three must test the code in the same way. The month filters come first and are
 * shared; after them the receipt list adds at most one marker row, while the slips add one row per
 * line of text.
 */
#include "reports/CBoZdrojVyplListky.h"

#include "common/CBoSrazkaS.h"
#include "common/TextUtils.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/CAoRadkyVL.h"
#include "reports/MesicniData.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVyplListiny.h"

#include <algorithm>

namespace {

QString radekParametru(const CAoSestParam& param, int n)
{
    return GetSubString(param.lst_param, n, u'\n');
}

} // namespace

bool CAoVolbaVyplaty::IsVybrano(quint8 zpusob) const
{
    // Methods above 6 belong to no group, so they are refused even with all three options set.
    switch (zpusob) {
    case 0:
        return hotove;
    case 3:
    case 5:
        return banka;
    case 1:
    case 2:
    case 4:
    case 6:
        return adresa;
    default:
        return false;
    }
}

CAoVolbaVyplaty CAoVolbaVyplaty::ZeVsechRadku(const CAoSestParam& param)
{
    const auto zapnuto = [&](int n) { return radekParametru(param, n) != QLatin1String("0"); };
    return {zapnuto(1), zapnuto(2), zapnuto(3)};
}

CAoVolbaVyplaty CAoVolbaVyplaty::ZHotovosti(const CAoSestParam& param)
{
    return {radekParametru(param, 1) != QLatin1String("0"),
            radekParametru(param, 2) == QLatin1String("1"),
            radekParametru(param, 3) == QLatin1String("1")};
}

// The parameters are copied, so a null definition simply leaves default ones and the source owns
// the set it later passes to the store.
CBoZdrojVyplListky::CBoZdrojVyplListky(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                       const CAoSestParam* definice)
    : CBoZdroj(sestavy, param), m_parametry(definice ? *definice : CAoSestParam())
{
    m_definice = definice;
    if (param.kod_data == kKodPotvrzeni) {
        m_volba = CAoVolbaVyplaty::ZeVsechRadku(m_parametry);
        if (m_sestavy) {
            m_listiny.emplace(*m_sestavy);
            m_listiny->OpenVyplListiny33();
        }
    } else if (m_sestavy) {
        m_listky.emplace(*m_sestavy);
        m_listky->OpenVyplListky(true);
    }
}

CBoZdrojVyplListky::~CBoZdrojVyplListky()
{
    if (!m_sestavy)
        return;
    // This store was created under the same two conditions, so it surely holds a value here.
    if (m_param.kod_data == kKodPotvrzeni)
        m_listiny->CloseVyplListiny33();
    else if (m_listky)
        m_listky->CloseVyplListky();
}

// With cast1 = 1 and cast2 = 0 only flagged months pass; with both nonzero every month passes, and
// with both zero none does.
bool CBoZdrojVyplListky::IsVyplataVBehu(CBoMzdyStroj& stroj, qint32 cast1, qint32 cast2)
{
    const bool priznak = stroj.IsVyplataPriznak();
    return !((cast1 == 0 && priznak) || (cast2 == 0 && !priznak));
}

bool CBoZdrojVyplListky::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                      qint32 zalohy, qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren() || !m_sestavy)
        return false;
    CBoMzdyStroj& stroj = *m_stroj;
    if (!IsVyplataVBehu(stroj, cast1, cast2))
        return false;
    const CAoObdobi obdobi = GetObdobiBehu();
    if (!HasPracovnikMesicData(stroj, obdobi))
        return false;
    if (m_param.kod_data == kKodPotvrzeni) {
        const CBoPracMes* mesic = stroj.GetPracMes();
        if (!mesic)
            return true;
        // Only the first item 5099 with odkud 0 decides. If there is none, or its method is not
        // selected, no row is added, but the month still counts as processed.
        const auto vyplata =
            std::find_if(mesic->m_srazky.begin(), mesic->m_srazky.end(),
                         [](const CBoSrazkaS& p) { return p.kod == 5099 && p.odkud == 0; });
        if (vyplata != mesic->m_srazky.end() && m_volba.IsVybrano(vyplata->zpusob))
            m_listiny->AddVyplListina33(kListPotvrzeni, &m_parametry, 1, InitDatumNull(), 0);
        return true;
    }
    // The slip speaks the logged-in user's language. The run puts each month it walks into
    // the engine's standard month object, a past month with the corrections made in it since,
    // which is what the slip shows: the first history month would be the month as computed
    // before them.
    const auto [jazyk, modul] = CAoRadkyVL::JazykUzivatele(GetStavBehu());
    CAoRadkyVL listek(m_parametry, 1, jazyk, modul);
    listek.Napln(stroj);
    // The slip store is open here because the receipt code has already returned and a missing data
    // service was refused above.
    for (const CAoRadekVL& radek : listek.Radky())
        m_listky->AddVyplListkyRow(stroj.GetPracovnikId(), radek.radek, radek.typ, radek.text);
    return true;
}
