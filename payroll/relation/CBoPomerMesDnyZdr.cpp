// The days of the month on which a relation runs, for the health-insurer notices that the
// employee month rebuilds from the marks of all its relations.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/DruhPomeru.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <functional>

namespace {

bool dnyZdrPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The relation is in force on the day (an empty start counts as the earliest, an empty end as
// the latest day).
bool dnyZdrPlatnyDne(const CAoPracPomerS& pomer, const COleDateTime& den)
{
    return !IsDatumLessOd(den, pomer.praczac) && !IsDatumGreaterDo(den, pomer.prackon);
}

COleDateTime dnyZdrDen(const CAoObdobi& obdobi, int den)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(), quint16(den));
}

int dnyZdrPocet(const CAoObdobi& obdobi)
{
    return GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic());
}

} // namespace

namespace {

// The common part: the flags, the relation's days of the month from its start of health
// insurance in the month it begins, each given `hodnota` where the entry holds less.
bool dnyZdrOznac(const CAoPracPomerS& pomer, const CAoObdobi& obdobi, bool& predchozi, bool& dalsi,
                 std::array<quint8, 31>& dny,
                 const std::function<quint8(const COleDateTime&)>& hodnotaDne)
{
    if (!predchozi) {
        const CAoObdobi minuly = obdobi.GetPrev();
        predchozi = dnyZdrPlatnyDne(pomer, dnyZdrDen(minuly, dnyZdrPocet(minuly)));
    }
    if (!dalsi)
        dalsi = dnyZdrPlatnyDne(pomer, dnyZdrDen(obdobi.GetNext(), 1));

    const COleDateTime prvniDen = dnyZdrDen(obdobi, 1);
    const COleDateTime posledniDen = dnyZdrDen(obdobi, dnyZdrPocet(obdobi));
    const bool zacinaVMesici = dnyZdrPlatne(pomer.praczac) && !(pomer.praczac < prvniDen) &&
                               !(posledniDen < pomer.praczac);
    COleDateTime od;
    if (zacinaVMesici)
        od = pomer.zdrpzac;
    else
        od = IsDatumLessOd(prvniDen, pomer.praczac) ? pomer.praczac : prvniDen;
    if (!dnyZdrPlatne(od))
        return false;
    COleDateTime doDne = posledniDen;
    if (dnyZdrPlatne(pomer.prackon) && pomer.prackon < doDne)
        doDne = pomer.prackon;
    if (doDne < prvniDen)
        return false;
    // A start of health insurance before the month marks from the month's first day.
    if (od < prvniDen)
        od = prvniDen;
    for (COleDateTime den = od; !(doDne < den); AddDny(den, 1)) {
        quint8& znacka = dny[std::size_t(den.GetDay() - 1)];
        const quint8 hodnota = hodnotaDne(den);
        if (znacka < hodnota)
            znacka = hodnota;
    }
    return true;
}

// The own items of the code: `hodnota`, `pocjed`, `pocdal` and `cislo_cinnost`, from 2009 also
// `sazba` and `cislo_zakazka`.
qint64 dnyZdrSumaPolozek(const CBoPomerMes& mes, quint16 kod, bool od2009)
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : mes.m_vysledky) {
        if (p.odkud != 0)
            break;
        if (p.kod != kod)
            continue;
        suma += qint64(p.hodnota) + p.pocjed + p.pocdal + p.cislo_cinnost;
        if (od2009)
            suma += qint64(p.sazba) + qint64(p.cislo_zakazka);
    }
    return suma;
}

// Benefit absences: an absence of codes 2400 to 2599 of the month or with an amount, or a
// 28xx item with an amount.
bool dnyZdrMaDavky(const CBoPomerMes& mes)
{
    for (const CBoNeprS& n : mes.m_neprit)
        if (n.kod >= 2400 && n.kod <= 2599 && (n.odkud == 0 || n.hodnota != 0))
            return true;
    for (const CBoMzdaS& p : mes.m_mzdy)
        if (p.kod >= 2800 && p.kod <= 2899 && p.hodnota != 0)
            return true;
    return false;
}

// The worked minutes of the month: the summary's, or the hours of the own hourly-paid items
// 18xx counted for health insurance when the month has such items.
qint64 dnyZdrOdpracovano(const CBoPomerMes& mes)
{
    const CBoSlozkyStav* slozky = mes.FindKontext() ? &mes.GetKontext().GetSlozkyStav() : nullptr;
    bool hodinove = false;
    qint64 minuty = 0;
    for (const CBoMzdaS& p : mes.m_mzdy) {
        if (p.odkud != 0 || p.kod < 1800 || p.kod > 1899 || !slozky ||
            slozky->GetVypocet(p.kod) != Vypocet::KCS_HOD)
            continue;
        hodinove = true;
        if (slozky->IsDanZapocet10(p.kod))
            minuty += p.pocjed;
    }
    if (hodinove)
        return minuty;
    qint32 odpracovano = 0;
    mes.GetOdpracovano(&odpracovano, nullptr, nullptr, nullptr, nullptr, nullptr);
    return odpracovano;
}

} // namespace

