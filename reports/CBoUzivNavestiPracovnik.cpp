// The employee-level report variables: the open employee's personal data and the results of
// the month by component code.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoPerson.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Invalidita.h"
#include "common/Psc.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/RodneCisloKlice.h"
#include "platform/StringTable.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/SlozkaValue.h"

#include <algorithm>
#include <array>
#include <list>
#include <utility>

namespace {

// The validity of the disability decision that holds at the end of the month: the records of
// kind 2 that began before its last day, a later one replacing an open-ended one, else the one
// that lasts the longest.
std::pair<COleDateTime, COleDateTime> rozhodnutiOzp(const std::list<CAoPojistitelS>& zaznamy,
                                                    const CAoObdobi& obdobi)
{
    const COleDateTime posledni =
        InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnuMesice(obdobi.rok, obdobi.mesic)));
    COleDateTime od = InitDatumNull();
    COleDateTime do_ = InitDatumNull();
    for (const CAoPojistitelS& z : zaznamy) {
        if (z.druh_cssz != 2)
            continue;
        if (z.plati_od.IsValidDate() && !IsDatumLessDo(z.plati_od, posledni))
            continue;
        const bool vzit = !do_.IsValidDate()          ? true
                          : !z.plati_do.IsValidDate() ? do_ < posledni
                                                      : do_ < z.plati_do;
        if (vzit) {
            od = z.plati_od;
            do_ = z.plati_do;
        }
    }
    return {od, do_};
}

// Age in the period as years x 100 plus the months from the birthday month of the period's
// year (negative before it).
qint32 VekVObdobi(const COleDateTime& narozeni, const CAoObdobi& obdobi)
{
    const bool platne = narozeni.GetStatus() == COleDateTime::valid;
    const int rokNarozeni = platne ? narozeni.GetYear() : 0;
    const int roky = obdobi.rok - rokNarozeni;
    const int mesicNarozeni = platne ? narozeni.GetMonth() : 0;
    const int mesice = (obdobi.rok - (rokNarozeni + roky)) * 12 + obdobi.mesic - mesicNarozeni;
    return qint32(roky * 100 + mesice);
}

// The part of an address that the variable names: by its position in the table of the
// permanent address, the second address and the pay-out address.
struct CastAdresy
{
    qint32 trvala;
    qint32 druha;
    qint32 vyplata;
    int cast;
};

constexpr CastAdresy kCastiAdresy[] = {
    {12142, 12220, 12241, 0}, {12143, 12221, 12242, 1},  {12144, 12222, 12243, 2},
    {12145, 12223, 12244, 3}, {12280, 12281, 12282, 4},  {12146, 12224, 12245, 5},
    {12147, 12225, 12246, 6}, {12148, 12226, 12247, 7},  {12007, 12227, 12248, 8},
    {12211, 12228, 12249, 9}, {12581, 12229, 12250, 10},
};

// The country of an address: the first of the code-list item's short name and its second and
// third parts that is left when leading blanks and digits and trailing blanks are taken away;
// the empty value when none is.
CAoHodnotaNavesti textStatu(CDaoZulpasDataFirma* data, qint32 firma, quint16 stat)
{
    if (!data)
        return {};
    for (const QString& cast :
         {data->GetUzivCiselnikZkratka(firma, stat), data->GetUzivCiselnikCast(firma, stat, 1),
          data->GetUzivCiselnikCast(firma, stat, 2)}) {
        qsizetype zacatek = 0;
        while (zacatek < cast.size() &&
               (cast.at(zacatek) == QLatin1Char(' ') || cast.at(zacatek).isDigit()))
            ++zacatek;
        qsizetype konec = cast.size();
        while (konec > zacatek && cast.at(konec - 1) == QLatin1Char(' '))
            --konec;
        if (konec > zacatek)
            return cast.mid(zacatek, konec - zacatek);
    }
    return {};
}

QString castAdresy(const CAoAdresa& a, int cast)
{
    switch (cast) {
    case 0:
        return a.obec;
    case 1:
        return a.ulice;
    case 2:
        return a.nazev_posty.section(QLatin1Char(';'), 0, 0).trimmed();
    case 3:
        return QString::number(a.cisdom_hod);
    case 4:
        // A letter typed without a number ("0a") is shown with its 0.
        return a.cisor.Format();
    case 5:
    case 6:
    case 7:
        return a.FormatBlok().section(QLatin1Char('\n'), cast - 5, cast - 5);
    case 8:
        return FormatPsc(a.psc);
    default:
        return a.psc;
    }
}

