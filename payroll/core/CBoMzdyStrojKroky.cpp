#include "payroll/core/CBoMzdyStrojKroky.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/PoradiKlicu.h"
#include "db/CDaoDataCache.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPohledavky.h"
#include "payroll/core/CBoPomerMesRozhodnutiPomeru.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/Interval09Rozklad.h"

qint32 CBoMzdyStrojKroky::GetStavStroje()
{
    return m_stroj.GetStav();
}

CAoObdobi CBoMzdyStrojKroky::GetAktualniObdobi()
{
    const CBoMesicKontext* kontext = m_stroj.FindKontext();
    return kontext ? kontext->GetAktualniObdobi() : CAoObdobi();
}

bool CBoMzdyStrojKroky::IsJenProCteni()
{
    const CBoMesicKontext* kontext = m_stroj.FindKontext();
    return (kontext && kontext->IsJenProCteni()) || m_stroj.IsJenProCteni();
}

qint8 CBoMzdyStrojKroky::GetStavPomeruObdobi(const CBoPracMes& mesic)
{
    // -2 while none of the month's relations has begun; otherwise the first begun one's state.
    for (const CBoPomerMes& pomerMes : mesic.m_pomery) {
        if (const CAoPracPomerS* pomer = pomerMes.GetPomer()) {
            const qint8 stav = pomer->GetStavObdobi(mesic.GetObdobi());
            if (stav != -2)
                return stav;
        }
    }
    return -2;
}

void CBoMzdyStrojKroky::StoreMesic(CBoPracMes& mesic, qint32 tichy)
{
    // The engine computes its own month objects in place; what it keeps besides them is the
    // employee's health-insurer notices, built again from the month.
    mesic.RebuildHlaseniZP(m_stroj, tichy);
}

void CBoMzdyStrojKroky::DropPrazdnyRokMinuly()
{
    m_stroj.PruneDanRokZuctovani();
}

void CBoMzdyStrojKroky::PrepareUcastPomeru(CBoPracMes& mesic)
{
    m_stroj.PripravPriznakyPomeru(mesic, false);
}

void CBoMzdyStrojKroky::PrepareDnyPomeru(CBoPracMes& mesic, bool minuly)
{
    m_stroj.PripravPomeryMes(mesic, minuly);
}

void CBoMzdyStrojKroky::BeginHlaseniZP(CBoPracMes& mesic)
{
    m_stroj.OznacPracNepritMesic(GetObdobiKod(mesic.GetObdobi()), false);
}

void CBoMzdyStrojKroky::EndHlaseniZP(CBoPracMes& mesic, qint32)
{
    m_stroj.SmazOznacenePracNeprit(GetObdobiKod(mesic.GetObdobi()), false);
}

void CBoMzdyStrojKroky::PrepareNepritomnosti(CBoPracMes& mesic, bool)
{
    // The automatic public-holiday compensations follow the month's holidays and settings.
    for (CBoPomerMes& pomer : mesic.m_pomery)
        pomer.VytvorNahradySvatku(mesic, mesic.GetObdobi());
}

void CBoMzdyStrojKroky::PrepareMesic(CBoPracMes& mesic, qint32 tichy)
{
    // The relation months decide their own participation; the month keeps the lists.
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    mesic.PrepareMesic(tichy != 0, rozhodnuti, GetAktualniObdobi());
}

void CBoMzdyStrojKroky::CreateMesic(CBoPracMes& mesic, qint32 tichy)
{
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    mesic.CreateMesic(tichy != 0, rozhodnuti, GetAktualniObdobi());
}

void CBoMzdyStrojKroky::CompleteMesic(CBoPracMes& mesic, qint32 tichy)
{
    CBoPracMes::SlevaKontext sleva;
    sleva.aktualni = GetAktualniObdobi();
    sleva.bezSlevy =
        m_stroj.FindKontext() && m_stroj.GetKontext().GetStavMes().IsInformace20(mesic.GetObdobi());
    // A relation's discount figures are the social-insurance figures it accounted for the
    // month (items 6015, corrections worked in): the base with participation, the employer's
    // premium base and the wage sum; all 0 for a relation that takes no part.
    sleva.udaje = [&mesic](const CBoPomerMes& pomer, const CAoObdobi& obdobi, qint32& prvni,
                           qint32& druhy, qint32& treti) {
        qint64 zaklad = 0, pojistne = 0, mzdy = 0;
        pomer.GetZuctZakladSoc(obdobi, mesic, zaklad, pojistne, mzdy);
        prvni = qint32(zaklad);
        druhy = qint32(pojistne);
        treti = qint32(mzdy);
    };
    mesic.ComputeSlevyPojistne(tichy, sleva);
}

