// The pay-slip store: the lines of every employee's pay slip (ZSEST_VYPL_LISTKY), written by
// the pay-slip source and read back in print order by the printed slips and the exports.

#include "reports/stores/CDBSestavyVyplListky.h"

#include "common/CAoPracovnik.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "common/HledaniZnaku.h"
#include "common/Language.h"
#include "common/TextUtils.h"
#include "common/TruncateText.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoRadekSelectu.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestVyplaty.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/Utf8Zakladni.h"
#include "reports/CAoRadkyVL.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavyDotaz.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"
#include "reports/stores/SlotZapisu.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <QUtf8StringView>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace {

// Pay-slip texts are cut to the column as the slip's own rule says: 251 characters and "...".
QString textListku(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral(" ");
    return TruncateText(text, 255);
}

} // namespace

// ---- pay-slip lines ----

CDBSestavyVyplListky::CDBSestavyVyplListky(CDBSestavy& rozsah) : m_rozsah(&rozsah) {}

CDBSestavyVyplListky::~CDBSestavyVyplListky() = default;

void CDBSestavyVyplListky::OpenVyplListky(bool smazat)
{
    if (m_slot)
        return;
    m_slot = std::make_unique<CDaoSestTabulka<VazbaVyplListky>>(m_rozsah->GetDatabase());
    m_slot->m_strFilter = CDaoSqlText(m_rozsah->GetUzivFiltr());
    // A failed delete is shown by the recordset; a failed open is passed on.
    if (smazat)
        m_slot->DeleteByFilter();
    m_slot->Open();
}

void CDBSestavyVyplListky::AddVyplListkyRow(qint32 pracovnik, quint8 radek, quint8 typ,
                                            const QString& text)
{
    static const SestavyTabulka<VazbaVyplListky> tabulka;
    if (!m_slot)
        OpenVyplListky(false);
    PozadovatZapis(*m_slot);
    SestavyUlozisteZaklad(*m_rozsah).ZapsatRadek(
        tabulka, VyplListekZapis{pracovnik, radek, typ, textListku(text)});
}

void CDBSestavyVyplListky::CloseVyplListky()
{
    ZavritSlot(m_slot);
}

QString CDBSestavyVyplListky::FormatVyplListkySort(quint8 trideni) const
{
    if (!m_rozsah->GetData<CDaoZulpasDataZaklad>())
        return {};
    const QString sloupec = QStringLiteral("[text_ut]");
    const QString utvar = m_rozsah->GetData<CDaoZulpasDataZaklad>()->FormatMid(sloupec, 32, 25);
    const QString stredisko = m_rozsah->GetData<CDaoZulpasDataZaklad>()->FormatMid(sloupec, 63, 25);
    const QString zbytek = QStringLiteral(",[text_pr],[pracovnik_id],[radek],[typ]");
    switch (trideni) {
    case 1:
        return QStringLiteral("[text_pr],[pracovnik_id],") + utvar +
               QStringLiteral(",[radek],[typ]");
    case 2:
        return stredisko + zbytek;
    case 3:
        return utvar + QLatin1Char(',') + stredisko + zbytek;
    case 4:
        return m_rozsah->GetData<CDaoZulpasDataZaklad>()->FormatLeft(sloupec, 25) +
               QLatin1Char(',') + stredisko + zbytek;
    case 6:
        return stredisko + QLatin1Char(',') + utvar + zbytek;
    default:
        // Modes 0 and 5 and any other value: the department.
        return utvar + zbytek;
    }
}

void CDBSestavyVyplListky::LoadVyplListek(qint32 pracovnik, CAoRadkyVL& listek)
{
    std::vector<VyplListekRadek> radky;
    ListVyplListekRadky(pracovnik, radky);
    NaplnVyplListek(radky, listek);
}

void CDBSestavyVyplListky::NaplnVyplListek(const std::vector<VyplListekRadek>& radky,
                                           CAoRadkyVL& listek)
{
    listek.VyprazdniRadky();
    for (const VyplListekRadek& r : radky) {
        listek.SetRadekAktualni(r.radek);
        listek.VlozRadek(r.typ & 0x3F, r.text, r.typ & 0xC0);
    }
}

void CDBSestavyVyplListky::NaplnVyplListek(std::span<const VyplListekPohled> radky,
                                           CAoRadkyVL& listek)
{
    listek.VyprazdniRadky();
    for (const VyplListekPohled& r : radky) {
        listek.SetRadekAktualni(r.radek);
        // A stored " " is the null text, as the lines of their own give it.
        listek.VlozRadek(r.typ & 0x3F,
                         r.text.isEmpty()
                             ? QString()
                             : QString::fromRawData(reinterpret_cast<const QChar*>(r.text.data()),
                                                    r.text.size()),
                         r.typ & 0xC0);
    }
}

