// The pension-record 2009 store of the report data service: the insured person of a sheet per
// employee and social security office, and its insurance lines by page and row.

#include "reports/stores/CDBSestavyReldp09.h"

#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ReldpRecordsets.h"
#include "db/recordsets/VyberReldpRecordsets.h"
#include "db/recordsets/ZsestReldp09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavyDotaz.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"
#include "reports/stores/SlotZapisu.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <ctime>
#include <initializer_list>
#include <iterator>
#include <map>
#include <numeric>
#include <utility>

namespace {

// Both work tables go through the same three steps here. The slot gets a fresh recordset, the rows
// its filter selects are deleted, and it is opened with that same filter. The delete comes before
// the open, so when it succeeds the open recordset starts without the rows of an earlier run.
template <class Recordset>
void otevritReldpSlot(std::unique_ptr<Recordset>& slot, CDaoODBCDatabase* database,
                      const QString& filtr)
{
    // Assigning the new object destroys a recordset still held from an earlier open, so a caller
    // may open again without closing first.
    slot = std::make_unique<Recordset>(database);
    slot->m_strFilter = CDaoSqlText(filtr);
    // A failed delete is shown by the recordset.
    slot->DeleteByFilter();
    // The slot is filled before this block, so after a failed open it is not null.
    try {
        slot->Open();
    } catch (const CDaoException& e) {
        // The slot keeps its closed recordset: a later write to it fails and is passed on.
        ReportDaoError(e, __func__, __FILE__, __LINE__, slot->GetSQL().text());
    }
}

// A new batch of record sheets of either kind (UZIV_RELDP_DAVKA): the report user's, issued
// at `vydano`, not refused.
struct NovaDavkaReldp
{
    qint32 uzivatel = 0;
    COleDateTime vydano;
    // The low two bits are read back when batches are listed: the value 1 there gives the print
    // text and the other values the export text.
    qint32 info = 0;
};

// Pairs the columns of a new batch row with the fields of NovaDavkaReldp. The key column is not
// among them; CreateDavkaReldp09 names it separately.
struct VazbaNoveDavkyReldp
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& d) const
    {
        p("uzivatel_id", d.uzivatel);
        p("vydano_dat", d.vydano);
        // A constant with no field behind it: a batch is created as not refused.
        p("neprijata", quint8(0));
        p("info_davka", d.info);
    }
};

// The month columns of an insurance line as read, months 1 to 12, of the stored batch's query.
template <class Rs> struct MesicReldpPoj
{
    // Pointers to members, so that one loop can walk columns the recordset declares as twelve
    // separate fields.
    bool Rs::*priznak;
    qint16 Rs::*vylouceno;
    qint32 Rs::*zaklad;
    qint16 Rs::*odecet;
};

// Index 0 is January and index 11 December. The table is built once for each recordset type, and
// every row must keep the same month number in all four pointers, or the totals would mix months.
template <class Rs> const std::array<MesicReldpPoj<Rs>, 12>& mesiceReldp()
{
    static const std::array<MesicReldpPoj<Rs>, 12> kMesice = {{
        {&Rs::m_s1, &Rs::m_vylouc_doby1, &Rs::m_vymer_zaklad1, &Rs::m_doby_odecet1},
        {&Rs::m_s2, &Rs::m_vylouc_doby2, &Rs::m_vymer_zaklad2, &Rs::m_doby_odecet2},
        {&Rs::m_s3, &Rs::m_vylouc_doby3, &Rs::m_vymer_zaklad3, &Rs::m_doby_odecet3},
        {&Rs::m_s4, &Rs::m_vylouc_doby4, &Rs::m_vymer_zaklad4, &Rs::m_doby_odecet4},
        {&Rs::m_s5, &Rs::m_vylouc_doby5, &Rs::m_vymer_zaklad5, &Rs::m_doby_odecet5},
        {&Rs::m_s6, &Rs::m_vylouc_doby6, &Rs::m_vymer_zaklad6, &Rs::m_doby_odecet6},
        {&Rs::m_s7, &Rs::m_vylouc_doby7, &Rs::m_vymer_zaklad7, &Rs::m_doby_odecet7},
        {&Rs::m_s8, &Rs::m_vylouc_doby8, &Rs::m_vymer_zaklad8, &Rs::m_doby_odecet8},
        {&Rs::m_s9, &Rs::m_vylouc_doby9, &Rs::m_vymer_zaklad9, &Rs::m_doby_odecet9},
        {&Rs::m_s10, &Rs::m_vylouc_doby10, &Rs::m_vymer_zaklad10, &Rs::m_doby_odecet10},
        {&Rs::m_s11, &Rs::m_vylouc_doby11, &Rs::m_vymer_zaklad11, &Rs::m_doby_odecet11},
        {&Rs::m_s12, &Rs::m_vylouc_doby12, &Rs::m_vymer_zaklad12, &Rs::m_doby_odecet12},
    }};
    return kMesice;
}

// The line of the current row with the year's totals in the first element of the three month
// arrays; the other elements are left as they are.
template <class Rs> void prevzitRadkuReldp(const Rs& rs, CAoReldp09Poj& r)
{
    // Copies the fields that need no adding up. The recordset must stand on a row, which the
    // caller checks by IsEOF.
    r.eldp_typ = rs.m_eldp_typ;
    r.kod = rs.m_kod;
    r.maly_rozsah = rs.m_maly_rozsah ? 1 : 0;
    r.cinn_od = rs.m_cinn_od;
    r.cinn_do = rs.m_cinn_do;
    r.dny = rs.m_dny;
    r.vyd_cinn_od = rs.m_vyd_cinn_od;
    // The sums run in 32 bits and are narrowed after the loop. Excluded days of 10 in March and 5
    // in May give 15 in vylouc_doby[0], while vylouc_doby[2] and vylouc_doby[4] keep what the
    // caller had there.
    qint32 vylouceno = 0;
    qint32 zaklad = 0;
    qint32 odecet = 0;
    const auto& mesice = mesiceReldp<Rs>();
    for (std::size_t i = 0; i < mesice.size(); ++i) {
        r.mesice[i] = rs.*mesice[i].priznak ? 1 : 0;
        vylouceno += rs.*mesice[i].vylouceno;
        zaklad += rs.*mesice[i].zaklad;
        odecet += rs.*mesice[i].odecet;
    }
    // The thirteenth flag stands for the whole year and is read from its own column; it is not
    // worked out from the twelve before it.
    r.mesice[12] = rs.m_s1_12 ? 1 : 0;
    r.vylouc_doby[0] = static_cast<qint16>(vylouceno);
    r.vymer_zaklad[0] = zaklad;
    r.doby_odecet[0] = static_cast<qint16>(odecet);
}

