// The sickness-benefit list store: one row per benefit item of an office, with a sort key of
// lines in uplne_jmeno that orders the printed list and carries the identity of a benefit
// period back to the reader.

#include "reports/stores/CDBSestavyNemDavky.h"

#include "common/CAoPlatbaKonfig.h"
#include "common/CAoPracovnik.h"
#include "common/CisloText.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SlotZapisu.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <numeric>

namespace {

// Each part ends with a line feed, the last one too: "a", "" and "b" give "a\n\nb\n". An empty
// part still takes up its line, which lets the readers find a part by its position. A part with a
// line feed of its own would shift those after it.
QString radky(const QStringList& casti)
{
    QString text;
    for (const QString& cast : casti)
        text += cast + u'\n';
    return text;
}

// The rows of a benefit store with the employee's columns of their write; `doplnit` adds what
// the store's rows carry besides.
template <class Vazba, class Doplnit>
auto nactiDavky(CDaoODBCDatabase* database, const CDaoSqlText& filtr, Doplnit doplnit)
{
    using Zapis = typename Vazba::Zapis;
    std::vector<decltype(Zapis::radek)> radky;
    CDaoODBCRecordset rs(database);
    // No order is asked of the database; both callers sort the rows by key afterwards.
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE,
            SestavyDotaz(Vazba::kTabulka).Kde(filtr).Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // A fresh record for each row, so nothing of the previous row can remain in it.
        Zapis z;
        SestavyTabulka<Vazba>::Nacti(rs, z);
        auto& r = z.radek;
        // These values are stored in columns of the write, outside its radek, and are copied in
        // here so that the caller gets one complete row.
        r.pracovnik_id = z.pracovnik;
        r.utvar_id = z.utvar;
        r.klic = z.klic;
        r.osobni_cislo = z.osobniCislo;
        r.rodne_cislo = z.rodneCislo;
        // Has to come after the key is copied, because both callers cut further values out of
        // r.klic.
        doplnit(z, r);
        radky.push_back(std::move(r));
    }
    return radky;
}

// The keys compared line by line by Czech rules: a line feed is not a character the rules
// weigh, so whole keys compared at once would run one line into the next.
class PorovnaniKlicu
{
public:
    PorovnaniKlicu() : m_collator(QLocale(QLocale::Czech, QLocale::CzechRepublic)) {}
    // Serves as the order of a stable sort, so equal keys must give false both ways; they do,
    // since no line differs and the line counts are the same.
    bool mensi(const QString& a, const QString& b) const
    {
        const QStringList la = a.split(u'\n');
        const QStringList lb = b.split(u'\n');
        // Goes only as far as both keys have lines; the first differing line decides and the later
        // ones are not looked at.
        for (qsizetype i = 0; i < std::min(la.size(), lb.size()); ++i) {
            const int v = m_collator.compare(la[i], lb[i]);
            if (v != 0)
                return v < 0;
            // Equal by the rules but not the same text: the plain order keeps them apart.
            if (la[i] != lb[i])
                return la[i] < lb[i];
        }
        // With all shared lines equal, the key with fewer lines comes first.
        return la.size() < lb.size();
    }

private:
    QCollator m_collator;
};

// Ends the current benefit period and starts one at row `index` when the identity differs.
template <class Radek>
void seskupit(std::vector<CAoNemDavkaSkupina>& skupiny, CAoNemDavkaSkupina& skupina,
              bool novaSkupina, const Radek& r, qint32 index)
{
    // The caller passes true for the first row. The count is still 0 then, so the blank starting
    // group is not stored. A finished group is stored when the next one starts, which leaves the
    // last one for the caller to add.
    if (novaSkupina) {
        if (skupina.pocet > 0)
            skupiny.push_back(skupina);
        skupina = CAoNemDavkaSkupina();
        skupina.prvni = index;
        skupina.pocet = 1;
        skupina.od = r.nepr_od;
        skupina.po = r.nepr_do;
        skupina.dny = r.dny;
        skupina.zap_vyd = r.zap_vyd;
        // The payment columns are taken from the first row of the period; the rows that follow do
        // not change them.
        skupina.zap_des = static_cast<qint16>(r.zap_des);
        skupina.castka = r.castka;
        return;
    }
    ++skupina.pocet;
    // The end is simply that of the latest row, so the rows must arrive in the order of their
    // days. Rows for days 1 to 14 and 15 to 20, with dny 14 and 6, make one period from 1 to 20
    // with dny 20 and pocet 2.
    skupina.po = r.nepr_do;
    skupina.dny += r.dny;
    skupina.castka += r.castka;
}

