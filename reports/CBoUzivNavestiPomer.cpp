// The report variables of one employment relation (its attributes and its summable results by
// component code) and of one wage item.

#include "common/CAoHlaseniZPS.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/DataMesice.h"
#include "reports/variables/EvidencniStav.h"
#include "reports/variables/NepritomnostiMaska.h"
#include "reports/variables/NepritomnostiPomeru.h"
#include "reports/variables/SlozkaValue.h"
#include "reports/variables/StatKodyPomeru.h"

namespace {

// The units rule: the value as it is when the method's layout has the units field (mask 128),
// a hundred times it when it has the field of mask 0x8000, else 0.
qint32 jednotky(const CBoSlozkyStav& slozky, quint16 kod, qint32 hodnota)
{
    const quint8 vypocet = slozky.GetVypocet(kod);
    if (slozky.GetDruhPole(vypocet, 0x80) != 0)
        return hodnota;
    if (slozky.GetDruhPole(vypocet, 0x8000) != 0)
        return hodnota * 100;
    return 0;
}

// "ano" or "ne", as a component's setting reads.
QString anoNe(bool ano)
{
    return platform::tr(ano ? 5875 : 5876);
}

// The text of a component's tax class; empty for the classes that have none (3, 5 and 7).
QString textDanTridy(quint8 trida)
{
    switch (trida) {
    case 0:
        return platform::tr(5880); // "Nedanit"
    case 1:
        return platform::tr(5879); // "Zakl. sazba"
    case 2:
        return platform::tr(5878); // "Roční sazba"
    case 4:
        return platform::tr(5877); // "Zvl. sazba"
    case 6:
        return platform::tr(5881); // "Zvl.saz.sup."
    default:
        return {};
    }
}

// The budget classification texts of a component's definition by variable, 13064 to 13071.
const QString* rozpocetText(const CAoPopisSlozka& popis, qint32 id)
{
    switch (id) {
    case 13064:
        return &popis.rozp_kapitola;
    case 13065:
        return &popis.rozp_paragraf;
    case 13066:
        return &popis.rozp_polozka;
    case 13067:
        return &popis.rozp_podpoloz;
    case 13068:
        return &popis.rozp_zazpoloz;
    case 13069:
        return &popis.rozp_ucelzdroj;
    case 13070:
        return &popis.rozp_kompetent;
    case 13071:
        return &popis.rozp_akce;
    default:
        return nullptr;
    }
}

// The relation's own results by code: the plain form of the id, also for the headcount forms
// (titles "ev.stav"), which give the same result for a relation counted in the headcount and
// 0 for any other; 0 for an id of neither.
qint32 GetProstyVysledek(qint32 id)
{
    switch (id) {
    case 12300:
    case 12301:
    case 12302:
    case 12303:
    case 12304:
    case 12305:
    case 12307:
    case 12308:
    case 12309:
    case 12310:
    case 12433:
    case 12583:
    case 12587:
    case 12689:
    case 12693:
        return id;
    case 12535:
    case 12536:
    case 12537:
    case 12538:
    case 12539:
    case 12540:
    case 12542:
    case 12543:
    case 12544:
    case 12545:
        return id - 235;
    case 12547:
        return 12433;
    case 12585:
    case 12589:
        return id - 2;
    case 12691:
        return 12689;
    case 12694:
        return 12693;
    default:
        return 0;
    }
}

// The headcount and day-count variables of a relation (summed over the relations like its
// other results): true when the id is one of them. `vyber` is the employee month the column's
// list selector chooses; the day kinds always read the current month.
bool evidHodnotaPomeru(CAoHodnotaNavesti& v, qint32 id, CBoMzdyStroj& stroj,
                       CBoMzdyStroj::PomerPos pos, CAoVyberMesice vyber)
{
    const quint16 cislo = pos->cislo_pp;
    const bool vynechany = IsPomerPriznak4(*pos) || pos->IsDohodaPracCinnost();
    switch (id) {
    case 12080:
        v = vynechany ? 0 : GetKoefEvidPodilDny(stroj, pos, true, false, 3);
        return true;
    case 12312:
        v = vynechany ? 0 : GetDnyEvidPomer(stroj, pos, false);
        return true;
    case 12413:
        v = GetKoefEvidStavu(stroj, true, vyber, &cislo);
        return true;
    case 13141:
        v = GetKoefEvidPrepocteny(stroj, true, vyber, &cislo);
        return true;
    case 12590:
        v = GetPocetPracDnu(stroj, true, vyber, &cislo) * 100;
        return true;
    case 12591:
    case 12592:
    case 12593:
    case 12594:
    case 12595:
    case 12596:
    case 12597:
    case 12598:
    case 12599:
    case 12602:
        v = GetPocetDnuKodu(stroj, id, true, {}, &cislo) * 100;
        return true;
    case 12601:
        v = GetKoefEvidPracDny(stroj, true, vyber, &cislo);
        return true;
    default:
        return false;
    }
}

// The field of the text `funkce` (fields separated by commas), from 1.
QString poleFunkce(const QString& funkce, int n)
{
    const QStringList pole = funkce.split(QLatin1Char(','));
    return n <= pole.size() ? pole[n - 1] : QString();
}

} // namespace

