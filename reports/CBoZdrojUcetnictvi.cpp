/*
 * Turns each computed employee month into accounting postings and, at the end of the run, adds
 * firm-level corrections. ProcessMonth fills one Mesic with the employee's offices and cost ids,
 * then sends it through the passes in a fixed order, since later passes read keys and rankings
 * that earlier ones store in it. The passes hand wage items to PostMzda directly or through
 * postPostavena, which builds an item from a code and an amount. Along the way they add up sums
 * per office in member maps that outlive the month. FlushData then runs the firm-level steps and
 * finishes the batch.
 */
#include "reports/CBoZdrojUcetnictvi.h"

#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CAoSestParam.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDavkaUcetni.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <algorithm>
#include <vector>

namespace {

// Calculation methods, as GetVypocet returns them, on which the passes branch. Absences of 29, 61
// and 62 get a counter-posting 6123 in the bank mode, 87 and 88 are advances posted only in that
// mode, and 172 and 190 are handled in passCerpani.
constexpr quint8 kUcetniVypocetDavkaJednoraz = 29;
constexpr quint8 kUcetniVypocetDavkaMinZ = 61;
constexpr quint8 kUcetniVypocetDavkaMinNe = 62;
constexpr quint8 kUcetniVypocetPenzZamt = 87;
constexpr quint8 kUcetniVypocetZivpZamt = 88;
constexpr quint8 kUcetniVypocetSlevaPoj = 172;
constexpr quint8 kUcetniVypocetNahrada07 = 190;

CBoZdrojUcetnictvi::KlicNakladu ucetniKlicPolozky(const CBoMzdaS& p)
{
    // The places follow KlicNakladu: source, centre, activity, job order. postPostavena and
    // passZalohy write them back to an item by the same places, so the order must change in all of
    // them together.
    return {qint32(p.cislo_zdroj), p.cislo_stred, p.cislo_cinnost, qint32(p.cislo_zakazka)};
}

// The cost ids of an item the fill builds from another: the other's own for an ordinary
// component, else none.
CBoZdrojUcetnictvi::KlicNakladu ucetniKlicBezne(const CBoMzdaS& p)
{
    return CBoSlozkyStav::IsBeznaSlozka(p.kod) ? ucetniKlicPolozky(p)
                                               : CBoZdrojUcetnictvi::KlicNakladu{};
}

// The four cost ids of the first item of the code and origin 0 in the list; zeros for none.
CBoZdrojUcetnictvi::KlicNakladu ucetniPrvniKlic(const std::list<CBoMzdaS>& polozky, quint16 kod)
{
    for (const CBoMzdaS& p : polozky)
        if (p.odkud == 0 && p.kod == kod)
            return ucetniKlicPolozky(p);
    return {};
}

// Like ucetniPrvniKlic, but a later match overwrites an earlier one: with two items 3016 of origin
// 0, the ids of the second are returned. Zeros when there is none.
CBoZdrojUcetnictvi::KlicNakladu ucetniPosledniKlic(const std::list<CBoMzdaS>& polozky, quint16 kod)
{
    CBoZdrojUcetnictvi::KlicNakladu k{};
    for (const CBoMzdaS& p : polozky)
        if (p.odkud == 0 && p.kod == kod)
            k = ucetniKlicPolozky(p);
    return k;
}

// The premium of a base at a rate per ten thousand, rounded up in magnitude.
qint32 ucetniPojistne(qint64 zaklad, qint64 sazba)
{
    // The product is formed in 64 bits, as a base in the millions times the rate would not fit in
    // 32.
    const qint64 soucin = zaklad * sazba;
    qint64 podil = soucin / 10000;
    // Integer division cuts towards zero, so a remainder moves the result one further from zero. A
    // base of 12345 at 650 gives 8024250, that is 802 and a remainder, so 803; a base of -12345
    // gives -803.
    if (soucin % 10000 != 0)
        podil += soucin < 0 ? -1 : 1;
    return qint32(podil);
}

// The employee's part of a relation's health premium on base A with the reduced base B and
// the base C on which the employee pays the employer's part too.
std::pair<qint32, qint32> ucetniZdravotni(qint64 a, qint64 b, qint64 c)
{
    // The whole premium, 4.5 % and 9 % together, is rounded once; the employee's part is then
    // derived from the rounded total. For a = 12345 and b = c = 0, t is 1667, a third of it
    // rounded up gives e = 556, and the employer is left with 1111.
    const qint32 t = ucetniPojistne(a, 450 + 900);
    const qint64 citatel = qint64(t) * 10000 / 3 - 450 * b + 900 * c;
    qint64 e = citatel / 10000;
    if (citatel % 10000 != 0)
        e += citatel < 0 ? -1 : 1;
    // The total comes first and the employee's part second; the caller gets the employer's part as
    // the difference, so the two always add up to the total.
    return {t, qint32(e)};
}

// Social insurance rates per ten thousand, as ucetniPojistne takes them: 8 % and 26 % before 2009,
// 6.5 % and 25 % from then on.
qint32 ucetniSazbaSoc(const CAoObdobi& obdobi, bool zamestnanec)
{
    if (obdobi.rok < 2009)
        return zamestnanec ? 800 : 2600;
    return zamestnanec ? 650 : 2500;
}

} // namespace

