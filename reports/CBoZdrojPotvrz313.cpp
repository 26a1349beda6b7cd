/*
 * Gathers what an employment certificate shows for each covered relation: the relation's own data,
 * its recent incapacity periods and the deductions from pay. BeginPracovnik empties the
 * per-employee collections and fills the relation data. ProcessMonth then turns the month's
 * deductions into rows and merges them with rows of earlier months, so the months have to arrive
 * oldest first. At the end DoplnitZapis copies the collected parts into the record that the base
 * class writes in Finish. The relations come from m_hlavy, which the base class fills, so its
 * BeginPracovnik must run before anything here.
 */
#include "reports/CBoZdrojPotvrz313.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPerson.h"
#include "common/CAoPracNepritS.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoSestParam.h"
#include "common/CBoSrazkaS.h"
#include "common/CisloText.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "common/VypocetCisla.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoZdrojeTovarna.h"

#include <algorithm>

namespace {

// The kind bits of a court-ordered deduction.
constexpr quint16 kDruhBezneVyzivne = 0x02;
constexpr quint16 kDruhDluzneVyzivne = 0x04;
constexpr quint16 kDruhOstatni = 0x06;
constexpr quint16 kDruhPrednostni = 0x08;
constexpr quint16 kRezimMaximalni = 0x10;

// The month's claim of a court-ordered deduction.
qint32 p313Narok(const CBoSrazkaS& s)
{
    // The mask keeps three bits as one value to compare whole: 0x06 is a kind of its own, not 0x02
    // and 0x04 together.
    const quint16 druh = s.informace & 0x0E;
    const quint16 rezim = s.informace & 0x30;
    // Under this regime current maintenance claims sazba whatever pocjed says, and the other kinds
    // claim the smaller of the two: sazba 3000 and pocjed 20000 give 3000, pocjed 1200 gives 1200.
    if (rezim == kRezimMaximalni && (druh == kDruhBezneVyzivne || s.sazba < s.pocjed))
        return s.sazba;
    return s.pocjed;
}

// A date packed as YYYYMMDD.
COleDateTime p313DatumPoradi(qint32 yyyymmdd)
{
    // Integer division peels off the parts: 20240315 gives 2024, then 202403 % 100 = 3, then 15.
    const COleDateTime d = InitDatum(quint16(yyyymmdd / 10000), quint16(yyyymmdd / 100 % 100),
                                     quint16(yyyymmdd % 100));
    return d;
}

QString p313Poradi(const COleDateTime& datum)
{
    QString text;
    AppendRadky2(text, FormatDatumKlic(datum), FormatDatum(datum));
    return text;
}

QString p313PrvniRadek(const QString& text)
{
    // Text without a line break is taken whole; with CR LF line ends the cut leaves a CR behind,
    // which is removed below.
    const qsizetype konec = text.indexOf(QLatin1Char('\n'));
    QString radek = konec < 0 ? text : text.left(konec);
    if (radek.endsWith(QLatin1Char('\r')))
        radek.chop(1);
    return radek;
}

bool p313Neschopnost(quint16 kod)
{
    return (kod >= 2300 && kod <= 2305) || (kod >= 2400 && kod <= 2405);
}

bool p313Platne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

// The record `b` with the end of `q` kept.
CAoPracNepritS p313SKoncem(const CAoPracNepritS& b, const CAoPracNepritS& q)
{
    CAoPracNepritS vysledek = b;
    vysledek.konec = q.konec;
    return vysledek;
}

} // namespace

CBoZdrojPotvrz313::CBoZdrojPotvrz313(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                     const std::set<qint32>& pracovnici, IVolbyZapList* volby)
    : CBoZdrojPotvrzObdobi(sestavy, param, pracovnici, volby)
{
    // Works on the store that the base constructor has just created, and does nothing when there
    // is none.
    OpenPot313();
    // The certificate covers every employee of the run, whatever the unit selection.
    m_filtrJednotek = 0;
}

void CBoZdrojPotvrz313::ParseParams(const CAoSestParam* definice)
{
    // Line 9 "Zaměstnání(KZAM)": 0 (ticked, also when missing) names the job by its
    // classification.
    const QString text = definice ? definice->lst_param : QString();
    m_klasifikace = GetSubStringLong(text, 9, QLatin1Char('\n'), 0) == 0;
}