CAoArgNavesti CBoUzivNavesti::GetArgPomeru(const CAoArgNavesti& a) const
{
    // The values come from the employee month that the list selector chooses.
    CBoMzdyStroj& stroj = *a.stroj;
    CAoArgNavesti arg = a;
    if (const CAoPracPomerS* pomer = a.pomerMes->GetPomer()) {
        const auto pos = stroj.FindPomer(pomer->cislo_pp);
        if (stroj.IsPomerPos(pos)) {
            CBoPracMes* mesic = nullptr;
            if (a.seznam == 2)
                mesic = stroj.GetPracMes(false, nullptr, true);
            if (CBoPomerMes* zvoleny =
                    stroj.FindPomerMes(pos, GetMesicFlag(a.seznam, m_mesicFlag), mesic))
                arg.pomerMes = zvoleny;
        }
    }
    return arg;
}

std::optional<CBoUzivNavesti::PomerArgu> CBoUzivNavesti::FindPomerArgu(const CAoArgNavesti& a) const
{
    const CAoPracPomerS* zaznam = a.pomerMes->GetPomer();
    if (!zaznam)
        return std::nullopt;
    const auto pos = a.stroj->FindPomer(zaznam->cislo_pp);
    if (!a.stroj->IsPomerPos(pos))
        return std::nullopt;
    return PomerArgu{pos, GetArgPomeru(a)};
}