// The person of the current row.
template <class Rs> void prevzitOsobuReldp(const Rs& rs, CAoReldp09Prac& o)
{
    // The post office is taken as stored. It is not passed through postaFormulare, which works on
    // the way out of the work table.
    o.eldp_rok = rs.m_eldp_rok;
    o.eldp_oprava = rs.m_eldp_oprava;
    o.prijmeni = rs.m_prijmeni;
    o.jmeno = rs.m_jmeno;
    o.titul = rs.m_titul;
    o.rodne_prijmeni = rs.m_rodne_prijmeni;
    o.datum_narozeni = rs.m_datum_narozeni;
    o.rodne_cislo = rs.m_rodne_cislo;
    o.ulice = rs.m_ulice;
    o.cislo_domu = rs.m_cislo_domu;
    o.obec = rs.m_obec;
    o.posta = rs.m_posta;
    o.psc = rs.m_psc;
    o.stat = rs.m_stat;
    o.misto_narozeni = rs.m_misto_narozeni;
}

// The post office of the sheet. A postal code typed as the post office ("110 00", "11000-1")
// becomes its five digits; a name (a post office, or the town that stands for it when none
// is entered) stays whole, since blanks dropped and five letters kept would make another word
// of it ("Žďár nad Sázavou" is no "Žďárn").
QString postaFormulare(const QString& posta)
{
    // Separators are dropped in a copy, so the original is still there for the case of a name.
    // "110 00 Praha 1" becomes "11000Praha1" and then "11000": a text that starts with a postal
    // code is reduced to the code.
    QString bezOddelovacu;
    for (const QChar c : posta)
        if (c != u' ' && c != u'-' && c != u',' && c != u';' && c != u'/')
            bezOddelovacu.append(c);
    const QString kod = bezOddelovacu.left(5);
    // The length is tested first because all_of is true for an empty range and for short numbers:
    // without it an empty text or "123" would pass as a code.
    if (kod.size() == 5 && std::all_of(kod.begin(), kod.end(), [](QChar c) { return c.isDigit(); }))
        return kod;
    // A name keeps its inner blanks and hyphens; just the blanks around it go.
    return posta.trimmed();
}

// Appends column `sloupec` of every row of the read.
void pridatSloupecReldp(CDaoODBCDatabase* database, const SestavyDotaz& dotaz,
                        const QString& sloupec, std::vector<qint32>& seznam)
{
    // The values are added behind what the list already holds. A caller that wants just this read
    // must pass an empty list.
    CDaoODBCRecordset rs(database);
    rs.OpenSQL(dotaz.Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 hodnota = 0;
        // The value is fetched by column name, so the query has to select `sloupec`; further
        // columns, such as those needed for sorting, do no harm.
        rs.GetFieldLong(sloupec, hodnota);
        seznam.push_back(hodnota);
    }
    rs.Close();
}

// The report user's rows whose columns hold the numbers, the numbers bound: the statement's
// text is the same for every employee, office, page and line, so that a run over the whole
// firm prepares it once instead of once for each of them.
CDaoSqlText rovnoReldp(const QString& uzivatel,
                       std::initializer_list<std::pair<const char*, qint32>> sloupce)
{
    // Starts from the user condition and adds one " AND column=" for each pair. The column names
    // become part of the text, so they must be literals of the code, and the order of the pairs
    // decides which statement text results.
    CDaoSqlText filtr(uzivatel);
    for (const auto& [sloupec, hodnota] : sloupce) {
        filtr += QStringLiteral(" AND ") + QLatin1String(sloupec) + QLatin1Char('=');
        filtr.appendValue(qlonglong(hodnota));
    }
    return filtr;
}

// The distinct values of column `sloupec` of the rows the condition selects, appended.
void pridatHodnotyReldp(CDaoODBCDatabase* database, const char* tabulka, const char* sloupec,
                        const CDaoSqlText& podminka, std::vector<qint32>& seznam)
{
    // Grouping by the one selected column is what makes the values distinct. No order is asked
    // for, so callers must not rely on one.
    pridatSloupecReldp(database,
                       SestavyDotaz(tabulka).Sloupec(sloupec).Kde(podminka).Seskupit({sloupec}),
                       QString::fromLatin1(sloupec), seznam);
}

// The employees of the insured persons the condition selects, by surname and first name.
SestavyDotaz pracovniciReldp(const char* tabulka, const CDaoSqlText& podminka)
{
    // The names are selected and grouped together with the number because the rows are sorted by
    // them. An employee stored with the same name under several offices therefore comes back once.
    return SestavyDotaz(tabulka)
        .Sloupce({"pracovnik_id", "prijmeni", "jmeno"})
        .Kde(podminka)
        .Seskupit({"pracovnik_id", "prijmeni", "jmeno"})
        .Seradit(QStringLiteral("prijmeni, jmeno"));
}

} // namespace

// Just the address is kept, so the run scope must outlive this store.
CDBSestavyReldp09::CDBSestavyReldp09(CDBSestavy& rozsah) : m_rozsah(&rozsah) {}

CDBSestavyReldp09::~CDBSestavyReldp09() = default;

// Persons and lines are cleared and opened with one filter, so that no lines of an earlier run
// stay behind without their person.
void CDBSestavyReldp09::openReldp09(const QString& filtr)
{
    otevritReldpSlot(m_osoby, m_rozsah->GetDatabase(), filtr);
    otevritReldpSlot(m_radky, m_rozsah->GetDatabase(), filtr);
}

// Clears the whole work set of the report user, for a run that goes over many employees.
void CDBSestavyReldp09::OpenReldp09()
{
    openReldp09(m_rozsah->GetUzivFiltr());
}

// Clears the rows of the one employee the payroll engine stands on; the report user's rows for
// other employees stay.
void CDBSestavyReldp09::OpenReldp09Pracovnik(const CBoMzdyStroj& stroj)
{
    openReldp09(m_rozsah->GetUzivFiltr() + QStringLiteral(" AND pracovnik_id=") +
                SqlCislo(stroj.GetPracovnikId()));
}

// Closes both slots that openReldp09 filled. The rows stay in the work tables, where the read
// methods find them through their own queries.
void CDBSestavyReldp09::CloseReldp09()
{
    ZavritSlot(m_osoby);
    ZavritSlot(m_radky);
}

// Writes the person of one sheet to the work table, under the employee the payroll engine stands
// on and the given office. OpenReldp09 or OpenReldp09Pracovnik has to come first.
void CDBSestavyReldp09::AddReldp09Prac(const CBoMzdyStroj& stroj, qint32 sprava,
                                       const CAoReldp09Prac& o)
{
    // Without an open table the write fails with a database error that goes to the caller.
    VytvoritSlot(m_osoby, m_rozsah->GetDatabase());
    // The false variant is bound to the work table and the true variant to the table of stored
    // batches. Being static, it is built at the first call and reused for every later person.
    static const SestavyTabulka<VazbaReldp09Prac<false>> tabulka;
    // The row is written by the table's own statement and not through the recordset, so the open
    // state of the slot has to be asked for separately before the write.
    PozadovatZapis(*m_osoby);
    SestavyUlozisteZaklad(*m_rozsah).ZapsatRadekVTransakci(
        tabulka, {stroj.GetPracovnikId(), 0, 0, sprava, 0, 0, o});
}