void CBoZdrojPotvrz313::BeginPracovnik(qint32 argument)
{
    // The base call sets m_stroj and m_hlavy, which the loop below walks.
    CBoZdrojPotvrzObdobi::BeginPracovnik(argument);
    // Emptied before the early return, so an employee who is skipped cannot inherit rows or sums
    // of the previous one.
    m_vedlejsi.clear();
    m_pohledavky.clear();
    m_srazenoVBehu.clear();
    if (!IsActive() || !m_stroj || !m_stroj->IsOtevren())
        return;
    CBoCasovyStav* stav = GetStavBehu();
    const qint32 firma = stav->GetFirma();
    CBoPracMes* mesic = m_stroj->GetPracMes();
    for (const CAoPotvrzHlav& h : m_hlavy) {
        const auto pos = m_stroj->FindPomer(h.pomer_id);
        if (!m_stroj->IsPomerPos(pos))
            continue;
        const CAoPracPomerS& pomer = *pos;
        CAoP313Vedl v;
        v.pomer_id = pomer.cislo_pp;
        v.ukonceni = pomer.konec_kod == kKonecPorusenim ? 1 : 0;
        v.pomer = GetDruhPomeru(pomer);
        v.zdrav_poj = GetTextOrganizace(mesic);
        // The month's copy of the relation may be absent; the classification is then empty and the
        // job is named by GetFunkce instead.
        const CBoPomerMes* pomerMes = mesic ? mesic->FindPomer(pomer.cislo_pp) : nullptr;
        const QString kzam = pomerMes && pomerMes->GetPomer()
                                 ? pomerMes->GetPomer()->GetKzam().trimmed()
                                 : QString();
        if (m_klasifikace && !kzam.isEmpty())
            v.zamestnani =
                stav->GetKlasZamNazev(kzam) + QStringLiteral(" (") + kzam + QLatin1Char(')');
        else
            v.zamestnani = pomer.GetFunkce();
        if (m_data) {
            const quint16 kvalif = pomer.GetKvalifKod();
            // The high byte selects the code group and a zero low byte is refused: 8 * 256 = 2048
            // gives no text, while 2049 to 2303 are looked up. The education code below follows
            // the same pattern with 14 * 256 = 3584.
            if (kvalif / 256 == 8 && kvalif != 2048)
                v.kvalifikace = m_data->GetUzivCiselnikText(firma, kvalif);
            const quint16 vzdelani = m_stroj->m_person.osd_vzdel_kod;
            if (vzdelani / 256 == 14 && vzdelani != 3584)
                v.vzdelani = m_data->GetUzivCiselnikText(firma, vzdelani);
        }
        m_vedlejsi.push_back(v);
    }
}

// Builds the payee text from the way of payment: an account for 3, an organisation with its
// address for 4, an organisation with its account for 5. Any other non-zero way, a zero cil or
// absent data leaves the text empty.
QString CBoZdrojPotvrz313::textPrijemce(quint8 zpusob, qint32 cil) const
{
    QString text;
    const qint32 firma = GetKontext().GetFirmaId();
    // Half an account number would mislead, so the line stays blank unless both the account and
    // the bank code are known.
    const auto ucetRadek = [&](const CAoBankSpojeni& s) {
        AppendRadek(text, !s.ucet.isEmpty() && !s.ustav.isEmpty()
                              ? s.ucet + QLatin1Char('/') + s.ustav
                              : QString());
    };
    if (zpusob == 0) {
        AppendRadek(text, QString());
    } else if (zpusob == 3 && cil != 0 && m_data) {
        CAoBankSpojeni s;
        m_data->LoadBankSpoj(firma, cil, &s);
        ucetRadek(s);
    } else if ((zpusob == 4 || zpusob == 5) && cil != 0 && m_data) {
        CAoOrganizace o;
        m_data->LoadOrganizace(firma, cil, &o);
        AppendRadek(text, o.GetNazev());
        if (zpusob == 4) {
            const CAoAdresa adresa = m_data->LoadAdresaOrg(firma, cil);
            if (!adresa.obec.isEmpty())
                AppendRadek(text, adresa.FormatUlicePscObec());
        } else {
            CAoBankSpojeni s;
            m_data->LoadBankSpojOrg(firma, cil, &s);
            ucetRadek(s);
        }
    }
    return text;
}

