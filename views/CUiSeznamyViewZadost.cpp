// The sickness-benefit claim of one absence of the employee monthly list: the absence or the
// compensatory-allowance item the locator names, turned into the claim data and the report
// that prints that one claim.

#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/VypocetCisla.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/employee/CBoVypDaneData.h"
#include "reports/CBoSestVypDane.h"
#include "reports/CBoSestZadostNem.h"
#include "views/CUiSeznamyView.h"
#include "views/ISeznamyStav.h"

namespace {

// The report list code of the claim attachment.
constexpr quint16 kSeznamZadostNem = 83;
// The annual tax settlement item and the report list code of its computation sheet.
constexpr quint16 kSeznamZuctovani = 3013;
constexpr quint16 kSeznamVypDane = 15;

// Origin 100 and code or number 0 on either side match anything.
bool zadostKlicSedi(const CBoMzdaS& polozka, quint8 odkud, quint16 kod, quint8 cislo)
{
    return (odkud == 100 || polozka.odkud == odkud) && (kod == 0 || polozka.kod == kod) &&
           (cislo == 0 || polozka.cislo == cislo);
}

COleDateTime zadostDatum(qint32 yyyymmdd)
{
    if (yyyymmdd <= 0)
        return InitDatumNull();
    return InitDatum(quint16(yyyymmdd / 10000), quint16(yyyymmdd / 100 % 100),
                     quint16(yyyymmdd % 100));
}

bool jeDavka(const CBoSlozkyStav& slozky, quint16 kod)
{
    return slozky.IsNemocDavka(kod) || slozky.IsOcrDavka(kod) || slozky.IsMaterDavka(kod);
}

} // namespace

bool CUiSeznamyView::NastavitZacatekIntervalu(CBoMzdyStroj& stroj, qint16 pomer,
                                              CSeznamyLokator& lokator,
                                              const CBoFormKontext& kontext)
{
    CBoPracMes* mesic = stroj.GetPracMes(false);
    CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(quint16(pomer)) : nullptr;
    if (!pomerMes || !kontext.GetCasovyStav())
        return false;
    const CBoSlozkyStav& slozky = kontext.GetSlozkyStav();
    if (!jeDavka(slozky, lokator.kod))
        return false;
    const COleDateTime od = zadostDatum(lokator.datumOd);
    for (CBoNeprS& n : pomerMes->m_neprit) {
        if (!n.IsNalezen(od, lokator.odkud, lokator.kod, lokator.cislo))
            continue;
        CBoInterval09* interval = nullptr;
        if (stroj.GetNeprInterval09(interval, n.kod, quint16(pomer), &n) != 0 || !interval ||
            interval->m_zacatek.GetStatus() != COleDateTime::valid)
            return false;
        // The claim belongs to the first absence of the interval, which its code and first day
        // name; the row's own number would not match that absence.
        lokator.kod = interval->m_kod;
        lokator.cislo = 0;
        lokator.datumOd = GetDatumInt(interval->m_zacatek);
        return true;
    }
    return false;
}