// Writes one insurance line to the work table. Unlike a person, a line is also placed by its
// relation, page and row, and the readers later ask for it by page and row.
void CDBSestavyReldp09::AddReldp09Poj(const CBoMzdyStroj& stroj, qint32 pomer, qint32 sprava,
                                      qint32 stranka, qint32 radek, const CAoReldp09Poj& r)
{
    VytvoritSlot(m_radky, m_rozsah->GetDatabase());
    static const SestavyTabulka<VazbaReldp09Poj<false>> tabulka;
    // As for the person, the slot must be open for writing, though the row itself does not pass
    // through it.
    PozadovatZapis(*m_radky);
    SestavyUlozisteZaklad(*m_rozsah).ZapsatRadekVTransakci(
        tabulka, {stroj.GetPracovnikId(), 0, pomer, sprava, stranka, radek, r});
}

namespace {

// The person of a sheet as the work table stores it, its post office as the form takes it.
void osobaListu(const CAoReldp09Prac& ulozena, CAoReldp09Prac& o)
{
    // The whole person is copied first and then the one field is reshaped. A sheet that is printed
    // and one stored from here into a batch thus carry the same post office.
    o = ulozena;
    o.posta = postaFormulare(o.posta);
}

// The line as the work table stores it, with the year's totals in the first element of its
// three month arrays; the other elements are left as they are.
void soucetRadky(const CAoReldp09Poj& ulozena, CAoReldp09Poj& r)
{
    // Copied field by field and not as a whole, because a whole copy would also overwrite the
    // month elements that must stay as the caller has them.
    r.eldp_typ = ulozena.eldp_typ;
    r.kod = ulozena.kod;
    r.maly_rozsah = ulozena.maly_rozsah;
    r.cinn_od = ulozena.cinn_od;
    r.cinn_do = ulozena.cinn_do;
    r.dny = ulozena.dny;
    r.vyd_cinn_od = ulozena.vyd_cinn_od;
    r.mesice = ulozena.mesice;
    // The start value qint32(0) makes accumulate add in 32 bits; the total is narrowed to the
    // 16-bit field just once, at the end.
    r.vylouc_doby[0] = static_cast<qint16>(
        std::accumulate(ulozena.vylouc_doby.begin(), ulozena.vylouc_doby.end(), qint32(0)));
    // This total keeps 32 bits: twelve months of 30000 make 360000, far beyond a 16-bit field.
    r.vymer_zaklad[0] =
        std::accumulate(ulozena.vymer_zaklad.begin(), ulozena.vymer_zaklad.end(), qint32(0));
    r.doby_odecet[0] = static_cast<qint16>(
        std::accumulate(ulozena.doby_odecet.begin(), ulozena.doby_odecet.end(), qint32(0)));
}

} // namespace

// Reads the person of one sheet from the work table. Without a row `o` is left as it was, so a
// caller that reuses a record must empty it first.
void CDBSestavyReldp09::LoadReldp09Prac(qint32 pracovnik, qint32 sprava, CAoReldp09Prac& o)
{
    std::vector<ReldpZapis<CAoReldp09Prac>> radky;
    // A failed read is passed on without its dialog.
    SestavyUloziste<VazbaReldp09Prac<false>>(*m_rozsah).Cist(
        rovnoReldp(m_rozsah->GetUzivFiltr(), {{"pracovnik_id", pracovnik}, {"sprava_id", sprava}}),
        {}, radky, false);
    // The keys may match more than one row; the first one read is taken, and ReadReldp09Listy
    // keeps to the same rule.
    if (!radky.empty())
        osobaListu(radky.front().data, o);
}

// Reads one line of the work table with its months added up. Without a matching row `r` is left
// untouched, and with one its month elements after the first are still the caller's.
void CDBSestavyReldp09::LoadReldp09PojSoucet(qint32 pracovnik, qint32 sprava, qint32 stranka,
                                             qint32 radek, CAoReldp09Poj& r)
{
    std::vector<ReldpZapis<CAoReldp09Poj>> radky;
    // A failed read is passed on without its dialog.
    SestavyUloziste<VazbaReldp09Poj<false>>(*m_rozsah).Cist(
        rovnoReldp(m_rozsah->GetUzivFiltr(), {{"pracovnik_id", pracovnik},
                                              {"sprava_id", sprava},
                                              {"stranka", stranka},
                                              {"radek", radek}}),
        {}, radky, false);
    if (!radky.empty())
        soucetRadky(radky.front().data, r);
}