void CBoMzdyStrojKroky::DropSocPolozky(CBoPracMes& mesic, qint32 tichy)
{
    mesic.DropSocPolozky(tichy != 0);
}

void CBoMzdyStrojKroky::DropZdrPolozky(CBoPracMes& mesic, qint32 tichy)
{
    mesic.DropZdrPolozky(tichy != 0);
}

void CBoMzdyStrojKroky::PrepareDanPolozky(CBoPracMes& mesic, bool minuly)
{
    mesic.PrepareSlevyDane(m_stroj, minuly);
}

qint32 CBoMzdyStrojKroky::GetZdrStatZaklad(CBoPracMes& mesic)
{
    return mesic.GetZdrStatZaklad();
}

qint64 CBoMzdyStrojKroky::GetZbyvaMinZaklad(CBoPracMes& mesic, qint64 zaklad)
{
    // The minimum base stops at the employee's exemption date and counts the days on which one
    // of the open employee's relations runs.
    const CAoPracovnik& p = m_stroj.m_pracovnik;
    CBoPracMes::MinZakladOsoba osoba;
    osoba.osvobozeni = CBoPracMes::GetKonecMinZakladuZdr(p.duchod_nar, p.duchod_spl, p.duchod_pob);
    osoba.stavDne = [this](const COleDateTime& den) {
        return qint8(m_stroj.GetStavPomeruDne(den));
    };
    return mesic.GetZbyvaMinZaklad(zaklad, osoba);
}

qint64 CBoMzdyStrojKroky::GetDoplatekMinZakladZdr(CBoPracMes& mesic, qint64 zaklad)
{
    const CAoPracovnik& p = m_stroj.m_pracovnik;
    return mesic.ComputeDoplatekMinZakladZdr(
        zaklad, CBoPracMes::GetKonecMinZakladuZdr(p.duchod_nar, p.duchod_spl, p.duchod_pob));
}

void CBoMzdyStrojKroky::ComputePolozka3002(CBoPracMes& mesic)
{
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    mesic.ComputePolozka3002(PrispevkyVstupStroje(m_stroj, mesic, rozhodnuti));
}

void CBoMzdyStrojKroky::ComputePolozka3001(CBoPracMes& mesic)
{
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    mesic.ComputePolozka3001(PrispevkyVstupStroje(m_stroj, mesic, rozhodnuti));
}

void CBoMzdyStrojKroky::ComputePolozka3000(CBoPracMes& mesic)
{
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    mesic.ComputePolozka3000(PrispevkyVstupStroje(m_stroj, mesic, rozhodnuti));
}

qint64 CBoMzdyStrojKroky::SumaPolozky3002(const CBoPracMes& mesic)
{
    return mesic.SumaPolozky3002(false);
}

qint64 CBoMzdyStrojKroky::SumaPolozky3000(const CBoPracMes& mesic)
{
    return mesic.SumaPolozky3000(false);
}

qint64 CBoMzdyStrojKroky::SumaPolozky3001(const CBoPracMes& mesic)
{
    return mesic.SumaPolozky3001(false);
}

void CBoMzdyStrojKroky::PrepareZarazeniZiv(CBoPracMes& mesic)
{
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    mesic.PrepareZarazeniZiv(PrispevkyVstupStroje(m_stroj, mesic, rozhodnuti));
}

void CBoMzdyStrojKroky::PrepareZarazeniPenz(CBoPracMes& mesic)
{
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    mesic.PrepareZarazeniPenz(PrispevkyVstupStroje(m_stroj, mesic, rozhodnuti));
}

void CBoMzdyStrojKroky::CompletePomery(CBoPracMes& mesic, bool minuly)
{
    // From 2009 the month records the insurance bases it accounted, the employee's totals and
    // each relation's; a past month computed again records only the differences.
    if (mesic.GetObdobi().GetRok() >= 2009) {
        const CBoSlozkyStav prazdny;
        const CBoSlozkyStav& slozky =
            m_stroj.FindKontext() ? m_stroj.GetKontext().GetSlozkyStav() : prazdny;
        mesic.NastavZuctZaklady(slozky, minuly);
    }
}