namespace {

CDBSestavyVyplListky::VyplListekRadek radekListku(const VyplListekZapis& z)
{
    return {z.radek, z.typ, z.text == QLatin1String(" ") ? QString() : z.text};
}

} // namespace

void CDBSestavyVyplListky::ListVyplListekRadky(qint32 pracovnik,
                                               std::vector<VyplListekRadek>& radky)
{
    radky.clear();
    std::vector<VyplListekZapis> zapisy;
    // A failed read is passed on without its dialog.
    SestavyUloziste<VazbaVyplListky>(*m_rozsah).Cist(
        CDaoSqlText(m_rozsah->GetUzivFiltr() + QStringLiteral(" AND pracovnik_id=") +
                    SqlCislo(pracovnik)),
        QStringLiteral("radek, typ"), zapisy, false);
    for (const VyplListekZapis& z : zapisy)
        radky.push_back(radekListku(z));
}

void CDBSestavyVyplListky::ListVyplListkyRadky(
    std::map<qint32, std::vector<VyplListekRadek>>& radky)
{
    radky.clear();
    std::vector<VyplListekZapis> zapisy;
    SestavyUloziste<VazbaVyplListky>(*m_rozsah).Cist(CDaoSqlText(m_rozsah->GetUzivFiltr()),
                                                     QStringLiteral("pracovnik_id, radek, typ"),
                                                     zapisy, false);
    for (const VyplListekZapis& z : zapisy)
        radky[z.pracovnik].push_back(radekListku(z));
}