CDaoSqlText spravaFiltr(const QString& uzivFiltr, qint32 sprava)
{
    // As this is followed by " AND ", the user filter must already be a complete condition.
    CDaoSqlText filtr(uzivFiltr);
    filtr += " AND socsprava_id=";
    filtr.appendValue(sprava);
    return filtr;
}

void nactiSpravy(CDaoODBCDatabase* databaze, const char* tabulka, const QString& uzivFiltr,
                 std::vector<qint32>& spravy)
{
    // Emptied before the query, so a failed reading does not leave the offices of an earlier call.
    spravy.clear();
    // By id, so the printed lists come in the same order on every run.
    CDaoODBCRecordset rs(databaze);
    // Grouping gives an office once, however many benefit rows it has.
    rs.OpenSQL(SestavyDotaz(tabulka)
                   .Sloupec("socsprava_id", "sprava")
                   .Kde(CDaoSqlText(uzivFiltr))
                   .Seskupit({"socsprava_id"})
                   .Seradit(QStringLiteral("socsprava_id"))
                   .Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 id = 0;
        rs.GetFieldLong(QStringLiteral("sprava"), id);
        spravy.push_back(id);
    }
}

} // namespace

// No table is opened here: until OpenNemDavky or OpenNemDavky09 is called, the matching Add method
// returns without writing.
CDBSestavyNemDavky::CDBSestavyNemDavky(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyNemDavky::~CDBSestavyNemDavky() = default;

QString CDBSestavyNemDavky::KlicNemDavky(quint8 tridit, qint32 doklad, const QString& utvar,
                                         const QString& jmeno, qint32 pracovnik, qint32 pomer,
                                         const CAoNemDavkaRadek& r)
{
    // An unknown sort choice is treated as 1, the order by document number.
    if (tridit < 1 || tridit > 3)
        tridit = 1;
    // The number is padded with zeros so that text order equals number order: 95 becomes
    // "0000000095" and stands before "0000000120". A negative number is written as 0. Choice 2
    // leaves this line empty and so starts with the department; choice 3 empties the department
    // too and starts with the name.
    return radky({tridit == 1 ? QString::asprintf("%010d", std::max(doklad, 0)) : QString(),
                  tridit == 3 ? QString() : utvar, jmeno, QString::number(pracovnik),
                  QString::number(pomer), FormatDatumKlic(r.nepr_od), QString::number(r.kod),
                  FormatDatumKlic(r.nepr_do), QString::number(r.vazba)});
}

QString CDBSestavyNemDavky::KlicNemDavky09(quint8 tridit, const QString& stred,
                                           const QString& jmeno, qint32 pomer,
                                           const CAoNemDavkaRadek09& r)
{
    if (tridit < 1 || tridit > 7)
        tridit = 1;
    // Choices 4 to 6 repeat the orders of 1 to 3 (document, personal number, name) with the
    // variable symbol put in front.
    const bool sSymbolem = tridit >= 4 && tridit <= 6;
    QString doklad;
    // Sixteen digits with leading zeros, again to make text order follow number order. A negative
    // number gives an empty line, which sorts before any number. Choice 7 uses the same line for
    // stred.
    if (tridit == 1 || tridit == 4)
        doklad = r.doklad < 0 ? QString() : QString::asprintf("%16.16li", long(r.doklad));
    else if (tridit == 7)
        doklad = stred;
    const bool jmenem = tridit == 3 || tridit == 6;
    return radky({sSymbolem ? r.varsymb : QString(), doklad, jmenem ? QString() : r.osobni_cislo,
                  jmenem ? jmeno + u'\t' + r.osobni_cislo : jmeno, QString::number(pomer),
                  FormatDatumKlic(r.nepr_od), QString::number(r.kod), FormatDatumKlic(r.nepr_do),
                  QString::number(r.odkud), QString::number(r.vazba), r.text});
}

void CDBSestavyNemDavky::OpenNemDavky()
{
    // Ends a write still open from before, so calling this twice starts the list again.
    CloseNemDavky();
    m_nemDavky = std::make_unique<CDaoSestTabulka<VazbaNemDavky>>(databaze());
    // Must be set before the delete, which takes no argument and goes by this filter. It covers
    // the rows of all offices of the scope, so one opening serves the whole run.
    m_nemDavky->m_strFilter = CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr());
    m_nemDavky->DeleteByFilter();
    try {
        m_nemDavky->Open();
    } catch (const CDaoException& e) {
        // A failed opening is reported and the table object stays in its slot, so AddNemDavka gets
        // past its null test and goes on to PozadovatZapis. The delete stands outside the try, so
        // an exception from it would reach the caller.
        ReportDaoError(e, __func__, __FILE__, __LINE__, m_nemDavky->GetTableName());
    }
}