namespace {

// What the advances and deductions read from the month's context and the month.
CBoPracMes::SrazkyZdroje strojKrokySrazkyZdroje(const CBoPracMes& mesic,
                                                const CBoMesicKontext& kontext)
{
    CBoPracMes::SrazkyZdroje zdroje;
    const CAoObdobi aktualni = kontext.GetAktualniObdobi();
    zdroje.zalohyVyplaceny = CBoPracMes::IsZalohyVyplaceny(kontext.GetStavMes(), aktualni);
    zdroje.valuty = &kontext.GetValutyStav();
    // The base of the percentage contributions: the pension-contribution base of the
    // relations.
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    zdroje.zakladPrispevku =
        mesic.GetZakladPrispevku(1, rozhodnuti) + mesic.GetZakladPrispevku09(1, rozhodnuti);
    const CBoStavDefault& vychozi = kontext.GetStavDefault();
    const quint16 rok = mesic.GetObdobi().GetRok();
    zdroje.stravenkyDny =
        mesic.GetStravenkyDny(vychozi.GetSmenaMinut(rok, 0), vychozi.GetSmenaProcent(rok, 0));
    return zdroje;
}

} // namespace

void CBoMzdyStrojKroky::ComputeZalohy(CBoPracMes& mesic)
{
    // Without a period state there is no catalogue to tell the advances apart.
    if (!m_stroj.FindKontext())
        return;
    mesic.ComputeZalohy(m_stroj.GetKontext().GetSlozkyStav(),
                        strojKrokySrazkyZdroje(mesic, m_stroj.GetKontext()));
}

qint64 CBoMzdyStrojKroky::ComputeSrazkyOsr(CBoPracMes& mesic, qint64 kDispozici, qint64 zaklad)
{
    if (!m_stroj.FindKontext())
        return kDispozici;
    // A fresh calculator each computation: the claims of an earlier month or pass must not
    // share in this month's seizable part. A month of the older laws is seized by the rules of
    // the month it is paid out in.
    CBoPohledavky pohledavky([this, &mesic] {
        CAoObdobi vyplata;
        m_stroj.GetObdobiVyplaty(vyplata, false, &mesic);
        return vyplata;
    });
    return mesic.ComputeSrazkyOsr(m_stroj.GetKontext().GetSlozkyStav(), pohledavky, kDispozici,
                                  zaklad);
}

qint64 CBoMzdyStrojKroky::ComputeSrazky(CBoPracMes& mesic, qint64 kDispozici, qint64 zakladPrijmu,
                                        qint64 vysledek, qint64 hruba, qint64 cista, qint64 davky,
                                        qint64 nahrady)
{
    if (!m_stroj.FindKontext())
        return kDispozici;
    return mesic.ComputeSrazky(m_stroj.GetKontext().GetSlozkyStav(),
                               strojKrokySrazkyZdroje(mesic, m_stroj.GetKontext()), kDispozici,
                               zakladPrijmu, vysledek, hruba, cista, davky, nahrady);
}

qint32 CBoMzdyStrojKroky::ComputePomer(CBoPomerMes& pomer, CBoPracMes& mesic, qint32 hruba,
                                       quint8& druh, qint32&, qint32 tichy)
{
    // The relation month's own steps, last year's holiday paid out among them.
    return pomer.Spocti(mesic, mesic.GetObdobi(), 0, IsMinulyMesic(mesic, GetAktualniObdobi()),
                        hruba, druh, tichy);
}

void CBoMzdyStrojKroky::PrepareKrok(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly,
                                    CBoPracMes&)
{
    // Before the first pass: the relation's credited practice from its previous employment.
    if (!m_stroj.FindKontext() || !m_stroj.GetKontext().GetData())
        return;
    const CDaoDataCache cache(*m_stroj.GetKontext().GetData());
    pomer.ComputeDelkaPraxe(obdobi, minuly, cache, m_stroj.m_person.osd_vzdel_kod,
                            m_stroj.GetKontext().GetTarifStav());
}

void CBoMzdyStrojKroky::CompleteKrok1(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly,
                                      CBoPracMes& mesic)
{
    pomer.UlozMesicDoPomeru(obdobi, minuly, mesic);
}

void CBoMzdyStrojKroky::CompleteKrok2(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly,
                                      CBoPracMes& mesic)
{
    pomer.UlozOzpMesic(obdobi, minuly, mesic);
}