namespace {

// What the print order of the pay slips takes from an employee's stored lines, in row order:
// the span of the numbered lines, the first end-of-header row, the first header line with a
// text and the first name line (both among the employee's read lines).
struct ListekPoradi
{
    int nejnizsi = 0;
    int nejvyssi = 0;
    int hlavicka = 0;
    QStringView titul;
    bool maTitul = false;
    QStringView jmeno;
    bool maJmeno = false;
};

// The lines come by row and kind: the first numbered one has the lowest number, the last line
// the highest, and the walk ends once later lines can change nothing: an end-of-header row, a
// header line with a text and a name line found (the first lines of most slips).
template <class Radek> ListekPoradi poradiListku(std::span<const Radek> radky)
{
    ListekPoradi l;
    if (!radky.empty())
        l.nejvyssi = radky.back().radek;
    const auto vse = [&l] { return l.hlavicka != 0 && !l.titul.isEmpty() && l.maJmeno; };
    for (const Radek& x : radky) {
        if (x.radek != 0 && l.nejnizsi == 0)
            l.nejnizsi = x.radek;
        if (x.typ == 7 && l.hlavicka == 0) {
            l.hlavicka = x.radek;
            if (vse())
                break;
        } else if (x.typ == 1 && (!l.maTitul || l.titul.isEmpty())) {
            l.titul = x.text;
            l.maTitul = true;
            if (vse())
                break;
        } else if (x.typ == 2 && !l.maJmeno) {
            l.jmeno = x.text;
            l.maJmeno = true;
            if (vse())
                break;
        }
    }
    return l;
}

// The sort key of a slip by the sort code, appended to `klic` as views into its lines: parts
// of the header line (division, department, cost centre), the lines of the name text and
// empty texts, ended by the employee id. The name text gives as many lines as it has line
// feeds (a last part without one is left out).
void klicListku(const ListekPoradi& l, quint8 trideni, QStringView pracovnik,
                std::vector<QStringView>& klic)
{
    const QStringView titul = l.titul;
    const auto cast = [&](int n) { klic.push_back(GetSubStringTrimView(titul, n, u'\n')); };
    const auto jmeno = [&] {
        // The name text's few short lines found by the short-text search, no call a line.
        const QStringView text = l.jmeno;
        const char16_t* const znaky = text.utf16();
        const qsizetype delka = text.size();
        for (qsizetype od = 0, konec = NajitZnak(znaky, 0, delka, u'\n'); konec < delka;
             od = konec + 1, konec = NajitZnak(znaky, od, delka, u'\n'))
            klic.push_back(text.sliced(od, konec - od));
    };
    const auto prazdny = [&] { klic.emplace_back(); };
    switch (trideni) {
    case 2:
        prazdny();
        jmeno();
        prazdny();
        cast(1);
        break;
    case 3:
        cast(2);
        jmeno();
        break;
    case 4:
        cast(1);
        cast(2);
        prazdny();
        jmeno();
        break;
    case 5:
        cast(0);
        cast(2);
        prazdny();
        jmeno();
        break;
    case 7:
        cast(2);
        cast(1);
        jmeno();
        break;
    default:
        cast(1);
        jmeno();
        break;
    }
    klic.push_back(pracovnik);
}

// Two ids of digits as their digits compare, a shorter one first when one begins the other (as
// the texts compare, without the general comparison's start).
int porovnatCislice(QStringView a, QStringView b)
{
    const qsizetype spolecne = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < spolecne; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// An id of digits as a number of base eleven, each of its ten places the digit there plus one
// and the places after its last digit nought: two ids compare as these numbers as their digits
// do (porovnatCislice), a shorter one first when one begins the other. Taken from the id's
// digits as written for its key (at most ten), the noughts after them as one multiplication.
std::uint64_t cislaJakoText(QStringView cislice)
{
    static constexpr std::uint64_t kMocniny[] = {
        1, 11, 121, 1331, 14641, 161051, 1771561, 19487171, 214358881, 2357947691, 25937424601};
    std::uint64_t klic = 0;
    for (const QChar c : cislice)
        klic = klic * 11 + std::uint64_t(c.unicode() - u'0' + 1);
    return klic * kMocniny[10 - cislice.size()];
}

struct VyplListkyHashPohledu
{
    std::size_t operator()(QStringView text) const noexcept { return qHash(text); }
};

// Two of the keys' texts alike, unit by unit as QStringView compares them: the parts are a few
// characters each, compared four at a time here rather than by a call each.
bool stejneTexty(QStringView a, QStringView b) noexcept
{
    if (a.size() != b.size())
        return false;
    const char16_t* const x = a.utf16();
    const char16_t* const y = b.utf16();
    qsizetype i = 0;
    for (; a.size() - i >= 4; i += 4) {
        std::uint64_t ctyriA = 0;
        std::uint64_t ctyriB = 0;
        std::memcpy(&ctyriA, x + i, sizeof ctyriA);
        std::memcpy(&ctyriB, y + i, sizeof ctyriB);
        if (ctyriA != ctyriB)
            return false;
    }
    for (; i < a.size(); ++i) {
        if (x[i] != y[i])
            return false;
    }
    return true;
}

struct VyplListkyStejnePohledy
{
    bool operator()(QStringView a, QStringView b) const noexcept { return stejneTexty(a, b); }
};

// The rows of the firm's report user. The user's column first: it lies after the firm's in the
// stored row, so that the first test reads the row's header as far as both at once and the
// second finds it read.
CDaoSqlText podminkaBehu(qint32 firma, qint32 uzivatel)
{
    CDaoSqlText podminka("uzivatel_id=");
    podminka.appendValue(uzivatel);
    podminka += " AND firma_id=";
    podminka.appendValue(firma);
    return podminka;
}

// The desktop kind's read of every stored line of the firm's report user, in the table's own
// order (through the index each row would cost a second search of the table for its text).
// Where the table holds no other lines, as with one firm and one report user, no row is tested:
// the smallest and the largest (firm, user) in the firm's index are then both the run's, and so
// is every pair that lies between them (a NULL comes first in the index and is never the run's,
// a text or a fraction is never equal to a whole number). The ends are looked at once, before
// the rows; and since one statement looks at them and reads the rows, both see the same table.
CDaoSqlText vyberListkuBehu(qint32 firma, qint32 uzivatel)
{
    const auto jeBehu = [&](const char* smer) {
        CDaoSqlText konec("(SELECT firma_id=");
        konec.appendValue(firma);
        konec += " AND uzivatel_id=";
        konec.appendValue(uzivatel);
        konec += QStringLiteral(" FROM ZSEST_VYPL_LISTKY ORDER BY firma_id%1, uzivatel_id%1 "
                                "LIMIT 1) IS 1")
                     .arg(QLatin1String(smer));
        return konec;
    };
    const char* const radky = "SELECT pracovnik_id, radek, typ, text FROM jen CROSS JOIN "
                              "ZSEST_VYPL_LISTKY NOT INDEXED WHERE ";
    CDaoSqlText dotaz("WITH jen(beh) AS (SELECT ");
    dotaz += jeBehu("");
    dotaz += " AND ";
    dotaz += jeBehu(" DESC");
    dotaz += ") ";
    dotaz += radky;
    dotaz += "beh UNION ALL ";
    dotaz += radky;
    dotaz += "NOT beh AND ";
    dotaz += podminkaBehu(firma, uzivatel);
    return dotaz;
}

// Reads the stored lines of the firm's report user (of one employee when `pracovnik` is not
// 0), handing each to `pridat` as (employee, row, kind, text): the desktop kind straight from
// its statement with the text as the UTF-8 bytes SQLite keeps, the server kinds through the
// recordset with the text read. A stored " " is handed as it is. A whole run's lines come in
// the table's own order, one employee's by row and kind.
template <class Pridat>
void cistVyplListky(CDaoODBCDatabase* database, qint32 firma, qint32 uzivatel,
                    const QString& uzivFiltr, qint32 pracovnik, Pridat&& pridat)
{
    CDaoSqlText dotaz;
    if (pracovnik == 0) {
        dotaz = vyberListkuBehu(firma, uzivatel);
    } else {
        CDaoSqlText vyber = podminkaBehu(firma, uzivatel);
        vyber += " AND pracovnik_id=";
        vyber.appendValue(pracovnik);
        dotaz = SestavyDotaz("ZSEST_VYPL_LISTKY")
                    .Sloupce({"pracovnik_id", "radek", "typ", "text"})
                    .Kde(vyber)
                    .Seradit(QStringLiteral("radek, typ"))
                    .Text();
    }
    const bool primo = database && database->RunReadRows(dotaz, [&](const CDaoRadekSelectu& r) {
        pridat(qint32(r.Cislo(0)), int(quint8(r.Cislo(1))), quint8(r.Cislo(2)), r.TextUtf8(3));
    });
    if (primo)
        return;
    QString filtr = uzivFiltr;
    if (pracovnik != 0)
        filtr += QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik);
    CDaoODBCRecordset rs(database);
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE,
            SestavyDotaz(VazbaVyplListky::kTabulka)
                .Kde(CDaoSqlText(filtr))
                .Seradit(QStringLiteral("pracovnik_id, radek, typ"))
                .Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        VyplListekZapis z;
        SestavyTabulka<VazbaVyplListky>::Nacti(rs, z);
        pridat(z.pracovnik, int(z.radek), z.typ, std::as_const(z.text));
    }
    rs.Close();
}

