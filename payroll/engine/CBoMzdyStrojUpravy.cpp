// Changes of the items of an employee month made through the payroll engine: deductions and
// advances, tax and insurance items and month items, with their checks, the pay-out
// destination of the month, and the packed item of a state-insured person.

#include "common/CAoBankSpojeni.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

constexpr quint16 kUpravyVyplata = 5099;
constexpr quint8 kUpravyZpusobBanka = 3;

// The monthly assessment base of health insurance paid by the state on the day (whole crowns).
qint32 upravyStatniZaklad(const COleDateTime& den)
{
    const int klic = den.GetYear() * 100 + den.GetMonth();
    if (klic < 200107)
        return 2900;
    if (klic < 200301)
        return 3250;
    if (klic < 200401)
        return 3458;
    if (klic < 200408)
        return 3520;
    return 0;
}

CBoSrazkaS* upravyVyplata(CBoPracMes& mesic)
{
    for (CBoSrazkaS& srazka : mesic.m_srazky)
        if (srazka.odkud == 0 && srazka.kod == kUpravyVyplata)
            return &srazka;
    return nullptr;
}

} // namespace

qint32 CBoMzdyStroj::PrepocitatMesic(CBoPracMes& mesic)
{
    if (m_odlozitPrepocet) {
        // One month is noted at a time: another one noted before is computed first.
        if (m_odlozenyMesic && m_odlozenyMesic != &mesic)
            DokoncitOdlozenyPrepocet();
        m_odlozenyMesic = &mesic;
        ++m_pocetOdlozenych;
        return 0;
    }
    // The noted month is covered by its own computation; another month's computation waits
    // for it, so that the months are computed in the order they were asked for.
    if (m_odlozenyMesic == &mesic)
        m_odlozenyMesic = nullptr;
    else
        DokoncitOdlozenyPrepocet();
    // Not quiet: only the pay run computes quietly. A quiet computation keeps the
    // relations' participation marks of an earlier one, so a month first computed here (a
    // new employee's first wage) would stay without its employee insurance.
    return mesic.ComputeMzda(*m_vlastniKroky, 0);
}

void CBoMzdyStroj::DokoncitOdlozenyPrepocet()
{
    if (CBoPracMes* mesic = std::exchange(m_odlozenyMesic, nullptr))
        mesic->ComputeMzda(*m_vlastniKroky, 0);
}

void CBoMzdyStroj::RozdelitNepritomnosti(CBoPracMes& mesic)
{
    mesic.RozdelitNepritomnosti(*m_vlastniKroky, true);
}

qint32 CBoMzdyStroj::RozdelitNepritomnost09(CBoPomerMes& pomer, CBoNeprS& neprit, CBoPracMes& mesic)
{
    m_vlastniKroky->RozdelNepritomnost(pomer, neprit, true, mesic);
    return mesic.ComputeMzda(*m_vlastniKroky, 0);
}

// ---- checks ----

qint32 CBoMzdyStroj::CheckSrazka(const CBoSrazkaS& hodnoty, quint16 kod)
{
    const quint8 vypocet = GetKontext().GetSlozkyStav().GetVypocet(kod);
    qint32 pocet = 0;
    switch (vypocet) {
    case Vypocet::POHLED_PENZZAMT:
        if (hodnoty.sazba < 0) {
            m_varovani.push_back(10205);
            ++pocet;
        }
        if (hodnoty.pocdal != 0) {
            m_varovani.push_back(10206);
            ++pocet;
        }
        return pocet;
    case Vypocet::POHLED_ZIVPZAMT:
        if (hodnoty.sazba < 0) {
            m_varovani.push_back(10205);
            ++pocet;
        }
        return pocet;
    case Vypocet::SRAZKY_KCZBYVA:
    case Vypocet::SRAZKY_KCZBYVAUROK:
        // The question is the result itself, not queued.
        return hodnoty.sazba != 0 && hodnoty.pocjed == 0 ? 10092 : 0;
    default:
        return 0;
    }
}