void CBoMzdyStrojKroky::CompleteKrok3(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly,
                                      CBoPracMes& mesic)
{
    pomer.UlozDovolenouMesic(obdobi, minuly, mesic);
}

void CBoMzdyStrojKroky::ComputeHlaseniZP(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly,
                                         CBoPracMes& mesic)
{
    pomer.NavazNepritomnosti(obdobi, minuly, mesic, m_stroj);
}

bool CBoMzdyStrojKroky::IsUcastSoc(const CBoPomerMes& pomer, const CAoObdobi& obdobi)
{
    return pomer.IsUcastSoc(obdobi);
}

bool CBoMzdyStrojKroky::IsUcastZdr(const CBoPomerMes& pomer)
{
    return pomer.IsUcastZdr();
}

bool CBoMzdyStrojKroky::IsMinZP(const CBoPomerMes& pomer, bool minuly)
{
    return pomer.IsMinZP(minuly);
}

void CBoMzdyStrojKroky::SetPodilSoc2008(CBoPomerMes& pomer, const CAoObdobi& obdobi,
                                        qint64 podil3000, qint64 podil3001, qint64 podil3002)
{
    pomer.NastavPrispevkySoc(obdobi, podil3000, podil3001, podil3002);
}

void CBoMzdyStrojKroky::SetPodilZdr2008(CBoPomerMes& pomer, const CAoObdobi& obdobi,
                                        qint64 podil3000, qint64 podil3001, qint64 podil3002)
{
    pomer.NastavPrispevkyZdr(obdobi, podil3000, podil3001, podil3002);
}

void CBoMzdyStrojKroky::Krok2008(CBoPomerMes& pomer, CBoPracMes& mesic)
{
    // 2008 keeps no social premium per relation.
    pomer.ZrusSocPojistne08(mesic.GetObdobi(), mesic);
}

void CBoMzdyStrojKroky::KrokStary(CBoPomerMes& pomer, CBoPracMes& mesic)
{
    pomer.SpoctiSocPojistne(mesic.GetObdobi(), mesic);
}

qint64 CBoMzdyStrojKroky::GetZdrZaklad2008A(CBoPomerMes& pomer, CBoPracMes& mesic)
{
    return pomer.SpoctiZdrPojistne08(mesic.GetObdobi(), mesic);
}

qint64 CBoMzdyStrojKroky::GetZdrZaklad2008B(CBoPomerMes& pomer, CBoPracMes& mesic)
{
    return pomer.SpoctiZdrZakladDane08(mesic.GetObdobi(), mesic);
}

qint64 CBoMzdyStrojKroky::GetZdrZakladA(CBoPomerMes& pomer, CBoPracMes& mesic,
                                        qint32& statniPojistenec, qint64 dorovnani)
{
    qint64 statni = statniPojistenec;
    const qint64 zaklad = pomer.SpoctiZdrPojistne(mesic.GetObdobi(), mesic, statni, dorovnani);
    statniPojistenec = static_cast<qint32>(statni);
    return zaklad;
}

qint64 CBoMzdyStrojKroky::GetZdrZakladB(CBoPomerMes& pomer, CBoPracMes& mesic, qint32& hodnota,
                                        qint64)
{
    qint64 statni = hodnota;
    const qint64 zaklad = pomer.SpoctiZdrZakladDane(mesic.GetObdobi(), mesic, statni);
    hodnota = static_cast<qint32>(statni);
    return zaklad;
}

void CBoMzdyStrojKroky::RozdelNepritomnost(CBoPomerMes& pomer, CBoNeprS& neprit, bool pravidla09,
                                           CBoPracMes& mesic)
{
    // Only the absences entered by the user are split again.
    if (neprit.odkud != 0)
        return;
    const quint8 vypocet = m_stroj.GetKontext().GetSlozkyStav().GetVypocet(neprit.kod);
    const bool kod09 = (neprit.kod >= 2300 && neprit.kod <= 2399) ||
                       vypocet == Vypocet::INT_NES07_MINZK || vypocet == Vypocet::INT_ZTR07_MINZK;
    // The item may be removed by the rewrite: work on a copy of it.
    CBoNeprS kopie = neprit;
    if (pravidla09) {
        if (!kod09)
            return;
        // An item of no interval (case number 0) becomes a case of its own first: written as
        // a new interval its parts would come under a new case beside the item itself.
        if (kopie.cislo_obj == 0) {
            neprit.cislo_obj = pomer.GetNoveCisloObj(neprit.kod);
            kopie.cislo_obj = neprit.cislo_obj;
        }
        interval09::Stav stav = interval09::NactiZPolozek(pomer, kopie, mesic.GetObdobi(), vypocet);
        interval09::Rozdel(stav, pomer, mesic);
        return;
    }
    // An item of no interval (case number 0) has no case to write again.
    if (kod09 || kopie.cislo_obj == 0)
        return;
    // The older rules: a short-lived engine reads the case and writes it again with the
    // current neighbours, without checks, without splitting the others and without computing.
    CBoInterval interval;
    if (interval.Napln(kopie.kod, &mesic, &pomer, &kopie) == 0)
        interval.Rozdel(false, false, false);
}