bool jeMezeraListku(QUtf8StringView text)
{
    return text.size() == 1 && text.front() == ' ';
}

bool jeMezeraListku(const QString& text)
{
    return text == QLatin1String(" ");
}

// Puts the read slips in print order: `listky` hands its argument each employee's id and
// lines by row and kind, by ascending id (`pocet` of them). Element by element without
// regard to case under the Czech collation, as CompareKlicNoCase compares keys; the employee
// id at the end keeps keys apart that differ in case alone. Each distinct text is one entry
// (departments, divisions and empty parts repeat from slip to slip), its collation key made
// once when a comparison first needs it; the entries at each place of the keys are put in order
// once, and the slips by their entries' places.
template <class Radek, class Listky>
void poraditVyplListky(const Listky& listky, std::size_t pocet, quint8 trideni,
                       std::vector<qint32>& poradi, std::vector<std::pair<int, int>>& velikosti,
                       std::vector<QString>& skupiny)
{
    SetCzechLocale();
    QCollator kolace{QLocale()};
    kolace.setCaseSensitivity(Qt::CaseInsensitive);
    struct Prvek
    {
        QStringView text;
        std::optional<QCollatorSortKey> klic;
        // An id of digits alone: two such compare under the collation as their digits do
        // (every digit its own primary weight, in order; a shorter one first), so without keys.
        bool cislice = false;
        // Such an id's digits as one number (cislaJakoText).
        std::uint64_t cislo = 0;
        // The last place of the keys whose elements were put in order with it, and its place
        // among them there.
        std::size_t kolo = std::size_t(-1);
        std::uint32_t misto = 0;
    };
    // The entries of texts, and those of the ids: one a slip, their room made once for all, so
    // that none moves.
    std::deque<Prvek> prvky;
    std::vector<Prvek> prvkyCisel;
    prvkyCisel.reserve(pocet);
    std::unordered_map<QStringView, Prvek*, VyplListkyHashPohledu, VyplListkyStejnePohledy>
        podleTextu;
    // The ids as texts, each at the end of a room of its own for the longest ids (ten digits and
    // a sign) in one block made once: the entries look into it.
    constexpr std::size_t kZnakuCisla = 11;
    const std::unique_ptr<char16_t[]> cisla =
        std::make_unique_for_overwrite<char16_t[]>(pocet * kZnakuCisla);
    char16_t* volneCislo = cisla.get();
    const auto cisloTextem = [&volneCislo](qint32 id) {
        // The decimal digits, a minus before a negative id, as QString::number writes them.
        char16_t* const konec = volneCislo + kZnakuCisla;
        char16_t* prvni = konec;
        quint32 zbytek = id < 0 ? 0u - quint32(id) : quint32(id);
        do {
            *--prvni = char16_t(u'0' + zbytek % 10);
            zbytek /= 10;
        } while (zbytek != 0);
        if (id < 0)
            *--prvni = u'-';
        volneCislo = konec;
        return QStringView(prvni, konec);
    };
    // A slip in the order: its employee, size, group text and the span of its key's parts in
    // `razeni`.
    struct Polozka
    {
        qint32 pracovnik;
        int pocet;
        int hlavicka;
        QStringView skupina;
        std::size_t od;
        std::size_t delka;
    };
    std::vector<Polozka> polozky;
    polozky.reserve(pocet);
    std::vector<Prvek*> razeni;
    std::vector<QStringView> klic;
    listky([&](qint32 id, std::span<const Radek> radkySlipu) {
        const ListekPoradi l = poradiListku(radkySlipu);
        if (!l.maJmeno)
            return;
        klic.clear();
        klicListku(l, trideni, cisloTextem(id), klic);
        // Most keys are as long as the first: room for as many at once.
        if (razeni.empty())
            razeni.reserve(pocet * klic.size());
        const std::size_t od = razeni.size();
        // The slip before most often has the same text at the same place (a department, an
        // empty part): its entry is taken without a search. Not its id, which is its own.
        const Polozka* const predchozi = polozky.empty() ? nullptr : &polozky.back();
        for (std::size_t i = 0; i + 1 < klic.size(); ++i) {
            Prvek* prvek = nullptr;
            if (predchozi && i + 1 < predchozi->delka) {
                Prvek* const tam = razeni[predchozi->od + i];
                if (stejneTexty(tam->text, klic[i]))
                    prvek = tam;
            }
            if (!prvek) {
                auto [misto, novy] = podleTextu.try_emplace(klic[i], nullptr);
                if (novy)
                    misto->second = &prvky.emplace_back(Prvek{klic[i], std::nullopt});
                prvek = misto->second;
            }
            razeni.push_back(prvek);
        }
        // The id is the slip's own.
        razeni.push_back(&prvkyCisel.emplace_back(
            Prvek{klic.back(), std::nullopt, id >= 0, id >= 0 ? cislaJakoText(klic.back()) : 0}));
        // The span of the numbered lines, one more than their last less their first; a slip
        // without numbered lines has one.
        const int velikost = l.nejvyssi == 0 ? 1 : l.nejvyssi - l.nejnizsi + 1;
        // The group text: the first part up to a tab, found by the short-text search.
        const QStringView prvni = klic.front();
        const QStringView skupina = prvni.first(NajitZnak(prvni.utf16(), 0, prvni.size(), u'\t'));
        polozky.push_back({id, velikost, l.hlavicka, skupina, od, klic.size()});
    });
    const auto klicPrvku = [&kolace](Prvek* p) -> const QCollatorSortKey& {
        if (!p->klic)
            p->klic.emplace(kolace.sortKey(p->text.toString()));
        return *p->klic;
    };
    // Two elements as the order compares them: ids of digits by their digits, any other pair by
    // their collation keys.
    const auto porovnat = [&](Prvek* a, Prvek* b) {
        return a->cislice && b->cislice ? porovnatCislice(a->text, b->text)
                                        : klicPrvku(a).compare(klicPrvku(b));
    };
    // The slips are ordered by numbers that stand for their elements: at each place of the keys,
    // the distinct elements there are put in order once, those alike (texts that differ in case
    // alone) sharing a number. Only elements at the same place meet in a comparison of two
    // slips, so each place is an order of its own: where it holds ids of digits alone (the last
    // place, where slips alike but for the id meet) they compare as numbers.
    std::size_t mist = 0;
    for (const Polozka& p : polozky)
        mist = std::max(mist, p.delka);
    std::vector<std::uint32_t> mista(razeni.size());
    // The bits of each place's largest number plus one, and of all places.
    std::vector<int> bitu(mist);
    int bituCelkem = 0;
    std::vector<Prvek*> naMiste;
    for (std::size_t i = 0; i < mist; ++i) {
        naMiste.clear();
        bool cislaJen = true;
        for (const Polozka& p : polozky) {
            Prvek* const e = p.delka > i ? razeni[p.od + i] : nullptr;
            if (e && e->kolo != i) {
                e->kolo = i;
                naMiste.push_back(e);
                cislaJen = cislaJen && e->cislice;
            }
        }
        if (cislaJen)
            std::sort(naMiste.begin(), naMiste.end(),
                      [](Prvek* a, Prvek* b) { return a->cislo < b->cislo; });
        else
            std::sort(naMiste.begin(), naMiste.end(),
                      [&](Prvek* a, Prvek* b) { return porovnat(a, b) < 0; });
        std::uint32_t misto = 0;
        for (std::size_t k = 0; k < naMiste.size(); ++k) {
            if (k > 0 && (cislaJen ? naMiste[k - 1]->cislo != naMiste[k]->cislo
                                   : porovnat(naMiste[k - 1], naMiste[k]) != 0))
                ++misto;
            naMiste[k]->misto = misto;
        }
        for (const Polozka& p : polozky) {
            if (p.delka > i)
                mista[p.od + i] = razeni[p.od + i]->misto;
        }
        bitu[i] = int(std::bit_width(misto + 1u));
        bituCelkem += bitu[i];
    }
    // The slips by their places' numbers, element by element, a key that begins the other
    // first. Where all places fit in 64 bits, a slip's numbers are one number that compares as
    // they do: each place's number plus one in its bits, nought for a place beyond the key.
    struct Razena
    {
        std::uint64_t klic;
        std::uint32_t polozka;
    };
    std::vector<Razena> razene;
    razene.reserve(polozky.size());
    for (std::uint32_t k = 0; k < std::uint32_t(polozky.size()); ++k) {
        const Polozka& p = polozky[k];
        std::uint64_t klic = 0;
        for (std::size_t i = 0; bituCelkem <= 64 && i < mist; ++i)
            klic = (klic << bitu[i]) | (i < p.delka ? mista[p.od + i] + 1u : 0u);
        razene.push_back({klic, k});
    }
    if (bituCelkem <= 64) {
        std::sort(razene.begin(), razene.end(),
                  [](const Razena& a, const Razena& b) { return a.klic < b.klic; });
    } else {
        std::sort(razene.begin(), razene.end(), [&](const Razena& a, const Razena& b) {
            const Polozka& pa = polozky[a.polozka];
            const Polozka& pb = polozky[b.polozka];
            const std::uint32_t* const ma = mista.data() + pa.od;
            const std::uint32_t* const mb = mista.data() + pb.od;
            return std::lexicographical_compare(ma, ma + pa.delka, mb, mb + pb.delka);
        });
    }
    poradi.reserve(polozky.size());
    velikosti.reserve(polozky.size());
    skupiny.reserve(polozky.size());
    // Slips of the same first entry (one department's, one after another) share its group text.
    const Prvek* prvniPredchoziho = nullptr;
    for (const Razena& r : razene) {
        const Polozka& p = polozky[r.polozka];
        poradi.push_back(p.pracovnik);
        velikosti.emplace_back(p.pocet, p.hlavicka);
        const Prvek* const prvni = razeni[p.od];
        if (prvni == prvniPredchoziho)
            skupiny.push_back(skupiny.back());
        else
            skupiny.push_back(p.skupina.toString());
        prvniPredchoziho = prvni;
    }
}

} // namespace