qint32 CBoMzdyStroj::CheckMzda(const CBoMzdaS& hodnoty, quint16 kod, const CAoObdobi& obdobi)
{
    qint32 pocet = 0;
    if (GetKontext().GetSlozkyStav().GetVypocet(kod) == Vypocet::DANE_SNIZENI_POJ &&
        hodnoty.pocjed != 0 && upravyStatniZaklad(InitDatum(obdobi.rok, obdobi.mesic, 1)) == 0) {
        m_varovani.push_back(10066);
        ++pocet;
    }
    if (kod == 3013) {
        // The settlement of the previous year's advances needs the employee's own request.
        const CAoDanRok* minuly = nullptr;
        for (const CAoDanRok& rok : m_danRoky)
            if (rok.rok == obdobi.rok - 1 && rok.cislo_platce == 1)
                minuly = &rok;
        if (!minuly || !minuly->zal_zuctovat) {
            m_varovani.push_back(10028);
            ++pocet;
        }
    }
    return pocet;
}

qint32 CBoMzdyStroj::CheckCisloPolozky(const CBoMzdaS& polozka, CBoPracMes* mesic)
{
    if (polozka.cislo != 0)
        return 0;
    // Past 255 the number would wrap to an unnumbered item, which the next one would follow as
    // number 1 again: two rows of one key, one of them lost when the month is stored.
    CBoPracMes* cil = GetPracMes(false, mesic);
    const bool plno = polozka.kod / 1000 == 4 || polozka.kod / 1000 == 5
                          ? cil->FindSrazkaPodleKodu(polozka.odkud, polozka.kod, 255) != nullptr
                          : cil->FindPolozka(polozka.odkud, polozka.kod, 255) != nullptr;
    return plno ? kChybaPolozekPracovnika : 0;
}

// ---- deductions and advances ----

qint32 CBoMzdyStroj::AddSrazka(const CBoSrazkaS& srazka, CBoPracMes* mesic, bool prepocet,
                               bool kontrola)
{
    if (kontrola) {
        if (const qint32 vysledek = CheckSrazka(srazka, srazka.kod))
            return vysledek;
    }
    if (const qint32 vysledek = CheckCisloPolozky(srazka, mesic))
        return vysledek;
    CBoPracMes* cil = GetPracMes(false, mesic);
    if (cil->InsertSrazkaPodleKodu(srazka) && prepocet)
        PrepocitatMesic(*cil);
    if (m_stav == 2 && srazka.kod == kUpravyVyplata)
        m_stav = 3;
    return 0;
}

qint32 CBoMzdyStroj::SetSrazka(CBoSrazkaS& polozka, const CBoSrazkaS& hodnoty, CBoPracMes* mesic,
                               bool prepocet, bool kontrola)
{
    if (kontrola) {
        if (const qint32 vysledek = CheckSrazka(hodnoty, polozka.kod))
            return vysledek;
    }
    polozka.SetAll(hodnoty.hodnota, hodnoty.sazba, hodnoty.pocjed, hodnoty.pocdal,
                   hodnoty.sazba_mes, hodnoty.sazba_hod, hodnoty.sazba_ext, hodnoty.informace,
                   hodnoty.relace_info, hodnoty.infoauto, hodnoty.cislo_zdroj, hodnoty.cislo_stred,
                   hodnoty.cislo_cinnost, hodnoty.cislo_zakazka, hodnoty.posledni, hodnoty.zpusob,
                   hodnoty.cil, hodnoty.minhod, hodnoty.exthod, hodnoty.poznamka,
                   hodnoty.cislo_obj);
    if (prepocet)
        PrepocitatMesic(*GetPracMes(false, mesic));
    return 0;
}

qint32 CBoMzdyStroj::RemoveSrazka(const CBoSrazkaS& polozka, CBoPracMes* mesic, bool prepocet, bool)
{
    // Removing a deduction needs no confirmation.
    CBoPracMes* cil = GetPracMes(false, mesic);
    const CBoSrazkaS klic = polozka; // the item may live in the list it is removed from
    if (cil->OdeberSrazkuPodleKodu(klic) && prepocet)
        PrepocitatMesic(*cil);
    return 0;
}

qint32 CBoMzdyStroj::RemoveSrazkaKlic(quint8 odkud, quint16 kod, quint8 cislo, bool kontrola)
{
    CBoPracMes* cil = GetPracMes();
    const CBoSrazkaS* polozka = cil->FindSrazkaPodleKodu(odkud, kod, cislo);
    if (!polozka)
        return 0;
    return RemoveSrazka(*polozka, cil, true, kontrola);
}

bool CBoMzdyStroj::ExistsSrazka(quint8 odkud, quint16 kod, quint8 cislo)
{
    return GetPracMes()->FindSrazkaPodleKodu(odkud, kod, cislo) != nullptr;
}

// ---- tax, insurance and month items ----