// What one employee month shares between the passes.
struct CBoZdrojUcetnictvi::Mesic
{
    CBoPracMes* prac = nullptr;
    // Two periods are kept apart: vUziti, the period in use, decides which passes apply their
    // rules for 2007 and 2008, while sestavy, the end of the report's period, selects the
    // insurance rate and the month for the bases.
    CAoObdobi vUziti;
    CAoObdobi sestavy;
    // The context k points at this list, so a Mesic must stay where it is once k.pracovnik is set.
    QStringList pracovnik;
    Kontext k;
    // Fallback cost ids for the split of the 2007 premiums, filled by passKlice2007 and read in
    // passDane.
    KlicNakladu klicSoc2007{};
    KlicNakladu klicZdr2007{};
    // The relation records in the order of the social and health ranking.
    std::vector<quint16> soc;
    std::vector<quint16> zdr;
    // The relation that takes what is left of a split amount; null when the amounts are not split
    // by relation.
    const CAoPracPomerS* hlavni = nullptr;
    // Contexts point at the lists held here. Map entries keep their address when others are added,
    // so those pointers stay good as long as the Mesic lives.
    std::map<quint16, QStringList> pomerTexty;
};

// The order of the steps matters: the medium's id comes from the definition, the old batch is
// opened by that id, the medium's settings are loaded next, and the new batch object is made last
// from the medium, the period and the accounts.
CBoZdrojUcetnictvi::CBoZdrojUcetnictvi(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                       const CAoSestParam* definice)
    : CBoZdroj(sestavy, param)
{
    if (definice) {
        // The definition's parameters are separate lines of text. The fourth line turns on the
        // split by relation when it reads 1; a shorter text or any other value leaves it off.
        const QStringList radky = definice->lst_param.split(u'\n');
        m_poPomerech = radky.size() > 3 && radky.at(3).trimmed().toInt() == 1;
        m_medium.umedium_id = definice->subjekt_id;
    }
    if (const CBoMesicKontext* kontext = FindKontext())
        m_obdobiVUziti = kontext->GetObdobi();
    // The medium's batch of an earlier run goes now; the run's own rows are appended as they
    // are made, so a Storno keeps those made before it.
    if (m_sestavy)
        CDBSestavyDavkaUcetni(*m_sestavy).OpenDavkaUcetni(m_medium.umedium_id);
    if (m_data) {
        if (m_medium.umedium_id != 0)
            m_data->LoadUcetniMedium(m_medium);
        m_data->LoadROPOParam(m_rozpocet);
        m_data->LoadStredCinnZakCache(GetKontext().GetFirmaId(), 0);
        m_data->LoadDivizeCache(GetKontext().GetFirmaId());
        m_data->LoadUtvarCache(GetKontext().GetFirmaId());
        LoadUcetniOsnovaBehu();
    }
    if (const CBoCasovyStav* stav = GetStavBehu()) {
        // The advance date is the one stored with the state of the period in use; without a valid
        // one, the end of the period stands in.
        m_datumZalohy = stav->GetStavMesHodnoty(m_obdobiVUziti).vypzal;
        if (m_datumZalohy.GetStatus() != COleDateTime::valid)
            m_datumZalohy = GetKonecObdobi();
    }
    std::vector<CAoUcet> ucetMd;
    std::vector<CAoUcet> ucetDal;
    for (const auto& [kod, ucet] : GetSlozkyBehu().GetUctyMd())
        ucetMd.push_back(ucet);
    for (const auto& [kod, ucet] : GetSlozkyBehu().GetUctyDal())
        ucetDal.push_back(ucet);
    m_davka = std::make_unique<CBoUcetniDavka>(m_sestavy, m_medium, m_obdobiVUziti,
                                               std::move(ucetMd), std::move(ucetDal));
}