// Writes a read's lines into a VyplListkyCteni as they come, their texts one after another
// into its last block. The state of the read is kept here, by value, so that the row's
// callback reaches it through one pointer rather than a reference for each part of it.
class CDBSestavyVyplListky::CteniListku
{
public:
    explicit CteniListku(VyplListkyCteni& cteni)
        : m_radky(cteni.m_radky), m_listky(cteni.m_listky), m_bloky(cteni.m_bloky)
    {
    }

    // A stored " " stays the empty text it stands for; any other is written into a block at
    // once, from UTF-8 by the store's own reading of the slips' letters and by Qt's reading of
    // the text alone where that declines it, as Qt reads it in either case.
    template <class Text> void Pridat(qint32 id, int radek, quint8 typ, const Text& text)
    {
        QStringView precteny;
        if (!jeMezeraListku(text)) {
            // Room for the reading's spare units too, which the next text writes over.
            char16_t* const zacatek = misto(text.size() + platform::kRezervaUtf8);
            char16_t* konec;
            if constexpr (!std::is_same_v<Text, QString>) {
                const QByteArrayView bajty(text.data(), text.size());
                konec = platform::Utf8ZakladniDoSRezervou(zacatek, bajty);
                if (!konec)
                    konec = Utf8Do(zacatek, bajty);
            } else {
                std::memcpy(static_cast<void*>(zacatek), text.constData(),
                            std::size_t(text.size()) * sizeof(char16_t));
                konec = zacatek + text.size();
            }
            precteny = QStringView(zacatek, konec - zacatek);
            m_volne = konec;
        }
        // Lines come by employee, row and kind as a rule: each is put in its place as it comes,
        // and the whole put in order once it is read if one came out of it. A row and a kind
        // are a byte each, so that the two compare as one number.
        const unsigned klic = (unsigned(radek) << 8) | typ;
        if (m_listek && id == m_pracovnik) {
            if (klic < m_klic)
                m_poporadi = false;
        } else {
            if (m_listek) {
                if (id < m_pracovnik)
                    m_poporadi = false;
                m_listek->pocet = m_radky.size() - m_listek->od;
            }
            m_listek = &m_listky.emplace_back(VyplListkyCteni::Rozsah{id, m_radky.size(), 0});
            m_pracovnik = id;
        }
        m_klic = klic;
        m_radky.push_back({radek, typ, precteny});
    }