// Works in three passes: the calculation type sets the amounts, the item code then overrides some
// of them, and the deduction of this month is finally taken off what remains. On false the row may
// be half filled and must be discarded.
bool CBoZdrojPotvrz313::SestavitRadek(const CBoSrazkaS& s, const CBoSlozkyStav& slozky,
                                      const CAoObdobi& mesic, bool hlaseni, CAoP313Pohl& x)
{
    if (slozky.IsInfKategor02(s.kod))
        return false;
    x = CAoP313Pohl();
    x.priznak = hlaseni ? 1 : 0;
    x.slovo1 = static_cast<qint16>(s.kod);
    x.slovo2 = static_cast<qint16>(s.cislo);
    x.slovo3 = static_cast<qint16>(GetObdobiKod(mesic));
    // The first day of the month is only the default order; court-ordered deductions replace it
    // with the date packed in pocdal.
    x.poradi = p313Poradi(InitDatum(mesic.rok, mesic.mesic, 1));
    x.rozhodnuti = p313PrvniRadek(s.poznamka);
    x.splaceno = s.hodnota; // deducted in the run
    x.srazeno = s.minhod;   // deducted before
    x.tabulka = 1;
    x.druh = slozky.GetNazev(s.kod);

    switch (slozky.GetVypocet(s.kod)) {
    case Vypocet::SRAZKY_VYPLATA:
    case Vypocet::SRAZKY_HOTOVOST:
    case Vypocet::SRAZKY_KCKUS_STRAV:
        return false;
    case Vypocet::SRAZKY_KC:
    case Vypocet::SRAZKY_PUJCKADO:
    case Vypocet::SRAZKY_VALUTA:
        x.splatka = s.sazba;
        break;
    case Vypocet::SRAZKY_KCZBYVA:
    case Vypocet::SRAZKY_KCZBYVAUROK:
        x.splatka = s.sazba;
        // With nothing left in pocjed the amount just deducted stands in for the total, so the
        // subtraction at the end does not start from zero.
        x.celkem = s.pocjed >= 1 ? s.pocjed : s.hodnota;
        break;
    case Vypocet::SRAZKY_SRAZKAOSR: {
        const quint16 druh = s.informace & 0x0E;
        x.slovo4 = static_cast<qint16>(druh);
        x.poradi = p313Poradi(p313DatumPoradi(s.pocdal));
        const qint32 narok = p313Narok(s);
        switch (druh) {
        case kDruhBezneVyzivne:
            x.splatka = s.hodnota;
            x.bezne_mesicni = s.sazba;
            x.tabulka = 0;
            x.druh += QStringLiteral("-Výživné");
            break;
        case kDruhDluzneVyzivne:
            x.splatka = s.hodnota;
            x.bezne_mesicni = s.sazba;
            x.dluzne = narok;
            x.celkem = narok;
            x.tabulka = 0;
            x.druh += QStringLiteral("-Výživné");
            break;
        case kDruhPrednostni:
            x.splatka = s.hodnota;
            x.celkem = narok;
            x.druh += QStringLiteral("-Přednostní");
            break;
        case kDruhOstatni:
            x.splatka = s.hodnota;
            // Here the whole pocjed is wanted, because p313Narok would return the monthly limit:
            // with sazba 3000 and pocjed 20000 the total is 20000, not 3000.
            x.celkem = (s.informace & 0x30) == kRezimMaximalni ? s.pocjed : narok;
            break;
        default:
            break;
        }
        break;
    }
    default:
        x.splatka = s.hodnota;
        break;
    }

    // Comes after the switch because the code outranks the calculation type; 5002 gets these
    // amounts whichever branch ran before.
    if (s.kod == 5002) {
        x.splatka = s.hodnota;
        x.bezne_mesicni = s.sazba;
        x.dluzne = 0;
        x.tabulka = 0;
    } else if (s.kod >= 5011 && s.kod <= 5015) {
        return false;
    } else if (s.kod == 5003 || s.kod == 5008 || s.kod < 5000 || s.kod > 5020) {
        // Puts even maintenance, which the switch gave table 0, back into table 1 for these codes.
        // The remaining codes between 5000 and 5020 keep the table the switch chose.
        x.tabulka = 1;
    }
    // Paid to one of the employee's own addresses: not the certificate's business.
    if (s.zpusob == 1 || s.zpusob == 2 || s.zpusob == 6)
        return false;
    // Both become balances after this month's instalment: a claim of 10000 with 1500 deducted
    // leaves 8500. ZaraditRadek relies on that to recognise the row next month, and an overpaid
    // claim stops at 0.
    x.dluzne = std::max(x.dluzne - x.splatka, 0);
    x.celkem = std::max(x.celkem - x.splatka, 0);
    return true;
}