CBoZdrojUcetnictvi::~CBoZdrojUcetnictvi() = default;

// Without a store, or when the source is not active, nothing of the firm level is written.
void CBoZdrojUcetnictvi::FlushData()
{
    CBoZdroj::FlushData();
    if (!m_sestavy || !IsActive())
        return;
    // No employee's cost allocation may carry over into the firm-level postings.
    m_naklady = CAoNakladyInfo();
    WriteRozdilyPojistneho();
    if (m_cast2 != 0 && IsBankovniRezim())
        WritePreplatkyDane();
    WriteZakonnePojisteni();
    WriteOdvodOzp();
    WriteFksp();
    WriteSaldaUradu();
    // Comes last, since the steps above still add postings to the batch.
    m_davka->Dokoncit();
}

// Returns false before anything is posted when the base class refuses the month, the engine is not
// open or it holds no month for the employee. After that all passes run and the result is true.
bool CBoZdrojUcetnictvi::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                      qint32 zalohy, qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return false;
    Mesic m;
    m.prac = m_stroj->GetPracMes();
    if (!m.prac)
        return false;
    const CAoStavKonfigHodnoty& konfig = GetKontext().GetKonfig();
    m.vUziti = m_obdobiVUziti;
    m.sestavy = GetObdobiDo();
    const CAoPracovnik& p = m_stroj->m_pracovnik;
    m.pracovnik = {p.osobni_cislo,           p.evid_cislo, QString(), QString(),
                   FormatJmenoPracovnika(p), QString()};
    m.k.pracovnik = &m.pracovnik;
    // The employee's own cost ids come from the first item 6101 of the assignment list. They
    // belong to the context, so every posting of the month carries them.
    m.k.klicPracovnika = ucetniPrvniKlic(m.prac->m_zarazeni, 6101);
    m.k.utvar = m.prac->GetUtvar();
    qint32 urad = 0;
    m.prac->GetZarazeniUcet(urad);
    // An office or insurer of the employee's own assignment wins; 0 means none is set, and the
    // firm's configured one is used.
    m.k.socSprava = urad != 0 ? urad : konfig.soc_sprava;
    qint32 pojistovna = 0;
    QString cislo;
    bool druh = false;
    m.prac->GetZarazeniInfo(pojistovna, cislo, druh);
    m.k.zdrPojistovna = pojistovna != 0 ? pojistovna : konfig.zdr_pojist;
    m.k.financniUrad1 = m.k.financniUrad2 = konfig.fin_urad;
    m.k.pojKooper = konfig.poj_kooper;
    m.k.zpsOdvody = konfig.zps_odvody;
    m.k.orgFksp = konfig.org_plfksp;

    // The month's bases of the statutory liability insurance and of the FKSP fund, under
    // their payees.
    const qint32 kooperPrijemce =
        m_sestavy ? CDBSestavyPlatby(*m_sestavy)
                        .GetPlatbaInfoUtvar(3002, m.k.utvar, 0, konfig.poj_kooper)
                        .prijemce_id
                  : konfig.poj_kooper;
    // This base is taken once a quarter, in its last month: in month 6 the engine sums the
    // quarter, while month 7 adds 0.
    const qint32 kooper = m.sestavy.mesic % 3 == 0 ? m_stroj->SumaCtvrtletniZaklady(m.sestavy) : 0;
    m_kooper[kooperPrijemce].zaklad += kooper;
    const qint32 fksp = m_stroj->GetFkspZaklad(*m.prac, m.sestavy);
    const qint32 fkspPrijemce = m_sestavy
                                    ? CDBSestavyPlatby(*m_sestavy)
                                          .GetPlatbaInfoUtvar(3004, m.k.utvar, 0, konfig.org_plfksp)
                                          .prijemce_id
                                    : konfig.org_plfksp;
    m_fksp[fkspPrijemce].zaklad += fksp;

    m_naklady = CAoNakladyInfo();
    // passKlice2007 and passUprava2008 must precede passZamestnavatel2008 and passDane, because
    // rozdelit needs their fallback ids, rankings and main relation.
    passZamestnavatelPrispevky(m);
    passKlice2007(m);
    passUprava2008(m);
    passZamestnavatel2008(m);
    passDane(m);
    passZalohy(m);
    passSrazky(m);
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
        // A relation without a record in this month has nothing to post and is skipped.
        if (CBoPomerMes* mes = m.prac->FindPomer(pomer.cislo_pp))
            passPomer(m, pomer.cislo_pp, *mes);
    }
    m_naklady = CAoNakladyInfo();
    return true;
}