// A text or number of the employee's own data, and of the person data, as it is stored.
template <auto Pole, class S> bool polePracovnika(S& s)
{
    s.v = s.stroj.m_pracovnik.*Pole;
    return true;
}

template <auto Pole, class S> bool poleOsoby(S& s)
{
    s.v = s.stroj.m_person.*Pole;
    return true;
}

// The pay-out of the month: its way and the address or bank connection it names (ways 1, 2
// and 6 an address, 4 a recipient's address, 3 a bank connection, 5 a recipient's; 0
// neither).
struct PlatbaMesice
{
    quint8 zpusob = 0;
    qint32 cil = 0;
};

PlatbaMesice platbaMesice(CBoMzdyStroj& stroj, bool mesicFlag, quint16 seznam)
{
    PlatbaMesice platba;
    if (const CBoPracMes* mesic = VyberPracMes(stroj, mesicFlag, seznam)) {
        for (const CBoSrazkaS& srazka : mesic->m_srazky) {
            if (srazka.odkud == 0 && srazka.kod == 5099) {
                platba.zpusob = srazka.GetZpusobPlatby();
                platba.cil = srazka.GetCilPlatby();
                break;
            }
        }
    }
    return platba;
}

// The short name (the first or second part for the citizenship) of the code-list item of the
// employee's data that the variable names.
QString textCiselniku(CDaoZulpasDataFirma& data, qint32 firma, qint32 id, const CAoPracovnik& p,
                      const CAoPerson& osoba)
{
    if (id == 12008)
        return data.GetUzivCiselnikCast(firma, quint16(p.obcan_kod), 1);
    if (id == 12351 || id == 12531) {
        // Not entered (item 0 of the countries) reads the first country.
        const int cast = id == 12351 ? 0 : 1;
        QString text;
        if (p.obcan_kod != CAoDanRok::kStatNezadan)
            text = data.GetUzivCiselnikCast(firma, quint16(p.obcan_kod), cast);
        if (text.isEmpty())
            text = data.GetUzivCiselnikCast(firma, CAoDanRok::kStatNezadan + 1, cast);
        return text;
    }
    const quint16 kod = id == 12212                  ? quint16(p.rodst_kod)
                        : id == 12012                ? quint16(p.zpsst_kod)
                        : id == 12009 || id == 12132 ? osoba.osd_vzdel_kod
                        : id == 12010                ? osoba.osd_oborv_kod
                                                     : quint16(p.duchod_kod);
    return data.GetUzivCiselnikZkratka(firma, kod);
}

} // namespace

bool CBoUzivNavesti::GetHodnotaPracovnikUziv(CAoHodnotaNavesti& v, qint32 id,
                                             const CAoArgNavesti& a)
{
    // The employee's results count the corrections only when the selector asks for them.
    CAoArgNavesti arg = a;
    arg.rezim = (a.oprava == 1 || a.oprava == 4) ? 2 : 0;
    StavPracovnika s{*this, v, id, arg, *a.stroj};
    return GetHodnotaRadku(GetRadkyVysledkuPracovnika(), s) || GetHodnotaPracovnikDan(v, id, arg) ||
           GetHodnotaPracovnikPojisteni(v, id, arg) || GetHodnotaPracovnikStav(v, id, arg) ||
           GetHodnotaRadku(GetRadkyOsobyPracovnika(), s);
}

