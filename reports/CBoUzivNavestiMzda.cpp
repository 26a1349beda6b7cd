// The wage-item variables of cost assignment, the months of the item, absence data, the
// recipient and way of deductions, and the tax reliefs an item names.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganizace.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/ObdobiZnacky.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "payroll/rules/TridySlozek.h"
#include "platform/StringTable.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/NepritomnostiPomeru.h"
#include "reports/variables/SlozkaValue.h"

#include <array>

namespace {

// Answers report variables 13025 to 13116 for one wage item. GetHodnotaMzdaUziv calls MakeStavMzdy
// to bundle the item, its month, the engine and the output value into a StavMzdy, asks the table
// of GetRadkyPolozky first and then the one built here. Each row pairs a variable number with a
// handler that reads the state and writes s.v. Returning true means the variable is dealt with,
// even where s.v is left as it came. The free functions above the table hold the rules that
// several rows share.
COleDateTime nulaDatum()
{
    COleDateTime d;
    d.SetStatus(COleDateTime::null);
    return d;
}

// The month a correction comes from: month `odkud` of the processed year, or of the year
// before when it is not before the processed month; a null date for the month's own item.
COleDateTime DatumOpravy(quint8 odkud, const CAoObdobi& obdobi)
{
    if (odkud == 0)
        return nulaDatum();
    // With March 2024 processed, 2 gives 1 February 2024, while 3 and 11 give 2023: a month equal
    // to the processed one counts as last year's.
    const quint16 rok = odkud >= obdobi.mesic ? quint16(obdobi.rok - 1) : obdobi.rok;
    return InitDatum(rok, odkud, 1);
}

// The relief components whose cost centre names the employee's relief record.
bool IsSlevaSOsobou(quint16 kod)
{
    return kod == 3036 || kod == 3038 || kod == 3039 || kod == 3063 || kod == 3065;
}

// The cost objects of the item: the accounting code (the part before the first ';') or the name
// of its cost centre, activity, job order or source; empty for an object not in the cache.
enum class ObjektNakladu
{
    Stred,
    Cinnost,
    Zakazka,
    Zdroj
};

CAoHodnotaNavesti PrirazeniPolozky(CDaoZulpasDataFirma* data, const CBoMzdaS& p,
                                   ObjektNakladu objekt, bool kod)
{
    // The assignment numbers are not cost objects in every component: the handlers of 13028 and
    // 13074 read cislo_stred as a family record or a degree. The kind of component is therefore
    // tested before any lookup.
    if (!data || !CBoSlozkyStav::IsBeznaSlozka(p.kod))
        return {};
    switch (objekt) {
    case ObjektNakladu::Stred:
        // The Find call serves only as a presence test. An unknown number gives the empty value,
        // which is not the same as an empty text.
        if (!data->FindStred(p.cislo_stred))
            return {};
        return kod ? data->GetStredUcetniKodCast(p.cislo_stred) : data->GetStredText(p.cislo_stred);
    case ObjektNakladu::Cinnost:
        if (!data->FindCinnost(p.cislo_cinnost))
            return {};
        return kod ? data->GetCinnostUcetniKodCast(p.cislo_cinnost)
                   : data->GetCinnostText(p.cislo_cinnost);
    case ObjektNakladu::Zakazka:
        if (!data->FindZakazka(qint32(p.cislo_zakazka)))
            return {};
        return kod ? data->GetZakazkaUcetniKodCast(qint32(p.cislo_zakazka))
                   : data->GetZakazkaText(qint32(p.cislo_zakazka));
    // Zdroj is handled as the default, so every path through the function returns a value.
    default:
        if (!data->FindZdroj(qint32(p.cislo_zdroj)))
            return {};
        return kod ? data->GetZdrojUcetniKodCast(qint32(p.cislo_zdroj))
                   : data->GetZdrojText(qint32(p.cislo_zdroj));
    }
}

// Where a deduction is paid: the way's text and the recipient's place or account.
QString PrijemceSrazky(const CBoMesicKontext& kontext, CBoMzdyStroj& stroj, const CBoSrazkaS& s)
{
    // Shared by way 1 and by way 6 when the person has no other address. The leading text 5820
    // marks the permanent address; without one the result is empty.
    const auto trvala = [&]() -> QString {
        const CAoAdresa* a = stroj.FindAdresaTrvala();
        return a ? platform::tr(5820) + a->FormatMisto() : QString();
    };
    CDaoZulpasDataFirma* data = kontext.GetData<CDaoZulpasDataFirma>();
    const qint32 firma = kontext.GetFirmaId();
    const auto organizace = [&]() -> QString {
        CAoOrganizace o;
        if (data)
            data->LoadOrganizace(firma, s.cil, &o);
        return o.nazev + QStringLiteral("; ");
    };
    // The way decides what s.cil identifies: an address of the engine for 2, a bank connection of
    // the engine for 3, an organisation for 4 and 5. The ways 0, 1 and 6 do not read it.
    switch (s.zpusob) {
    case 0:
        return platform::tr(5819);
    case 1:
        return trvala();
    case 2: {
        const CAoAdresa* a = stroj.GetAdresa(s.cil);
        return a ? a->FormatMisto() : QString();
    }
    case 3: {
        const CAoBankSpojeni* b = stroj.GetBankSpojeni(s.cil);
        return b ? b->FormatCisloUctu() : QString();
    }
    case 4:
        return data ? organizace() + data->LoadAdresaOrg(firma, s.cil).FormatMisto() : QString();
    case 5: {
        if (!data)
            return QString();
        CAoBankSpojeni b;
        const QString nazev = organizace();
        // When no bank connection is loaded, the organisation's name with its separator still
        // stands alone.
        return data->LoadBankSpojOrg(firma, s.cil, &b) != 0 ? nazev + b.FormatCisloUctu() : nazev;
    }
    case 6:
        // The two addresses carry different leading texts, 5828 here and 5820 in the fallback, so
        // the output shows which one was used.
        if (const CAoAdresa* a = stroj.FindAdresaOsoby())
            return platform::tr(5828) + a->FormatMisto();
        return trvala();
    default:
        return QString();
    }
}

// The absence classes of the 2xxx codes by their hundreds digit: compensations (0, 1, 2, 6, 7,
// 9) and benefits (4, 5, 8).
bool IsKodNahradyPolozky(quint16 kod)
{
    // For 2645 the division gives 26 and the remainder 6, a compensation. The hundreds digit 3 is
    // in neither this group nor the benefits, so prumer treats such codes as having no average.
    const int stovky = kod / 100 % 10;
    return kod / 1000 == 2 && (stovky <= 2 || stovky == 6 || stovky == 7 || stovky == 9);
}

bool IsKodDavkyPolozky(quint16 kod)
{
    const int stovky = kod / 100 % 10;
    return kod / 1000 == 2 && (stovky == 4 || stovky == 5 || stovky == 8);
}

// The average entered for the absence (bits 0x20, 0x40), in hundredths or ten-thousandths of a
// crown; -1 when none is entered.
qint64 ZadanyPrumer(const CBoNeprS& n, bool desetitisiciny)
{
    if (n.zapvyd < 0)
        return -1;
    // zapvyd holds whole crowns and zapdes ten-thousandths. 152 and 3450 give 1523450 in
    // ten-thousandths, or 15234 in hundredths, where the integer division cuts the half. The cast
    // comes before the multiplication, so the product is computed in 64 bits.
    return desetitisiciny ? qint64(n.zapvyd) * 10000 + n.zapdes
                          : qint64(n.zapvyd) * 100 + n.zapdes / 100;
}

// An average shown in crowns: not above 0 gives 0.
double PrumerKc(qint64 hodnota, double jednotka)
{
    // The -1 that ZadanyPrumer returns for a missing average becomes 0 here. The unit must match
    // the source: 15234 with 100 and 1523400 with 10000 both give 152.34.
    return hodnota > 0 ? double(hodnota) / jednotka : 0.0;
}

} // namespace