// Builds all sheets of the report user from two reads instead of a read for each person, page and
// line. The map is keyed by office and then employee, so walking it gives the sheets office by
// office. It is not emptied here: persons already in it stay and new lines are added to theirs.
void CDBSestavyReldp09::ReadReldp09Listy(std::map<std::pair<qint32, qint32>, Reldp09List>& listy)
{
    const CDaoSqlText uzivatel(m_rozsah->GetUzivFiltr());
    // As the read of one person gives the first of its rows, so does this.
    const auto osoba = [&listy](const ReldpZapis<CAoReldp09Prac>& o) {
        // try_emplace leaves an existing sheet alone, and `novy` tells whether the key was new. A
        // second row for the same office and employee is thereby skipped.
        if (const auto [list, novy] = listy.try_emplace({o.sprava, o.pracovnik}); novy)
            osobaListu(o.data, list->second.osoba);
    };
    const auto radek = [&listy](const ReldpZapis<CAoReldp09Poj>& r) {
        CAoReldp09Poj radka;
        soucetRadky(r.data, radka);
        // The square brackets create a missing sheet or page. A line whose person has no row
        // therefore still gets a sheet, with its person left as constructed.
        listy[{r.sprava, r.pracovnik}].stranky[r.stranka].emplace_back(r.radek, std::move(radka));
    };
    // Each row as it is read (through SQLite's own interface on the desktop kind). Failed reads
    // are passed on without their dialog.
    SestavyUloziste<VazbaReldp09Prac<false>>(*m_rozsah).CistKazdy(uzivatel, osoba);
    // The lines have to be read after the persons. A line creates its sheet when it is missing,
    // and the callback for persons would then find the key taken and leave the person unfilled.
    SestavyUloziste<VazbaReldp09Poj<false>>(*m_rozsah).CistKazdy(uzivatel, radek);
    // The lines by row number; a row number stored twice is read as its first row each time, as
    // the read of one line reads it.
    for (auto& [klic, list] : listy)
        for (auto& [stranka, cary] : list.stranky) {
            // The sort must be a stable one: lines with the same row number keep the order in
            // which they were read, and the next loop relies on the first of them standing in
            // front.
            std::stable_sort(cary.begin(), cary.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            // The copy moves forward step by step. With row numbers 1, 2, 2, 2 the third entry
            // takes the second one's line and the fourth takes it from the third, so all three
            // hold the line read first. The number of entries does not change.
            for (std::size_t i = 1; i < cary.size(); ++i)
                if (cary[i].first == cary[i - 1].first)
                    cary[i].second = cary[i - 1].second;
        }
}

// The employees with a person row under the office, appended in the order of surname and first
// name; UlozitDavkuReldp09 stores the sheets in this order.
void CDBSestavyReldp09::ListReldp09Pracovnici(qint32 sprava, std::vector<qint32>& pracovnici)
{
    pridatSloupecReldp(
        m_rozsah->GetDatabase(),
        pracovniciReldp(VazbaReldp09Prac<false>::kTabulka,
                        rovnoReldp(m_rozsah->GetUzivFiltr(), {{"sprava_id", sprava}})),
        QStringLiteral("pracovnik_id"), pracovnici);
}

// The offices come from the persons and not from the lines, so an office that has just lines is
// not listed.
void CDBSestavyReldp09::ListReldp09Spravy(std::vector<qint32>& spravy)
{
    pridatHodnotyReldp(m_rozsah->GetDatabase(), VazbaReldp09Prac<false>::kTabulka, "sprava_id",
                       CDaoSqlText(m_rozsah->GetUzivFiltr()), spravy);
}

// The pages come from the lines, each page number once. A person without lines gives none.
void CDBSestavyReldp09::ListReldp09Stranky(qint32 pracovnik, qint32 sprava,
                                           std::vector<qint32>& stranky)
{
    pridatHodnotyReldp(
        m_rozsah->GetDatabase(), VazbaReldp09Poj<false>::kTabulka, "stranka",
        rovnoReldp(m_rozsah->GetUzivFiltr(), {{"sprava_id", sprava}, {"pracovnik_id", pracovnik}}),
        stranky);
}

// There is no grouping here: a row number stored twice on the page comes back twice. Row numbers
// outside 1 to 3 are returned too, and the caller picks what it needs.
void CDBSestavyReldp09::ListReldp09Radky(qint32 pracovnik, qint32 sprava, qint32 stranka,
                                         std::vector<qint32>& radky)
{
    pridatSloupecReldp(m_rozsah->GetDatabase(),
                       SestavyDotaz(VazbaReldp09Poj<false>::kTabulka)
                           .Sloupce({"stranka", "radek"})
                           .Kde(rovnoReldp(m_rozsah->GetUzivFiltr(), {{"sprava_id", sprava},
                                                                      {"pracovnik_id", pracovnik},
                                                                      {"stranka", stranka}})),
                       QStringLiteral("radek"), radky);
}

// Finds the relation a line belongs to. The answer 0 means that there is no such line, and
// StoreReldp09Poj depends on that.
qint32 CDBSestavyReldp09::GetReldp09PomerId(qint32 pracovnik, qint32 sprava, qint32 stranka,
                                            qint32 radek)
{
    std::vector<qint32> pomery;
    pridatSloupecReldp(m_rozsah->GetDatabase(),
                       SestavyDotaz(VazbaReldp09Poj<false>::kTabulka)
                           .Sloupec("pomer_id")
                           .Kde(rovnoReldp(m_rozsah->GetUzivFiltr(), {{"pracovnik_id", pracovnik},
                                                                      {"sprava_id", sprava},
                                                                      {"stranka", stranka},
                                                                      {"radek", radek}})),
                       QStringLiteral("pomer_id"), pomery);
    return pomery.empty() ? 0 : pomery.front();
}

// ---- stored sheets and batches ----

namespace {

constexpr int kReldpPriTisku = 6047;   // "při tisku"
constexpr int kReldpPriExportu = 6046; // "při exportu"

// "firma_id=... AND uzivatel_id=... " or "firma_id=... ".
QString davkaFiltr(const QString& uzivatel, const QString& firma, bool jenUzivatel)
{
    // Either filter is a complete condition, so callers append further parts with a leading AND.
    // The user's filter narrows a search or deletion to one report user's batches, while the
    // firm's covers those of its other users too.
    return jenUzivatel ? uzivatel : firma;
}

QString datumDavky(const COleDateTime& d)
{
    // A date that is null or invalid gives an empty text instead of meaningless numbers. The fifth
    // of March 2010 gives "05.03.2010".
    if (d.GetStatus() != COleDateTime::valid)
        return {};
    return QString::asprintf("%02d.%02d.%04d", d.GetDay(), d.GetMonth(), d.GetYear());
}

// Months as comparable numbers; an empty month is the earliest.
int poradiMesice(const CAoObdobi& o)
{
    // December 2009 gives 200912 and January 2010 gives 201001, so plain comparison also orders
    // months across a year's end.
    return o.rok * 100 + o.mesic;
}

CAoObdobi mesicRadky(const COleDateTime& d)
{
    // The date is checked before it is turned into a month; an unusable one becomes the empty
    // month.
    return d.GetStatus() == COleDateTime::valid ? GetObdobiDatumu(d) : CAoObdobi();
}

QString rozsahMesicu(const CAoObdobi& od, const CAoObdobi& po)
{
    return od.Format() + QStringLiteral(" - ") + po.Format();
}

} // namespace

// Creates the row of a new batch and returns its number, which the caller then writes into every
// sheet and line of the batch.
qint32 CDBSestavyReldp09::CreateDavkaReldp09(qint32 infoDavka)
{
    // The clock to the second, as the issue date of the batch.
    const NovaDavkaReldp davka{m_rozsah->GetUzivatelId(), COleDateTime(std::time(nullptr)),
                               infoDavka};
    using Nova = CDaoNovyRadek<NovaDavkaReldp>;
    // The batch table calls its key ddavka_reldp_id, while the sheet and line tables refer to it
    // as davka_reldp_id. Conditions elsewhere in this store must use the name that fits their
    // table or query.
    return TabulkaRadku<Nova, CDaoVazbaNovehoRadku<"ddavka_reldp_id", VazbaNoveDavkyReldp>,
                        "UZIV_RELDP_DAVKA">()
        .InsertSId(*m_rozsah->GetData<CDaoZulpasDataZaklad>(), {m_rozsah->GetFirmaId()},
                   Nova{0, davka}, true);
}

// Writes a person into a stored batch. The value is written as given, so a caller that wants the
// post office in the form's shape passes a person that was read by LoadReldp09Prac.
void CDBSestavyReldp09::InsertReldp09Prac(qint32 pracovnik, qint32 davka, qint32 sprava,
                                          const CAoReldp09Prac& osoba)
{
    // The true variant writes to the batch table. The zeros stand in the places of relation, page
    // and row, which a person does not have.
    static const SestavyTabulka<VazbaReldp09Prac<true>> tabulka;
    SestavyUlozisteZaklad(*m_rozsah).ZapsatRadekVTransakci(
        tabulka, {pracovnik, davka, 0, sprava, 0, 0, osoba});
}

// Writes a line into a stored batch, with every part of its key filled in: employee, batch,
// relation, office, page and row.
void CDBSestavyReldp09::InsertReldp09Poj(qint32 pracovnik, qint32 pomer, qint32 davka,
                                         qint32 sprava, qint32 stranka, qint32 radek,
                                         const CAoReldp09Poj& radka)
{
    static const SestavyTabulka<VazbaReldp09Poj<true>> tabulka;
    SestavyUlozisteZaklad(*m_rozsah).ZapsatRadekVTransakci(
        tabulka, {pracovnik, davka, pomer, sprava, stranka, radek, radka});
}

// Copies one person from the work table into the batch. The pair of employee and office should
// come from the lists of this store: for a pair without a row the person would be written as
// constructed.
void CDBSestavyReldp09::StoreReldp09Prac(qint32 pracovnik, qint32 davka, qint32 sprava)
{
    CAoReldp09Prac osoba;
    LoadReldp09Prac(pracovnik, sprava, osoba);
    InsertReldp09Prac(pracovnik, davka, sprava, osoba);
}

// Copies one line from the work table into the batch. What is stored are the year's totals in the
// first elements of the month arrays, not the single months of the work table.
void CDBSestavyReldp09::StoreReldp09Poj(qint32 pracovnik, qint32 davka, qint32 sprava,
                                        qint32 stranka, qint32 radek)
{
    CAoReldp09Poj radka;
    LoadReldp09PojSoucet(pracovnik, sprava, stranka, radek, radka);
    // The relation is not part of the data that LoadReldp09PojSoucet returns, so it is looked up
    // by the same four keys.
    const qint32 pomer = GetReldp09PomerId(pracovnik, sprava, stranka, radek);
    // Without a relation there is no line to copy, and nothing is inserted.
    if (pomer == 0)
        return;
    InsertReldp09Poj(pracovnik, pomer, davka, sprava, stranka, radek, radka);
}

// Turns the work tables of the report user into a stored batch and returns its number. It walks
// office, employee, page and row, and each level is listed with the keys of the levels above. 0
// means that no batch was stored, either because there was nothing to store or because of a
// database error, which is shown.
qint32 CDBSestavyReldp09::UlozitDavkuReldp09(qint32 infoDavka)
{
    try {
        std::vector<qint32> spravy;
        ListReldp09Spravy(spravy);
        // This is checked before the batch row is created, so an empty work table leaves no empty
        // batch behind.
        if (spravy.empty())
            return 0;
        // One transaction spans the batch row and everything under it. An exception leaves the
        // block before Commit, so a batch with part of its sheets is not kept.
        CDaoTransScopeGuard transakce(m_rozsah->GetData<CDaoZulpasDataZaklad>()->GetTransScope());
        const qint32 davka = CreateDavkaReldp09(infoDavka);
        for (const qint32 sprava : spravy) {
            // The lists are declared anew inside their loops because the list methods append: one
            // reused list would bring the employees of the previous office into this one.
            std::vector<qint32> pracovnici;
            ListReldp09Pracovnici(sprava, pracovnici);
            for (const qint32 pracovnik : pracovnici) {
                StoreReldp09Prac(pracovnik, davka, sprava);
                std::vector<qint32> stranky;
                ListReldp09Stranky(pracovnik, sprava, stranky);
                for (const qint32 stranka : stranky) {
                    std::vector<qint32> radky;
                    ListReldp09Radky(pracovnik, sprava, stranka, radky);
                    // A page has the rows 1 to 3. A line with another number stays in the work
                    // table and is not copied into the batch.
                    for (const qint32 radek : radky)
                        if (radek >= 1 && radek <= 3)
                            StoreReldp09Poj(pracovnik, davka, sprava, stranka, radek);
                }
            }
        }
        transakce.Commit();
        return davka;
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, QStringLiteral("UZIV_RELDP_DAVKA"));
        return 0;
    }
}