std::span<const CBoUzivNavesti::RadekPracovnika> CBoUzivNavesti::GetRadkyVysledkuPracovnika()
{
    using S = StavPracovnika;
    // The results by component code; the negative ids sum through the owning report's item
    // filter.
    constexpr auto vysledek = [](S& s) {
        s.v = s.n.GetSlozkaKod(s.id, s.a);
        return true;
    };
    constexpr auto filtr = [](S& s) {
        s.v = s.n.SumFiltrPrac(s.id, s.a);
        return true;
    };
    // The half-day counts are kept in halves of hundredths.
    constexpr auto vysledek50 = [](S& s) {
        s.v = qint32(s.n.GetSlozkaKod(s.id, s.a) * 50);
        return true;
    };
    constexpr auto filtr50 = [](S& s) {
        s.v = qint32(s.n.SumFiltrPrac(s.id, s.a) * 50);
        return true;
    };
    constexpr auto realny = [](S& s) {
        s.v = s.n.GetSlozkaKodDes(s.id, s.a);
        return true;
    };
    // The units: as they are when the method's layout has the units field (mask 128), a
    // hundred times them when it has the field of mask 0x8000, else 0.
    constexpr auto jednotky = [](S& s) {
        const CBoSlozkyStav& slozky = s.n.GetKontext().GetSlozkyStav();
        const quint8 vypocet = slozky.GetVypocet(s.a.kod);
        if (slozky.GetDruhPole(vypocet, 0x80) != 0)
            s.v = s.n.GetSlozkaKod(s.id, s.a);
        else if (slozky.GetDruhPole(vypocet, 0x8000) != 0)
            s.v = qint32(s.n.GetSlozkaKod(s.id, s.a) * 100);
        else
            s.v = qint32(0);
        return true;
    };
    static constexpr auto radky = std::to_array<RadekPracovnika>({
        {-12692, filtr},   {-12688, filtr},   {-12586, filtr},     {-12582, filtr},
        {-12219, realny},  {-12214, filtr},   {-12210, filtr},     {-12209, filtr},
        {-12208, filtr},   {-12207, filtr50}, {-12205, filtr},     {-12204, filtr},
        {-12203, filtr},   {-12202, filtr},   {-12201, filtr},     {-12200, filtr},
        {12200, vysledek}, {12201, vysledek}, {12202, vysledek},   {12203, vysledek},
        {12204, vysledek}, {12205, vysledek}, {12207, vysledek50}, {12208, vysledek},
        {12209, jednotky}, {12210, vysledek}, {12214, vysledek},   {12219, realny},
        {12582, vysledek}, {12586, vysledek}, {12688, vysledek},   {12692, vysledek},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

std::span<const CBoUzivNavesti::RadekPracovnika> CBoUzivNavesti::GetRadkyOsobyPracovnika()
{
    using S = StavPracovnika;
    using P = CAoPracovnik;
    using O = CAoPerson;
    // The part of the permanent address, the second address or the pay-out address that the
    // variable names; without the address the variable has no value.
    constexpr auto adresa = [](S& s) {
        const auto c = std::ranges::find_if(kCastiAdresy, [&](const CastAdresy& c) {
            return s.id == c.trvala || s.id == c.druha || s.id == c.vyplata;
        });
        CBoMzdyStroj& stroj = s.stroj;
        const CAoAdresa* adresa = nullptr;
        if (s.id == c->trvala) {
            const auto pos = stroj.FindAdresaTrvalaPos();
            if (pos != stroj.m_adresy.end())
                adresa = &*pos;
        } else if (s.id == c->druha) {
            adresa = stroj.FindAdresaOsoby();
        } else {
            const PlatbaMesice platba = platbaMesice(stroj, s.n.m_mesicFlag, s.a.seznam);
            if (platba.zpusob == 1 || platba.zpusob == 2 || platba.zpusob == 6)
                adresa = stroj.GetAdresa(platba.cil);
            else if (platba.zpusob == 4)
                // A recipient's address among the employee's addresses.
                adresa = stroj.GetAdresaOrg(platba.cil);
        }
        if (adresa)
            s.v = c->cast == 10 ? textStatu(s.n.GetKontext().GetData<CDaoZulpasDataFirma>(),
                                            s.n.GetKontext().GetFirmaId(), adresa->stat_kod)
                                : CAoHodnotaNavesti(castAdresy(*adresa, c->cast));
        return true;
    };
    constexpr auto spojeni = [](S& s) {
        const PlatbaMesice platba = platbaMesice(s.stroj, s.n.m_mesicFlag, s.a.seznam);
        const CAoBankSpojeni* spojeni = platba.zpusob == 3   ? s.stroj.GetBankSpojeni(platba.cil)
                                        : platba.zpusob == 5 ? s.stroj.GetBankSpojeniOrg(platba.cil)
                                                             : nullptr;
        if (spojeni) {
            const QString* pole[] = {&spojeni->ucet, &spojeni->ustav, &spojeni->konsymb,
                                     &spojeni->varsymb, &spojeni->specsymb};
            s.v = *pole[s.id - 12251];
        }
        return true;
    };
    constexpr auto rozhodnuti = [](S& s) {
        const auto [od, do_] = rozhodnutiOzp(s.stroj.m_pojistitele, s.n.GetObdobi());
        s.v = s.id == 13147 ? od : do_;
        return true;
    };
    constexpr auto telefon = [](S& s) {
        const CAoPerson& osoba = s.stroj.m_person;
        s.v = CAoPerson::FormatTypTelefonu(s.id == 12355 ? osoba.osd_telefon1_typ
                                                         : osoba.osd_telefon2_typ);
        return true;
    };
    constexpr auto ciselnik = [](S& s) {
        CDaoZulpasDataFirma* data = s.n.GetKontext().GetData<CDaoZulpasDataFirma>();
        s.v = data ? textCiselniku(*data, s.n.GetKontext().GetFirmaId(), s.id, s.stroj.m_pracovnik,
                                   s.stroj.m_person)
                   : QString();
        return true;
    };
    static constexpr auto radky = std::to_array<RadekPracovnika>({
        {12004,
         [](S& s) {
             s.v = s.stroj.m_pracovnik.GetRodneCisloText().left(6);
             return true;
         }},
        {12005,
         [](S& s) {
             s.v = QStringLiteral("XXXX");
             return true;
         }},
        {12006,
         [](S& s) {
             const CAoPracovnik& p = s.stroj.m_pracovnik;
             s.v = p.osobni_cislo.isEmpty() ? QString::number(p.ppracovnik_id) : p.osobni_cislo;
             return true;
         }},
        {12007, adresa},
        {12008, ciselnik},
        {12009, ciselnik},
        {12010, ciselnik},
        {12012, ciselnik},
        {12013,
         [](S& s) {
             s.v = qint32(s.stroj.m_pracovnik.vychov_deti);
             return true;
         }},
        {12014,
         [](S& s) {
             if (s.stroj.m_pracovnik.duchod_nar.GetStatus() == COleDateTime::valid)
                 s.v = s.stroj.m_pracovnik.duchod_nar;
             return true;
         }},
        {12015, ciselnik},
        // The whole birth number, never cut.
        {12101, polePracovnika<&P::rodne_cislo, S>},
        {12102,
         [](S& s) {
             s.v = FormatJmenoPracovnika(s.stroj.m_pracovnik);
             return true;
         }},
        {12132, ciselnik},
        {12142, adresa},
        {12143, adresa},
        {12144, adresa},
        {12145, adresa},
        {12146, adresa},
        {12147, adresa},
        {12148, adresa},
        {12180, polePracovnika<&P::ppracovnik_id, S>},
        {12211, adresa},
        {12212, ciselnik},
        {12213, poleOsoby<&O::osd_jkov, S>},
        {12216,
         [](S& s) {
             s.v = platform::tr(IsMuzRodneCislo(s.stroj.m_pracovnik.rodne_cislo) ? 6517 : 6518);
             return true;
         }},
        {12217, polePracovnika<&P::misto_narozeni, S>},
        {12218, polePracovnika<&P::rodne_prijmeni, S>},
        {12220, adresa},
        {12221, adresa},
        {12222, adresa},
        {12223, adresa},
        {12224, adresa},
        {12225, adresa},
        {12226, adresa},
        {12227, adresa},
        {12228, adresa},
        {12229, adresa},
        {12231, polePracovnika<&P::titul_pred, S>},
        {12232, polePracovnika<&P::titul_za, S>},
        {12233, poleOsoby<&O::osd_vojak, S>},
        {12234,
         [](S& s) {
             s.v = VekVObdobi(s.stroj.m_pracovnik.datum_narozeni, s.n.GetObdobi());
             return true;
         }},
        {12240,
         [](S& s) {
             s.v = qint32(platbaMesice(s.stroj, s.n.m_mesicFlag, s.a.seznam).zpusob);
             return true;
         }},
        {12241, adresa},
        {12242, adresa},
        {12243, adresa},
        {12244, adresa},
        {12245, adresa},
        {12246, adresa},
        {12247, adresa},
        {12248, adresa},
        {12249, adresa},
        {12250, adresa},
        {12251, spojeni},
        {12252, spojeni},
        {12253, spojeni},
        {12254, spojeni},
        {12255, spojeni},
        {12280, adresa},
        {12281, adresa},
        {12282, adresa},
        {12344,
         [](S& s) {
             s.v = QString(IsMuzRodneCislo(s.stroj.m_pracovnik.rodne_cislo) ? QStringLiteral("M")
                                                                           : QStringLiteral("Z"));
             return true;
         }},
        {12350,
         [](S& s) {
             const CAoPracovnik& p = s.stroj.m_pracovnik;
             s.v = GetDatumNarozeni(p.rodne_cislo, p.datum_narozeni, p.nema_rodcis != 0);
             return true;
         }},
        {12351, ciselnik},
        {12353, poleOsoby<&O::osd_telefon1, S>},
        {12354, poleOsoby<&O::osd_telefon2, S>},
        {12355, telefon},
        {12356, telefon},
        {12493, polePracovnika<&P::prijmeni, S>},
        {12494, polePracovnika<&P::jmeno, S>},
        {12499, polePracovnika<&P::osobni_cislo, S>},
        {12531, ciselnik},
        {12581, adresa},
        {12662,
         [](S& s) {
             // The pension kind: partial, full (disability) or old-age.
             const quint16 kod = quint16(s.stroj.m_pracovnik.duchod_kod);
             s.v = kod == 820 || kod == 822   ? QStringLiteral("P")
                   : kod == 823 || kod == 824 ? QStringLiteral("C")
                                              : QStringLiteral("Z");
             return true;
         }},
        {13117,
         [](S& s) {
             // The reduced work capacity: 1 the lighter, 2 the heavier degrees.
             s.v = qint32(GetInvalidita(s.stroj.m_pracovnik));
             return true;
         }},
        {13139, polePracovnika<&P::prukaz_pas, S>},
        {13140, polePracovnika<&P::prukaz_obc, S>},
        {13147, rozhodnuti},
        {13148, rozhodnuti},
        {13149, polePracovnika<&P::evid_cislo, S>},
        {13150, polePracovnika<&P::cizinec_rc, S>},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

bool CBoUzivNavesti::GetStatHodnotaPracovnik(CAoHodnotaNavesti& v, qint32 id,
                                             const CAoArgNavesti& a)
{
    StavPracovnika s{*this, v, id, a, *a.stroj};
    return GetHodnotaRadku(GetRadkyStatPracovnika(), s);
}

std::span<const CBoUzivNavesti::RadekPracovnika> CBoUzivNavesti::GetRadkyStatPracovnika()
{
    using S = StavPracovnika;
    static constexpr auto radky = std::to_array<RadekPracovnika>({
        {17033,
         [](S& s) {
             // The first field of the state's code-list item; not entered is the Czech
             // Republic.
             CDaoZulpasDataFirma* data = s.n.GetKontext().GetData<CDaoZulpasDataFirma>();
             const QString stat =
                 data ? data->GetUzivCiselnikCast(s.n.GetKontext().GetFirmaId(),
                                                  quint16(s.stroj.m_pracovnik.obcan_kod), 0)
                      : QString();
             s.v = stat.isEmpty() ? QStringLiteral("CZ") : stat;
             return true;
         }},
        {17126,
         [](S& s) {
             s.v = QString::number(s.stroj.m_pracovnik.ppracovnik_id)
                       .rightJustified(7, QLatin1Char('0'));
             return true;
         }},
        {17211,
         [](S& s) {
             s.v = QString::number(s.stroj.m_pracovnik.pohlavi);
             return true;
         }},
        {17223,
         [](S& s) {
             CDaoZulpasDataFirma* data = s.n.GetKontext().GetData<CDaoZulpasDataFirma>();
             s.v = data ? data->GetUzivCiselnikZkratka(s.n.GetKontext().GetFirmaId(),
                                                       s.stroj.m_person.osd_vzdel_kod)
                        : QString();
             return true;
         }},
        {17231,
         [](S& s) {
             const CAoPracovnik& p = s.stroj.m_pracovnik;
             s.v = GetDatumNarozeni(p.rodne_cislo, p.datum_narozeni, p.nema_rodcis != 0);
             return true;
         }},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}