bool CBoUzivNavesti::GetHodnotaPomerSoucetUziv(CAoHodnotaNavesti& v, qint32 id,
                                               const CAoArgNavesti& a)
{
    CBoMzdyStroj& stroj = *a.stroj;
    CAoArgNavesti arg = GetArgPomeru(a);
    // The relation's results count items of any origin; the selector still picks them.
    arg.rezim = 2;
    if (const CAoPracPomerS* pomer = a.pomerMes->GetPomer()) {
        const auto pos = stroj.FindPomer(pomer->cislo_pp);
        const CAoVyberMesice vyber = a.seznam == 2
                                         ? CAoVyberMesice{false, true}
                                         : CAoVyberMesice{GetMesicFlag(a.seznam, m_mesicFlag)};
        if (stroj.IsPomerPos(pos) && (evidHodnotaPomeru(v, id, stroj, pos, vyber) ||
                                      GetHodnotaPomerSoucetCas(v, id, arg, pos) ||
                                      GetHodnotaPomerSoucetMzda(v, id, arg, pos, a.rezim)))
            return true;
    }
    const qint32 kladne = id < 0 ? -id : id;
    const qint32 prosty = GetProstyVysledek(kladne);
    if (prosty == 0)
        return false;
    const bool realne = prosty == 12433;
    if (prosty != kladne) {
        const CAoPracPomerS* pomer = a.pomerMes->GetPomer();
        const auto pos = pomer ? stroj.FindPomer(pomer->cislo_pp) : stroj.m_pomery.end();
        if (!IsPomerVeStavu(stroj, pos, true, false, 3)) {
            v = realne ? CAoHodnotaNavesti(0.0) : CAoHodnotaNavesti(qint32(0));
            return true;
        }
    }
    if (id < 0) {
        // The sums through the owning report's item filter, the employee's lists included.
        if (realne)
            v = SumFiltrPomerDes(id, arg, *a.pomerMes, false);
        else
            v = qint32(SumFiltrPomer(id, arg, *a.pomerMes, false) * (prosty == 12307 ? 50 : 1));
        return true;
    }
    switch (prosty) {
    case 12433:
        v = GetSlozkaKodPomerDes(prosty, arg);
        return true;
    case 12307:
        v = qint32(GetSlozkaKodPomer(prosty, arg) * 50);
        return true;
    case 12309:
        v = jednotky(GetKontext().GetSlozkyStav(), a.kod, GetSlozkaKodPomer(prosty, arg));
        return true;
    default:
        v = GetSlozkaKodPomer(prosty, arg);
        return true;
    }
}