void CBoZdrojPotvrz313::ZaraditRadek(const CAoP313Pohl& x, bool soudni,
                                     std::vector<CAoP313Pohl>& radky, qint32 srazenoDrive)
{
    const bool hlaseni = x.priznak != 0;
    // The same deduction in an earlier month of the run: the same code, kind and at least its
    // number, recognised by what remained or by the earlier month's instalment.
    const auto stejna = std::find_if(radky.begin(), radky.end(), [&](const CAoP313Pohl& e) {
        if (e.slovo1 != x.slovo1 || e.slovo4 != x.slovo4 || x.slovo2 > e.slovo2)
            return false;
        // Adding the instalment back must give the earlier balance: 7000 left after deducting 1500
        // matches a row that had 8500. A claim paid off this month has no balance left and falls
        // through to the comparison of instalments.
        if (soudni && x.celkem > 0)
            return x.celkem + x.splatka == e.celkem;
        return x.srazeno == e.splatka;
    });
    if (stejna != radky.end()) {
        CAoP313Pohl& e = *stejna;
        // Other deductions keep the order of the month in which their row first appeared.
        if (soudni)
            e.poradi = x.poradi;
        e.priznak = x.priznak;
        e.druh = x.druh;
        e.bezne_mesicni = x.bezne_mesicni;
        e.dluzne = x.dluzne;
        e.celkem = x.celkem;
        e.splatka = x.splatka;
        // The amount deducted before the run is taken over only while the row has counted nothing;
        // later it would overlap with what splaceno already adds up.
        if (e.srazeno == 0 && e.splaceno == 0)
            e.srazeno = x.srazeno;
        e.splaceno += x.splaceno;
        e.ve_prospech = x.ve_prospech;
        e.rozhodnuti = x.rozhodnuti;
        return;
    }
    const bool prazdna = x.celkem == 0 && x.splatka == 0;
    // A court-ordered row is kept in the reporting month even when empty. Any other row needs an
    // amount, and without a total it is added only in the reporting month, so a plain instalment
    // of 500 gets no row earlier.
    if (soudni ? (!hlaseni && prazdna) : (prazdna || (x.celkem == 0 && !hlaseni)))
        return;
    radky.push_back(x);
    radky.back().splaceno += srazenoDrive;
}

void CBoZdrojPotvrz313::zpracovatSrazku(const CBoSrazkaS& s, const CAoObdobi& mesic, bool hlaseni,
                                        quint16 pomer, std::vector<CAoP313Pohl>& radky)
{
    const CBoSlozkyStav& slozky = GetSlozkyBehu();
    CAoP313Pohl x;
    if (!SestavitRadek(s, slozky, mesic, hlaseni, x))
        return;
    x.ve_prospech = textPrijemce(s.zpusob, s.cil);
    // A plain amount deduction carries no previous deduction from month to month, so its
    // earlier months find no row of its own: what they deducted is counted here.
    qint64& drive = m_srazenoVBehu[{pomer, x.slovo1, x.slovo4, x.slovo2}];
    // The sum passed covers earlier months only, since the row already holds this month's amount.
    // For 500 a month from January to March with a row added in March, 500 + 1000 gives 1500.
    ZaraditRadek(x, slozky.GetVypocet(s.kod) == Vypocet::SRAZKY_SRAZKAOSR, radky,
                 CheckedInt32(drive));
    // Raised after the call, otherwise a row added now would count this month twice.
    drive += s.hodnota;
}

bool CBoZdrojPotvrz313::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                     qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return true;
    const CAoObdobi mesic = GetObdobiBehu();
    const CBoPracMes* prac = m_stroj->GetPracMes();
    if (!prac)
        return true;
    for (const CAoPotvrzHlav& h : m_hlavy) {
        const CAoObdobi hlaseni = GetMesicHlaseni(h);
        // A relation that ended in March takes nothing from April on, even if another relation
        // keeps the run going until May.
        if (mesic.IsAfter(hlaseni))
            continue;
        std::vector<CAoP313Pohl>& radky = m_pohledavky[h.pomer_id];
        // The deductions are not filtered by relation: each covered relation gets its own rows
        // from the same items, up to its own reporting month.
        for (const CBoSrazkaS& s : prac->m_srazky)
            zpracovatSrazku(s, mesic, mesic.IsEqual(hlaseni), h.pomer_id, radky);
    }
    return true;
}

