/*
 * Collects for each admitted employee up to three yearly records of taxable income, for the year
 * of the run's period and the two before it. ProcessMonth has ZpracujRok fill one record per year
 * and keeps those with something to report in m_radky; FlushData later hands them all to the store
 * at once. Most of a record is blocks of unlabelled text lines, so a value is known only by its
 * place, and blank lines or dashes stand in for absent ones. The month helpers reduce twelve
 * monthly codes to a mask and then to text.
 */
#include "reports/CBoZdrojZdanitPrijmy.h"

#include "common/CAoAdresa.h"
#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoPracovnik.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/Psc.h"
#include "common/RodneCislo.h"
#include "payroll/base/CBoDanRokUdaje.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/rules/ZarucenaMzda.h"
#include "platform/StringTable.h"
#include "reports/CBoZdrojVypocetDane.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavy.h"

#include <functional>
#include <memory>

namespace {

// Number of the text that takes the place of the date when last year's settlement is done but its
// month is not recorded.
constexpr quint16 kPrijmyKontrolniTisk = 6883;
const QString kPrijmyPomlcky = QStringLiteral("------");
const QString kPrijmyPomlckyDatum = QStringLiteral("-----------");

// The months whose codes pass the test, as a month mask of bits 0 to 11.
quint16 prijmyMaska(const std::function<bool(int)>& test)
{
    // Month 1 sets bit 0 and month 12 sets bit 11, so January and March together give 1 + 4 = 5.
    quint16 maska = 0;
    for (int m = 1; m <= 12; ++m)
        if (test(m))
            maska |= quint16(1u << (m - 1));
    return maska;
}

// An empty value still gets its line end, which keeps the values after it in their places.
void prijmyRadek(QString& text, const QString& radek)
{
    text += radek;
    text += u'\n';
}

} // namespace

CBoZdrojZdanitPrijmy::CBoZdrojZdanitPrijmy(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdroj(sestavy, param)
{
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        m_uloziste->OpenDanPrijmy();
    }
}

// From 2005 only the codes 1 and 3 count; before that any nonzero code does. A month with code 2
// is therefore listed for 2004 but not for 2005.
QString CBoZdrojZdanitPrijmy::GetMesiceZuctovani(const CAoDanRok& r)
{
    return FormatMesice(prijmyMaska([&](int m) {
        const int k = GetMesicniPriznak(r.obdobi, m);
        return r.rok >= 2005 ? (k == 1 || k == 3) : k != 0;
    }));
}

// A month is listed only if both the tax year and the item have a nonzero code in it.
QString CBoZdrojZdanitPrijmy::GetMesicePolozky(const CAoDanRok& r, const CAoProhlaseniPolozka& p)
{
    return FormatMesice(prijmyMaska([&](int m) {
        return GetMesicniPriznak(r.obdobi, m) != 0 && GetMesicniPriznak(p.obdobi, m) != 0;
    }));
}

// Of the item's codes only 2 and 3 count here, and only in months where the tax year itself has a
// code.
QString CBoZdrojZdanitPrijmy::GetMesiceProhlaseni(const CAoDanRok& r, const CAoProhlaseniPolozka& p)
{
    return FormatMesice(prijmyMaska([&](int m) {
        const int k = GetMesicniPriznak(p.obdobi, m);
        return GetMesicniPriznak(r.obdobi, m) != 0 && (k == 2 || k == 3);
    }));
}

// One month with item code 2 inside the tax year's months is enough to add the mark for the whole
// item.
QString CBoZdrojZdanitPrijmy::GetZtpText(const CAoDanRok& r, const CAoProhlaseniPolozka& p)
{
    const quint16 maska = prijmyMaska([&](int m) {
        return GetMesicniPriznak(r.obdobi, m) != 0 && GetMesicniPriznak(p.obdobi, m) == 2;
    });
    return maska != 0 ? QStringLiteral(",ZTP-P") : QString();
}

COleDateTime CBoZdrojZdanitPrijmy::GetDatumVydani(quint16 rok, const COleDateTime& dnes,
                                                  const CAoStavKonfig* konfig)
{
    // For 2023 the limit is 15 February 2024. A document made on 10 January 2024 bears that day;
    // one made in March bears the limit moved by -3 working days, or the limit itself when there
    // is no configuration.
    const COleDateTime unor = InitDatum(quint16(rok + 1), 2, 15);
    if (!IsDatumGreaterDo(dnes, unor))
        return dnes;
    return konfig ? konfig->AddPracovniDny(unor, -3) : unor;
}