// Posts an item that exists only for accounting. Just the code, the amount and the cost ids are
// set, and there is no payee.
void CBoZdrojUcetnictvi::postPostavena(const Kontext& k, quint16 kod, qint32 castka,
                                       const KlicNakladu& naklady)
{
    CBoMzdaS p;
    p.kod = kod;
    p.hodnota = castka;
    p.cislo_zdroj = quint32(naklady[0]);
    p.cislo_stred = naklady[1];
    p.cislo_cinnost = naklady[2];
    p.cislo_zakazka = quint32(naklady[3]);
    PostMzda(k, p, nullptr);
}

void CBoZdrojUcetnictvi::passZamestnavatelPrispevky(Mesic& m)
{
    if (IsBankovniRezim())
        return;
    for (const CBoMzdaS& p : m.prac->m_zarazeni) {
        // The assignment list mixes several kinds of items; only codes 6102 to 6105 are posted
        // here.
        if (p.kod < 6102 || p.kod > 6105)
            continue;
        CBoSrazkaS prijemce(p);
        // The item itself describes its payee: the low byte of pocjed is the payment method, so
        // 258 gives 2, and pocdal is the target.
        prijemce.zpusob = quint8(p.pocjed & 0xff);
        prijemce.cil = p.pocdal;
        PostMzda(m.k, p, &prijemce);
    }
}

void CBoZdrojUcetnictvi::passKlice2007(Mesic& m)
{
    if (m.vUziti.rok != 2007)
        return;
    // Taken from the employee month's tax items; rozdelit falls back on them for a relation that
    // has no assessment-base item.
    m.klicSoc2007 = ucetniPosledniKlic(m.prac->m_dane, 3016);
    m.klicZdr2007 = ucetniPosledniKlic(m.prac->m_dane, 3025);
}

void CBoZdrojUcetnictvi::passUprava2008(Mesic& m)
{
    // The ranking of the relations for a split, by their four numbers; equal records once.
    const auto seradit = [&](bool zdravotni) {
        std::vector<std::pair<std::array<qint32, 4>, quint16>> poradi;
        for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
            const CBoPomerMes* mes = m.prac->FindPomer(pomer.cislo_pp);
            if (!mes)
                continue;
            const std::array<qint32, 4> r =
                zdravotni ? mes->GetPoradiZdr(false, *m.prac) : mes->GetPoradiSoc(false, *m.prac);
            // A ranking of four zeros means the relation takes no part in the split.
            if (r == std::array<qint32, 4>{})
                continue;
            // Of relations with equal rankings only the first gets a share of its own; whatever
            // belongs to the others stays in the remainder that rozdelit gives to the main
            // relation.
            if (std::none_of(poradi.begin(), poradi.end(),
                             [&](const auto& e) { return e.first == r; }))
                poradi.emplace_back(r, pomer.cislo_pp);
        }
        // Arrays compare place by place: {1, 9, 0, 0} goes before {2, 0, 0, 1}, and the relation
        // number would decide only between equal rankings, which cannot occur here.
        std::sort(poradi.begin(), poradi.end());
        std::vector<quint16> cisla;
        for (const auto& e : poradi)
            cisla.push_back(e.second);
        return cisla;
    };
    // Prepared only for the two years in which passDane or passZamestnavatel2008 calls rozdelit.
    if (m_poPomerech && (m.vUziti.rok == 2007 || m.vUziti.rok == 2008)) {
        m.soc = seradit(false);
        m.zdr = seradit(true);
        m.hlavni = m.prac->GetPomerSoc();
    }
    if (m.vUziti.rok != 2008)
        return;
    // In 2008 passPomer does not read the relations' results, so the office's adjustment is summed
    // here from the employee month; in other years passPomer sums it.
    for (const CBoMzdaS& p : m.prac->m_dane)
        if (p.kod == 3016)
            m_socOrg[m.k.socSprava].uprava += p.pocdal;
}