// Deletes a whole batch with its lines and persons in one transaction. True means that the
// statements ran, and this holds too when no row matched; false means a database error, which has
// been shown.
bool CDBSestavyReldp09::DeleteDavka09(qint32 davka, bool jenUzivatel)
{
    const QString filtr =
        davkaFiltr(m_rozsah->GetUzivFiltr(), m_rozsah->GetFirmaFiltr(), jenUzivatel);
    const QString dle = QStringLiteral(" AND davka_reldp_id=") + SqlCislo(davka);
    // Declared outside the block so that the error report can show the statement that was running
    // when the exception came.
    CDaoSqlText prikaz;
    try {
        CDaoTransScopeGuard transakce(m_rozsah->GetData<CDaoZulpasDataZaklad>()->GetTransScope());
        // Lines and persons go before the batch row they refer to. The loop works because both
        // tables have the same names for the columns of the condition.
        for (const char* tabulka : {"PRAC_RELDP09_DATA_POJ", "PRAC_RELDP09_DATA_PRAC"}) {
            prikaz = CDaoSqlText(
                QStringLiteral("DELETE FROM [%1] WHERE ").arg(QString::fromLatin1(tabulka)) +
                filtr + dle);
            m_rozsah->GetDatabase()->Execute(prikaz);
        }
        // The batch row is found by ddavka_reldp_id, the name of the key in its own table, and so
        // cannot use the condition of the loop above.
        prikaz = CDaoSqlText(QStringLiteral("DELETE FROM [UZIV_RELDP_DAVKA] WHERE ") + filtr +
                             QStringLiteral(" AND ddavka_reldp_id=") + SqlCislo(davka));
        m_rozsah->GetDatabase()->Execute(prikaz);
        transakce.Commit();
        return true;
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, prikaz.text());
        return false;
    }
}