void CDBSestavyNemDavky::OpenNemDavky09()
{
    // The two lists have separate slots and tables; opening this one leaves the other as it is.
    CloseNemDavky09();
    m_nemDavky09 = std::make_unique<CDaoSestTabulka<VazbaNemDavky09>>(databaze());
    m_nemDavky09->m_strFilter = CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr());
    m_nemDavky09->DeleteByFilter();
    try {
        m_nemDavky09->Open();
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, m_nemDavky09->GetTableName());
    }
}

void CDBSestavyNemDavky::CloseNemDavky()
{
    // Also reached from OpenNemDavky when nothing is open yet.
    ZavritSlot(m_nemDavky);
}

void CDBSestavyNemDavky::CloseNemDavky09()
{
    ZavritSlot(m_nemDavky09);
}

// Puts the record together without writing it; AddNemDavka does the insert.
CDBSestavyNemDavky::NemDavkaZapis CDBSestavyNemDavky::PripravitNemDavku(CBoMzdyStroj& stroj,
                                                                        const CAoNemDavkaRadek& r,
                                                                        qint32 sprava, qint32 pomer,
                                                                        quint8 tridit) const
{
    CDaoZulpasDataFirma* data = m_zaklad.GetRozsah().GetData<CDaoZulpasDataFirma>();
    const CBoPracMes* mesic = stroj.GetPracMes();
    // Without a current month the department is 0, and without firm data its name is empty; the
    // row is still produced.
    const qint32 utvar = mesic ? mesic->GetUtvar() : 0;
    const QString nazevUtvaru = data ? data->LookupUtvarText(utvar) : QString();
    NemDavkaZapis z;
    z.pracovnik = stroj.GetPracovnikId();
    z.sprava = sprava;
    z.utvar = utvar;
    z.osobniCislo = stroj.m_pracovnik.osobni_cislo;
    z.rodneCislo = stroj.FormatRodneCislo();
    // The key takes the name of the department, not its id, so the list is ordered by what is
    // printed. It reads z.pracovnik and therefore has to follow its assignment.
    z.klic = KlicNemDavky(tridit, r.doklad, nazevUtvaru, FormatJmenoPracovnika(stroj.m_pracovnik),
                          z.pracovnik, pomer, r);
    z.radek = r;
    return z;
}

void CDBSestavyNemDavky::AddNemDavka(CBoMzdyStroj& stroj, const CAoNemDavkaRadek& r, qint32 sprava,
                                     qint32 pomer, quint8 tridit)
{
    static const SestavyTabulka<VazbaNemDavky> tabulka;
    // Without an open list the item is dropped silently, before any of the lookups are done.
    if (!m_nemDavky)
        return;
    const NemDavkaZapis z = PripravitNemDavku(stroj, r, sprava, pomer, tridit);
    PozadovatZapis(*m_nemDavky);
    m_zaklad.VlozitRadek(tabulka, z);
}