// A copy of the month's context with the relation's texts and cost ids added. The texts must
// already be in pomerTexty, otherwise the pointer stays null, and the context must not outlive m.
CBoZdrojUcetnictvi::Kontext CBoZdrojUcetnictvi::pomerKontext(const Mesic& m, quint16 cisloPp,
                                                             CBoPomerMes& mes) const
{
    Kontext k = m.k;
    const auto it = m.pomerTexty.find(cisloPp);
    k.pomer = it == m.pomerTexty.end() ? nullptr : &it->second;
    k.klicPomeru = ucetniPrvniKlic(mes.m_polozky, 6000);
    return k;
}

// Splits an amount of the employee month among the ranked relations. Each share is computed anew
// from the relation's own base, and the main relation takes the difference, which also absorbs the
// rounding. Employer's social premium at 2600: bases 10001 and 5001 give 2601 and 1301, together
// 3902; if the amount is 3901, the main relation gets a further posting of -1.
void CBoZdrojUcetnictvi::rozdelit(Mesic& m, quint16 kod, qint32 castka, bool zdravotni,
                                  bool zamestnanec, const KlicNakladu& klicPojisteni)
{
    CBoSlozkyStav& katalog = GetKontext().GetSlozkyStav();
    const auto klicPolozky = [&](quint16 cisloPp, bool zdr) {
        qint64 zaklad = 0, c = 0;
        const CBoMzdaS* p = zdr ? m.prac->GetPomerZakladZdr(cisloPp, zaklad, c)
                                : m.prac->GetPomerZakladSoc(cisloPp, zaklad, c);
        // The relation's assessment-base item supplies the cost ids; without one, the caller's
        // fallback is used.
        return p ? ucetniKlicPolozky(*p) : klicPojisteni;
    };
    const auto post = [&](quint16 cisloPp, qint32 cast, bool zdrKlic) {
        CBoPomerMes* mes = m.prac->FindPomer(cisloPp);
        if (!mes)
            return;
        // The split runs before passPomer, so the texts may not be there yet. This entry carries
        // only the function text, and passPomer later replaces it with one that also has the
        // relation kind.
        if (!m.pomerTexty.count(cisloPp))
            m.pomerTexty[cisloPp] = {QString(), m.prac->FindPomerZaznam(cisloPp)
                                                    ? m.prac->FindPomerZaznam(cisloPp)->funkce
                                                    : QString()};
        const Kontext k = pomerKontext(m, cisloPp, *mes);
        // The allocation follows the items of the relation being posted and is cleared right
        // after, so the next relation starts clean.
        m_naklady.SetAlokace(&mes->m_polozky, katalog);
        postPostavena(k, kod, cast, klicPolozky(cisloPp, zdrKlic));
        m_naklady = CAoNakladyInfo();
    };
    qint32 zbytek = castka;
    for (const quint16 cisloPp : zdravotni ? m.zdr : m.soc) {
        // The relation's share of the month's base, as its assessment-base item holds it.
        qint64 zaklad = 0, zaklCastka = 0;
        if (zdravotni)
            m.prac->GetPomerZakladZdr(cisloPp, zaklad, zaklCastka);
        else
            m.prac->GetPomerZakladSoc(cisloPp, zaklad, zaklCastka);
        qint32 cast = 0;
        if (zdravotni) {
            // With both special bases 0, the employee bears a third of the rounded premium and the
            // employer the rest.
            const auto [t, e] = ucetniZdravotni(zaklad, 0, 0);
            cast = zamestnanec ? e : t - e;
        } else {
            cast = ucetniPojistne(zaklad, ucetniSazbaSoc(m.sestavy, zamestnanec));
        }
        post(cisloPp, cast, zdravotni);
        zbytek -= cast;
    }
    // The main relation may also have received a share above; this is a second posting for it. Its
    // cost ids come from the social base item even when a health premium is split.
    if (m.hlavni)
        post(m.hlavni->cislo_pp, zbytek, false);
}