// Takes one employee out of a batch, under all offices. The batch row itself stays, even when this
// was the last employee in it.
bool CDBSestavyReldp09::DeletePracDavka09(qint32 davka, qint32 pracovnik, bool jenUzivatel)
{
    const QString filtr =
        davkaFiltr(m_rozsah->GetUzivFiltr(), m_rozsah->GetFirmaFiltr(), jenUzivatel) +
        QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
        QStringLiteral(" AND davka_reldp_id=") + SqlCislo(davka);
    CDaoSqlText prikaz;
    try {
        CDaoTransScopeGuard transakce(m_rozsah->GetData<CDaoZulpasDataZaklad>()->GetTransScope());
        for (const char* tabulka : {"PRAC_RELDP09_DATA_POJ", "PRAC_RELDP09_DATA_PRAC"}) {
            prikaz = CDaoSqlText(
                QStringLiteral("DELETE FROM [%1] WHERE ").arg(QString::fromLatin1(tabulka)) +
                filtr);
            m_rozsah->GetDatabase()->Execute(prikaz);
        }
        transakce.Commit();
        return true;
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, prikaz.text());
        return false;
    }
}

void CDBSestavyReldp09::GetDavkaVydano(qint32 davka, COleDateTime& vydano)
{
    // Set first, so that a batch that does not exist or belongs to another report user gives a
    // null date and not the caller's old value.
    vydano = InitDatumNull();
    CDaoUzivReldpDavka rs(m_rozsah->GetDatabase());
    rs.m_strFilter = CDaoSqlText(m_rozsah->GetUzivFiltr() +
                                 QStringLiteral(" AND ddavka_reldp_id=") + SqlCislo(davka));
    rs.Open();
    if (!rs.IsEOF())
        vydano = rs.m_vydano_dat;
    rs.Close();
}

void CDBSestavyReldp09::ListDavkaSpravy(qint32 davka, std::vector<qint32>& spravy,
                                        std::optional<qint32> pracovnik)
{
    // With an employee the offices are narrowed to those where that employee has a sheet in the
    // batch. Both forms bind their numbers, so there are just two statement texts.
    const CDaoSqlText filtr =
        pracovnik ? rovnoReldp(m_rozsah->GetUzivFiltr(),
                               {{"davka_reldp_id", davka}, {"pracovnik_id", *pracovnik}})
                  : rovnoReldp(m_rozsah->GetUzivFiltr(), {{"davka_reldp_id", davka}});
    pridatHodnotyReldp(m_rozsah->GetDatabase(), VazbaReldp09Prac<true>::kTabulka, "sprava_id",
                       filtr, spravy);
}

// The counterpart of ListReldp09Pracovnici for a stored batch: the same order by name, with the
// batch number added to the condition.
void CDBSestavyReldp09::ListDavkaPracovnici(qint32 davka, qint32 sprava,
                                            std::vector<qint32>& pracovnici)
{
    pridatSloupecReldp(
        m_rozsah->GetDatabase(),
        pracovniciReldp(VazbaReldp09Prac<true>::kTabulka,
                        rovnoReldp(m_rozsah->GetUzivFiltr(),
                                   {{"davka_reldp_id", davka}, {"sprava_id", sprava}})),
        QStringLiteral("pracovnik_id"), pracovnici);
}

// The distinct pages of one stored sheet. They are appended without a set order, as for the work
// table.
void CDBSestavyReldp09::ListDavkaStranky(qint32 davka, qint32 pracovnik, qint32 sprava,
                                         std::vector<qint32>& stranky)
{
    pridatHodnotyReldp(
        m_rozsah->GetDatabase(), VazbaReldp09Poj<true>::kTabulka, "stranka",
        rovnoReldp(m_rozsah->GetUzivFiltr(),
                   {{"davka_reldp_id", davka}, {"sprava_id", sprava}, {"pracovnik_id", pracovnik}}),
        stranky);
}

// The persons of a stored batch by employee number, for the whole batch or for one employee. The
// names are those stored with the sheets and not the employee's present ones.
std::map<qint32, CDBSestavy::SestavaPracovnik>
CDBSestavyReldp09::ListDavkaOsoby(qint32 davka, std::optional<qint32> pracovnik)
{
    CDaoPracRELDP09DataPrac rs(m_rozsah->GetDatabase());
    rs.m_strFilter = pracovnik
                         ? rovnoReldp(m_rozsah->GetUzivFiltr(),
                                      {{"davka_reldp_id", davka}, {"pracovnik_id", *pracovnik}})
                         : rovnoReldp(m_rozsah->GetUzivFiltr(), {{"davka_reldp_id", davka}});
    rs.Open();
    std::map<qint32, CDBSestavy::SestavaPracovnik> osoby;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Each of the three parts is closed by a line feed, the last one as well, so an empty
        // title still keeps its place in the text.
        const QString text = rs.m_prijmeni + u'\n' + rs.m_jmeno + u'\n' + rs.m_titul + u'\n';
        // An employee with sheets for several offices has several rows here; the first one read
        // gives the name and the others are skipped.
        osoby.try_emplace(rs.m_pracovnik_id,
                          CDBSestavy::SestavaPracovnik::Z(rs.m_pracovnik_id, text));
    }
    rs.Close();
    return osoby;
}

// The row numbers of one page of a stored sheet, one entry for each stored line. Duplicates are
// not merged.
void CDBSestavyReldp09::ListDavkaRadky(qint32 davka, qint32 pracovnik, qint32 sprava,
                                       qint32 stranka, std::vector<qint32>& radky)
{
    pridatSloupecReldp(m_rozsah->GetDatabase(),
                       SestavyDotaz(VazbaReldp09Poj<true>::kTabulka)
                           .Sloupce({"stranka", "radek"})
                           .Kde(rovnoReldp(m_rozsah->GetUzivFiltr(), {{"davka_reldp_id", davka},
                                                                      {"sprava_id", sprava},
                                                                      {"pracovnik_id", pracovnik},
                                                                      {"stranka", stranka}})),
                       QStringLiteral("radek"), radky);
}

// The stored counterpart of the read from the work table, told apart by the batch number as its
// first argument. It too leaves `o` unchanged when there is no row.
void CDBSestavyReldp09::LoadReldp09Prac(qint32 davka, qint32 pracovnik, qint32 sprava,
                                        CAoReldp09Prac& o)
{
    CDaoPracRELDP09DataPrac rs(m_rozsah->GetDatabase());
    rs.m_strFilter =
        rovnoReldp(m_rozsah->GetUzivFiltr(),
                   {{"davka_reldp_id", davka}, {"pracovnik_id", pracovnik}, {"sprava_id", sprava}});
    rs.Open();
    if (!rs.IsEOF())
        prevzitOsobuReldp(rs, o);
    rs.Close();
}

void CDBSestavyReldp09::LoadReldp09Poj(qint32 davka, qint32 pracovnik, qint32 sprava,
                                       qint32 stranka, qint32 radek, CAoReldp09Poj& r)
{
    // This query has the batch's own key ddavka_reldp_id among its columns, so the condition uses
    // that name and not davka_reldp_id as in the list methods above.
    CDaoVyberReldp09Data rs(m_rozsah->GetDatabase());
    rs.m_strFilter = rovnoReldp(m_rozsah->GetUzivFiltr(), {{"ddavka_reldp_id", davka},
                                                           {"pracovnik_id", pracovnik},
                                                           {"sprava_id", sprava},
                                                           {"stranka", stranka},
                                                           {"radek", radek}});
    rs.Open();
    // The twelve month columns are added up again while reading. A line stored with its totals in
    // one month gives those same totals, since the sum does not depend on how they are spread.
    if (!rs.IsEOF())
        prevzitRadkuReldp(rs, r);
    rs.Close();
}