CDBSestavyNemDavky::NemDavka09Zapis
CDBSestavyNemDavky::PripravitNemDavku09(CBoMzdyStroj& stroj, const CAoNemDavkaRadek09& radek,
                                        qint32 sprava, qint32 pomer, quint8 tridit) const
{
    CDaoZulpasDataFirma* data = m_zaklad.GetRozsah().GetData<CDaoZulpasDataFirma>();
    const CBoPracMes* mesic = stroj.GetPracMes();
    // Worked on as a copy, because the variable symbol and the personal number are filled in below
    // and the caller's row must not change.
    CAoNemDavkaRadek09 r = radek;
    NemDavka09Zapis z;
    z.pracovnik = stroj.GetPracovnikId();
    z.sprava = sprava;
    z.utvar = mesic ? mesic->GetUtvar() : 0;
    if (mesic) {
        quint32 zdroj = 0;
        qint32 cinnost = 0;
        quint32 zakazka = 0;
        // Of the four values just z.stred is used; the other three are there because the call
        // returns them together.
        mesic->GetZarazeniUcetHodnoty(zdroj, z.stred, cinnost, zakazka);
    }
    z.nazevUtvaru = data ? data->LookupUtvarText(z.utvar) : QString();
    z.osobniCislo = stroj.m_pracovnik.osobni_cislo;
    z.rodneCislo = stroj.FormatRodneCislo();
    // The variable symbol of the organisation that the department's payment of the sickness
    // insurance (code 3100) goes to.
    if (const CAoPlatbaKonfig* platba = CDBSestavyPlatby(m_zaklad.GetRozsah())
                                            .GetPlatbyKonfig()
                                            .FindPlatbaUtvaru(3100, z.utvar)) {
        // A symbol found here replaces one the caller's row came with. If nothing is found, the
        // caller's own stays, and the office is asked only when the result is still empty.
        if (const CAoBankSpojeni* spojeni = m_zaklad.GetRozsah().FindBankSpojeni(platba->org_id))
            r.varsymb = spojeni->varsymb;
    }
    // Without one, that of the firm's own social security office.
    if (r.varsymb.isEmpty()) {
        // An office of 0 means none is set, so no lookup is made and the symbol remains empty.
        const qint32 urad = m_zaklad.GetRozsah().GetCasovyStav()->GetKonfigRef().soc_sprava;
        if (const CAoBankSpojeni* spojeni =
                urad != 0 ? m_zaklad.GetRozsah().FindBankSpojeni(urad) : nullptr)
            r.varsymb = spojeni->varsymb;
    }
    // The key below reads both the variable symbol and the personal number from r, so both have to
    // be complete before it is built.
    r.osobni_cislo = z.osobniCislo;
    const QString stred = data && z.stred != 0 ? data->LookupStredText(z.stred) : QString();
    z.klic = KlicNemDavky09(tridit, stred, FormatJmenoPracovnika(stroj.m_pracovnik), pomer, r);
    // Copied last, so that the stored row carries the same symbol and personal number as its key.
    z.radek = r;
    return z;
}

void CDBSestavyNemDavky::AddNemDavka09(CBoMzdyStroj& stroj, const CAoNemDavkaRadek09& radek,
                                       qint32 sprava, qint32 pomer, quint8 tridit)
{
    static const SestavyTabulka<VazbaNemDavky09> tabulka;
    // Tests its own slot: an open list of the other kind does not make this one writable.
    if (!m_nemDavky09)
        return;
    const NemDavka09Zapis z = PripravitNemDavku09(stroj, radek, sprava, pomer, tridit);
    PozadovatZapis(*m_nemDavky09);
    m_zaklad.VlozitRadek(tabulka, z);
}

void CDBSestavyNemDavky::LoadNemDavkySpravy(std::vector<qint32>& spravy) const
{
    // Reads the stored rows through the database and not through m_nemDavky, so no opening is
    // needed; OpenNemDavky would in fact delete them.
    nactiSpravy(databaze(), VazbaNemDavky::kTabulka, m_zaklad.GetRozsah().GetUzivFiltr(), spravy);
}

void CDBSestavyNemDavky::LoadNemDavky09Spravy(std::vector<qint32>& spravy) const
{
    nactiSpravy(databaze(), VazbaNemDavky09::kTabulka, m_zaklad.GetRozsah().GetUzivFiltr(), spravy);
}

