// The firm-level report variables: the firm's organisation, the processed period, the year's
// statistical settings and working-time limits, and a few constants.

#include "common/CAoObdobi.h"
#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CAoStavStat.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavStat.h"
#include "payroll/rules/KodyKlasifikace.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/UvodniCislo.h"
#include "reports/variables/StatKodyPomeru.h"

#include <array>

namespace {

// Gives null when the context has no company data or the organisation id is 0, so callers test the
// result before reading it.
const CAoOrganAdresa* organizaceFirmy(const CBoMesicKontext& kontext)
{
    CDaoZulpasDataFirma* data = kontext.GetData<CDaoZulpasDataFirma>();
    const qint32 org = kontext.GetCasovyStav().GetOrganizaceId();
    return data && org != 0 ? data->FindOrganAdresa(org) : nullptr;
}

// Pads with a space, not a zero: 5 becomes a space and 5, while 12 stays as it is.
QString dvaZnaky(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char(' '));
}

} // namespace

// What the rows of both firm tables share. GetHodnotaFirma fills it by position, so the order of
// the fields must match its initialiser.
struct CBoUzivNavesti::StavFirmy
{
    CBoUzivNavesti& n;
    // A reference to the caller's result: a row that assigns nothing leaves the value as it was
    // constructed.
    CAoHodnotaNavesti& v;
    // Lambdas serving several rows tell the variables apart by this id.
    qint32 id;
    CAoObdobi obdobi;
    const CBoCasovyStav* stav;
    // The statistical settings of the period's year. Null without a time state, so each row that
    // reads them tests the pointer first.
    const CAoStavStat* stat;

    quint16 GetZarizeni() const { return stav ? stav->GetCisloPrac() : 0; }
    // The firm's organisation, noted as the number last computed.
    const CAoOrganAdresa* GetOrganizace()
    {
        // The id is noted before the lookup, so it is kept even when no organisation is found.
        n.m_pracCislo = n.GetCasovyStav()->GetOrganizaceId();
        return organizaceFirmy(n.GetKontext());
    }
};

// Looks the id up in the general table first and turns to the statistical one only when the first
// reports no value. An id that neither table serves gives the default-constructed value.
CAoHodnotaNavesti CBoUzivNavesti::GetHodnotaFirma(qint32 id)
{
    CAoHodnotaNavesti v;
    const CAoObdobi& obdobi = GetObdobi();
    const CBoCasovyStav* stav = GetCasovyStav();
    StavFirmy s{*this,  v,    id,
                obdobi, stav, stav ? stav->GetStavStatRef().Find(obdobi.rok) : nullptr};
    // A row that returns true without assigning still ends the search, so its value stays unset
    // and the second table is not asked.
    if (!GetHodnotaRadku(GetRadkyFirmy(), s))
        GetHodnotaRadku(GetRadkyStatFirmy(), s);
    return v;
}