// Tells whether a stored batch already holds a line for the relation, office and year. With
// `jenUzivatel` false a batch of any user of the firm counts.
bool CDBSestavyReldp09::ExistsReldp09Poj(qint32 pracovnik, qint32 pomer, qint32 sprava, quint16 rok,
                                         bool jenUzivatel)
{
    // Built before the block so that the error report can show its text.
    const CDaoSqlText sql =
        SestavyDotaz("VYBERRELDP09DATA")
            .Pocet("pocet")
            .Kde(CDaoSqlText(
                davkaFiltr(m_rozsah->GetUzivFiltr(), m_rozsah->GetFirmaFiltr(), jenUzivatel) +
                QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
                QStringLiteral(" AND sprava_id=") + SqlCislo(sprava) +
                QStringLiteral(" AND pomer_id=") + SqlCislo(pomer) +
                QStringLiteral(" AND eldp_rok=") + SqlCislo(rok)))
            .Text();
    try {
        // A database error is shown and answered as false, so to the caller it looks the same as
        // no stored line.
        return m_rozsah->QueryCount(sql) > 0;
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, sql.text());
        return false;
    }
}

// The same question for the older form, whose query calls the year eldprok and is not narrowed to
// an office. There is no catch here, so a database error goes to the caller.
bool CDBSestavyReldp09::ExistsReldp04(qint32 pracovnik, qint32 pomer, quint16 rok, bool jenUzivatel)
{
    return m_rozsah->QueryCount(
               SestavyDotaz("VYBERRELDPDATA")
                   .Pocet("pocet")
                   .Kde(CDaoSqlText(davkaFiltr(m_rozsah->GetUzivFiltr(), m_rozsah->GetFirmaFiltr(),
                                               jenUzivatel) +
                                    QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
                                    QStringLiteral(" AND pomer_id=") + SqlCislo(pomer) +
                                    QStringLiteral(" AND eldprok=") + SqlCislo(rok)))
                   .Text()) > 0;
}

// Lists the batches that hold the employee's sheets from 2009 on, one row for each run of lines of
// the same batch, with the months those lines span. Returns the number of rows it inserted at the
// front of `radky`; the rows already there move behind them.
qint32 CDBSestavyReldp09::FillListekRows09(qint32 pracovnik, std::vector<ReldpSeznamRadek>& radky,
                                           std::map<qint32, quint16>& roky)
{
    CDaoVyberReldp09Data rs(m_rozsah->GetDatabase());
    // The firm's filter is used here, so sheets issued by other users are listed too. The year
    // 2009 is the dividing line: FillListekRows04 takes the years up to 2008, so no sheet comes in
    // both lists.
    rs.m_strFilter = CDaoSqlText(m_rozsah->GetFirmaFiltr() + QStringLiteral(" AND pracovnik_id=") +
                                 SqlCislo(pracovnik) + QStringLiteral(" AND eldp_rok>=2009"));
    // A change of batch is noticed by comparing with the previous line, so the lines of a batch
    // must follow one another. The year comes first, which lists the batches by year.
    rs.m_strSort = QStringLiteral("eldp_rok, ddavka_reldp_id");
    rs.Open();
    // Serves both as the count and as the place of the next insert.
    qint32 n = 0;
    qint32 predchozi = 0;
    CAoObdobi od;
    CAoObdobi po;
    // Writes the gathered months into the row inserted last. They are known just after the batch's
    // last line, so this runs before the next row is started and once more after the loop.
    const auto zapsatRozsah = [&] {
        if (n > 0)
            radky[std::size_t(n - 1)].text = rozsahMesicu(od, po);
    };
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const CAoObdobi zacatek = mesicRadky(rs.m_cinn_od);
        const CAoObdobi konec = mesicRadky(rs.m_cinn_do);
        // The test for zero rows starts the first batch without relying on the start value of
        // `predchozi`.
        if (n == 0 || rs.m_ddavka_reldp_id != predchozi) {
            zapsatRozsah();
            ReldpSeznamRadek radek;
            radek.davka = rs.m_ddavka_reldp_id;
            radek.vydano = datumDavky(rs.m_vydano_dat);
            radky.insert(radky.begin() + n, radek);
            // The value marks the kind of form and not the year of the sheet: a batch for 2015
            // also gets 2009 here, while the older form gets 2004.
            roky[rs.m_ddavka_reldp_id] = 2009;
            od = zacatek;
            po = konec;
            predchozi = rs.m_ddavka_reldp_id;
            ++n;
            continue;
        }
        // The span grows to the earliest start and the latest end. Lines for March to May and for
        // July to December give March to December; the gap in June is not shown. A line without a
        // valid end does not extend the span, as its empty month is the lowest.
        if (poradiMesice(zacatek) < poradiMesice(od))
            od = zacatek;
        if (poradiMesice(konec) > poradiMesice(po))
            po = konec;
    }
    // The last batch has no following one that would write its span.
    zapsatRozsah();
    rs.Close();
    return n;
}

// The same list for the forms up to 2008. The difference is that a line may have no usable period,
// so a batch is entered in the list first and its months are gathered separately.
qint32 CDBSestavyReldp09::FillListekRows04(qint32 pracovnik, std::vector<ReldpSeznamRadek>& radky,
                                           std::map<qint32, quint16>& roky)
{
    CDaoVyberReldpData rs(m_rozsah->GetDatabase());
    rs.m_strFilter = CDaoSqlText(m_rozsah->GetFirmaFiltr() + QStringLiteral(" AND pracovnik_id=") +
                                 SqlCislo(pracovnik) + QStringLiteral(" AND eldprok<=2008"));
    rs.m_strSort = QStringLiteral("eldprok, davka_reldp_id, listek_reldp_id");
    rs.Open();
    qint32 n = 0;
    qint32 predchozi = 0;
    CAoObdobi od;
    CAoObdobi po;
    // Tells whether `od` and `po` hold months of the current batch. Without it a batch that has
    // just lines without a period would show the months of the batch before it.
    bool rozsah = false;
    const auto zapsatRozsah = [&] {
        if (n > 0 && rozsah)
            radky[std::size_t(n - 1)].text = rozsahMesicu(od, po);
    };
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The row is inserted before the period of the line is looked at, so a batch whose lines
        // all lack a period is still listed, with its text left as constructed.
        if (n == 0 || rs.m_davka_reldp_id != predchozi) {
            zapsatRozsah();
            ReldpSeznamRadek radek;
            radek.davka = rs.m_davka_reldp_id;
            radek.vydano = datumDavky(rs.m_eldpvydzedne);
            radky.insert(radky.begin() + n, radek);
            roky[rs.m_davka_reldp_id] = 2004;
            predchozi = rs.m_davka_reldp_id;
            // Reset for each new batch, after the span of the previous one has been written out.
            rozsah = false;
            ++n;
        }
        // The line of bases without a period (start 31.12.2999) has no months to show.
        if (rs.m_eldpOd.GetStatus() != COleDateTime::valid ||
            !IsDatumLessOd(rs.m_eldpOd, InitDatum(2999, 12, 31)))
            continue;
        const CAoObdobi zacatek = mesicRadky(rs.m_eldpOd);
        const CAoObdobi konec = mesicRadky(rs.m_eldpDo);
        // The first line with a period sets both ends; later ones can just widen them.
        if (!rozsah) {
            od = zacatek;
            po = konec;
            rozsah = true;
            continue;
        }
        if (poradiMesice(zacatek) < poradiMesice(od))
            od = zacatek;
        if (poradiMesice(konec) > poradiMesice(po))
            po = konec;
    }
    zapsatRozsah();
    rs.Close();
    return n;
}