bool CBoZdrojZdanitPrijmy::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                        qint32 zalohy, qint32 cast1, qint32 cast2)
{
    if (!ProcessMonthVyplaty(kontext, argument, zalohy, cast1, cast2))
        return false;
    const quint16 rok = GetObdobiBehu().rok;
    // A run in 2024 asks for 2024, 2023 and 2022. The years are independent: one without data adds
    // no record and does not stop the others, and the month counts as processed even if none adds
    // any.
    const std::pair<quint16, quint16> roky[] = {
        {rok, kLstLetos}, {quint16(rok - 1), kLstLoni}, {quint16(rok - 2), kLstPredloni}};
    for (const auto& [r, kod] : roky) {
        CAoDanPrijmyData data;
        if (ZpracujRok(r, kod, data))
            m_radky.push_back(data);
    }
    return true;
}

bool CBoZdrojZdanitPrijmy::ZpracujRok(quint16 rok, quint16 kodLst, CAoDanPrijmyData& d)
{
    CBoMzdyStroj& s = *m_stroj;
    const CAoPracovnik& prac = s.m_pracovnik;
    // The record is cleared first, so nothing of an earlier use can remain in blocks that are only
    // ever appended to.
    d = CAoDanPrijmyData();
    prijmyRadek(d.popl_text, prac.FormatJmenoTituly());
    prijmyRadek(d.popl_text, prac.nema_rodcis != 0 ? FormatDatum(prac.datum_narozeni)
                                                   : GetRodneCisloText(prac.rodne_cislo, false));
    if (const CAoAdresa* adresa = s.FindAdresaTrvala()) {
        prijmyRadek(d.popl_text, adresa->FormatMisto());
        prijmyRadek(d.popl_text, FormatPsc(adresa->GetPsc()));
    } else {
        // Two line ends stand for the missing place and postcode.
        d.popl_text += QStringLiteral("\n\n");
    }

    CAoDanRok r;
    // Without a tax year there is no record; the caller drops the personal lines already filled
    // in.
    if (!s.GetDanRokVlastni(rok, r))
        return false;
    qint32 prohlaseni = 0;
    QString mesiceProhlaseni;
    // The first item of code 1 is the declaration and later ones are not looked at. Its raw month
    // codes are kept apart from the month text, because the final test accepts the year on any
    // nonzero code, even when no month qualifies and "N" is printed.
    for (const CAoProhlaseniPolozka& p : r.polozky) {
        if (p.kod == 1) {
            prohlaseni = p.obdobi;
            mesiceProhlaseni = GetMesiceProhlaseni(r, p);
            break;
        }
    }
    prijmyRadek(d.popl_text,
                mesiceProhlaseni.isEmpty() ? QStringLiteral("N") : QStringLiteral("P"));
    // The period of the declaration only for one who signed it: the form would otherwise say
    // that he signed it for the year.
    prijmyRadek(d.popl_text, mesiceProhlaseni.isEmpty() ? QString() : QString::number(rok));
    prijmyRadek(d.popl_text, mesiceProhlaseni);

    prijmyRadek(d.bod1_5, FormatCastka(std::max(0, r.zal_prijem)));
    prijmyRadek(d.bod1_5, GetMesiceZuctovani(r));
    prijmyRadek(d.bod1_5, FormatCastkaRok(rok, r.zal_pojistne));
    // Income is in crowns and insurance in hundredths, so income is scaled first; the wide type is
    // needed because 32 bits would overflow above about 21.4 million crowns. With income 200000
    // and insurance 2500000, the result is 22500000 for 2008 and 17500000 for 2007.
    const qint64 zaklad = rok >= 2008 ? qint64(r.zal_prijem) * 100 + r.zal_pojistne
                                      : qint64(r.zal_prijem) * 100 - r.zal_pojistne;
    prijmyRadek(d.bod1_5, FormatCastkaRok(rok, std::max<qint64>(zaklad, 0)));
    prijmyRadek(d.bod1_5, FormatCastka(qint64(r.zaloha) - r.popl_sleva - r.deti_sleva));
    prijmyRadek(d.bod1_5, FormatCastka(qint64(r.popl_sleva) + r.deti_sleva));
    prijmyRadek(d.bod1_5, FormatCastka(r.deti_bonus));

    QString hypoteka;
    // The comparison is with the context's current period, while the three years are counted from
    // the run's period.
    const bool letos = rok == GetKontext().GetAktualniObdobi().rok;
    for (const CAoProhlaseniPolozka& p : r.polozky) {
        const QString mesice = GetMesicePolozky(r, p);
        switch (p.kod) {
        case 2: {
            const auto clen = s.FindPolozkaId(quint16(p.cislo_prisl));
            // An item whose family member is not found is left out entirely, before any of its
            // lines is written, so the pairs of months and name stay intact.
            if (clen == s.m_rodina.end())
                break;
            prijmyRadek(d.bod6, mesice);
            prijmyRadek(d.bod6, clen->FormatCeleJmeno() + u'-' +
                                    GetRodneCisloText(clen->rodcislo_ico, clen->nema_rodcis != 0) +
                                    GetZtpText(r, p));
            break;
        }
        case 3:
        case 4:
        case 5:
            // An item that shares no month with the tax year writes neither line.
            if (mesice.isEmpty())
                break;
            prijmyRadek(d.bod7, mesice);
            // The item code is the offset into the string table: code 3 takes text 6544 up to 2009
            // and 9765 from 2010.
            prijmyRadek(d.bod7, platform::tr((rok <= 2009 ? 6541 : 9762) + p.kod));
            break;
        case 6: {
            const auto skola = s.FindPolozkaId(quint16(p.cislo_prisl));
            if (skola == s.m_rodina.end())
                break;
            prijmyRadek(d.bod8, mesice);
            prijmyRadek(d.bod8, skola->FormatCeleJmeno());
            break;
        }
        case 7: {
            qint32 castka = 0;
            // In the current year the first line is "P" and pocucasthyp picks the amount. In a
            // past year a nonzero hypoteka picks both the "S" and the amount, and pocucasthyp
            // affects only the second line.
            if (letos) {
                prijmyRadek(hypoteka, QStringLiteral("P"));
                prijmyRadek(hypoteka,
                            r.pocucasthyp != 0 ? QStringLiteral("2") : QStringLiteral("1"));
                castka = r.pocucasthyp != 0 ? r.hypoteka : r.hypodpoc;
            } else {
                prijmyRadek(hypoteka, r.hypoteka != 0 ? QStringLiteral("S") : QStringLiteral("P"));
                castka = r.hypoteka != 0 ? r.hypoteka : r.hypodpoc;
                prijmyRadek(hypoteka,
                            r.pocucasthyp != 0 ? QStringLiteral("2") : QStringLiteral("1"));
            }
            prijmyRadek(hypoteka, mesice);
            prijmyRadek(hypoteka, FormatCastkaHal(castka));
            break;
        }
        default:
            break;
        }
    }

    CBoRocniZuctovani z;
    // The call fills z, so it must come before the values derived from z below.
    const qint64 vysledek = s.ComputeRocniZuctovani(rok, z);
    const qint64 k = z.slevaDeti;
    // Only an excess of advances over the tax is kept, as a negative number: tax 10000 against
    // advances 12000 gives -2000, and the reverse gives 0.
    const qint64 t = std::min<qint64>(z.danPoSlevaDeti - z.zalohyBezSlevDeti, 0);
    // The bonus difference counts only from six times the minimum wage valid on 1 January: at a
    // wage of 10000 the income must reach 60000. Bonuses of 3000 paid monthly against 5000 due
    // then give bn = -2000.
    const bool minimalni =
        qint64(z.prijem) >= 6 * qint64(GetMinimalniMzdaDatum(InitDatum(rok, 1, 1)));
    const qint64 bn = minimalni ? qint64(z.mesicniBonusy) - z.bonusDeti : 0;

    // Without a mortgage item four blank lines hold the place of the four lines such an item
    // writes.
    d.bod9_10 = hypoteka.isEmpty() ? QStringLiteral("\n\n\n\n") : hypoteka;
    bool provedeno = false;
    QString datum;
    // A recorded settlement month settles the matter and supplies the date. Otherwise only last
    // year can still count as done, through item 3013; for the other years the answer stays "N".
    if (r.mesic_zuctovani != 0) {
        provedeno = true;
        datum = FormatDatum(
            GetKontext().GetStavMes().GetDatumVyuctRef(ObdobiFromKod(r.mesic_zuctovani)));
    } else if (rok == GetKontext().GetAktualniObdobi().rok - 1) {
        // The settlement of last year is made in the current month: its item there says it is
        // done, also on the confirmation made in the archive of that year, where the month in
        // use is one of last year's.
        datum = platform::tr(kPrijmyKontrolniTisk);
        for (const CBoMzdaS& p : s.m_mesic.m_dane)
            if (p.kod == 3013)
                provedeno = true;
    }
    // These helpers append straight to the block, so the order of the calls below is the order of
    // the printed lines.
    const auto castka = [&](qint64 x) { prijmyRadek(d.bod9_10, FormatCastka(x)); };
    const auto pomlcky = [&] { prijmyRadek(d.bod9_10, kPrijmyPomlcky); };
    const auto pomlckyDatum = [&] {
        pomlcky();
        prijmyRadek(d.bod9_10, kPrijmyPomlckyDatum);
    };
    const auto sDatem = [&](qint64 x) {
        castka(x);
        prijmyRadek(d.bod9_10, datum);
    };
    if (!provedeno) {
        prijmyRadek(d.bod9_10, QStringLiteral("N"));
        d.bod9_10 += QString(8, u'\n');
    } else {
        prijmyRadek(d.bod9_10, QStringLiteral("B"));
        // Up to 2005 there are two pairs of amount and date, for tax and for bonus. With vysledek
        // -2500, t -2000 and bn -500 they show 2000 and 500. When bn is positive, the first pair
        // shows the whole result and the second only dashes.
        if (rok <= 2005) {
            if (vysledek < 0 && t < 0 && bn <= 0)
                sDatem(-t);
            else if (vysledek < 0 && bn > 0)
                sDatem(-vysledek);
            else
                pomlckyDatum();
            if (vysledek < 0 && bn < 0)
                sDatem(-bn);
            else
                pomlckyDatum();
        } else if (k == 0) {
            // Without a child credit the whole result goes into the first pair. This branch and
            // the next both write six lines, two pairs and two single amounts, so a change to one
            // must keep the count in the other.
            if (vysledek < 0)
                sDatem(-vysledek);
            else
                pomlckyDatum();
            pomlckyDatum();
            pomlcky();
            pomlcky();
        } else {
            // With a child credit the first pair is dashed and the total goes into the second; the
            // two single lines then split it into tax and bonus by the same rules as up to 2005,
            // but without dates.
            pomlckyDatum();
            if (vysledek < 0)
                sDatem(-vysledek);
            else
                pomlckyDatum();
            if (vysledek < 0 && t < 0 && bn <= 0)
                castka(-t);
            else if (vysledek < 0 && bn > 0)
                castka(-vysledek);
            else
                pomlcky();
            if (vysledek < 0 && bn < 0)
                castka(-bn);
            else
                pomlcky();
        }
    }
    d.bod9_10 += QStringLiteral("\n\n");

    if (const CAoOrganAdresa* firma = m_sestavy->GetHlavickaOrganizace()) {
        prijmyRadek(d.adresa, firma->organizace.GetNazev());
        prijmyRadek(d.adresa, firma->adresa.FormatBlok());
        const QString& dic = firma->organizace.dic;
        // A tax number is split at its first hyphen: "CZ-123" gives the lines "CZ" and "123".
        // Without a hyphen the first line is empty and the second holds the whole number.
        const qsizetype pomlcka = dic.indexOf(u'-');
        prijmyRadek(d.dic, pomlcka < 0 ? QString() : dic.left(pomlcka));
        prijmyRadek(d.dic, pomlcka < 0 ? dic : dic.mid(pomlcka + 1));
    }
    const CBoUzivatelHodnoty& u = GetStavBehu()->GetUzivatelRef().GetHodnoty();
    // Made by the user's name, never by his login name.
    d.vyhotovil = GetStavBehu()->GetUzivatelRef().GetCeleJmeno();
    d.telefon = u.telefon;
    COleDateTime dnes;
    SetDnes(dnes);
    d.dne = FormatDatum(
        GetDatumVydani(rok, dnes, GetStavBehu() ? &GetStavBehu()->GetKonfigRef() : nullptr));
    d.pracovnik_id = s.GetPracovnikId();
    d.uplne_jmeno = FormatJmenoPracovnika(prac);
    d.obdobi = QString::number(rok);
    d.kod_lst = kodLst;
    // A year with no declaration codes, income, insurance or advance is refused, although the
    // record is complete by now.
    return prohlaseni != 0 || r.zal_prijem != 0 || r.zal_pojistne != 0 || r.zaloha != 0;
}

void CBoZdrojZdanitPrijmy::FlushData()
{
    m_uloziste->WriteDanPrijmy(m_radky);
}

// The lambdas capture nothing and take all they need from the factory's input, so they can be
// called long after this function has returned.
void RegisterZdrojeDanovychDokladu(CBoZdrojeTovarna& tovarna)
{
    tovarna.Register(CBoZdrojZdanitPrijmy::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojZdanitPrijmy>(vstup.sestavy, vstup.param);
    });
    tovarna.Register(CBoZdrojVypocetDane::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojVypocetDane>(vstup.sestavy, vstup.param, vstup.definice);
    });
}