bool CBoUzivNavesti::GetHodnotaPomerUziv(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a)
{
    CBoMzdyStroj& stroj = *a.stroj;
    const CAoPracPomerS* pomer = a.pomerMes->GetPomer();
    if (!pomer)
        return false;
    switch (id) {
    case 12181:
    case 12321:
        v = qint32(pomer->cislo_pp);
        return true;
    case 12182:
        v = QStringLiteral("%1-%2").arg(stroj.m_pracovnik.ppracovnik_id).arg(pomer->cislo_pp);
        return true;
    case 12128:
        v = pomer->GetPompopis();
        return true;
    case 12151:
    case 12022:
    case 12152:
    case 12023:
    case 12153:
    case 12154:
    case 12656:
    case 12027:
    case 12324:
    case 12397: {
        // The short name of the relation's code-list item; the survey's kind and duration
        // write "9" for "0".
        const quint16 kod = id == 12151 || id == 12022   ? pomer->GetPpracKod()
                            : id == 12152 || id == 12023 ? pomer->GetTdobaKod()
                            : id == 12153                ? pomer->GetKvalifKod()
                            : id == 12154                ? pomer->GetNastupKod()
                            : id == 12656 || id == 12027 ? pomer->konec_kod
                            : id == 12324                ? pomer->GetPrcinKod()
                                                         : pomer->GetPlzakKod();
        CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
        QString text =
            data ? data->GetUzivCiselnikZkratka(GetKontext().GetFirmaId(), kod) : QString();
        if ((id == 12022 || id == 12023) && text == QLatin1String("0"))
            text = QStringLiteral("9");
        v = text;
        return true;
    }
    case 12275:
        v = GetKontext().GetCasovyStav().GetKlasZamNazev(pomer->GetKzam().trimmed());
        return true;
    case 12176:
        v = qint32(pomer->GetDruhKod(GetObdobi()));
        return true;
    case 12655:
        v = pomer->FormatDruh(GetObdobi());
        return true;
    case 12352:
        v = GetKodPostaveni(*pomer, GetObdobi());
        return true;
    case 12020: {
        const quint8 tarif = a.pomerMes->GetTarifKod();
        v = qint32((pomer->GetPlzakKod() & 0xFF) == 2 || tarif == 25 || tarif == 103 ? 1 : 0);
        return true;
    }
    case 12021:
        v = qint32((pomer->GetTarzvKod() & 0xFF) != 0 ? 1 : 0);
        return true;
    case 12347:
        v = (pomer->GetZapocTrvale() & 0x20) ? QStringLiteral("A") : QStringLiteral("N");
        return true;
    case 12040:
        v = GetTextStatPomer(2, *a.pomerMes);
        return true;
    case 12043:
    case 12045:
    case 12047:
        v = GetTextStatNPomer((id - 12041) / 2, *a.pomerMes);
        return true;
    case 12135:
    case 12284:
    case 12156:
    case 12157:
    case 12158: {
        // The cost assignment of the relation's working time in the month the engine computes
        // (in a past period the month as stored), whatever the list selector.
        quint32 zdroj = 0;
        qint32 stred = 0;
        qint32 cinnost = 0;
        quint32 zakazka = 0;
        if (const CBoPracMes* mesic = stroj.GetPracMes(false))
            mesic->GetPomerUvazekCislo(pomer->cislo_pp, zdroj, stred, cinnost, zakazka);
        CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
        if (!data) {
            v = QString();
            return true;
        }
        switch (id) {
        case 12135:
            v = data->GetStredText(stred);
            break;
        case 12284:
            v = data->GetZdrojText(qint32(zdroj));
            break;
        case 12156:
            v = data->LookupDivizeText(data->LookupStredDivizeId(stred));
            break;
        case 12157:
            v = data->GetCinnostText(cinnost);
            break;
        default:
            v = data->GetZakazkaText(qint32(zakazka));
            break;
        }
        return true;
    }
    case 12178:
    case 12028:
    case 12190: {
        const auto pos = stroj.FindPomer(pomer->cislo_pp);
        if (!stroj.IsPomerPos(pos))
            return false;
        const bool s = GetMesicFlag(a.seznam, m_mesicFlag);
        if (id == 12178)
            v = qint32(HasDataPomer(stroj, pos, m_mesicFlag) ? 1 : 0);
        else
            v = (id == 12028 ? IsMaterskaDoKonce(stroj, pos, s)
                             : IsRodicovskaDoKonce(stroj, pos, s))
                    ? QStringLiteral("1")
                    : QStringLiteral("0");
        return true;
    }
    case 12439: {
        // The health insurer the employee was registered with when the relation's month began.
        const CAoObdobi& obdobi = GetObdobi();
        COleDateTime den = pomer->GetZdrpzac().IsValidDate() ? pomer->GetZdrpzac() : pomer->praczac;
        if (den.IsValidDate() && !IsDatumInObdobi(den, obdobi))
            den = InitDatum(obdobi.rok, obdobi.mesic, 1);
        const CAoHlaseniZPS* hlaseni = stroj.GetRegistrationAt(den, false);
        if (!hlaseni)
            return true;
        CAoOrganizace pojistovna;
        CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
        v = data && data->LoadOrganizace(GetKontext().GetFirmaId(), hlaseni->zdravpoj_id,
                                         &pojistovna) == 1
                ? pojistovna.ico_kod
                : QString();
        return true;
    }
    case 12017:
        v = pomer->GetKzam().trimmed();
        return true;
    case 12018:
        v = qint32(pomer->GetPlatovaTrida() & 0xFF);
        return true;
    case 12019:
        v = qint32(pomer->GetPlatovyStupen());
        return true;
    case 12140:
        v = pomer->GetFunkce();
        return true;
    case 12313:
    case 12314:
    case 12315:
    case 12316:
    case 12317:
        v = poleFunkce(pomer->GetFunkce(), id - 12312);
        return true;
    case 12097:
        v = poleFunkce(pomer->GetFunkce(), 6);
        return true;
    case 12663:
        v = QStringLiteral("N");
        return true;
    case 12025:
        if (pomer->praczac.GetStatus() == COleDateTime::valid)
            v = pomer->praczac;
        return true;
    case 12026:
        if (pomer->prackon.GetStatus() == COleDateTime::valid)
            v = pomer->prackon;
        return true;
    case 12149:
        v = qint32(pomer->GetStavObdobi(GetObdobi()));
        return true;
    case 12329: {
        // The first day since which the relation's tariff holds; a null date, not the empty
        // value, for a relation that never had one.
        const CAoPlatTarifInfo* info = FindTarifInfo(pomer->cislo_pp);
        COleDateTime datum;
        datum.SetStatus(COleDateTime::null);
        v = info ? info->zacatek : datum;
        return true;
    }
    case 12438: {
        // The last present day (YYYYMMDD); 0 when the relation is present to the end of the
        // report's last period.
        const auto pos = stroj.FindPomer(pomer->cislo_pp);
        if (!stroj.IsPomerPos(pos))
            return true;
        const qint32 den = GetPosledniDenEvid(stroj, pos, true, false);
        if (den < 0)
            return true;
        const CAoObdobi& obdobi = GetObdobi();
        const quint16 rok = m_posledniMesic != 0 ? m_posledniRok : obdobi.rok;
        const quint8 mesic = m_posledniMesic != 0 ? m_posledniMesic : obdobi.mesic;
        const qint32 konec = rok * 10000 + mesic * 100 + GetPocetDnu(mesic, rok);
        v = den >= konec ? 0 : den;
        return true;
    }
    case 12472: {
        // The support-period days used up to the relation's current sickness; none without one.
        const auto pos = stroj.FindPomer(pomer->cislo_pp);
        const qint32 dny =
            stroj.IsPomerPos(pos)
                ? stroj.GetPodpurciDoba(pos, VyberPracMes(stroj, m_mesicFlag, a.seznam))
                : 0;
        if (dny > 0)
            v = qint32(dny / 100);
        return true;
    }
    case 12326:
    case 12654:
    case 12327: {
        // An exclusion from the headcount: the last own absence item of the month whose
        // component the summation marks with bit 0x08; its start is not taken from an item
        // that goes on with the exclusion carried over from the previous month.
        const CAoObdobi& obdobi = GetObdobi();
        const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
        COleDateTime konecVyjmuti;
        FindKonecNepritomnosti(a.pomerMes->m_neprit, 0x08, obdobi, slozky, konecVyjmuti);
        if (id == 12327) {
            if (konecVyjmuti.IsValidDate())
                v = konecVyjmuti;
            return true;
        }
        // The start needs the report's run: without its periods it stays empty.
        if (m_posledniMesic == 0)
            return true;
        COleDateTime od;
        if (FindDatumNepritomnostiPomer(*a.pomerMes, a.pomerMes->m_neprit, 0x08, obdobi, slozky,
                                        od)) {
            const COleDateTime prvni = InitDatum(m_prvniRok, m_prvniMesic, 1);
            if (m_prvniMesic != 0 && od < prvni)
                od = prvni;
            v = id == 12326 ? CAoHodnotaNavesti(od) : CAoHodnotaNavesti(GetDatumInt(od));
        } else if (obdobi.rok == m_posledniRok && obdobi.mesic == m_posledniMesic) {
            // In the run's last month a relation not excluded gets the null date (0), one still
            // excluded at its end (or at the month's end) the empty value.
            const CAoPracPomerS& zaznam = *pomer;
            const COleDateTime e =
                zaznam.prackon.IsValidDate()
                    ? zaznam.prackon
                    : InitDatum(obdobi.rok, obdobi.mesic, GetPocetDnu(obdobi.mesic, obdobi.rok));
            if (konecVyjmuti.IsValidDate() && konecVyjmuti >= e)
                return true;
            COleDateTime nula;
            nula.SetStatus(COleDateTime::null);
            v = id == 12326 ? CAoHodnotaNavesti(nula) : CAoHodnotaNavesti(qint32(0));
        }
        return true;
    }
    case 12336:
    case 12337:
    case 12338:
    case 12339: {
        // The average for compensations in its own quarter; empty in the others and when 0.
        const CAoObdobi& obdobi = GetObdobi();
        if ((obdobi.mesic - 1) / 3 != id - 12336)
            return true;
        qint32 prumer = 0;
        const CBoMzdaS* polozka = a.pomerMes->FindMzdaPlat(true, &prumer, obdobi, false);
        const qint32 hodnota = polozka ? polozka->hodnota : prumer;
        if (hodnota != 0)
            v = hodnota;
        return true;
    }
    default: {
        const auto pos = stroj.FindPomer(pomer->cislo_pp);
        if (!stroj.IsPomerPos(pos))
            return false;
        return GetHodnotaPomerDoba(v, id, *pos, *a.pomerMes) ||
               GetHodnotaPomerDovolena(v, id, *pos) || GetHodnotaPomerRadky(v, id, *pos, a.rozsah);
    }
    }
}