// In 2008 the employer's premiums are posted from the employee month, 6006 for social and 6008 for
// health insurance; passPomer leaves out the relations' items in that year, so they are not posted
// twice.
void CBoZdrojUcetnictvi::passZamestnavatel2008(Mesic& m)
{
    if (m.vUziti.rok != 2008)
        return;
    for (const CBoMzdaS& p : m.prac->m_zarazeni) {
        if (p.kod != 6006 && p.kod != 6008)
            continue;
        if (p.kod == 6006) {
            CAoUradSoucty& b = m_socOrg[m.k.socSprava];
            // On these items sazba holds the base and hodnota the premium. Both are summed per
            // office for the corrections in FlushData.
            b.zaklad += p.sazba;
            b.zauctovano += p.hodnota;
        }
        if (m_poPomerech)
            rozdelit(m, p.kod, p.hodnota, p.kod == 6008, false, {});
        else
            postPostavena(m.k, p.kod, p.hodnota, {});
    }
}

// Posts the tax items of the employee month. The codes listed first are passed over, the premiums
// 3016 and 3025 are posted here only for 2007, and all other codes go straight to PostMzda.
void CBoZdrojUcetnictvi::passDane(Mesic& m)
{
    for (const CBoMzdaS& p : m.prac->m_dane) {
        switch (p.kod) {
        case 3014:
        case 3017:
        case 3019:
        case 3020:
        case 3024:
        case 3026:
        case 3027:
            break;
        case 3016:
        case 3025:
            if (m.vUziti.rok != 2007)
                break;
            if (m_poPomerech)
                rozdelit(m, p.kod, p.hodnota, p.kod == 3025, true,
                         p.kod == 3025 ? m.klicZdr2007 : m.klicSoc2007);
            else
                PostMzda(m.k, p, nullptr);
            break;
        default:
            PostMzda(m.k, p, nullptr);
            break;
        }
        // Cleared after each item, so that none begins with the cost allocation of the one before.
        m_naklady = CAoNakladyInfo();
    }
}

void CBoZdrojUcetnictvi::passZalohy(Mesic& m)
{
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    for (const CBoSrazkaS& p : m.prac->m_zalohy) {
        const quint8 vypocet = katalog.GetVypocet(p.kod);
        // Ordinary advances are posted as they are, with the item as its own payee. The employer's
        // contributions, methods 87 and 88, go on to the branch below.
        if (vypocet != kUcetniVypocetPenzZamt && vypocet != kUcetniVypocetZivpZamt) {
            PostMzda(m.k, p, &p);
            continue;
        }
        if (!IsBankovniRezim())
            continue;
        // In the bank mode the employer's contribution is paid: its entered amount in crowns.
        CBoSrazkaS z(p);
        z.cislo = 0;
        // The entered amount is in hundredths: pocjed 150000 becomes 1500. The other quantities
        // and rates are zeroed below, so the copy carries nothing but this amount.
        z.hodnota = qint32(RoundToLong(p.pocjed / 100.0));
        z.sazba = z.pocjed = z.pocdal = 0;
        z.sazba_ext = z.sazba_hod = z.sazba_mes = 0;
        const KlicNakladu klic = ucetniKlicBezne(p);
        z.cislo_zdroj = quint32(klic[0]);
        z.cislo_stred = klic[1];
        z.cislo_cinnost = klic[2];
        z.cislo_zakazka = quint32(klic[3]);
        PostMzda(m.k, z, &z);
    }
}