    // Ends the read: the last employee's count of lines; whether the lines came in order.
    bool Dokoncit()
    {
        if (m_listek)
            m_listek->pocet = m_radky.size() - m_listek->od;
        m_listek = nullptr;
        return m_poporadi;
    }

private:
    // Where a text of `delka` units goes: in what is left of the last block, or a new one where
    // it does not fit. A block never moves, so that the texts read before stay where they are
    // and nothing is copied again as the read grows. The first text has a block even when it is
    // empty: no copy to no address (the room asked for is never nought).
    char16_t* misto(qsizetype delka)
    {
        if (m_konecBloku - m_volne < delka)
            novyBlok(delka);
        return m_volne;
    }

    void novyBlok(qsizetype delka)
    {
        constexpr qsizetype kZnakuBloku = 64 * 1024;
        const qsizetype znaku = std::max(delka, kZnakuBloku);
        m_bloky.push_back(std::make_unique_for_overwrite<char16_t[]>(std::size_t(znaku)));
        m_volne = m_bloky.back().get();
        m_konecBloku = m_volne + znaku;
    }

    std::vector<VyplListekPohled>& m_radky;
    std::vector<VyplListkyCteni::Rozsah>& m_listky;
    std::vector<std::unique_ptr<char16_t[]>>& m_bloky;
    char16_t* m_volne = nullptr;
    char16_t* m_konecBloku = nullptr;
    // The employee of the last line, its lines' range and the last line's row and kind.
    VyplListkyCteni::Rozsah* m_listek = nullptr;
    qint32 m_pracovnik = 0;
    unsigned m_klic = 0;
    bool m_poporadi = true;
};