bool CBoUzivNavesti::GetHodnotaMzdaUziv(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a)
{
    if (!a.mzda)
        return false;
    const CBoMzdaS& p = *a.mzda;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    switch (id) {
    case 12584:
    case 12588:
    case 12690:
    case 13000:
    case 13001:
    case 13002:
    case 13003:
    case 13004:
    case 13005:
    case 13007:
    case 13009:
    case 13052:
    case 13056: {
        const quint32 maska = slozky.GetDruhNavesti(p.kod, id);
        v = maska == 0 ? qint32(0) : GetHodnotaPolozky(maska, p, a.oprava);
        return true;
    }
    case 13006: {
        const quint32 maska = slozky.GetDruhNavesti(p.kod, id);
        const quint32 role = slozky.GetPoleNavesti(p.kod, id);
        const qint32 hodnota = maska == 0 ? 0 : GetHodnotaPolozky(maska, p, 0);
        if (role == 2 || role == 4096)
            v = qint32(hodnota * 50);
        else if (role == 0x20000 || role == 2048 || role == 0x10000000)
            v = qint32(hodnota * 100);
        return true;
    }
    case 13008: {
        const quint32 maska = slozky.GetDruhNavesti(p.kod, id);
        v = jednotky(GetKontext().GetSlozkyStav(), p.kod,
                     maska == 0 ? 0 : GetHodnotaPolozky(maska, p, 0));
        return true;
    }
    case 13075:
        v = GetHodnotaPolozkyDes(slozky.GetDruhNavesti(p.kod, id), p);
        return true;
    case 13010:
        v = slozky.GetNazev(p.kod);
        return true;
    case 13011:
        v = slozky.GetZkratka(p.kod);
        return true;
    case 13012:
        v = slozky.GetMnemo(p.kod);
        return true;
    case 13013:
        v = QString::number(p.kod);
        return true;
    case 13014:
        v = anoNe(slozky.IsDanZapocet08(p.kod));
        return true;
    case 13015:
        v = anoNe(slozky.IsDanZapocet10(p.kod));
        return true;
    case 13017:
        v = anoNe(slozky.IsDanZapocet20(p.kod));
        return true;
    case 13016: {
        const QString text = textDanTridy(slozky.GetDanTrida(p.kod));
        if (text.isEmpty())
            return false;
        v = text;
        return true;
    }
    case 13064:
    case 13065:
    case 13066:
    case 13067:
    case 13068:
    case 13069:
    case 13070:
    case 13071: {
        CAoPopisSlozka popis;
        if (slozky.FindPopis(p.kod, popis))
            v = *rozpocetText(popis, id);
        else if (id <= 13066)
            v = QString();
        return true;
    }
    case 13018:
        // Two decimals with a decimal comma, whatever the process locale.
        v = FormatDouble2(slozky.GetSazbaProc(p.kod) / 100.0);
        return true;
    case 13080:
    case 13081: {
        v = id == 13080 ? CBoSlozkyStav::GetSkupinaText(p.kod)
                        : CBoSlozkyStav::GetPodskupinaText(p.kod);
        return true;
    }
    default:
        return GetHodnotaMzdaDalsi(v, id, a);
    }
}