// Lists whole batches of the older form, one row for each row of the query. They are inserted in
// front of the existing rows in the order they are read, and the count is returned.
qint32 CDBSestavyReldp09::FillDavkaRows04(std::vector<ReldpSeznamRadek>& radky,
                                          std::map<qint32, quint16>& roky)
{
    CDaoVyberReldpDavka rs(m_rozsah->GetDatabase());
    // The report user's batches, as for the 2009 form below.
    rs.m_strFilter = CDaoSqlText(m_rozsah->GetUzivFiltr() + QStringLiteral(" AND eldprok<=2008"));
    rs.Open();
    qint32 n = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        ReldpSeznamRadek radek;
        radek.davka = rs.m_davka_reldp_id;
        radek.vydano = datumDavky(rs.m_vydano_dat);
        // Just the two lowest bits count: 1 and 5 both give the print text, since 5 & 3 is 1,
        // while 0, 2 and 3 give the export text.
        radek.text = platform::tr((rs.m_info_davka & 3) == 1 ? kReldpPriTisku : kReldpPriExportu);
        radky.insert(radky.begin() + n, radek);
        roky[rs.m_davka_reldp_id] = 2004;
        ++n;
    }
    rs.Close();
    return n;
}

// Deletes a batch of the older form, or one employee's part of it, in one transaction. It works
// with the firm's filter, so the batch may belong to any user of the firm.
bool CDBSestavyReldp09::deleteDavka04(qint32 davka, std::optional<qint32> pracovnik)
{
    const QString jenPracovnik =
        pracovnik ? QStringLiteral(" AND pracovnik_id=") + SqlCislo(*pracovnik) : QString();
    // The data rows are tied to a sheet and are not searched by batch, so the batch's sheets are
    // selected first and the query is placed inside the delete below.
    const CDaoSqlText listky =
        SestavyDotaz("PRAC_RELDP_LISTEK")
            .Sloupec("llistek_reldp_id")
            .Kde(CDaoSqlText(m_rozsah->GetFirmaFiltr() + QStringLiteral(" AND davka_reldp_id=") +
                             SqlCislo(davka) + jenPracovnik))
            .Text();
    CDaoSqlText prikaz;
    try {
        CDaoTransScopeGuard transakce(m_rozsah->GetData<CDaoZulpasDataZaklad>()->GetTransScope());
        // The data rows must go before the sheets: their condition reads the sheet table, and with
        // the sheets already deleted it would find nothing and leave the data behind.
        prikaz = CDaoSqlText(QStringLiteral("DELETE FROM [PRAC_RELDP_DATA] WHERE ") +
                             m_rozsah->GetFirmaFiltr() + jenPracovnik +
                             QStringLiteral(" AND listek_reldp_id IN ("));
        prikaz += listky;
        prikaz += ")";
        m_rozsah->GetDatabase()->Execute(prikaz);
        prikaz = CDaoSqlText(QStringLiteral("DELETE FROM [PRAC_RELDP_LISTEK] WHERE ") +
                             m_rozsah->GetFirmaFiltr() + QStringLiteral(" AND davka_reldp_id=") +
                             SqlCislo(davka) + jenPracovnik);
        m_rozsah->GetDatabase()->Execute(prikaz);
        // The batch row goes when the whole batch is deleted. When one employee is removed it
        // stays, since others may still have sheets in it.
        if (!pracovnik) {
            prikaz = CDaoSqlText(QStringLiteral("DELETE FROM [UZIV_RELDP_DAVKA] WHERE ") +
                                 m_rozsah->GetFirmaFiltr() +
                                 QStringLiteral(" AND ddavka_reldp_id=") + SqlCislo(davka));
            m_rozsah->GetDatabase()->Execute(prikaz);
        }
        transakce.Commit();
        return true;
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, prikaz.text());
        return false;
    }
}

bool CDBSestavyReldp09::DeleteDavka04(qint32 davka)
{
    // Without an employee the batch row is deleted together with its sheets.
    return deleteDavka04(davka, std::nullopt);
}

bool CDBSestavyReldp09::DeletePracDavka04(qint32 davka, qint32 pracovnik)
{
    return deleteDavka04(davka, pracovnik);
}

// The same listing as FillDavkaRows04 for the years from 2009 on. Both insert in front of the rows
// already in the list, so the one called later has its batches first.
qint32 CDBSestavyReldp09::FillDavkaRows09(std::vector<ReldpSeznamRadek>& radky,
                                          std::map<qint32, quint16>& roky)
{
    CDaoVyberReldp09Davka rs(m_rozsah->GetDatabase());
    // The report user's batches, the same the deletion of a batch removes: were the logged-in
    // user's listed while the period names another report user, a batch deleted from the list
    // would stay where it was.
    rs.m_strFilter = CDaoSqlText(m_rozsah->GetUzivFiltr() + QStringLiteral(" AND eldp_rok>=2009"));
    rs.Open();
    qint32 n = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        ReldpSeznamRadek radek;
        radek.davka = rs.m_davka_reldp_id;
        radek.vydano = datumDavky(rs.m_vydano_dat);
        radek.text = platform::tr((rs.m_info_davka & 3) == 1 ? kReldpPriTisku : kReldpPriExportu);
        radky.insert(radky.begin() + n, radek);
        // As in FillListekRows09, this marks the form and not the year of the batch.
        roky[rs.m_davka_reldp_id] = 2009;
        ++n;
    }
    rs.Close();
    return n;
}