void CDBSestavyVyplListky::LoadVyplListkyPoradi(
    std::vector<qint32>& poradi, std::vector<std::pair<int, int>>& velikosti,
    std::vector<QString>& skupiny, quint8 trideni, qint32 pracovnik,
    std::map<qint32, std::vector<VyplListekRadek>>* radky)
{
    poradi.clear();
    if (radky)
        radky->clear();
    velikosti.clear();
    skupiny.clear();
    // Every employee's lines in the order read; without `radky` only for this call.
    std::map<qint32, std::vector<VyplListekRadek>> vlastni;
    std::map<qint32, std::vector<VyplListekRadek>>& cteno = radky ? *radky : vlastni;
    // The rows come employee after employee: the slip of the previous row is most often the
    // row's, and a new slip most often has as many lines as the one before.
    qint32 posledni = 0;
    std::vector<VyplListekRadek>* radkyListku = nullptr;
    std::size_t obvykle = 0;
    const auto pridat = [&](qint32 id, int radek, quint8 typ, QString text) {
        if (!radkyListku || id != posledni) {
            if (radkyListku)
                obvykle = radkyListku->size();
            posledni = id;
            radkyListku = &cteno[id];
            if (radkyListku->empty())
                radkyListku->reserve(obvykle);
        }
        radkyListku->push_back({radek, typ, std::move(text)});
    };
    // Each text decoded once from the bytes SQLite keeps.
    cistVyplListky(m_rozsah->GetDatabase(), m_rozsah->GetFirmaId(), m_rozsah->GetUzivatelId(),
                   m_rozsah->GetUzivFiltr(), pracovnik,
                   [&](qint32 id, int radek, quint8 typ, const auto& text) {
                       if (jeMezeraListku(text))
                           pridat(id, radek, typ, QString());
                       else if constexpr (std::is_same_v<std::decay_t<decltype(text)>, QString>)
                           pridat(id, radek, typ, text);
                       else
                           pridat(id, radek, typ, text.toString());
                   });
    // Each slip's lines by row and kind; lines of the same row and kind keep the order they
    // were stored in, as the index gives them.
    const auto podleRadku = [](const VyplListekRadek& a, const VyplListekRadek& b) {
        return a.radek != b.radek ? a.radek < b.radek : a.typ < b.typ;
    };
    for (auto& [id, radkySlipu] : cteno) {
        if (!std::is_sorted(radkySlipu.begin(), radkySlipu.end(), podleRadku))
            std::stable_sort(radkySlipu.begin(), radkySlipu.end(), podleRadku);
    }
    poraditVyplListky<VyplListekRadek>(
        [&cteno](const auto& listek) {
            for (const auto& [id, radkySlipu] : cteno)
                listek(id, std::span<const VyplListekRadek>(radkySlipu));
        },
        cteno.size(), trideni, poradi, velikosti, skupiny);
}