// The result is tested for null in PrirazeniPolozky, so handlers pass it on unchecked.
CDaoZulpasDataFirma* CBoUzivNavesti::StavMzdy::GetData() const
{
    return n.GetKontext().GetData<CDaoZulpasDataFirma>();
}

const CBoSlozkyStav& CBoUzivNavesti::StavMzdy::GetSlozky() const
{
    return n.GetKontext().GetSlozkyStav();
}

int CBoUzivNavesti::StavMzdy::GetSkupina() const
{
    return p.kod / 1000;
}

// A true result also guarantees that srazka is not null; the handlers of 13049 and 13074
// dereference it on that ground.
bool CBoUzivNavesti::StavMzdy::IsSrazka() const
{
    return srazka && (GetSkupina() == 4 || GetSkupina() == 5);
}

// Needs a.mzda and a.stroj to be set, as both are dereferenced. The two casts give null when the
// item is of another type, which is how handlers tell absences and deductions apart. The relation
// month is the one the list selector chooses, and null when the column has none. The state refers
// to v and a, so it must not outlive the call.
CBoUzivNavesti::StavMzdy CBoUzivNavesti::MakeStavMzdy(CAoHodnotaNavesti& v, qint32 id,
                                                      const CAoArgNavesti& a)
{
    const CBoMzdaS& p = *a.mzda;
    return StavMzdy{*this,
                    v,
                    id,
                    a,
                    p,
                    *a.stroj,
                    GetObdobi(),
                    dynamic_cast<const CBoNeprS*>(&p),
                    dynamic_cast<const CBoSrazkaS*>(&p),
                    a.pomerMes ? GetArgPomeru(a).pomerMes : nullptr};
}