void CBoZdrojUcetnictvi::passSrazky(Mesic& m)
{
    for (const CBoSrazkaS& p : m.prac->m_srazky)
        PostMzda(m.k, p, &p);
}

void CBoZdrojUcetnictvi::passPomer(Mesic& m, quint16 cisloPp, CBoPomerMes& mes)
{
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    const CAoPracPomerS* zaznam = m.prac->FindPomerZaznam(cisloPp);
    // Must be stored before pomerKontext is called, which only looks the texts up. An unknown
    // relation gets empty texts.
    m.pomerTexty[cisloPp] = {zaznam ? QString::number(zaznam->druh) : QString(),
                             zaznam ? zaznam->funkce : QString()};
    const Kontext kp = pomerKontext(m, cisloPp, mes);
    m_naklady.SetAlokace(&mes.m_polozky, katalog);
    const bool banka = IsBankovniRezim();
    const quint16 rok = m.vUziti.rok;

    // The absence list holds the absences with their compensations and benefits.
    for (const CBoNeprS& n : mes.m_neprit) {
        PostMzda(kp, n, nullptr);
        const quint8 vypocet = katalog.GetVypocet(n.kod);
        // The benefit has just been posted above; in the bank mode it is also set against 6123
        // with the opposite sign, so a benefit of 5000 adds a posting of -5000.
        if (banka && (vypocet == kUcetniVypocetDavkaJednoraz ||
                      vypocet == kUcetniVypocetDavkaMinZ || vypocet == kUcetniVypocetDavkaMinNe))
            postPostavena(kp, 6123, -n.hodnota, ucetniKlicBezne(n));
    }

    // The employer's premiums below take the cost ids of the relation's last employee premium item
    // of the same insurance, zeros if there is none.
    const KlicNakladu klicSoc = ucetniPosledniKlic(mes.m_vysledky, 3016);
    const KlicNakladu klicZdr = ucetniPosledniKlic(mes.m_vysledky, 3025);
    // For 2008 the premiums come from the employee month instead; absences, wages and passCerpani
    // still run for the relation.
    if (rok != 2008) {
        for (const CBoMzdaS& p : mes.m_vysledky) {
            // The adjustment is added before the skips below, so it is counted for 2007 too,
            // although the premium itself is not posted here.
            if (p.kod == 3016)
                m_socOrg[kp.socSprava].uprava += p.pocdal;
            else if (p.kod == 3019)
                m_duchOrg[kp.socSprava].uprava += p.pocdal;
            // The discounts are left to passCerpani, which posts them rounded to whole crowns.
            if (katalog.GetVypocet(p.kod) == kUcetniVypocetSlevaPoj)
                continue;
            // In 2007 the employee's premiums are posted from the employee month's items,
            // which cover every relation; the relation's own would post them twice.
            if (rok == 2007 && (p.kod == 3016 || p.kod == 3025))
                continue;
            PostMzda(kp, p, nullptr);
        }
        for (const CBoMzdaS& p : mes.m_polozky) {
            switch (p.kod) {
            case 6006:
            case 6007: {
                // Item 6006 goes to the social sums and 6007 to the separate m_duchOrg, both under
                // the same office.
                CAoUradSoucty& b = (p.kod == 6006 ? m_socOrg : m_duchOrg)[kp.socSprava];
                b.zaklad += p.sazba;
                b.zauctovano += p.hodnota;
                postPostavena(kp, p.kod, p.hodnota, klicSoc);
                break;
            }
            case 6008:
                postPostavena(kp, p.kod, p.hodnota, klicZdr);
                break;
            default:
                PostMzda(kp, p, nullptr);
                break;
            }
        }
    }
    for (const CBoMzdaS& p : mes.m_mzdy)
        PostMzda(kp, p, nullptr);
    passCerpani(m, cisloPp, mes, kp);
    m_naklady = CAoNakladyInfo();
}

