// The report variables of one employment relation (its attributes and its summable results by
// component code) and of one wage item.

#include "common/CAoHlaseniZPS.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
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

#include <array>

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

// The budget classification texts of a component's definition, of variables 13064 to 13071 in
// this order.
constexpr std::array kRozpocetTexty{
    &CAoPopisSlozka::rozp_kapitola,  &CAoPopisSlozka::rozp_paragraf,
    &CAoPopisSlozka::rozp_polozka,   &CAoPopisSlozka::rozp_podpoloz,
    &CAoPopisSlozka::rozp_zazpoloz,  &CAoPopisSlozka::rozp_ucelzdroj,
    &CAoPopisSlozka::rozp_kompetent, &CAoPopisSlozka::rozp_akce,
};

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

// What the summed variables of a relation month share: the evaluator, the value being given,
// the variable, the column's arguments, the arguments with the relation month the list
// selector chooses (counting items of any origin), the engine, the relation (the end when the
// month has none) and the employee month the list selector chooses.
struct CBoUzivNavesti::StavSouctu
{
    CBoUzivNavesti& n;
    CAoHodnotaNavesti& v;
    qint32 id;
    const CAoArgNavesti& a;
    const CAoArgNavesti& arg;
    CBoMzdyStroj& stroj;
    CBoMzdyStroj::PomerPos pos;
    CAoVyberMesice vyber;
};

namespace {

// The relation's own result of the plain variable `Prosty`; `VeStavu` the headcount form
// (titles "ev.stav"), which gives the same result for a relation counted in the headcount and
// 0 for any other; `Filtr` the negative form, summed through the owning report's item filter
// with the employee's lists.
template <qint32 Prosty, bool VeStavu, bool Filtr, class S> bool vysledekPomeru(S& s)
{
    constexpr bool realne = Prosty == 12433;
    if (VeStavu && !CBoUzivNavesti::IsPomerVeStavu(s.stroj, s.pos, true, false, 3)) {
        s.v = realne ? CAoHodnotaNavesti(0.0) : CAoHodnotaNavesti(qint32(0));
        return true;
    }
    CBoUzivNavesti& n = s.n;
    if constexpr (Filtr && realne)
        s.v = n.SumFiltrPomerDes(s.id, s.arg, *s.a.pomerMes, false);
    else if constexpr (Filtr)
        s.v =
            qint32(n.SumFiltrPomer(s.id, s.arg, *s.a.pomerMes, false) * (Prosty == 12307 ? 50 : 1));
    else if constexpr (realne)
        s.v = n.GetSlozkaKodPomerDes(Prosty, s.arg);
    else if constexpr (Prosty == 12307)
        s.v = qint32(n.GetSlozkaKodPomer(Prosty, s.arg) * 50);
    else if constexpr (Prosty == 12309)
        s.v = jednotky(n.GetKontext().GetSlozkyStav(), s.a.kod, n.GetSlozkaKodPomer(Prosty, s.arg));
    else
        s.v = n.GetSlozkaKodPomer(Prosty, s.arg);
    return true;
}

} // namespace

bool CBoUzivNavesti::GetHodnotaPomerSoucetUziv(CAoHodnotaNavesti& v, qint32 id,
                                               const CAoArgNavesti& a)
{
    CBoMzdyStroj& stroj = *a.stroj;
    CAoArgNavesti arg = GetArgPomeru(a);
    // The relation's results count items of any origin; the selector still picks them.
    arg.rezim = 2;
    const CAoPracPomerS* pomer = a.pomerMes->GetPomer();
    const CAoVyberMesice vyber = a.seznam == 2
                                     ? CAoVyberMesice{false, true}
                                     : CAoVyberMesice{GetMesicFlag(a.seznam, m_mesicFlag)};
    const auto pos = pomer ? stroj.FindPomer(pomer->cislo_pp) : stroj.m_pomery.end();
    StavSouctu s{*this, v, id, a, arg, stroj, pos, vyber};
    if (stroj.IsPomerPos(s.pos) &&
        (GetHodnotaRadku(GetRadkyEvidPomeru(), s) || GetHodnotaPomerSoucetCas(v, id, arg, s.pos) ||
         GetHodnotaPomerSoucetMzda(v, id, arg, s.pos, a.rezim)))
        return true;
    return GetHodnotaRadku(GetRadkyVysledkuPomeru(), s);
}