void CDBSestavyNemDavky::LoadNemDavky(qint32 sprava, std::vector<CAoNemDavkaRadek>& radkyDavek,
                                      std::vector<CAoNemDavkaSkupina>& skupiny) const
{
    // Both lists are emptied first, so if the reading throws, the caller is not left with rows and
    // groups of another office.
    radkyDavek.clear();
    skupiny.clear();
    radkyDavek = nactiDavky<VazbaNemDavky>(databaze(),
                                           spravaFiltr(m_zaklad.GetRozsah().GetUzivFiltr(), sprava),
                                           [](const NemDavkaZapis&, CAoNemDavkaRadek& r) {
                                               r.vazba = r.klic.section(u'\n', 8, 8).toInt();
                                           });
    const PorovnaniKlicu porovnani;
    // The grouping below compares a row with the one just before it, so rows of one period must be
    // neighbours. The key also puts the start date ahead of the code, which brings the days in
    // order.
    std::stable_sort(radkyDavek.begin(), radkyDavek.end(),
                     [&](const CAoNemDavkaRadek& a, const CAoNemDavkaRadek& b) {
                         return porovnani.mensi(a.klic, b.klic);
                     });
    CAoNemDavkaSkupina skupina;
    QString predchozi;
    for (qint32 i = 0; i < static_cast<qint32>(radkyDavek.size()); ++i) {
        const CAoNemDavkaRadek& r = radkyDavek[i];
        // The first five lines run from the document number to the relation. The dates are left
        // out on purpose of the comparison, since rows of one period differ in them.
        const QString identita = radky(r.klic.split(u'\n').mid(0, 5));
        // Rows with the same five lines, vazba 3 and the same code share a group: two of them give
        // prvni 0 and pocet 2. A third row with vazba 4 starts a new group with prvni 2.
        const QString tato = identita + QString::number(r.vazba) + u'\n' + QString::number(r.kod);
        seskupit(skupiny, skupina, i == 0 || tato != predchozi, r, i);
        predchozi = tato;
    }
    // The last group is still open after the loop, as no further row came to end it. With no rows
    // the count is 0 and nothing is added.
    if (skupina.pocet > 0)
        skupiny.push_back(skupina);
}

void CDBSestavyNemDavky::LoadNemDavky09(qint32 sprava, std::vector<CAoNemDavkaRadek09>& radkyDavek,
                                        std::vector<CAoNemDavkaSkupina>& skupiny) const
{
    radkyDavek.clear();
    skupiny.clear();
    radkyDavek = nactiDavky<VazbaNemDavky09>(
        databaze(), spravaFiltr(m_zaklad.GetRozsah().GetUzivFiltr(), sprava),
        [](const NemDavka09Zapis& z, CAoNemDavkaRadek09& r) {
            // These two are columns of the write and not part of the key, so they come from z.
            r.stred_id = z.stred;
            r.nazev_utvaru = z.nazevUtvaru;
            const QStringList casti = r.klic.split(u'\n');
            // value() returns an empty text for a missing line, so a shorter key gives 0 here and
            // an empty text below.
            r.odkud = static_cast<quint8>(casti.value(8).toUInt());
            r.vazba = static_cast<quint16>(casti.value(9).toUInt());
            r.text = casti.value(10);
        });
    const PorovnaniKlicu porovnani;
    std::stable_sort(radkyDavek.begin(), radkyDavek.end(),
                     [&](const CAoNemDavkaRadek09& a, const CAoNemDavkaRadek09& b) {
                         // skupina goes ahead of the whole key, so the chosen sort order applies
                         // within one skupina.
                         if (a.skupina != b.skupina)
                             return a.skupina < b.skupina;
                         return porovnani.mensi(a.klic, b.klic);
                     });
    CAoNemDavkaSkupina skupina;
    QString predchozi;
    for (qint32 i = 0; i < static_cast<qint32>(radkyDavek.size()); ++i) {
        const CAoNemDavkaRadek09& r = radkyDavek[i];
        const QString tato = radky(r.klic.split(u'\n').mid(1, 4)) + QString::number(r.vazba) +
                             u'\n' + QString::number(r.odkud);
        seskupit(skupiny, skupina, i == 0 || tato != predchozi, r, i);
        predchozi = tato;
    }
    // Adds the period still open after the last row; an empty list adds none.
    if (skupina.pocet > 0)
        skupiny.push_back(skupina);
}