std::span<const CBoUzivNavesti::RadekMzdy> CBoUzivNavesti::GetRadkyMzdy()
{
    using S = StavMzdy;
    // The minutes of the absence's first (13072) and last (13073) day.
    constexpr auto minuty = [](S& s) {
        qint32 minuty = 0;
        if (const CBoNeprS* neprit = s.neprit) {
            const bool prvni = s.id == 13072;
            // An entered value of -1 means that none was entered, while 0 is a real entry. Without
            // an entry the figure for that day comes from the relation month, and without that
            // month it stays 0.
            const qint16 zadano = prvni ? neprit->minzac : neprit->minkon;
            if (zadano != -1)
                minuty = zadano;
            else if (s.w)
                minuty = s.w->GetHodinyDne(prvni ? neprit->zacatek : neprit->konec, s.p.kod);
        }
        // The result is also stored in the evaluator, so reading this variable changes state
        // beyond s.v.
        s.n.m_pracCislo = minuty;
        s.v = minuty;
        return true;
    };
    // Averages and daily bases of absences: the compensations read the average earnings
    // (6002, hundredths), the benefits the daily base (6003, ten-thousandths).
    constexpr auto prumer = [](S& s) {
        const CBoMzdaS& p = s.p;
        const CBoNeprS* neprit = s.neprit;
        const qint32 id = s.id;
        const CAoObdobi& obdobi = s.obdobi;
        const bool nahrada = IsKodNahradyPolozky(p.kod);
        const bool davka = IsKodDavkyPolozky(p.kod);
        // For codes outside both groups three of the variables become 0, while 13038 and 13039
        // keep the value as it came.
        if (!nahrada && !davka) {
            if (id == 13033 || id == 13082 || id == 13083)
                s.v = qint32(0);
            return true;
        }
        CBoPomerMes* w = s.w;
        // The average arrives through the pointer argument and the returned item is ignored.
        // Without a relation month it stays 0. Widening to 64 bits lets it mix with the daily
        // base.
        const auto prumerA = [&]() {
            qint32 prumer = 0;
            if (w)
                w->FindMzdaPlat(true, &prumer, obdobi, false);
            return qint64(prumer);
        };
        const auto zakladR = [&]() {
            qint64 zaklad = 0;
            if (w)
                w->FindMzdaSazba(true, &zaklad, obdobi, true, false);
            return zaklad;
        };
        // The mask 0x60 covers both bits, so either one marks an entered average.
        const bool zadano = neprit && (neprit->informace & 0x60) != 0;
        if (id == 13038 || id == 13039) {
            if (nahrada || (!neprit && id == 13039)) {
                s.v = qint32(0);
            } else if (neprit) {
                // Both sources are brought to ten-thousandths, so the benefit is multiplied by
                // 10000. The result is in hundredths: 5234567 gives 52346, that is 523.46 crowns.
                // Anything under one crown (10000) gives 0.
                const qint64 x = id == 13038 ? CBoPomerMes::GetDenniZaklad(*neprit)
                                             : qint64(CBoPomerMes::GetDenniDavka(*neprit)) * 10000;
                s.v = qint32(x >= 10000 ? RoundToInt64(double(x) / 100.0) : 0);
            } else {
                // Without an absence record the daily base is reduced by the rules of the
                // processed year, with the change at 2008. The result is multiplied by 100 to
                // match the hundredths of the branch above.
                const qint64 r = obdobi.rok >= 2008 ? ComputeRedukovanyZaklad09(obdobi, zakladR())
                                                    : ComputeRedukovanyZaklad(obdobi, zakladR());
                s.v = qint32(r >= 1 ? r * 100 : 0);
            }
            return true;
        }
        if (neprit && nahrada) {
            // An entered average counts for a compensation only if its calculation method passes
            // IsVypocetZtrata; otherwise the average earnings are used.
            const bool ztrata = IsVypocetZtrata(s.n.GetKontext().GetSlozkyStav(), p.kod);
            s.v = PrumerKc(ztrata && zadano ? ZadanyPrumer(*neprit, false) : prumerA(), 100.0);
        } else if (id == 13083 || (id == 13082 && !neprit)) {
            // This test must precede the next one: it takes the items without an absence record,
            // so the 13082 branch can dereference neprit.
            s.v = PrumerKc(prumerA(), 100.0);
        } else if (id == 13082) {
            // Only bit 0x40 leads to the linked item; with bit 0x20 alone, or when no such item is
            // found, the average earnings are used.
            const CBoMzdaS* vazana = (neprit->informace & 0x40) && w ? w->GetMzdaPlat2() : nullptr;
            s.v = PrumerKc(vazana ? vazana->hodnota : prumerA(), 100.0);
        } else if (neprit) {
            // Only 13033 for a benefit gets this far with an absence record. The entered average
            // is read in ten-thousandths here, the unit of the daily base.
            s.v = zadano ? PrumerKc(ZadanyPrumer(*neprit, true), 10000.0)
                         : PrumerKc(zakladR(), 10000.0);
        } else {
            // The average earnings are in hundredths, so they are multiplied by 100 to share the
            // divisor: 15234 becomes 1523400 and shows as 152.34.
            s.v = PrumerKc(nahrada ? prumerA() * 100 : zakladR(), 10000.0);
        }
        return true;
    };
    // The relief's person: its identification or a contribution's text (13028), its name
    // (13029) and the end of its reduced tax (13054).
    constexpr auto osoba = [](S& s) {
        const CBoMzdaS& p = s.p;
        const CAoRodinaS* osoba = nullptr;
        if (IsSlevaSOsobou(p.kod)) {
            // In these components the low 16 bits of cislo_stred are the id of the family record.
            // An id that is not found leaves the person null, and each variable below then has its
            // own fallback.
            const auto pos = s.stroj.FindPolozkaId(quint16(p.cislo_stred & 0xFFFF));
            if (pos != s.stroj.m_rodina.end())
                osoba = &*pos;
        }
        if (s.id == 13054) {
            // Without a person a default period stands in; the reference keeps that temporary
            // alive to the end of the block. A month outside 1 to 12 gives the null date, while
            // February 2024 gives 29 February 2024.
            const CAoObdobi& do_ = osoba ? osoba->sniz_dan : CAoObdobi();
            s.v = do_.mesic >= 1 && do_.mesic <= 12
                      ? InitDatum(do_.rok, do_.mesic, quint16(GetPocetDnu(do_.mesic, do_.rok)))
                      : nulaDatum();
            return true;
        }
        if (s.id == 13029) {
            s.v = osoba ? osoba->FormatCeleJmeno() : QString();
            return true;
        }
        QString text;
        if (osoba) {
            text = osoba->GetIdentifikace();
        } else if (s.srazka) {
            // A contribution's text may name the month it is paid for by the period marks.
            const quint8 vypocet = s.n.GetKontext().GetSlozkyStav().GetVypocet(p.kod);
            // Variable 13076 gives the same text with its period marks left in place; here they
            // are replaced for the processed month.
            if (IsVypocet(vypocet, VypocetSkupina::PrispevekPojisteni)) {
                s.srazka->GetText2(text, QString());
                ReplaceObdobiZnacky(s.obdobi, text);
            }
        }
        s.v = text;
        return true;
    };
    constexpr auto zadnaHodnota = [](S&) { return true; };
    // The table has static storage, so the returned span stays valid after the call. Handlers
    // shared by several rows tell them apart by s.id.
    static constexpr auto radky = std::to_array<RadekMzdy>({
        {13025,
         [](S& s) {
             s.v = PrirazeniPolozky(s.GetData(), s.p, ObjektNakladu::Stred, true);
             return true;
         }},
        {13026,
         [](S& s) {
             s.v = PrirazeniPolozky(s.GetData(), s.p, ObjektNakladu::Cinnost, true);
             return true;
         }},
        {13027,
         [](S& s) {
             s.v = PrirazeniPolozky(s.GetData(), s.p, ObjektNakladu::Zakazka, true);
             return true;
         }},
        {13028, osoba},
        {13029, osoba},
        {13030,
         [](S& s) {
             s.v = DatumOpravy(s.p.odkud, s.obdobi);
             return true;
         }},
        {13031,
         [](S& s) {
             s.v = s.neprit ? s.neprit->zacatek : nulaDatum();
             return true;
         }},
        {13032,
         [](S& s) {
             s.v = s.neprit ? s.neprit->konec : nulaDatum();
             return true;
         }},
        {13033, prumer},
        {13034,
         [](S& s) {
             // Only sickness benefits carry the certificate's number.
             const int stovky = s.p.kod / 100 % 10;
             // There are three outcomes: 0 without an absence record, the number for a sickness
             // code, and an untouched value for other absences. The digit 3 counts here although
             // IsKodDavkyPolozky leaves it out.
             if (!s.neprit)
                 s.v = qint32(0);
             else if (s.GetSkupina() == 2 &&
                      (stovky == 3 || stovky == 4 || stovky == 5 || stovky == 8))
                 s.v = s.neprit->doklad_cislo;
             return true;
         }},
        {13035,
         [](S& s) {
             const CBoPracMes* mesic = VyberPracMes(s.stroj, s.n.m_mesicFlag, s.a.seznam);
             // Falls back to the processed month when the selector finds no employee month.
             const CAoObdobi& o = mesic ? mesic->GetObdobi() : s.obdobi;
             s.v = InitDatum(o.rok, o.mesic, 1);
             return true;
         }},
        {13036,
         [](S& s) {
             // The absence's length as its method presents it.
             if (const CBoNeprS* neprit = s.neprit) {
                 const CBoSlozkyStav& slozky = s.n.GetKontext().GetSlozkyStav();
                 QString text;
                 slozky.FormatHodnotaNepr(text, slozky.GetVypocet(s.p.kod), *neprit, neprit->minzac,
                                          neprit->minkon, false);
                 s.v = text;
             }
             return true;
         }},
        {13037,
         [](S& s) {
             // Days are given in hundredths, so 5 days become 500.
             if (s.neprit)
                 s.v = qint32(s.neprit->GetCeleDny() * 100);
             return true;
         }},
        {13038, prumer},
        {13039, prumer},
        {13040,
         [](S& s) {
             s.v = PrirazeniPolozky(s.GetData(), s.p, ObjektNakladu::Stred, false);
             return true;
         }},
        {13041,
         [](S& s) {
             s.v = PrirazeniPolozky(s.GetData(), s.p, ObjektNakladu::Cinnost, false);
             return true;
         }},
        {13042,
         [](S& s) {
             s.v = PrirazeniPolozky(s.GetData(), s.p, ObjektNakladu::Zakazka, false);
             return true;
         }},
        {13049,
         [](S& s) {
             // IsSrazka must be asked first, since the item may not be a deduction and srazka
             // would then be null.
             s.v = s.IsSrazka() ? PrijemceSrazky(s.n.GetKontext(), s.stroj, *s.srazka) : QString();
             return true;
         }},
        {13053,
         [](S& s) {
             s.v = QString(
                 s.neprit && s.w &&
                         IsNavazujiciNemoc(*s.w, *s.neprit, s.n.GetKontext().GetSlozkyStav())
                     ? QLatin1Char('1')
                     : QLatin1Char('0'));
             return true;
         }},
        {13054, osoba},
        {13055,
         [](S& s) {
             if (!s.neprit) {
                 s.v = QString();
                 return true;
             }
             static constexpr int kTexty[] = {6501, 6503, 6502, 6500};
             // Bit 0x400 adds 2 and bit 0x10 adds 1, and the table follows that index, not the
             // order of the text numbers: neither bit gives 6501, 0x10 alone 6503, 0x400 alone
             // 6502, both 6500.
             const int index = ((s.p.informace & 0x400) ? 2 : 0) + ((s.p.informace & 0x10) ? 1 : 0);
             s.v = platform::tr(kTexty[index]);
             return true;
         }},
        {13072, minuty},
        {13073, minuty},
        {13074,
         [](S& s) {
             const CBoMzdaS& p = s.p;
             QString text;
             if (p.kod == 3037 || p.kod == 3049 || p.kod == 3062 || p.kod == 3082) {
                 // The degrees of disability were renamed after 2009.
                 const bool nove = s.obdobi.rok > 2009;
                 // In these components cislo_stred holds the degree, 3 to 5. Degree 4 gives text
                 // 9766 for 2010 and 6545 for 2009; other values leave the text empty.
                 if (p.cislo_stred >= 3 && p.cislo_stred <= 5)
                     text = platform::tr((nove ? 9765 : 6544) + (p.cislo_stred - 3));
             } else if (s.IsSrazka() && s.srazka->zpusob <= 6) {
                 // The limit of 6 keeps the number within 6970 to 6976, one text for each way that
                 // PrijemceSrazky handles.
                 text = platform::tr(6970 + s.srazka->zpusob);
             }
             s.v = text;
             return true;
         }},
        {13076,
         [](S& s) {
             QString text;
             const quint8 vypocet = s.n.GetKontext().GetSlozkyStav().GetVypocet(s.p.kod);
             if (s.srazka && IsVypocet(vypocet, VypocetSkupina::PrispevekPojisteni))
                 s.srazka->GetText2(text, QString());
             s.v = text;
             return true;
         }},
        {13082, prumer},
        {13083, prumer},
        {13084,
         [](S& s) {
             s.v = qint32(s.neprit && (s.p.informace & 0x800) ? 1 : 0);
             return true;
         }},
        {13085, zadnaHodnota},
        {13086, zadnaHodnota},
        {13087,
         [](S& s) {
             s.v = PrirazeniPolozky(s.GetData(), s.p, ObjektNakladu::Zdroj, true);
             return true;
         }},
        {13088,
         [](S& s) {
             s.v = PrirazeniPolozky(s.GetData(), s.p, ObjektNakladu::Zdroj, false);
             return true;
         }},
        {13116,
         [](S& s) {
             s.v = s.srazka ? s.srazka->GetTextPolozky() : QString();
             return true;
         }},
    });
    // The table is checked while compiling, so a bad one stops the build. Its rows run in
    // ascending order with no number repeated; a new row belongs in its place by number.
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}