qint32 CBoMzdyStroj::AddMzda(const CBoMzdaS& polozka, CBoPracMes* mesic, bool kontrola,
                             bool prepocet)
{
    CBoPracMes* cil = GetPracMes(false, mesic);
    if (kontrola) {
        if (const qint32 vysledek = CheckMzda(polozka, polozka.kod, cil->GetObdobi()))
            return vysledek;
    }
    if (const qint32 vysledek = CheckCisloPolozky(polozka, cil))
        return vysledek;
    const CBoMzdaS* vlozena = cil->AddMzda(
        polozka.hodnota, polozka.sazba, polozka.pocjed, polozka.pocdal, polozka.sazba_mes,
        polozka.sazba_hod, polozka.sazba_ext, polozka.informace, polozka.relace_info,
        polozka.infoauto, polozka.cislo_zdroj, polozka.cislo_stred, polozka.cislo_cinnost,
        polozka.cislo_zakazka, polozka.kod, polozka.odkud, polozka.cislo_obj, polozka.cislo);
    if (vlozena && prepocet)
        PrepocitatMesic(*cil);
    return 0;
}

qint32 CBoMzdyStroj::SetMzda(CBoMzdaS& polozka, const CBoMzdaS& hodnoty, CBoPracMes* mesic,
                             bool prepocet, bool kontrola)
{
    CBoPracMes* cil = GetPracMes(false, mesic);
    if (kontrola) {
        if (const qint32 vysledek = CheckMzda(hodnoty, polozka.kod, cil->GetObdobi()))
            return vysledek;
    }
    polozka.SetAll(hodnoty.hodnota, hodnoty.sazba, hodnoty.pocjed, hodnoty.pocdal,
                   hodnoty.sazba_mes, hodnoty.sazba_hod, hodnoty.sazba_ext, hodnoty.informace,
                   hodnoty.relace_info, hodnoty.infoauto, hodnoty.cislo_zdroj, hodnoty.cislo_stred,
                   hodnoty.cislo_cinnost, hodnoty.cislo_zakazka);
    if (prepocet)
        PrepocitatMesic(*cil);
    return 0;
}

qint32 CBoMzdyStroj::SetMzdaObjekt(CBoMzdaS& polozka, const CBoMzdaS& hodnoty, CBoPracMes* mesic,
                                   bool prepocet, bool kontrola)
{
    // The object number goes in before the recomputation sees the item.
    CBoPracMes* cil = GetPracMes(false, mesic);
    if (kontrola) {
        if (const qint32 vysledek = CheckMzda(hodnoty, polozka.kod, cil->GetObdobi()))
            return vysledek;
    }
    polozka.SetCisloObj(hodnoty.cislo_obj);
    return SetMzda(polozka, hodnoty, cil, prepocet, false);
}

qint32 CBoMzdyStroj::RemoveMzdaKlic(quint8 odkud, quint16 kod, quint8 cislo, bool)
{
    // Removing an item needs no confirmation.
    CBoPracMes* cil = GetPracMes();
    const CBoMzdaS* polozka = cil->FindPolozka(odkud, kod, cislo);
    if (!polozka)
        return 0;
    cil->RemoveMzda(*polozka);
    PrepocitatMesic(*cil);
    return 0;
}

qint32 CBoMzdyStroj::PackDatum3014(const COleDateTime& datum)
{
    if (datum.GetStatus() != COleDateTime::valid)
        return 0;
    return qint32(quint32(datum.GetYear()) + quint32(datum.GetMonth()) * 65536u +
                  quint32(datum.GetDay()) * 16777216u);
}

CBoMzdaS CBoMzdyStroj::MakeStatPojistenec(const StatPojistenec& h)
{
    CBoMzdaS polozka;
    polozka.kod = 3014;
    polozka.odkud = 0;
    polozka.cislo = h.cislo;
    polozka.cislo_stred = PackDatum3014(h.od1);
    polozka.hodnota = PackDatum3014(h.do1);
    polozka.cislo_cinnost = PackDatum3014(h.od2);
    polozka.cislo_zakazka = quint32(PackDatum3014(h.do2));
    polozka.sazba = qint32(quint32(h.kategorie1) | (quint32(h.kategorie2) << 8));
    polozka.pocjed = h.pocjed;
    polozka.informace = h.informace;
    polozka.relace_info = h.relace_info;
    polozka.infoauto = h.infoauto;
    polozka.cislo_obj = h.cislo_obj;
    return polozka;
}