bool CBoPomerMes::OznacDnyPomeru(const CBoPracMes&, const CAoObdobi& obdobi, bool& predchozi,
                                 bool& dalsi, std::array<quint8, 31>& dny) const
{
    const CAoPracPomerS* pomer = GetPomer();
    return pomer && dnyZdrOznac(*pomer, obdobi, predchozi, dalsi, dny,
                                [](const COleDateTime&) { return quint8(1); });
}

bool CBoPomerMes::OznacDnyZdrPojisteni(const CBoPracMes& mesic, const CAoObdobi& obdobi,
                                       bool& predchozi, bool& dalsi,
                                       std::array<quint8, 31>& dny) const
{
    const CAoPracPomerS* pomer = GetPomer();
    if (!pomer)
        return false;
    const bool od2009 = IsObdobiOd2009(obdobi);
    quint8 hodnota = 1;
    bool nepritMuzePojistit = true;
    const qint64 zaklad =
        IsUcastZdr() ? GetZakladZdr(obdobi, false) : dnyZdrSumaPolozek(*this, 3021, od2009);
    const bool dohoda = od2009 ? pomer->GetDruh07() >= 7 && pomer->GetDruh07() <= 17
                               : pomer->IsDohodaNepravidelna();
    const bool provedeniBezUcasti = pomer->IsDohodaProvedeni(obdobi) && !IsUcastZdr();
    if (dohoda && !provedeniBezUcasti) {
        if (!od2009) {
            if (zaklad == 0 && dnyZdrOdpracovano(*this) == 0 && !dnyZdrMaDavky(*this))
                hodnota = 0;
        } else if (!mesic.IsUcastZdrRozhodnuta(pomer->cislo_pp)) {
            hodnota = 0;
            nepritMuzePojistit = false;
        }
    }
    // An irregular agreement without insured income in the month stays insured on the days
    // of an absence that keeps the insurance.
    const bool podleNepritomnosti =
        hodnota == 0 && nepritMuzePojistit && pomer->IsDohodaNepravidelna() && !provedeniBezUcasti;
    return dnyZdrOznac(*pomer, obdobi, predchozi, dalsi, dny, [&](const COleDateTime& den) {
        return podleNepritomnosti && IsDenVNepritPojisteni(mesic, obdobi, den) ? quint8(1)
                                                                               : hodnota;
    });
}

bool CBoPomerMes::IsDenVNepritPojisteni(const CBoPracMes&, const CAoObdobi& obdobi,
                                        const COleDateTime& den) const
{
    if (!FindKontext())
        return false;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const COleDateTime konecMesice = dnyZdrDen(obdobi, dnyZdrPocet(obdobi));
    for (const CBoNeprS& n : m_neprit) {
        if (!dnyZdrPlatne(n.zacatek) || !DruhNepritomnostiPojisti(slozky, n))
            continue;
        // An absence without an end lasts to the end of the month.
        const COleDateTime konec = dnyZdrPlatne(n.konec) ? n.konec : konecMesice;
        if (!(den < n.zacatek) && !(konec < den))
            return true;
    }
    return false;
}

bool CBoPomerMes::DruhNepritomnostiPojisti(const CBoSlozkyStav& slozky, const CBoNeprS& neprit)
{
    switch (slozky.GetVypocet(neprit.kod)) {
    // Incapacity, quarantine, nursing and maternity: the employment and its insurance go on
    // while the sickness insurance pays the benefit.
    case Vypocet::INT_DAV_MINZ:
    case Vypocet::INT_DAV_MINNE:
    case Vypocet::INT_NES07_MINZK:
    case Vypocet::INT_DAV07_MINZK:
    case Vypocet::INT_OCR07_MINZK:
    case Vypocet::INT_KAR07_MINZK:
    case Vypocet::INT_MAT07_MINZK:
    case Vypocet::INT_NUR07_MINZK:
    // Parental leave and military service: the state pays the insurance.
    case Vypocet::INT_RODP_MINNE:
    case Vypocet::INT_RODO_MINNE:
    case Vypocet::INT_VOJCV_MINZK:
    case Vypocet::INT_VOJ_MINNE:
    case Vypocet::INT_VOJPR_MINNE:
        return true;
    // Unpaid leave keeps the insurance unless the clerk chose that nobody pays it.
    case Vypocet::INT_NEPL_MINZK:
    case Vypocet::INT_NEPL_MINNE:
        return (neprit.informace & 0x0410) != 0x0410;
    default:
        return false;
    }
}