std::span<const CBoUzivNavesti::RadekFirmy> CBoUzivNavesti::GetRadkyFirmy()
{
    using S = StavFirmy;
    constexpr auto limit = [](S& s) {
        // Without a time state the limits are a number 0, not an unset value.
        if (!s.stav) {
            s.v = qint32(0);
            return true;
        }
        const CBoStavDefault& d = s.n.GetKontext().GetStavDefault();
        const quint16 rok = s.obdobi.rok;
        // The last branch serves 12175. Another id mapped to this lambda would also get that limit
        // unless it gets a branch of its own.
        s.v = s.id == 12172   ? d.GetLimitPresc1(rok, 0)
              : s.id == 12173 ? d.GetLimitPresc2(rok, 0)
              : s.id == 12174 ? d.GetLimitPohotna(rok, 0)
                              : d.GetLimitPohMimo(rok, 0);
        return true;
    };
    // The parts of the organisation's name and address.
    constexpr auto adresa = [](S& s) {
        // Reading any of these texts also changes the last computed number, through GetOrganizace.
        const CAoOrganAdresa* o = s.GetOrganizace();
        if (!o)
            return true;
        const CAoAdresa& a = o->adresa;
        // 12653 joins the street and the number with a space, while 13131 and 13132 give them
        // separately. The last branch serves 13134.
        s.v = s.id == 12653   ? QString(a.ulice + QLatin1Char(' ') + a.FormatCisloJedno())
              : s.id == 13130 ? o->organizace.GetNazev()
              : s.id == 13131 ? a.ulice
              : s.id == 13132 ? a.FormatCisloJedno()
              : s.id == 13133 ? a.FormatObec()
                              : a.GetPsc();
        return true;
    };
    // The table is static because the returned span only points to it. Its lambdas capture nothing
    // and reach the evaluator through the state they are given.
    static constexpr auto radky = std::to_array<RadekFirmy>({
        {12001,
         [](S& s) {
             if (const CAoOrganAdresa* o = s.GetOrganizace())
                 s.v = o->organizace.ico_kod;
             return true;
         }},
        {12002,
         [](S& s) {
             // Two digits of the year, then the month, each padded with a space: November 2024
             // gives 2411, and March 2024 gives 24, a space and 3.
             s.v = QString(dvaZnaky(s.obdobi.rok % 100) + dvaZnaky(s.obdobi.mesic));
             return true;
         }},
        {12016,
         [](S& s) {
             s.v = qint32(s.GetZarizeni());
             return true;
         }},
        {12098,
         [](S& s) {
             // Without settings for the year the value stays unset; the other statistical rows of
             // this table do the same.
             if (s.stat)
                 s.v = s.stat->GetHodnoty().kody.stat_okres;
             return true;
         }},
        {12099,
         [](S& s) {
             s.v = s.n.m_vytvoreno;
             return true;
         }},
        {12100,
         [](S& s) {
             const quint16 rok = s.obdobi.rok;
             // The last day of the period: February 2024 gives 29 February 2024. The day count
             // takes the year before the month.
             s.v = InitDatum(rok, s.obdobi.mesic, quint16(GetPocetDnuMesice(rok, s.obdobi.mesic)));
             return true;
         }},
        {12129,
         [](S& s) {
             // The number of 12016 as text with a leading zero: 7 gives 07, and 123 stays whole.
             // Without a time state it is 00.
             s.v = QString::number(s.GetZarizeni()).rightJustified(2, QLatin1Char('0'));
             return true;
         }},
        {12130,
         [](S& s) {
             // Assigns an empty text, which differs from a row that leaves the value unset.
             s.v = QString();
             return true;
         }},
        {12166,
         [](S& s) {
             if (s.stat)
                 s.v = s.stat->GetHodnoty().texty.stat_icz;
             return true;
         }},
        {12167,
         [](S& s) {
             if (s.stat)
                 s.v = qint32(s.stat->GetHodnoty().kody.stat_mzak);
             return true;
         }},
        {12172, limit},
        {12173, limit},
        {12174, limit},
        {12175, limit},
        {12179,
         [](S& s) {
             s.v = qint32(1);
             return true;
         }},
        {12193,
         [](S& s) {
             // Clears the last computed number too, so nothing from an earlier variable remains in
             // it.
             s.n.m_pracCislo = 0;
             s.v = qint32(0);
             return true;
         }},
        {12395,
         [](S& s) {
             s.v = s.n.m_konstanta;
             return true;
         }},
        {12476,
         [](S& s) {
             // The first day of the period, the counterpart of 12100.
             s.v = InitDatum(s.obdobi.rok, s.obdobi.mesic, 1);
             return true;
         }},
        {12653, adresa},
        {13125,
         [](S& s) {
             if (s.stat)
                 s.v = s.stat->GetHodnoty().texty.stat_utvar;
             return true;
         }},
        {13126,
         [](S& s) {
             if (s.stat)
                 s.v = s.stat->GetHodnoty().texty.stat_okec;
             return true;
         }},
        {13127,
         [](S& s) {
             if (s.stat)
                 s.v = s.stat->GetHodnoty().kody.stat_vlast;
             return true;
         }},
        {13128,
         [](S& s) {
             if (s.stat)
                 s.v = s.stat->GetHodnoty().kody.stat_ksml;
             return true;
         }},
        {13129,
         [](S& s) {
             // Only the value 1 gives P; any other, 0 included, gives M. 12167 gives the same
             // setting as a number.
             if (s.stat)
                 s.v = QString(s.stat->GetHodnoty().kody.stat_mzak == 1 ? QStringLiteral("P")
                                                                        : QStringLiteral("M"));
             return true;
         }},
        {13130, adresa},
        {13131, adresa},
        {13132, adresa},
        {13133, adresa},
        {13134, adresa},
    });
    // Checked at compile time, so a table that breaks the rule stops the build. The rows stand in
    // ascending order of id; put a new one in its place.
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

std::span<const CBoUzivNavesti::RadekFirmy> CBoUzivNavesti::GetRadkyStatFirmy()
{
    using S = StavFirmy;
    static constexpr auto radky = std::to_array<RadekFirmy>({
        {17017,
         [](S& s) {
             // The same value as 12001, with the same effect on the last computed number.
             if (const CAoOrganAdresa* o = s.GetOrganizace())
                 s.v = o->organizace.ico_kod;
             return true;
         }},
        {17019,
         [](S& s) {
             // Without settings for the year the text stays empty; 000 appears only when the
             // settings exist but the abbreviation yields no number.
             QString text;
             if (s.stat) {
                 const CBoMesicKontext& kontext = s.n.GetKontext();
                 if (CDaoZulpasDataFirma* data = kontext.GetData<CDaoZulpasDataFirma>())
                     text = data->GetUzivCiselnikZkratka(
                         kontext.GetFirmaId(), quint16(s.stat->GetHodnoty().kody.stat_prfor));
                 // An abbreviation that does not begin with a number other than 0 is no code.
                 if (uvodniCislo(text) == 0)
                     text = QStringLiteral("000");
             }
             s.v = text;
             return true;
         }},
        {17110,
         [](S& s) {
             s.v = s.n.m_vytvoreno;
             return true;
         }},
        {17113,
         [](S& s) {
             const quint16 zarizeni = s.GetZarizeni();
             // Here a zero number gives an empty text, where 12129 gives 00, and there is no
             // padding: 7 stays 7.
             s.v = zarizeni == 0 ? QString() : QString::number(zarizeni).left(10);
             return true;
         }},
        {17116,
         [](S& s) {
             // Without settings for the year this row and the next two give a number 0 instead of
             // leaving the value unset.
             s.v = s.stat ? s.stat->GetHodnoty().rozpocet.rozpoc_zam : qint32(0);
             return true;
         }},
        {17119,
         [](S& s) {
             s.v = s.stat ? s.stat->GetHodnoty().rozpocet.rozpoc_mimo : qint32(0);
             return true;
         }},
        {17123,
         [](S& s) {
             s.v = s.stat ? s.stat->GetHodnoty().rozpocet.rozpoc_plat : qint32(0);
             return true;
         }},
        {17179,
         [](S& s) {
             // The stored code is converted before it is given out, unlike the other texts of the
             // settings.
             if (s.stat)
                 s.v = PrevedKodOkresu(s.stat->GetHodnoty().texty.stat_nuts);
             return true;
         }},
        {17226,
         [](S& s) {
             // The one row of the two firm tables that can return false: without a range of months
             // it reports no value.
             if (!s.n.m_maMesice)
                 return false;
             // The start is held within 1 to 12 first, because it then serves as the lower bound
             // of the end.
             const int od = qBound(1, s.n.m_mesicOd, 12);
             // The end never falls before the start: months 0 and 15 give 1-12, and months 5 and 3
             // give 5-5.
             const int do_ = qBound(od, qMin(s.n.m_mesicDo, 12), 12);
             s.v = QStringLiteral("%1-%2").arg(od).arg(do_);
             return true;
         }},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}