std::span<const CBoUzivNavesti::RadekSouctu> CBoUzivNavesti::GetRadkyEvidPomeru()
{
    using S = StavSouctu;
    // The headcount and day-count variables of a relation (summed over the relations like its
    // other results); the day kinds always read the current month. A relation outside the
    // registered headcount or on an agreement on work activity has no share of the headcount.
    constexpr auto dnyKodu = [](S& s) {
        const quint16 cislo = s.pos->cislo_pp;
        s.v = GetPocetDnuKodu(s.stroj, s.id, true, {}, &cislo) * 100;
        return true;
    };
    static constexpr auto radky = std::to_array<RadekSouctu>({
        {12080,
         [](S& s) {
             s.v = IsPomerPriznak4(*s.pos) || s.pos->IsDohodaPracCinnost()
                       ? 0
                       : GetKoefEvidPodilDny(s.stroj, s.pos, true, false, 3);
             return true;
         }},
        {12312,
         [](S& s) {
             s.v = IsPomerPriznak4(*s.pos) || s.pos->IsDohodaPracCinnost()
                       ? 0
                       : GetDnyEvidPomer(s.stroj, s.pos, false);
             return true;
         }},
        {12413,
         [](S& s) {
             const quint16 cislo = s.pos->cislo_pp;
             s.v = GetKoefEvidStavu(s.stroj, true, s.vyber, &cislo);
             return true;
         }},
        {12590,
         [](S& s) {
             const quint16 cislo = s.pos->cislo_pp;
             s.v = GetPocetPracDnu(s.stroj, true, s.vyber, &cislo) * 100;
             return true;
         }},
        {12591, dnyKodu},
        {12592, dnyKodu},
        {12593, dnyKodu},
        {12594, dnyKodu},
        {12595, dnyKodu},
        {12596, dnyKodu},
        {12597, dnyKodu},
        {12598, dnyKodu},
        {12599, dnyKodu},
        {12601,
         [](S& s) {
             const quint16 cislo = s.pos->cislo_pp;
             s.v = GetKoefEvidPracDny(s.stroj, true, s.vyber, &cislo);
             return true;
         }},
        {12602, dnyKodu},
        {13141,
         [](S& s) {
             const quint16 cislo = s.pos->cislo_pp;
             s.v = GetKoefEvidPrepocteny(s.stroj, true, s.vyber, &cislo);
             return true;
         }},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

std::span<const CBoUzivNavesti::RadekSouctu> CBoUzivNavesti::GetRadkyVysledkuPomeru()
{
    using S = StavSouctu;
    static constexpr auto radky = std::to_array<RadekSouctu>({
        {-12694, vysledekPomeru<12693, true, true, S>},
        {-12693, vysledekPomeru<12693, false, true, S>},
        {-12691, vysledekPomeru<12689, true, true, S>},
        {-12689, vysledekPomeru<12689, false, true, S>},
        {-12589, vysledekPomeru<12587, true, true, S>},
        {-12587, vysledekPomeru<12587, false, true, S>},
        {-12585, vysledekPomeru<12583, true, true, S>},
        {-12583, vysledekPomeru<12583, false, true, S>},
        {-12547, vysledekPomeru<12433, true, true, S>},
        {-12545, vysledekPomeru<12310, true, true, S>},
        {-12544, vysledekPomeru<12309, true, true, S>},
        {-12543, vysledekPomeru<12308, true, true, S>},
        {-12542, vysledekPomeru<12307, true, true, S>},
        {-12540, vysledekPomeru<12305, true, true, S>},
        {-12539, vysledekPomeru<12304, true, true, S>},
        {-12538, vysledekPomeru<12303, true, true, S>},
        {-12537, vysledekPomeru<12302, true, true, S>},
        {-12536, vysledekPomeru<12301, true, true, S>},
        {-12535, vysledekPomeru<12300, true, true, S>},
        {-12433, vysledekPomeru<12433, false, true, S>},
        {-12310, vysledekPomeru<12310, false, true, S>},
        {-12309, vysledekPomeru<12309, false, true, S>},
        {-12308, vysledekPomeru<12308, false, true, S>},
        {-12307, vysledekPomeru<12307, false, true, S>},
        {-12305, vysledekPomeru<12305, false, true, S>},
        {-12304, vysledekPomeru<12304, false, true, S>},
        {-12303, vysledekPomeru<12303, false, true, S>},
        {-12302, vysledekPomeru<12302, false, true, S>},
        {-12301, vysledekPomeru<12301, false, true, S>},
        {-12300, vysledekPomeru<12300, false, true, S>},
        {12300, vysledekPomeru<12300, false, false, S>},
        {12301, vysledekPomeru<12301, false, false, S>},
        {12302, vysledekPomeru<12302, false, false, S>},
        {12303, vysledekPomeru<12303, false, false, S>},
        {12304, vysledekPomeru<12304, false, false, S>},
        {12305, vysledekPomeru<12305, false, false, S>},
        {12307, vysledekPomeru<12307, false, false, S>},
        {12308, vysledekPomeru<12308, false, false, S>},
        {12309, vysledekPomeru<12309, false, false, S>},
        {12310, vysledekPomeru<12310, false, false, S>},
        {12433, vysledekPomeru<12433, false, false, S>},
        {12535, vysledekPomeru<12300, true, false, S>},
        {12536, vysledekPomeru<12301, true, false, S>},
        {12537, vysledekPomeru<12302, true, false, S>},
        {12538, vysledekPomeru<12303, true, false, S>},
        {12539, vysledekPomeru<12304, true, false, S>},
        {12540, vysledekPomeru<12305, true, false, S>},
        {12542, vysledekPomeru<12307, true, false, S>},
        {12543, vysledekPomeru<12308, true, false, S>},
        {12544, vysledekPomeru<12309, true, false, S>},
        {12545, vysledekPomeru<12310, true, false, S>},
        {12547, vysledekPomeru<12433, true, false, S>},
        {12583, vysledekPomeru<12583, false, false, S>},
        {12585, vysledekPomeru<12583, true, false, S>},
        {12587, vysledekPomeru<12587, false, false, S>},
        {12589, vysledekPomeru<12587, true, false, S>},
        {12689, vysledekPomeru<12689, false, false, S>},
        {12691, vysledekPomeru<12689, true, false, S>},
        {12693, vysledekPomeru<12693, false, false, S>},
        {12694, vysledekPomeru<12693, true, false, S>},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

// What a relation's own variables share: the evaluator, the value being given, the variable,
// the column's arguments, the engine and the relation of the relation month.
struct CBoUzivNavesti::StavPomeru
{
    CBoUzivNavesti& n;
    CAoHodnotaNavesti& v;
    qint32 id;
    const CAoArgNavesti& a;
    CBoMzdyStroj& stroj;
    const CAoPracPomerS& pomer;

    CBoMzdyStroj::PomerPos GetPos() const { return stroj.FindPomer(pomer.cislo_pp); }
    CDaoZulpasDataFirma* GetData() const { return n.GetKontext().GetData<CDaoZulpasDataFirma>(); }
};

bool CBoUzivNavesti::GetHodnotaPomerUziv(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a)
{
    CBoMzdyStroj& stroj = *a.stroj;
    const CAoPracPomerS* pomer = a.pomerMes->GetPomer();
    if (!pomer)
        return false;
    StavPomeru s{*this, v, id, a, stroj, *pomer};
    if (GetHodnotaRadku(GetRadkyPomeru(), s))
        return true;
    const auto pos = s.GetPos();
    if (!stroj.IsPomerPos(pos))
        return false;
    return GetHodnotaPomerDoba(v, id, *pos, *a.pomerMes) || GetHodnotaPomerDovolena(v, id, *pos) ||
           GetHodnotaPomerRadky(v, id, *pos, a.rozsah);
}

std::span<const CBoUzivNavesti::RadekPomeru> CBoUzivNavesti::GetRadkyPomeru()
{
    using S = StavPomeru;
    constexpr auto cislo = [](S& s) {
        s.v = qint32(s.pomer.cislo_pp);
        return true;
    };
    // The short name of the relation's code-list item; the survey's kind and duration write
    // "9" for "0".
    constexpr auto ciselnik = [](S& s) {
        const CAoPracPomerS& pomer = s.pomer;
        const qint32 id = s.id;
        const quint16 kod = id == 12151 || id == 12022   ? pomer.GetPpracKod()
                            : id == 12152 || id == 12023 ? pomer.GetTdobaKod()
                            : id == 12153                ? pomer.GetKvalifKod()
                            : id == 12154                ? pomer.GetNastupKod()
                            : id == 12656 || id == 12027 ? pomer.konec_kod
                            : id == 12324                ? pomer.GetPrcinKod()
                                                         : pomer.GetPlzakKod();
        CDaoZulpasDataFirma* data = s.GetData();
        QString text =
            data ? data->GetUzivCiselnikZkratka(s.n.GetKontext().GetFirmaId(), kod) : QString();
        if ((id == 12022 || id == 12023) && text == QLatin1String("0"))
            text = QStringLiteral("9");
        s.v = text;
        return true;
    };
    constexpr auto textStatN = [](S& s) {
        s.v = s.n.GetTextStatNPomer((s.id - 12041) / 2, *s.a.pomerMes);
        return true;
    };
    // The cost assignment of the relation's working time in the month the engine computes (in
    // a past period the month as stored), whatever the list selector.
    constexpr auto zarazeni = [](S& s) {
        quint32 zdroj = 0;
        qint32 stred = 0;
        qint32 cinnost = 0;
        quint32 zakazka = 0;
        if (const CBoPracMes* mesic = s.stroj.GetPracMes(false))
            mesic->GetPomerUvazekCislo(s.pomer.cislo_pp, zdroj, stred, cinnost, zakazka);
        CDaoZulpasDataFirma* data = s.GetData();
        if (!data)
            s.v = QString();
        else if (s.id == 12135)
            s.v = data->GetStredText(stred);
        else if (s.id == 12284)
            s.v = data->GetZdrojText(qint32(zdroj));
        else if (s.id == 12156)
            s.v = data->LookupDivizeText(data->LookupStredDivizeId(stred));
        else if (s.id == 12157)
            s.v = data->GetCinnostText(cinnost);
        else
            s.v = data->GetZakazkaText(qint32(zakazka));
        return true;
    };
    // Whether the relation has data (12178) and whether a maternity (12028) or parental
    // (12190) leave lasts to the month's end.
    constexpr auto data = [](S& s) {
        const auto pos = s.GetPos();
        if (!s.stroj.IsPomerPos(pos))
            return false;
        const bool flag = GetMesicFlag(s.a.seznam, s.n.m_mesicFlag);
        if (s.id == 12178)
            s.v = qint32(HasDataPomer(s.stroj, pos, s.n.m_mesicFlag) ? 1 : 0);
        else
            s.v = (s.id == 12028 ? IsMaterskaDoKonce(s.stroj, pos, flag)
                                 : IsRodicovskaDoKonce(s.stroj, pos, flag))
                      ? QStringLiteral("1")
                      : QStringLiteral("0");
        return true;
    };
    constexpr auto funkce = [](S& s) {
        s.v = poleFunkce(s.pomer.GetFunkce(), s.id == 12097 ? 6 : s.id - 12312);
        return true;
    };
    // An exclusion from the headcount: the last own absence item of the month whose component
    // the summation marks with bit 0x08; its start is not taken from an item that goes on with
    // the exclusion carried over from the previous month.
    constexpr auto vyjmuti = [](S& s) {
        CBoUzivNavesti& n = s.n;
        // The exclusion is looked for in the relation's month of the employee month that the
        // column's list selector chooses, not in the month the row was made from.
        CBoPomerMes& mes = *n.GetArgPomeru(s.a).pomerMes;
        const CAoObdobi& obdobi = n.GetObdobi();
        const CBoSlozkyStav& slozky = n.GetKontext().GetSlozkyStav();
        COleDateTime konecVyjmuti;
        FindKonecNepritomnosti(mes.m_neprit, 0x08, obdobi, slozky, konecVyjmuti);
        if (s.id == 12327) {
            if (konecVyjmuti.IsValidDate())
                s.v = konecVyjmuti;
            return true;
        }
        // The start needs the report's run: without its periods it stays empty.
        if (n.m_posledniMesic == 0)
            return true;
        COleDateTime od;
        if (FindDatumNepritomnostiPomer(mes, mes.m_neprit, 0x08, obdobi, slozky, od)) {
            const COleDateTime prvni = InitDatum(n.m_prvniRok, n.m_prvniMesic, 1);
            if (n.m_prvniMesic != 0 && od < prvni)
                od = prvni;
            s.v = s.id == 12326 ? CAoHodnotaNavesti(od) : CAoHodnotaNavesti(GetDatumInt(od));
        } else if (obdobi.rok == n.m_posledniRok && obdobi.mesic == n.m_posledniMesic) {
            // In the run's last month a relation not excluded gets the null date (0), one still
            // excluded at its end (or at the month's end) the empty value.
            const CAoPracPomerS& zaznam = s.pomer;
            const COleDateTime e =
                zaznam.prackon.IsValidDate()
                    ? zaznam.prackon
                    : InitDatum(obdobi.rok, obdobi.mesic, GetPocetDnu(obdobi.mesic, obdobi.rok));
            if (konecVyjmuti.IsValidDate() && konecVyjmuti >= e)
                return true;
            COleDateTime nula;
            nula.SetStatus(COleDateTime::null);
            s.v = s.id == 12326 ? CAoHodnotaNavesti(nula) : CAoHodnotaNavesti(qint32(0));
        }
        return true;
    };
    // The average for compensations in its own quarter; empty in the others and when 0.
    constexpr auto prumerCtvrtleti = [](S& s) {
        const CAoObdobi& obdobi = s.n.GetObdobi();
        if ((obdobi.mesic - 1) / 3 != s.id - 12336)
            return true;
        qint32 prumer = 0;
        const CBoMzdaS* polozka = s.a.pomerMes->FindMzdaPlat(true, &prumer, obdobi, false);
        const qint32 hodnota = polozka ? polozka->hodnota : prumer;
        if (hodnota != 0)
            s.v = hodnota;
        return true;
    };
    static constexpr auto radky = std::to_array<RadekPomeru>({
        {12017,
         [](S& s) {
             s.v = s.pomer.GetKzam().trimmed();
             return true;
         }},
        {12018,
         [](S& s) {
             s.v = qint32(s.pomer.GetPlatovaTrida() & 0xFF);
             return true;
         }},
        {12019,
         [](S& s) {
             s.v = qint32(s.pomer.GetPlatovyStupen());
             return true;
         }},
        {12020,
         [](S& s) {
             const quint8 tarif = s.a.pomerMes->GetTarifKod();
             s.v =
                 qint32((s.pomer.GetPlzakKod() & 0xFF) == 2 || tarif == 25 || tarif == 103 ? 1 : 0);
             return true;
         }},
        {12021,
         [](S& s) {
             s.v = qint32((s.pomer.GetTarzvKod() & 0xFF) != 0 ? 1 : 0);
             return true;
         }},
        {12022, ciselnik},
        {12023, ciselnik},
        {12025,
         [](S& s) {
             if (s.pomer.praczac.GetStatus() == COleDateTime::valid)
                 s.v = s.pomer.praczac;
             return true;
         }},
        {12026,
         [](S& s) {
             if (s.pomer.prackon.GetStatus() == COleDateTime::valid)
                 s.v = s.pomer.prackon;
             return true;
         }},
        {12027, ciselnik},
        {12028, data},
        {12040,
         [](S& s) {
             s.v = s.n.GetTextStatPomer(2, *s.a.pomerMes);
             return true;
         }},
        {12043, textStatN},
        {12045, textStatN},
        {12047, textStatN},
        {12097, funkce},
        {12128,
         [](S& s) {
             s.v = s.pomer.GetPompopis();
             return true;
         }},
        {12135, zarazeni},
        {12140,
         [](S& s) {
             s.v = s.pomer.GetFunkce();
             return true;
         }},
        {12149,
         [](S& s) {
             s.v = qint32(s.pomer.GetStavObdobi(s.n.GetObdobi()));
             return true;
         }},
        {12151, ciselnik},
        {12152, ciselnik},
        {12153, ciselnik},
        {12154, ciselnik},
        {12156, zarazeni},
        {12157, zarazeni},
        {12158, zarazeni},
        {12176,
         [](S& s) {
             s.v = qint32(s.pomer.GetDruhKod(s.n.GetObdobi()));
             return true;
         }},
        {12178, data},
        {12181, cislo},
        {12182,
         [](S& s) {
             s.v = QStringLiteral("%1-%2")
                       .arg(s.stroj.m_pracovnik.ppracovnik_id)
                       .arg(s.pomer.cislo_pp);
             return true;
         }},
        {12190, data},
        {12275,
         [](S& s) {
             s.v = s.n.GetKontext().GetCasovyStav().GetKlasZamNazev(s.pomer.GetKzam().trimmed());
             return true;
         }},
        {12284, zarazeni},
        {12313, funkce},
        {12314, funkce},
        {12315, funkce},
        {12316, funkce},
        {12317, funkce},
        {12321, cislo},
        {12324, ciselnik},
        {12326, vyjmuti},
        {12327, vyjmuti},
        {12329,
         [](S& s) {
             // The first day since which the relation's tariff holds; a null date, not the
             // empty value, for a relation that never had one.
             const CAoPlatTarifInfo* info = s.n.FindTarifInfo(s.pomer.cislo_pp);
             COleDateTime datum;
             datum.SetStatus(COleDateTime::null);
             s.v = info ? info->zacatek : datum;
             return true;
         }},
        {12336, prumerCtvrtleti},
        {12337, prumerCtvrtleti},
        {12338, prumerCtvrtleti},
        {12339, prumerCtvrtleti},
        {12347,
         [](S& s) {
             s.v = (s.pomer.GetZapocTrvale() & 0x20) ? QStringLiteral("A") : QStringLiteral("N");
             return true;
         }},
        {12352,
         [](S& s) {
             s.v = GetKodPostaveni(s.pomer, s.n.GetObdobi());
             return true;
         }},
        {12397, ciselnik},
        {12438,
         [](S& s) {
             // The last present day (YYYYMMDD); 0 when the relation is present to the end of
             // the report's last period.
             const auto pos = s.GetPos();
             if (!s.stroj.IsPomerPos(pos))
                 return true;
             const qint32 den = GetPosledniDenEvid(s.stroj, pos, true, false);
             if (den < 0)
                 return true;
             const CBoUzivNavesti& n = s.n;
             const CAoObdobi& obdobi = n.GetObdobi();
             const quint16 rok = n.m_posledniMesic != 0 ? n.m_posledniRok : obdobi.rok;
             const quint8 mesic = n.m_posledniMesic != 0 ? n.m_posledniMesic : obdobi.mesic;
             const qint32 konec = rok * 10000 + mesic * 100 + GetPocetDnu(mesic, rok);
             s.v = den >= konec ? 0 : den;
             return true;
         }},
        {12439,
         [](S& s) {
             // The health insurer the employee was registered with when the relation's month
             // began.
             const CAoPracPomerS& pomer = s.pomer;
             const CAoObdobi& obdobi = s.n.GetObdobi();
             COleDateTime den =
                 pomer.GetZdrpzac().IsValidDate() ? pomer.GetZdrpzac() : pomer.praczac;
             if (den.IsValidDate() && !IsDatumInObdobi(den, obdobi))
                 den = InitDatum(obdobi.rok, obdobi.mesic, 1);
             const CAoHlaseniZPS* hlaseni = s.stroj.GetRegistrationAt(den, false);
             if (!hlaseni)
                 return true;
             CAoOrganizace pojistovna;
             CDaoZulpasDataFirma* data = s.GetData();
             s.v = data && data->LoadOrganizace(s.n.GetKontext().GetFirmaId(), hlaseni->zdravpoj_id,
                                                &pojistovna) == 1
                       ? pojistovna.ico_kod
                       : QString();
             return true;
         }},
        {12472,
         [](S& s) {
             // The support-period days used up to the relation's current sickness; none
             // without one.
             const auto pos = s.GetPos();
             const qint32 dny = s.stroj.IsPomerPos(pos)
                                    ? s.stroj.GetPodpurciDoba(
                                          pos, VyberPracMes(s.stroj, s.n.m_mesicFlag, s.a.seznam))
                                    : 0;
             if (dny > 0)
                 s.v = qint32(dny / 100);
             return true;
         }},
        {12654, vyjmuti},
        {12655,
         [](S& s) {
             s.v = s.pomer.FormatDruh(s.n.GetObdobi());
             return true;
         }},
        {12656, ciselnik},
        {12663,
         [](S& s) {
             s.v = QStringLiteral("N");
             return true;
         }},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

bool CBoUzivNavesti::GetHodnotaMzdaUziv(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a)
{
    if (!a.mzda)
        return false;
    StavMzdy s = MakeStavMzdy(v, id, a);
    return GetHodnotaRadku(GetRadkyPolozky(), s) || GetHodnotaRadku(GetRadkyMzdy(), s);
}

std::span<const CBoUzivNavesti::RadekMzdy> CBoUzivNavesti::GetRadkyPolozky()
{
    using S = StavMzdy;
    // The item's value of the field that the variable names for its component.
    constexpr auto pole = [](S& s) {
        const quint32 maska = s.GetSlozky().GetDruhNavesti(s.p.kod, s.id);
        s.v = maska == 0 ? qint32(0) : GetHodnotaPolozky(maska, s.p, s.a.oprava);
        return true;
    };
    constexpr auto danZapocet = [](S& s) {
        const CBoSlozkyStav& slozky = s.GetSlozky();
        s.v = anoNe(s.id == 13014   ? slozky.IsDanZapocet08(s.p.kod)
                    : s.id == 13015 ? slozky.IsDanZapocet10(s.p.kod)
                                    : slozky.IsDanZapocet20(s.p.kod));
        return true;
    };
    constexpr auto rozpocet = [](S& s) {
        CAoPopisSlozka popis;
        if (s.GetSlozky().FindPopis(s.p.kod, popis))
            s.v = popis.*kRozpocetTexty[s.id - 13064];
        else if (s.id <= 13066)
            s.v = QString();
        return true;
    };
    static constexpr auto radky = std::to_array<RadekMzdy>({
        {12584, pole},
        {12588, pole},
        {12690, pole},
        {13000, pole},
        {13001, pole},
        {13002, pole},
        {13003, pole},
        {13004, pole},
        {13005, pole},
        {13006,
         [](S& s) {
             const CBoSlozkyStav& slozky = s.GetSlozky();
             const quint32 maska = slozky.GetDruhNavesti(s.p.kod, s.id);
             const quint32 role = slozky.GetPoleNavesti(s.p.kod, s.id);
             const qint32 hodnota = maska == 0 ? 0 : GetHodnotaPolozky(maska, s.p, 0);
             if (role == 2 || role == 4096)
                 s.v = qint32(hodnota * 50);
             else if (role == 0x20000 || role == 2048 || role == 0x10000000)
                 s.v = qint32(hodnota * 100);
             return true;
         }},
        {13007, pole},
        {13008,
         [](S& s) {
             const CBoSlozkyStav& slozky = s.GetSlozky();
             const quint32 maska = slozky.GetDruhNavesti(s.p.kod, s.id);
             s.v = jednotky(slozky, s.p.kod, maska == 0 ? 0 : GetHodnotaPolozky(maska, s.p, 0));
             return true;
         }},
        {13009, pole},
        {13010,
         [](S& s) {
             s.v = s.GetSlozky().GetNazev(s.p.kod);
             return true;
         }},
        {13011,
         [](S& s) {
             s.v = s.GetSlozky().GetZkratka(s.p.kod);
             return true;
         }},
        {13012,
         [](S& s) {
             s.v = s.GetSlozky().GetMnemo(s.p.kod);
             return true;
         }},
        {13013,
         [](S& s) {
             s.v = QString::number(s.p.kod);
             return true;
         }},
        {13014, danZapocet},
        {13015, danZapocet},
        {13016,
         [](S& s) {
             const QString text = textDanTridy(s.GetSlozky().GetDanTrida(s.p.kod));
             if (text.isEmpty())
                 return false;
             s.v = text;
             return true;
         }},
        {13017, danZapocet},
        {13018,
         [](S& s) {
             // Two decimals with a decimal comma, whatever the process locale.
             s.v = FormatDouble2(s.GetSlozky().GetSazbaProc(s.p.kod) / 100.0);
             return true;
         }},
        {13052, pole},
        {13056, pole},
        {13064, rozpocet},
        {13065, rozpocet},
        {13066, rozpocet},
        {13067, rozpocet},
        {13068, rozpocet},
        {13069, rozpocet},
        {13070, rozpocet},
        {13071, rozpocet},
        {13075,
         [](S& s) {
             s.v = GetHodnotaPolozkyDes(s.GetSlozky().GetDruhNavesti(s.p.kod, s.id), s.p);
             return true;
         }},
        {13080,
         [](S& s) {
             s.v = CBoSlozkyStav::GetSkupinaText(s.p.kod);
             return true;
         }},
        {13081,
         [](S& s) {
             s.v = CBoSlozkyStav::GetPodskupinaText(s.p.kod);
             return true;
         }},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}