std::unique_ptr<CBoSestZadostNem> CUiSeznamyView::MakeClaimReport(CDBSestavy* sestavy,
                                                                  CBoMzdyStroj& stroj, qint16 pomer,
                                                                  const CSeznamyLokator& lokator,
                                                                  const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    if (!stav || !stroj.IsOtevren() || pomer == 0)
        return nullptr;
    // The claim is read from the stored months, so the open employee is stored first.
    if (!stroj.SavePracovnik())
        return nullptr;
    const auto pos = stroj.FindPomer(quint16(pomer));
    if (!stroj.IsPomerPos(pos))
        return nullptr;
    CBoPracMes* mesic = stroj.GetPracMes(false);
    CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(quint16(pomer)) : nullptr;
    if (!pomerMes)
        return nullptr;
    const CBoSlozkyStav& slozky = kontext.GetSlozkyStav();
    const quint16 kod = lokator.kod;
    CBoNeprS* nepritomnost = nullptr;
    CBoInterval09* interval = nullptr;
    const CBoMzdaS* vyrovnani = nullptr;
    if ((kod >= 2300 && kod <= 2399) || slozky.GetVypocet(kod) == Vypocet::INT_NES07_MINZK) {
        const COleDateTime od = zadostDatum(lokator.datumOd);
        for (CBoNeprS& n : pomerMes->m_neprit)
            if (n.IsNalezen(od, lokator.odkud, kod, lokator.cislo)) {
                nepritomnost = &n;
                break;
            }
        if (!nepritomnost)
            return nullptr;
        if (jeDavka(slozky, nepritomnost->kod) &&
            (stroj.GetNeprInterval09(interval, nepritomnost->kod, quint16(pomer), nepritomnost) !=
                 0 ||
             !interval))
            return nullptr;
    } else if (kod >= 2800 && kod <= 2899) {
        for (const CBoMzdaS& x : pomerMes->m_mzdy)
            if (zadostKlicSedi(x, lokator.odkud, kod, lokator.cislo)) {
                vyrovnani = &x;
                break;
            }
        if (!vyrovnani || !CBoSlozkyStav::IsKod2800(vyrovnani->kod))
            return nullptr;
    } else {
        return nullptr;
    }
    // The user's selections as stored (read again when they were marked changed).
    stav->GetUzivatelRef().LoadNastaveni(0);
    const CAoSestParam* param = stav->FindUzivNastaveni(kSeznamZadostNem);
    if (!param)
        return nullptr;
    CAoPracPomerS& pomerS = *pos;
    CBoNemDavkyRozh zadost(&stroj, &pomerS, interval, nullptr);
    const CAoObdobi obdobi = mesic->GetObdobi();
    const bool naplneno = interval ? zadost.NaplnZNepr(nepritomnost, obdobi)
                                   : vyrovnani && zadost.NaplnZMzdy(vyrovnani, obdobi);
    if (!naplneno)
        return nullptr;
    auto sestava =
        std::make_unique<CBoSestZadostNem>(CBoSestZadostNem::kDruh, sestavy, *param, zadost);
    sestava->SetParams(*param);
    return sestava;
}

std::unique_ptr<CBoSestVypDane> CUiSeznamyView::MakeTaxReport(CBoMzdyStroj& stroj, qint16 pomer,
                                                              const CSeznamyLokator& lokator,
                                                              const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    if (!stav || !stroj.IsOtevren())
        return nullptr;
    // The sheet is read from the stored months, so the open employee is stored first.
    if (!stroj.SavePracovnik())
        return nullptr;
    CBoPracMes* mesic = stroj.GetPracMes(false);
    // The settlement is the employee's own item, never a relation's.
    if (!mesic || (pomer != 0 && mesic->FindPomer(quint16(pomer))))
        return nullptr;
    const CBoSlozkyStav& slozky = kontext.GetSlozkyStav();
    const CBoMzdaS* polozka = nullptr;
    for (const CBoMzdaS& x : mesic->m_dane)
        if (zadostKlicSedi(x, lokator.odkud, lokator.kod, lokator.cislo)) {
            polozka = &x;
            break;
        }
    if (!polozka || polozka->kod != kSeznamZuctovani || lokator.kod != kSeznamZuctovani)
        return nullptr;
    const quint8 v = slozky.GetVypocet(polozka->kod);
    if (v == Vypocet::INT_NES07_MINZK || v == Vypocet::INT_DAV07_MINZK ||
        v == Vypocet::INT_OCR07_MINZK || v == Vypocet::INT_MAT07_MINZK ||
        v == Vypocet::INT_NUR07_MINZK)
        return nullptr;
    stav->GetUzivatelRef().LoadNastaveni(0);
    const CAoSestParam* param = stav->FindUzivNastaveni(kSeznamVypDane);
    if (!param)
        return nullptr;
    // The year settled is the one before the year in use (a past period chosen, else the
    // current one); with a first value 0 in the selection the item must lie in the month the
    // engine presents.
    const quint16 rokVUziti =
        stav->GetMinuleObdobi().rok != 0 ? stav->GetMinuleObdobi().rok : stav->GetAktualni().rok;
    const qint32 prvni = param->txt_param.section(u'\n', 0, 0).trimmed().toInt();
    CBoVypDaneData data(&stroj, 0);
    data.FillRok(quint16(rokVUziti - 1), prvni == 0);
    auto sestava = std::make_unique<CBoSestVypDane>(CBoSestVypDane::kDruh, *param, data);
    sestava->SetParams(*param);
    return sestava;
}