std::span<const CDBSestavyVyplListky::VyplListekPohled>
CDBSestavyVyplListky::VyplListkyCteni::Listek(qint32 pracovnik) const
{
    if (m_listky.empty())
        return {};
    // The employees by their numbers, each once: where they are numbered one after another, as
    // most are, the employee's place is their number less the first one's, without a search.
    const qint64 odhad = qint64(pracovnik) - m_listky.front().pracovnik;
    if (odhad >= 0 && odhad < qint64(m_listky.size()) &&
        m_listky[std::size_t(odhad)].pracovnik == pracovnik) {
        const Rozsah& rozsah = m_listky[std::size_t(odhad)];
        return std::span<const VyplListekPohled>(m_radky).subspan(rozsah.od, rozsah.pocet);
    }
    const auto misto =
        std::lower_bound(m_listky.begin(), m_listky.end(), pracovnik,
                         [](const Rozsah& r, qint32 id) { return r.pracovnik < id; });
    if (misto == m_listky.end() || misto->pracovnik != pracovnik)
        return {};
    return std::span<const VyplListekPohled>(m_radky).subspan(misto->od, misto->pocet);
}

void CDBSestavyVyplListky::LoadVyplListkyPoradi(std::vector<qint32>& poradi,
                                                std::vector<std::pair<int, int>>& velikosti,
                                                std::vector<QString>& skupiny, quint8 trideni,
                                                VyplListkyCteni& cteni, qint32 pracovnik)
{
    poradi.clear();
    velikosti.clear();
    skupiny.clear();
    cteni.m_radky.clear();
    cteni.m_listky.clear();
    cteni.m_bloky.clear();
    // A whole run's lines are most often every line of the table: room for as many as it holds
    // is made at once, instead of the lines' being moved each time the room grows.
    if (CDaoODBCDatabase* const database = m_rozsah->GetDatabase(); database && pracovnik == 0)
        database->RunReadRows(
            CDaoSqlText("SELECT count(*) FROM ZSEST_VYPL_LISTKY"),
            [&cteni](const CDaoRadekSelectu& r) {
                cteni.m_radky.reserve(std::size_t(std::max<qint64>(r.Cislo(0), 0)));
            },
            true);
    CteniListku zapis(cteni);
    cistVyplListky(m_rozsah->GetDatabase(), m_rozsah->GetFirmaId(), m_rozsah->GetUzivatelId(),
                   m_rozsah->GetUzivFiltr(), pracovnik,
                   [z = &zapis](qint32 id, int radek, quint8 typ, const auto& text) {
                       z->Pridat(id, radek, typ, text);
                   });
    const bool poporadi = zapis.Dokoncit();
    if (!poporadi) {
        // By employee, each slip's lines by row and kind; lines of the same row and kind keep
        // the order they were stored in, as the index gives them.
        struct Cteny
        {
            qint32 pracovnik;
            VyplListekPohled radek;
        };
        std::vector<Cteny> ctene;
        ctene.reserve(cteni.m_radky.size());
        for (const VyplListkyCteni::Rozsah& r : cteni.m_listky) {
            for (std::size_t k = 0; k < r.pocet; ++k)
                ctene.push_back({r.pracovnik, cteni.m_radky[r.od + k]});
        }
        std::stable_sort(ctene.begin(), ctene.end(), [](const Cteny& a, const Cteny& b) {
            if (a.pracovnik != b.pracovnik)
                return a.pracovnik < b.pracovnik;
            return a.radek.radek != b.radek.radek ? a.radek.radek < b.radek.radek
                                                  : a.radek.typ < b.radek.typ;
        });
        cteni.m_radky.clear();
        cteni.m_listky.clear();
        for (const Cteny& c : ctene) {
            if (cteni.m_listky.empty() || cteni.m_listky.back().pracovnik != c.pracovnik)
                cteni.m_listky.push_back({c.pracovnik, cteni.m_radky.size(), 0});
            ++cteni.m_listky.back().pocet;
            cteni.m_radky.push_back(c.radek);
        }
    }
    poraditVyplListky<VyplListekPohled>(
        [&cteni](const auto& listek) {
            const std::span<const VyplListekPohled> radky(cteni.m_radky);
            for (const VyplListkyCteni::Rozsah& r : cteni.m_listky)
                listek(r.pracovnik, radky.subspan(r.od, r.pocet));
        },
        cteni.m_listky.size(), trideni, poradi, velikosti, skupiny);
}