void CBoMzdyStrojKroky::SetPodilSoc(CBoPomerMes& pomer, quint16 kod, qint32 castka)
{
    pomer.SetPrispevekSoc(kod, castka);
}

void CBoMzdyStrojKroky::SetPodilDuch(CBoPomerMes& pomer, quint16 kod, qint32 castka)
{
    pomer.SetPrispevekDuch(kod, castka);
}

void CBoMzdyStrojKroky::SetPodilZdr(CBoPomerMes& pomer, quint16 kod, qint32 castka)
{
    pomer.SetPrispevekZdr(kod, castka);
}

void CBoMzdyStrojKroky::ComputeKrokPojisteni(CBoPomerMes& pomer, KrokPojisteni krok,
                                             const CAoObdobi& obdobi, CBoPracMes& mesic)
{
    switch (krok) {
    case KrokPojisteni::SetSocPojistne:
        pomer.SpoctiSocPojZaklad(obdobi, &mesic);
        break;
    case KrokPojisteni::SetDuchPojistne:
        pomer.SpoctiDuchPojZaklad(obdobi, &mesic);
        break;
    case KrokPojisteni::UpravSocPojistne:
        pomer.SpoctiSocPojPreplatek(obdobi, &mesic);
        break;
    case KrokPojisteni::UpravDuchPojistne:
        pomer.SpoctiDuchPojPreplatek(obdobi, &mesic);
        break;
    case KrokPojisteni::OmezSocMaxZaklad:
        pomer.SpoctiSocPojMaximum(obdobi, &mesic, *this);
        break;
    case KrokPojisteni::OmezDuchMaxZaklad:
        pomer.SpoctiDuchPojMaximum(obdobi, &mesic, *this);
        break;
    case KrokPojisteni::SetZdrZaklady:
        pomer.SpoctiZdrPojZaklad(obdobi, &mesic);
        break;
    case KrokPojisteni::UpravZdrPojistne:
        pomer.SpoctiZdrPojPreplatek(obdobi, &mesic);
        break;
    case KrokPojisteni::SetZdrZakladStat:
        pomer.SpoctiZdrPojStat(obdobi, &mesic, *this);
        break;
    case KrokPojisteni::SetZdrMinZaklad:
        pomer.SpoctiZdrPojMinimum(obdobi, &mesic, *this);
        break;
    case KrokPojisteni::OmezZdrMaxZaklad:
        pomer.SpoctiZdrPojMaximum(obdobi, &mesic, *this);
        break;
    }
}

qint64 CBoMzdyStrojKroky::SumMesRadky(const CBoPomerMes& pomer, int vyber, int rok, int odMesice,
                                      int doMesice)
{
    const CAoPracPomerS* zaznam = pomer.GetPomer();
    if (!zaznam)
        return 0;
    const int od = odMesice + 100 * (rok % 100);
    const int doKlic = doMesice + 100 * (rok % 100);
    qint64 suma = 0;
    for (auto it = zaznam->mesRadky.lower_bound(quint16(od));
         it != zaznam->mesRadky.end() && IsKlicDo(it->first, quint16(doKlic)); ++it) {
        const CAoPomerMesS& r = it->second;
        suma += vyber == 1   ? r.spoj_odvodzakl
                : vyber == 2 ? r.dpoj_odvodzakl
                : vyber == 3 ? r.zpoj_odvodzakl
                             : 0;
    }
    return suma;
}

bool CBoMzdyStrojKroky::IsUcastNavaz(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return CBoPomerMes::IsPokracujeUcastPomeru(pomer, obdobi);
}

bool CBoMzdyStrojKroky::IsUcastNavaz2(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return CBoPomerMes::IsPokracujeUcastPomeru2(pomer, obdobi);
}