// Takes the newest record as the start of a period and lets the older ones that follow extend it;
// i moves past each joined record, so none is used twice. Then the period is cut to the window and
// added.
std::vector<CAoP313Nesch>
CBoZdrojPotvrz313::NajitNeschopnosti(const std::vector<CAoPracNepritS>& absence,
                                     const COleDateTime& konec, const CBoSlozkyStav& slozky)
{
    std::vector<CAoP313Nesch> obdobi;
    const auto pridat = [&](const CAoPracNepritS& q) {
        const qint32 dny = q.GetPocetDnu();
        if (dny == 0)
            return;
        CAoP313Nesch n;
        n.cislo = static_cast<qint16>(q.kod);
        n.od = q.zacat;
        n.doDne = q.konec;
        n.pocet_dnu = static_cast<qint16>(dny);
        n.druh = slozky.GetNazev(q.kod);
        obdobi.push_back(n);
    };
    size_t i = 0;
    while (i < absence.size()) {
        const CAoPracNepritS& a = absence[i];
        // Ending the walk here is right only because the records come newest first. A record
        // without a valid end never stops it.
        if (p313Platne(a.konec) && GetRozdilDnu(konec, a.konec) > 380)
            break;
        ++i;
        if (!p313Neschopnost(a.kod))
            continue;
        CAoPracNepritS q = a;
        // The older pieces of the same incapacity: one that ends the day before, or one that
        // overlaps its start or its end.
        for (; i < absence.size(); ++i) {
            const CAoPracNepritS& b = absence[i];
            // A record of another code ends the joining, even if an older piece of the same code
            // follows it.
            if (!p313Platne(b.zacat) || b.kod != q.kod)
                break;
            // Adjacent pieces must belong to the same relation, while overlapping ones below need
            // not. A piece of 1 to 10 March before one of 11 to 20 March gives 1 to 20 March.
            if (p313Platne(b.konec) && p313Platne(q.zacat) && GetRozdilDnu(q.zacat, b.konec) == 1 &&
                b.cislo_pp == q.cislo_pp) {
                q = p313SKoncem(b, q);
                continue;
            }
            bool spojeno = false;
            // Both tests may apply to one record: 5 to 25 March against 10 to 20 March first moves
            // the start to the 5th, then the end to the 25th.
            if (!IsDatumGreaterOd(b.zacat, q.zacat) && !IsDatumLessDo(b.konec, q.zacat)) {
                q = p313SKoncem(b, q);
                spojeno = true;
            }
            if (!IsDatumGreaterOd(b.zacat, q.konec) && !IsDatumLessDo(b.konec, q.konec)) {
                q.konec = b.konec;
                spojeno = true;
            }
            if (!spojeno)
                break;
        }
        // The window counts the end day itself, so its first day lies 379 days before konec. A
        // period from 400 to 370 days before it is cut to start at 379; one that ended 380 days
        // before passed the check above but is dropped here.
        if (p313Platne(q.zacat) && GetRozdilDnu(konec, q.zacat) + 1 >= 380) {
            const COleDateTime s = SubtractDny(konec, 379);
            if (!IsDatumGreaterOd(s, q.konec)) {
                q.zacat = s;
                pridat(q);
            }
        } else {
            pridat(q);
        }
    }
    return obdobi;
}

void CBoZdrojPotvrz313::DoplnitZapis(CAoPotvrz313Zapis& zapis)
{
    const CAoPotvrzHlav& h = zapis.hlava;
    // Searched from the back, so the latest entry of the relation wins; without a match vedl stays
    // unset and Finish passes null for it.
    for (auto it = m_vedlejsi.rbegin(); it != m_vedlejsi.rend(); ++it)
        if (it->pomer_id == h.pomer_id) {
            zapis.vedl = *it;
            break;
        }
    std::vector<CAoPracNepritS> absence;
    for (const CAoPracNepritS* a : m_stroj->GetPracNepritKlice())
        absence.push_back(*a);
    // Newest first.
    std::reverse(absence.begin(), absence.end());
    // The absences are those of the whole employee; only the closing date is taken from this
    // relation.
    zapis.nesch = NajitNeschopnosti(absence, GetKonecHlaseni(h), GetSlozkyBehu());
    const auto it = m_pohledavky.find(h.pomer_id);
    if (it != m_pohledavky.end())
        zapis.pohl = it->second;
}

void RegisterZdrojePotvrz313(CBoZdrojeTovarna& tovarna, IVolbyZapList* volby)
{
    // The lambda keeps the bare pointer, so volby must live as long as sources can be created
    // through this registration.
    tovarna.Register(CBoZdrojPotvrz313::kKodData, [volby](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPotvrz313>(vstup.sestavy, vstup.param, vstup.pracovnici,
                                                   volby);
    });
}