qint32 CBoMzdyStroj::AddMzdaStatPojistenec(const StatPojistenec& hodnoty, CBoPracMes* mesic,
                                           bool kontrola)
{
    return AddMzda(MakeStatPojistenec(hodnoty), mesic, kontrola);
}

qint32 CBoMzdyStroj::SetMzdaStatPojistenec(CBoMzdaS& polozka, const StatPojistenec& hodnoty,
                                           CBoPracMes* mesic, bool prepocet, bool kontrola)
{
    return SetMzdaObjekt(polozka, MakeStatPojistenec(hodnoty), mesic, prepocet, kontrola);
}

// ---- pay-out destination ----

qint32 CBoMzdyStroj::GetVyplataZpusob(quint8& zpusob, bool prvni, CBoPracMes* dany)
{
    const CBoSrazkaS* vyplata = upravyVyplata(*GetPracMes(prvni, dany));
    zpusob = vyplata ? vyplata->zpusob : 0;
    return vyplata ? vyplata->cil : 0;
}

qint32 CBoMzdyStroj::ZapisBankSpojeniVyplaty(const CAoBankSpojeni& spojeni, bool prvni,
                                             CBoPracMes* dany)
{
    CBoPracMes* mesic = GetPracMes(prvni, dany);
    std::vector<CBoSrazkaS*> polozky;
    for (CBoSrazkaS& srazka : mesic->m_srazky)
        if (srazka.odkud == 0 && srazka.cil == spojeni.bspoj_id)
            polozky.push_back(&srazka);
    if (polozky.empty())
        return 0;
    // One row for the connection, however many items name it; without a stored row no item
    // loses its link.
    CDaoZulpasDataFirma* data =
        FindKontext() ? FindKontext()->GetData<CDaoZulpasDataFirma>() : nullptr;
    const qint32 novyId =
        data ? data->InsertBankSpojPrac(GetKontext().GetFirmaId(), m_pracovnikId, spojeni) : 0;
    if (novyId <= 0)
        return -1;
    for (CBoSrazkaS* srazka : polozky)
        srazka->cil = novyId;
    return qint32(polozky.size());
}

// ---- assignment items carried to another month ----

CBoMzdyStroj::ZarazeniPolozky CBoMzdyStroj::GetZarazeniPolozky(const CBoPracMes& mesic,
                                                               quint16 cisloPp) const
{
    ZarazeniPolozky polozky;
    for (const CBoMzdaS& polozka : mesic.m_zarazeni) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == 6100 && !polozky.utvar)
            polozky.utvar = polozka;
        else if (polozka.kod == 6101 && !polozky.ucet)
            polozky.ucet = polozka;
    }
    if (const CBoPomerMes* pomer = mesic.FindPomer(cisloPp)) {
        if (const CBoMzdaS* uvazek = pomer->FindPolozka6000())
            polozky.uvazek = *uvazek;
        for (const CAoPomerKalendarS& kalendar : pomer->m_kalendare)
            if (kalendar.odkud == 0)
                polozky.kalendare.push_back(kalendar);
    }
    return polozky;
}

bool CBoMzdyStroj::SetZarazeniPolozky(CBoPracMes& mesic, quint16 cisloPp,
                                      const ZarazeniPolozky& polozky)
{
    CBoPomerMes* pomer = mesic.FindPomer(cisloPp);
    if (!pomer)
        return false;
    auto nahrad = [](std::list<CBoMzdaS>& seznam, const CBoMzdaS& polozka) {
        for (auto it = seznam.begin(); it != seznam.end(); ++it) {
            if (it->odkud == 0 && it->kod == polozka.kod && it->cislo == polozka.cislo) {
                *it = polozka;
                return;
            }
        }
        InsertMzda(seznam, polozka);
    };
    if (polozky.utvar)
        nahrad(mesic.m_zarazeni, *polozky.utvar);
    if (polozky.ucet)
        nahrad(mesic.m_zarazeni, *polozky.ucet);
    if (polozky.uvazek)
        nahrad(pomer->m_polozky, *polozky.uvazek);
    for (const CAoPomerKalendarS& kalendar : polozky.kalendare) {
        CAoPomerKalendarS kopie = kalendar;
        kopie.obdobi = mesic.GetObdobi();
        pomer->AddUvazek(kopie);
    }
    PrepocitatMesic(mesic);
    return true;
}