// Half of the compensation is claimed back. An amount of 3000 posts -1500 under 6125 and, in the
// bank mode, also -1500 under 6124. The office sums keep the full amount and the half side by
// side.
void CBoZdrojUcetnictvi::nahrada(Mesic& m, const Kontext& kp, const CBoMzdaS& polozka,
                                 quint8 druhPomeru, qint32 castka)
{
    Q_UNUSED(m);
    // For relation kinds 6 and 10 nothing is refunded: base and half are 0, and the postings are
    // still handed on with a zero amount.
    const bool bezNahrady = druhPomeru == 6 || druhPomeru == 10;
    const qint32 zaklad = bezNahrady ? 0 : castka;
    const qint32 polovina = bezNahrady ? 0 : qint32(RoundToLong(castka / 2.0));
    if (IsBankovniRezim()) {
        CAoUradSoucty& c = m_nahradaCerpani[kp.socSprava];
        c.zaklad += zaklad;
        c.zauctovano += polovina;
        postPostavena(kp, 6124, -polovina, ucetniKlicBezne(polozka));
    }
    CAoUradSoucty& r = m_nahradaRefundace[kp.socSprava];
    r.zaklad += zaklad;
    r.zauctovano += polovina;
    postPostavena(kp, 6125, -polovina, ucetniKlicBezne(polozka));
}

void CBoZdrojUcetnictvi::passCerpani(Mesic& m, quint16 cisloPp, CBoPomerMes& mes, const Kontext& kp)
{
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    const CAoPracPomerS* zaznam = m.prac->FindPomerZaznam(cisloPp);
    const quint8 druh = zaznam ? zaznam->druh : 0;
    // Incapacity compensation: the refunded half, and in the bank mode the half drawn from
    // the social insurance payment.
    for (const CBoNeprS& n : mes.m_neprit)
        if (katalog.GetVypocet(n.kod) == kUcetniVypocetNahrada07)
            nahrada(m, kp, n, druh, n.hodnota);
    // The premium discounts, once each (in the bank mode also as drawn from the payment).
    for (const CBoMzdaS& p : mes.m_vysledky) {
        // Only items of origin 0 count, so a discount that is also listed with another origin is
        // not taken twice.
        if (p.odkud != 0 || katalog.GetVypocet(p.kod) != kUcetniVypocetSlevaPoj)
            continue;
        // The amount in hundredths sits in a different field by code: pocjed for 3100 and 3105,
        // sazba for 3101 and 3106. Other codes of this method post nothing.
        qint32 surova = 0;
        if (p.kod == 3100 || p.kod == 3105)
            surova = p.pocjed;
        else if (p.kod == 3101 || p.kod == 3106)
            surova = p.sazba;
        else
            continue;
        // 12345 becomes 123; the office sum below keeps both the unrounded 12345 and the rounded
        // 123.
        const qint32 sleva = qint32(RoundToLong(surova / 100.0));
        if (IsBankovniRezim()) {
            CAoUradSoucty& b = m_slevaCerpani[kp.socSprava];
            b.zaklad += surova;
            b.zauctovano += sleva;
            postPostavena(kp, 6126, sleva, ucetniKlicBezne(p));
        }
        // Posted in both modes under the discount's own code; 6126 above is the bank mode's
        // additional posting of the same amount.
        postPostavena(kp, p.kod, sleva, ucetniKlicBezne(p));
    }
    // The settlements of compensation count as compensation whatever their method.
    for (const CBoNeprS& n : mes.m_neprit) {
        const quint16 k = n.kod;
        if (k == 2607 || k == 2609 || k == 2611 || k == 2613 || k == 2707 || k == 2709 ||
            k == 2711 || k == 2713)
            nahrada(m, kp, n, druh, n.hodnota);
    }
}

void RegisterZdrojUcetnictvi(CBoZdrojeTovarna& tovarna)
{
    // The factory calls this for each definition of the list type, so each run gets a source of
    // its own. The definition may be null, in which case the constructor keeps its defaults.
    tovarna.RegisterTypLst(CBoZdrojUcetnictvi::kTypLst, [](const CBoZdrojeTovarna::Vstup& v) {
        return std::make_unique<CBoZdrojUcetnictvi>(v.sestavy, v.param, v.definice);
    });
}
