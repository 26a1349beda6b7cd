/*
 * Writes and reads the rows of one table through a list of bound columns. The constructor checks
 * the list against the schema and works out once the statements and index maps that the later
 * calls use. A write takes the leading key values the row does not hold plus the row itself, and
 * puts them in the order of the statement's parameters. A read goes the other way: it finds the
 * column in a recordset, a select's row or values read ahead, and cuts a stored number to the
 * column's type. Const readers fill in remembered names and positions, so these are atomics or
 * stand under a mutex. The row bindings at the end walk the columns by a running index, which
 * works only if they are named in a steady order.
 */
#include "db/CDaoTabulka.h"

#include "common/TextUtils.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoRadekSelectu.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoZdrojRadku.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/CDaoZuzenaZmena.h"
#include "db/DaoErrorReport.h"
#include "db/DaoValues.h"
#include "db/TextWidthRule.h"

#include <QSet>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Throws std::logic_error, not CDaoException, so the handlers below that turn a refused write into
// false or 0 let a wrong column list or key count through to the caller.
[[noreturn]] void chybaPopisu(const QString& tabulka, const QString& duvod)
{
    throw std::logic_error(QStringLiteral("table %1: %2").arg(tabulka, duvod).toStdString());
}

// A column whose stored value is read as it stands: texts, dates and bytes.
bool tabulkaBezPrevodu(CDaoColumnType typ)
{
    // Number types fall to the default: tabulkaPrevod cuts them to the column's width, so their
    // stored value must not be handed out untouched.
    switch (typ) {
    case CDaoColumnType::DateTime:
    case CDaoColumnType::Text:
    case CDaoColumnType::Memo:
    case CDaoColumnType::Binary:
        return true;
    default:
        return false;
    }
}

// The constructor keeps the address of what this returns for the object's whole life, so the
// schema's table must outlive the CDaoTabulka.
const SchemaTable& popisTabulky(const QString& tabulka)
{
    const SchemaTable* popis = CurrentSchema().table(tabulka);
    if (!popis)
        chybaPopisu(tabulka, QStringLiteral("not in the schema"));
    return *popis;
}

// The leading key columns that the row does not hold; every key column after them it must.
qsizetype vnejsiKlic(const SchemaTable& popis, const QStringList& sloupce)
{
    // With the key a, b, c, a row holding b and c gives 1: the caller supplies a with every write.
    // A row holding a and c gives 0 and then throws at b, as the missing columns may only lead the
    // key. A row with no key column gives 3.
    qsizetype vnejsi = 0;
    while (vnejsi < popis.key.size() && !sloupce.contains(popis.key[vnejsi]))
        ++vnejsi;
    for (qsizetype i = vnejsi; i < popis.key.size(); ++i) {
        if (!sloupce.contains(popis.key[i]))
            chybaPopisu(popis.name, QStringLiteral("the row holds no key column ") + popis.key[i]);
    }
    return vnejsi;
}

// Keeps the order of the row, leaves the key columns out and throws on a name the table does not
// have. The functions that take its result rely on that check and look the columns up without
// testing for null.
QStringList hodnotoveSloupce(const SchemaTable& popis, const QStringList& sloupce)
{
    QStringList hodnoty;
    for (const QString& sloupec : sloupce) {
        if (!popis.column(sloupec))
            chybaPopisu(popis.name, QStringLiteral("no column ") + sloupec);
        if (!popis.key.contains(sloupec))
            hodnoty.append(sloupec);
    }
    return hodnoty;
}

// The value columns whose stored value compares exactly with the value read.
QStringList porovnaneSloupce(const SchemaTable& popis, const QStringList& hodnoty)
{
    QStringList porovnane;
    for (const QString& sloupec : hodnoty) {
        // The lookup cannot give null here, because hodnotoveSloupce has already refused every
        // name that is not in the table.
        switch (popis.column(sloupec)->type) {
        case CDaoColumnType::Long:
        case CDaoColumnType::Short:
        case CDaoColumnType::Byte:
        case CDaoColumnType::Bool:
        case CDaoColumnType::Currency:
            porovnane.append(sloupec);
            break;
        case CDaoColumnType::Text:
            // A long text does not compare with "=" on every server kind.
            if (TextColumnWidth(popis.name, sloupec) > 0)
                porovnane.append(sloupec);
            break;
        // Columns of these types are still written by the update; they only take no part in its
        // comparison with the values read.
        case CDaoColumnType::Double:
        case CDaoColumnType::DateTime:
        case CDaoColumnType::Memo:
        case CDaoColumnType::Binary:
            break;
        }
    }
    return porovnane;
}

// For a table without an identity the name is empty and matches no column, so the insert without
// identity then has the same columns as the full one.
QStringList bezSloupce(QStringList sloupce, const QString& sloupec)
{
    sloupce.removeAll(sloupec);
    return sloupce;
}

// Prepares one delete for each leading part of the key. A key of three columns gives deletes by
// one, two and three columns, and smazatKlicem picks the one at index count - 1, so the order here
// matters.
std::vector<CDaoZapisRadku> mazani(const SchemaTable& popis)
{
    std::vector<CDaoZapisRadku> prikazy;
    for (qsizetype pocet = 1; pocet <= popis.key.size(); ++pocet)
        prikazy.emplace_back(CDaoZapisRadku::Druh::Delete, popis.name, QStringList(),
                             popis.key.first(pocet));
    return prikazy;
}

} // namespace

// With no columns to read, no employee select is prepared, and both RadkyPracovnika methods answer
// false.
CDaoTabulka::CDaoTabulka(const QString& tabulka, const QStringList& sloupce)
    : CDaoTabulka(tabulka, sloupce, {})
{
}

// The initialisers build on one another: m_popis first, then m_vnejsiKlic, m_vlozeni before
// m_vlozeniBezIdentity and m_zmena before m_zmenaPrectene. C++ runs them in the order the class
// declares its members, so the declarations must keep that order. The inserts list the whole key
// and then the values; the updates list the values and then the key. The methods that collect
// parameters follow the same orders.
CDaoTabulka::CDaoTabulka(const QString& tabulka, const QStringList& sloupce,
                         const std::vector<const char*>& ctene)
    : m_popis(&popisTabulky(tabulka)), m_vnejsiKlic(vnejsiKlic(*m_popis, sloupce)),
      m_vlozeni(CDaoZapisRadku::Druh::Insert, m_popis->name,
                m_popis->key + hodnotoveSloupce(*m_popis, sloupce)),
      m_vlozeniBezIdentity(CDaoZapisRadku::Druh::Insert, m_popis->name,
                           bezSloupce(m_vlozeni.GetSloupce(), m_popis->identity)),
      m_zmena(CDaoZapisRadku::Druh::Update, m_popis->name, hodnotoveSloupce(*m_popis, sloupce),
              m_popis->key),
      m_zmenaPrectene(CDaoZapisRadku::Druh::UpdatePrecteneho, m_popis->name, m_zmena.GetSloupce(),
                      m_popis->key, porovnaneSloupce(*m_popis, m_zmena.GetSloupce())),
      m_mazani(mazani(*m_popis))
{
    // Maps from statement order to positions in the row. For the key firma_id, rok, id and the row
    // nazev, rok, id, one key column is left to the caller, m_klicVRadku is {1, 2} and
    // m_hodnotyVRadku is {0}. No position is -1, since vnejsiKlic has checked that the row holds
    // these columns.
    for (qsizetype i = m_vnejsiKlic; i < m_popis->key.size(); ++i)
        m_klicVRadku.push_back(sloupce.indexOf(m_popis->key[i]));
    for (const QString& sloupec : m_zmena.GetSloupce())
        m_hodnotyVRadku.push_back(sloupce.indexOf(sloupec));
    // Follows the order of the statement's compared columns, because pripojitPorovnane appends the
    // old values by this list. The flag beside each position says whether the value is compared as
    // a text or as a whole number.
    for (const QString& sloupec : m_zmenaPrectene.GetPorovnane()) {
        m_porovnaneVRadku.push_back(sloupce.indexOf(sloupec));
        m_porovnaneTexty.push_back(m_popis->column(sloupec)->type == CDaoColumnType::Text);
    }
    // Stays null when no column can be compared; UpdatePrectenyTypove then goes straight to the
    // whole update.
    if (!m_porovnaneVRadku.empty())
        m_zuzenaZmena = std::make_shared<const CDaoZuzenaZmena>(
            m_zmenaPrectene, m_hodnotyVRadku, m_porovnaneVRadku, m_porovnaneTexty);
    // m_identitaVRadku is -1 when the row does not hold the identity, and vlozitNovy refuses such
    // a table. m_identitaVKlici is also the identity's index among the insert's values, as the
    // insert begins with the whole key.
    if (!m_popis->identity.isEmpty()) {
        m_identitaVRadku = sloupce.indexOf(m_popis->identity);
        m_identitaVKlici = m_popis->key.indexOf(m_popis->identity);
    }
    // True when the row lists its key columns first, in key order, and the values after them. The
    // caller's key values followed by the row are then already in the insert's order, and
    // hodnotyVlozeni passes them on without moving anything. A column listed twice fails either
    // the count or one of the position tests.
    m_vlozeniVPoradi = m_klicVRadku.size() + m_hodnotyVRadku.size() == std::size_t(sloupce.size());
    for (std::size_t i = 0; i < m_klicVRadku.size(); ++i)
        m_vlozeniVPoradi = m_vlozeniVPoradi && m_klicVRadku[i] == qsizetype(i);
    for (std::size_t i = 0; i < m_hodnotyVRadku.size(); ++i)
        m_vlozeniVPoradi =
            m_vlozeniVPoradi && m_hodnotyVRadku[i] == qsizetype(m_klicVRadku.size() + i);
    // Runs parallel to the row's columns, in the order given to the constructor; sloupecVazby and
    // SirkaSloupce index it by the binding's running position.
    for (const QString& sloupec : sloupce)
        m_popisyVazby.push_back(m_popis->column(sloupec));
    // Atomics can be neither copied nor moved, hence plain arrays in place of vectors. -1 means
    // that the column has not been found in a select yet.
    m_naposledyVRadku.reset(new std::atomic<int>[m_popisyVazby.size()]);
    for (std::size_t i = 0; i < m_popisyVazby.size(); ++i)
        m_naposledyVRadku[i].store(-1, std::memory_order_relaxed);
    m_polohy = std::make_shared<ZnamePolohy>();
    // The address of the literal by which a binding last named each column, null before the first
    // read. An equal address spares sloupecVazby the comparison of names.
    m_nazvyVazby.reset(new std::atomic<const char*>[m_popisyVazby.size()]);
    for (std::size_t i = 0; i < m_popisyVazby.size(); ++i)
        m_nazvyVazby[i].store(nullptr, std::memory_order_relaxed);
    pripravitCteni(ctene);
}

// Prepares the selects of one employee's rows. m_hlavyCteni is filled only at the very end, so
// every early return leaves the table without such a select and RadkyPracovnika answers false.
void CDaoTabulka::pripravitCteni(const std::vector<const char*>& ctene)
{
    // Every column read must be the table's; and one of them in no index of the table, so
    // that SQLite looks the employee's rows up as for a select of every column (an index
    // holding every column read could give them in its own order).
    if (ctene.empty())
        return;
    // Gathers the columns of the key, of the schema's indexes and of the indexes
    // SqliteTableIndexes names, since a select could be answered out of any of them.
    QSet<QString> vIndexech(m_popis->key.begin(), m_popis->key.end());
    for (const SchemaIndex& index : m_popis->indexes)
        vIndexech.unite(QSet<QString>(index.columns.begin(), index.columns.end()));
    for (const SchemaNamedIndex& index : SqliteTableIndexes(*m_popis))
        vIndexech.unite(QSet<QString>(index.index.columns.begin(), index.index.columns.end()));
    bool mimoIndexy = false;
    QStringList seznam;
    for (const char* sloupec : ctene) {
        const CDaoColumnInfo* popis = m_popis->column(QString::fromLatin1(sloupec));
        if (!popis)
            return;
        bool vIndexu = false;
        // Compared without letter case, as SQLite itself treats column names; a plain lookup in
        // the set would take a differently spelt column for an unindexed one.
        for (const QString& indexovany : vIndexech)
            vIndexu = vIndexu || indexovany.compare(popis->name, Qt::CaseInsensitive) == 0;
        mimoIndexy = mimoIndexy || !vIndexu;
        m_popisyCtene.push_back(popis);
        m_nazvyCtene.push_back(sloupec);
        seznam.append(u'[' + popis->name + u']');
    }
    // With the key firma_id, pracovnik_id, a read of pracovnik_id alone prepares nothing, while
    // adding a column that stands in no index lets the read through.
    if (!mimoIndexy) {
        m_popisyCtene.clear();
        m_nazvyCtene.clear();
        return;
    }
    // A table may name the employee by either column. A select is made for each one it has,
    // provided it also has firma_id; a table with neither gets none.
    for (const char* sloupec : {"pracovnik_id", "ppracovnik_id"}) {
        const QLatin1StringView nazev(sloupec);
        if (!m_popis->column(QString(nazev)) || !m_popis->column(QStringLiteral("firma_id")))
            continue;
        // The identifier is taken once with the text, and prikazCteni passes the same pair at
        // every read. The firm's placeholder comes before the employee's, which is the order in
        // which prikazCteni fills the values.
        m_hlavyCteni.push_back({nazev,
                                QStringLiteral("SELECT ") + seznam.join(u',') +
                                    QStringLiteral(" FROM [") + m_popis->name +
                                    QStringLiteral("] WHERE [firma_id]=? AND [") + nazev +
                                    QStringLiteral("]=?"),
                                CDaoSqlText::NewHeadId()});
    }
}

// Gives the prepared select with its two values, or nothing when no select is prepared for this
// employee column, the database is of another kind than 1, or it is not open.
std::optional<CDaoSqlText> CDaoTabulka::prikazCteni(CDaoZulpasDataZaklad& data,
                                                    const char* sloupecPracovnika, qint32 firma,
                                                    qint32 pracovnik) const
{
    const HlavaCteni* hlava = nullptr;
    for (const HlavaCteni& h : m_hlavyCteni)
        if (h.sloupec == QLatin1StringView(sloupecPracovnika))
            hlava = &h;
    const CDaoODBCDatabase& databaze = data.GetDatabase();
    if (!hlava || databaze.GetDatabaseKind() != 1 || !databaze.IsOpen())
        return std::nullopt;
    // Both values in the data object's list of keys, not in one made for every employee's read
    // of every table.
    QVariantList& hodnoty = data.hodnotyKlicu(2);
    // Index 0 is the firm and index 1 the employee, matching the two placeholders of the prepared
    // text.
    CDaoZulpasDataZaklad::ZapsatKlic(hodnoty[0], firma);
    CDaoZulpasDataZaklad::ZapsatKlic(hodnoty[1], pracovnik);
    return CDaoSqlText(hlava->text, hlava->id, hodnoty);
}

// Reads all rows of one employee. False means that no select was run and the lists were left as
// the caller passed them, so the result must be tested before they are used. On true the rows are
// either behind `pujcene`, which may point to rows lent by the row source instead of to `zBloku`,
// or in `radky` when the database read them itself.
bool CDaoTabulka::RadkyPracovnika(CDaoZulpasDataZaklad& data, const char* sloupecPracovnika,
                                  qint32 firma, qint32 pracovnik,
                                  std::vector<std::vector<CDaoHodnota>>& zBloku,
                                  const std::vector<std::vector<CDaoHodnota>>*& pujcene,
                                  std::vector<std::vector<QVariant>>& radky) const
{
    // Set before the first return, so the caller has a valid pointer even when the answer is
    // false.
    pujcene = &zBloku;
    const std::optional<CDaoSqlText> cteni = prikazCteni(data, sloupecPracovnika, firma, pracovnik);
    if (!cteni)
        return false;
    const CDaoSqlText& prikaz = *cteni;
    CDaoODBCDatabase& databaze = data.GetDatabase();
    QStringList sloupce;
    zBloku.clear();
    radky.clear();
    try {
        // The row source is asked first; when there is none, or it declines this select, the
        // database runs the select and fills `radky` instead.
        CDaoZdrojRadku* zdroj = databaze.GetZdrojRadku();
        if (!zdroj || !zdroj->RadkyHodnotPujcene(prikaz, sloupce, zBloku, pujcene))
            databaze.RunRead(prikaz, sloupce, radky);
    } catch (const CDaoException& exception) {
        // Reported here, where the select's text is known, and then thrown on, so the caller must
        // still expect the exception.
        ReportDaoError(exception, nullptr, nullptr, 0, prikaz.text());
        throw;
    }
    // The later reads find columns by position only, so a different number of columns would pair
    // values with the wrong descriptions. It is the columns that are counted, not the rows: an
    // employee without rows passes.
    if (sloupce.size() != qsizetype(m_popisyCtene.size()))
        chybaPopisu(
            m_popis->name,
            QStringLiteral("the read of an employee's rows gave %1 columns").arg(sloupce.size()));
    return true;
}

// Like RadkyPracovnika, but hands each row to `radek` as it comes and keeps none of them. False
// means that the callback was not called at all.
bool CDaoTabulka::RadkyPracovnikaPoRadcich(
    CDaoZulpasDataZaklad& data, const char* sloupecPracovnika, qint32 firma, qint32 pracovnik,
    const std::function<void(const CDaoRadekSelectu&, std::vector<QVariant>&)>& radek) const
{
    const std::optional<CDaoSqlText> cteni = prikazCteni(data, sloupecPracovnika, firma, pracovnik);
    if (!cteni)
        return false;
    const CDaoSqlText& prikaz = *cteni;
    // One list is lent to the callback for every row, so its memory is used again. It is not
    // emptied between rows and still holds whatever the callback left in it.
    std::vector<QVariant> hodnoty;
    const std::function<void(const CDaoRadekSelectu&)> predat = [&](const CDaoRadekSelectu& r) {
        // Checked at each row before the callback sees it, since the callback reads columns by
        // their position.
        if (const int pocet = r.PocetSloupcu(); std::size_t(pocet) != m_popisyCtene.size())
            chybaPopisu(
                m_popis->name,
                QStringLiteral("the read of an employee's rows gave %1 columns").arg(pocet));
        radek(r, hodnoty);
    };
    CDaoODBCDatabase& databaze = data.GetDatabase();
    try {
        // A walk over a block of employees may hold the rows' select open for all of them.
        CDaoZdrojRadku* zdroj = databaze.GetZdrojRadku();
        // The database reads the select from its start when the source answers false. A source
        // must therefore decline before it hands over the first row, or the callback would get
        // rows twice.
        if (!zdroj || !zdroj->RadkyPoRadcich(prikaz, predat))
            databaze.RunReadRows(prikaz, predat);
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, prikaz.text());
        throw;
    }
    return true;
}

// One key value too many or too few would shift every parameter after it, so the count must be
// exactly the number of leading key columns that the row does not hold.
void CDaoTabulka::overitKlic(qsizetype klicu) const
{
    if (klicu != m_vnejsiKlic)
        chybaPopisu(m_popis->name, QStringLiteral("a write needs %1 leading key values, not %2")
                                       .arg(m_vnejsiKlic)
                                       .arg(klicu));
}

// Builds the whole key in key order, as a delete of one row and the narrowed update need it.
CDaoRadekZapisu CDaoTabulka::klicRadku(const QVariantList& klic, const CDaoRadekZapisu& radek) const
{
    CDaoRadekZapisu cely;
    pripojitKlic(cely, klic, radek);
    return cely;
}

// Appends to what `cil` already holds: first the caller's leading key values, then the key columns
// taken from the row. The updates call it after pripojitHodnoty, because their key parameters
// follow the values.
void CDaoTabulka::pripojitKlic(CDaoRadekZapisu& cil, const QVariantList& klic,
                               const CDaoRadekZapisu& radek) const
{
    overitKlic(klic.size());
    cil.reserve(cil.size() + std::size_t(klic.size()) + m_klicVRadku.size());
    for (const QVariant& hodnota : klic)
        cil.emplace_back(hodnota);
    for (const qsizetype i : m_klicVRadku)
        cil.push_back(radek[std::size_t(i)]);
}

// Expects a row with a value for every bound column, in the constructor's order; the count is
// tested in hodnotyVlozeni, not here.
void CDaoTabulka::pripojitHodnoty(CDaoRadekZapisu& cil, const CDaoRadekZapisu& radek) const
{
    for (const qsizetype i : m_hodnotyVRadku)
        cil.push_back(radek[std::size_t(i)]);
}

// Appends the values as they were read, in the order of the statement's compared columns. They
// must come last, after the new values and the key.
void CDaoTabulka::pripojitPorovnane(CDaoRadekZapisu& cil, const CDaoRadekZapisu& radek) const
{
    // A value a binding writes as NULL (an empty "or null" number) was read as the empty
    // value of its column; an empty text stays a text, which the write compares as such.
    for (std::size_t k = 0; k < m_porovnaneVRadku.size(); ++k) {
        const CDaoHodnotaZapisu& hodnota = radek[std::size_t(m_porovnaneVRadku[k])];
        if (m_porovnaneTexty[k]) {
            const QString* text = hodnota.Text();
            cil.emplace_back(text ? *text : hodnota.JakoVariant().toString());
        } else {
            const qint32* cislo = hodnota.Cele();
            // A value without a whole number goes through its QVariant, and a null one gives 0
            // there, which is how the number was read.
            cil.emplace_back(cislo ? *cislo : qint32(hodnota.JakoVariant().toLongLong()));
        }
    }
}

// Turns the caller's key values and row, joined in one list, into the insert's parameters. With
// the key firma_id, rok, id, the row nazev, rok, id and one leading value, the list 7, "A", 2024,
// 5 becomes 7, 2024, 5, "A": index 0 first, then 1 + 1 and 1 + 2 for the key, then 1 + 0 for the
// value.
CDaoRadekZapisu CDaoTabulka::hodnotyVlozeni(RadekSKlicem radek) const
{
    overitKlic(radek.klicu);
    const qsizetype pocet = qsizetype(radek.hodnoty.size());
    if (pocet != radek.klicu + PocetVazanych())
        chybaPopisu(m_popis->name, QStringLiteral("a row of %1 values for %2 bound columns")
                                       .arg(pocet - radek.klicu)
                                       .arg(PocetVazanych()));
    // Nothing to reorder, so the list itself is handed on without a second allocation.
    if (m_vlozeniVPoradi)
        return std::move(radek.hodnoty);
    CDaoRadekZapisu& cely = radek.hodnoty;
    CDaoRadekZapisu hodnoty;
    hodnoty.reserve(cely.size());
    // Moves the value out, so each position may be taken only once. That holds as long as the
    // constructor's list names no column twice.
    const auto vzit = [&](qsizetype i) { hodnoty.push_back(std::move(cely[std::size_t(i)])); };
    for (qsizetype i = 0; i < radek.klicu; ++i)
        vzit(i);
    for (const qsizetype i : m_klicVRadku)
        vzit(radek.klicu + i);
    for (const qsizetype i : m_hodnotyVRadku)
        vzit(radek.klicu + i);
    return hodnoty;
}

namespace {

// Joins the key values and the row in one list; the count kept beside them marks where the row
// begins.
CDaoTabulka::RadekSKlicem tabulkaSKlicem(const QVariantList& klic, const QVariantList& radek)
{
    CDaoRadekZapisu cely;
    cely.reserve(std::size_t(klic.size() + radek.size()));
    for (const QVariantList* cast : {&klic, &radek})
        for (const QVariant& hodnota : *cast)
            cely.emplace_back(hodnota);
    return {klic.size(), std::move(cely)};
}

// Runs the insert `vlozeni`; a refusal it throws as CDaoException is shown as a refused
// recordset write shows it, the table as its context, and gives `odmitnuto`.
template <class Vlozeni, class T>
T tabulkaUkazatOdmitnuti(CDaoZulpasDataZaklad& data, const QString& tabulka, Vlozeni&& vlozeni,
                         T odmitnuto)
{
    try {
        // Stands inside the try, so a CDaoException from opening the transaction is shown and
        // answered in the same way as a refused insert.
        data.GetTransScope().BeginTrans();
        return vlozeni();
    } catch (const CDaoException& exception) {
        ReportDaoError(exception, nullptr, nullptr, 0, u'[' + tabulka + u']');
        return odmitnuto;
    }
}

} // namespace

void CDaoTabulka::Insert(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                         const QVariantList& radek) const
{
    Insert(data, tabulkaSKlicem(klic, radek));
}

// Leaves the last argument of the write at its default, while TryInsert and InsertNeboUkaz pass
// true to have a refusal thrown to them.
void CDaoTabulka::Insert(CDaoZulpasDataZaklad& data, RadekSKlicem radek) const
{
    data.zapisTypovehoRadku(m_vlozeni, hodnotyVlozeni(std::move(radek)));
}

// All rows are put in order before the first is written, so a row with a wrong number of values
// throws while the table is still untouched.
void CDaoTabulka::InsertRadky(CDaoZulpasDataZaklad& data, std::vector<RadekSKlicem> radky) const
{
    std::vector<CDaoRadekZapisu> hodnoty;
    hodnoty.reserve(radky.size());
    for (RadekSKlicem& radek : radky)
        hodnoty.push_back(hodnotyVlozeni(std::move(radek)));
    data.zapisTypovychRadku(m_vlozeni, std::move(hodnoty));
}

bool CDaoTabulka::TryInsert(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                            const QVariantList& radek) const
{
    return TryInsert(data, tabulkaSKlicem(klic, radek));
}

// A refusal is answered by false with no message, for callers that expect it. Only CDaoException
// is caught: a wrong key or value count still throws.
bool CDaoTabulka::TryInsert(CDaoZulpasDataZaklad& data, RadekSKlicem radek) const
{
    try {
        data.zapisTypovehoRadku(m_vlozeni, hodnotyVlozeni(std::move(radek)), true);
        return true;
    } catch (const CDaoException&) {
        return false;
    }
}

qint32 CDaoTabulka::InsertSId(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                              QVariantList radek, bool odmitnutiVyjimkou) const
{
    return InsertSId(data, tabulkaSKlicem(klic, radek), odmitnutiVyjimkou);
}

// Inserts a row and gives its new identity. With `odmitnutiVyjimkou` set, a refused insert is
// thrown to the caller.
qint32 CDaoTabulka::InsertSId(CDaoZulpasDataZaklad& data, RadekSKlicem radek,
                              bool odmitnutiVyjimkou) const
{
    return vlozitNovy(data, std::move(radek), true, odmitnutiVyjimkou);
}

qint32 CDaoTabulka::InsertNovy(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                               QVariantList radek) const
{
    return InsertNovy(data, tabulkaSKlicem(klic, radek));
}

// For callers that do not need the identity: the server is not asked for it afterwards. The result
// is the new number only on kind 6, where it is known before the insert, and 0 on the others.
qint32 CDaoTabulka::InsertNovy(CDaoZulpasDataZaklad& data, RadekSKlicem radek) const
{
    return vlozitNovy(data, std::move(radek), false, false);
}

bool CDaoTabulka::InsertNeboUkaz(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                                 const QVariantList& radek) const
{
    return InsertNeboUkaz(data, tabulkaSKlicem(klic, radek));
}

// The lambda moves the row out, so it may run only once, which is what tabulkaUkazatOdmitnuti
// does.
bool CDaoTabulka::InsertNeboUkaz(CDaoZulpasDataZaklad& data, RadekSKlicem radek) const
{
    return tabulkaUkazatOdmitnuti(
        data, m_popis->name,
        [&] {
            data.zapisTypovehoRadku(m_vlozeni, hodnotyVlozeni(std::move(radek)), true);
            return true;
        },
        false);
}

qint32 CDaoTabulka::InsertSIdNeboUkaz(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                                      QVariantList radek) const
{
    return InsertSIdNeboUkaz(data, tabulkaSKlicem(klic, radek));
}

// A refused insert is shown to the user and gives 0 in place of an identity.
qint32 CDaoTabulka::InsertSIdNeboUkaz(CDaoZulpasDataZaklad& data, RadekSKlicem radek) const
{
    return tabulkaUkazatOdmitnuti(
        data, m_popis->name, [&] { return vlozitNovy(data, std::move(radek), true, true); },
        qint32(0));
}

// Kind 6 takes the number from a sequence before the insert and writes it with the row. The other
// kinds leave the identity column out, let the server number the row and ask for the number
// afterwards if `zjistitId` is set.
qint32 CDaoTabulka::vlozitNovy(CDaoZulpasDataZaklad& data, RadekSKlicem radek, bool zjistitId,
                               bool odmitnutiVyjimkou) const
{
    if (m_identitaVRadku < 0)
        chybaPopisu(m_popis->name, QStringLiteral("the row holds no identity column"));
    CDaoODBCDatabase& databaze = data.GetDatabase();
    const int druh = data.GetDatabaseKind();
    if (druh == 6) {
        const qint32 sekvence = CDaoODBCRecordset::NextSequenceValue(&databaze, m_popis->name);
        // The identity's place in the row is shifted by the leading key values: with one of them
        // and the identity third in the row, it is index 1 + 2 = 3. A row too short for that is
        // left alone here, and hodnotyVlozeni then reports its wrong length.
        if (radek.klicu + m_identitaVRadku < qsizetype(radek.hodnoty.size()))
            radek.hodnoty[std::size_t(radek.klicu + m_identitaVRadku)] =
                CDaoHodnotaZapisu(sekvence);
        data.zapisTypovehoRadku(m_vlozeni, hodnotyVlozeni(std::move(radek)), odmitnutiVyjimkou);
        return sekvence;
    }
    CDaoRadekZapisu hodnoty = hodnotyVlozeni(std::move(radek));
    // Must follow hodnotyVlozeni, as m_identitaVKlici counts in the insert's order, not the row's.
    // For the key firma_id, id the second value goes, which matches the column missing from
    // m_vlozeniBezIdentity. The identity must be a key column for this to hold.
    hodnoty.erase(hodnoty.begin() + m_identitaVKlici);
    data.zapisTypovehoRadku(m_vlozeniBezIdentity, std::move(hodnoty), odmitnutiVyjimkou);
    if (!zjistitId)
        return 0;
    // Asked right after the insert and on the same database object, because another insert in
    // between would change the answer.
    if (druh == 1)
        return qint32(databaze.LastInsertId().toLongLong());
    if (druh == 10)
        return CDaoODBCRecordset::LastIdentity(&databaze);
    // For other kinds no identity is looked up, so 0 here does not mean that the insert failed.
    return 0;
}

void CDaoTabulka::Update(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                         const QVariantList& radek) const
{
    UpdateTypove(data, klic, RadekZapisu(radek));
}

// Parameters go in the order of the statement: the values to set, then the whole key. All value
// columns are set, changed or not.
void CDaoTabulka::UpdateTypove(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                               const CDaoRadekZapisu& radek) const
{
    CDaoRadekZapisu hodnoty;
    hodnoty.reserve(m_hodnotyVRadku.size() + std::size_t(klic.size()) + m_klicVRadku.size());
    pripojitHodnoty(hodnoty, radek);
    pripojitKlic(hodnoty, klic, radek);
    data.zapisTypovehoRadku(m_zmena, std::move(hodnoty));
}

void CDaoTabulka::UpdatePrecteny(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                                 const QVariantList& radek, const QVariantList& precteno) const
{
    UpdatePrectenyTypove(data, klic, RadekZapisu(radek), RadekZapisu(precteno));
}

// Updates a row only if its comparable columns still hold what was read. `radek` and `precteno`
// must list the same bound columns in the same order, as one set of positions serves both.
void CDaoTabulka::UpdatePrectenyTypove(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                                       const CDaoRadekZapisu& radek,
                                       const CDaoRadekZapisu& precteno) const
{
    // The desktop kind sets only what the row's stored values do not already hold; the trace
    // keeps the whole update's text, as every kind writes it.
    if (m_zuzenaZmena && data.GetDatabaseKind() == 1 && !data.IsTraceOpen()) {
        CDaoRadekZapisu hodnoty;
        // Null means that no narrowed update applies; the whole update below is then run with its
        // own list of parameters.
        if (const CDaoZapisRadku* zuzena =
                m_zuzenaZmena->Najit(radek, precteno, klicRadku(klic, radek), hodnoty)) {
            if (const int zmeneno = data.zapisTypovehoRadku(*zuzena, std::move(hodnoty));
                zmeneno != 0) {
                // One written row is the expected end. Any other count but 0 goes to
                // RequireOneRowWritten, and 0 falls through to the whole update.
                if (zmeneno != 1)
                    RequireOneRowWritten(zmeneno, u'[' + m_popis->name + u']');
                return;
            }
            // Nothing written: the row was changed since it was read, or a column holds the
            // other empty form of its value. The whole update decides, as it always did.
        }
    }
    CDaoRadekZapisu hodnoty;
    hodnoty.reserve(m_hodnotyVRadku.size() + std::size_t(klic.size()) + m_klicVRadku.size() +
                    m_porovnaneVRadku.size());
    pripojitHodnoty(hodnoty, radek);
    pripojitKlic(hodnoty, klic, radek);
    // The old values come from `precteno`. Taken from `radek`, the condition would look for the
    // new values and miss every row that really changes.
    pripojitPorovnane(hodnoty, precteno);
    data.zapisTypovehoRadku(m_zmenaPrectene, std::move(hodnoty));
}

void CDaoTabulka::Delete(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                         const QVariantList& radek) const
{
    DeleteTypove(data, klic, RadekZapisu(radek));
}

// Uses the whole key, the caller's part and the row's part, so it can touch only the one row.
void CDaoTabulka::DeleteTypove(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                               const CDaoRadekZapisu& radek) const
{
    smazatKlicem(data, klicRadku(klic, radek));
}

// The number of values chooses the statement: two values of a three-column key use m_mazani[1] and
// delete every row that shares both. An empty key is refused, so no call can turn into a delete
// without a condition.
void CDaoTabulka::smazatKlicem(CDaoZulpasDataZaklad& data, CDaoRadekZapisu klic) const
{
    const qsizetype klicu = qsizetype(klic.size());
    if (klicu < 1 || klicu > qsizetype(m_mazani.size()))
        chybaPopisu(m_popis->name, QStringLiteral("a delete by %1 key values").arg(klicu));
    data.zapisTypovehoRadku(m_mazani[size_t(klicu - 1)], std::move(klic));
}

// Takes the leading key values as they stand, with no row and no overitKlic, so fewer values than
// the whole key delete a group of rows.
void CDaoTabulka::DeletePodle(CDaoZulpasDataZaklad& data, const QVariantList& klic) const
{
    smazatKlicem(data, RadekZapisu(klic));
}

namespace {

// The stored value as the schema types its column.
QVariant tabulkaPrevod(const CDaoColumnInfo& popis, const QVariant& hodnota)
{
    // A value that is already a whole number skips QVariant's conversions; others, such as a
    // number stored as a text, go through toInt and its kin. A null value comes out as 0 in every
    // number column.
    qint64 cislo = 0;
    const bool cele = CeleCisloHodnoty(hodnota, cislo);
    switch (popis.type) {
    case CDaoColumnType::Long:
        return qint32(cele ? qint32(cislo) : hodnota.toInt());
    case CDaoColumnType::Short:
        // Cut to the column's width, not clamped: 40000 in a Short column gives -25536, and 300 in
        // a Byte column gives 44. Short, Byte and Bool all come out as an int.
        return int(qint16(cele ? qint32(cislo) : hodnota.toInt()));
    case CDaoColumnType::Byte:
        return int(quint8(cele ? qint32(cislo) : hodnota.toInt()));
    case CDaoColumnType::Bool:
        return (cele ? cislo != 0 : hodnota.toBool()) ? 1 : 0;
    case CDaoColumnType::Currency:
        return qlonglong(cele ? cislo : hodnota.toLongLong());
    case CDaoColumnType::Double:
        return hodnota.toDouble();
    case CDaoColumnType::DateTime:
    case CDaoColumnType::Text:
    case CDaoColumnType::Memo:
    case CDaoColumnType::Binary:
        break;
    }
    // Texts, dates and bytes come back unchanged, so a NULL in them stays a null value and does
    // not turn into an empty one.
    return hodnota;
}

// Two names of the same length alike without letter case: ASCII letters compared in place,
// a name with any other character as Qt compares it.
bool tabulkaBezVelikosti(const QString& a, const QString& b)
{
    // Indexes both names by the length of the first, so the caller must have compared the lengths.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        // The bit 0x20 is all that separates 'A' from 'a'. It also separates '@' from '`', so the
        // folded character must be a letter too, or such a pair would pass for equal.
        const char16_t mala = x | 0x20;
        if (mala != (y | 0x20) || mala < u'a' || mala > u'z')
            return false;
    }
    return true;
}

// The length is tested first because the comparisons after it rely on both names being equally
// long.
bool tabulkaStejnySloupec(const QString& a, const QString& b)
{
    // The same letters compared in place, as they mostly are; only others without letter case.
    return a.size() == b.size() &&
           (a.constData() == b.constData() ||
            std::memcmp(a.constData(), b.constData(), std::size_t(a.size()) * sizeof(QChar)) == 0 ||
            tabulkaBezVelikosti(a, b));
}

} // namespace

// The positions kept for a few lists of names at a time, all owned until the table goes: a
// reader may still hold one another replaced in its place. Only so many are made, as the names
// of a kept statement change only when it is prepared again.
class CDaoTabulka::ZnamePolohy
{
public:
    // kMist places are searched at each read, so they are few. kNejvic limits all lists ever made,
    // since none is freed before the table goes.
    static constexpr std::size_t kMist = 4;
    static constexpr std::size_t kNejvic = 32;
    std::array<std::atomic<const PolohySloupcu*>, kMist> mista{};
    // The one found last: a walk reads one select's rows after another's, as a rule.
    std::atomic<const PolohySloupcu*> posledni{nullptr};
    std::mutex zamek;
    std::vector<std::unique_ptr<const PolohySloupcu>> vsechny; // under `zamek`
};

// Finds the positions of the bound columns in a select's list of names, or gives null when the
// caller has to search for itself. Lists are told apart by the address of their data, not by the
// names, so a hit costs one comparison. Acquire pairs with the release stores below: a thread that
// sees the pointer also sees the finished positions.
const CDaoTabulka::PolohySloupcu* CDaoTabulka::polohy(const QStringList& nazvy) const
{
    ZnamePolohy& zname = *m_polohy;
    if (const PolohySloupcu* p = zname.posledni.load(std::memory_order_acquire);
        p && p->nazvy.constData() == nazvy.constData())
        return p;
    for (const std::atomic<const PolohySloupcu*>& misto : zname.mista)
        if (const PolohySloupcu* p = misto.load(std::memory_order_acquire);
            p && p->nazvy.constData() == nazvy.constData()) {
            zname.posledni.store(p, std::memory_order_release);
            return p;
        }
    // A list that is not shared is the recordset's own, which may change or go.
    if (nazvy.isEmpty() || nazvy.isDetached())
        return nullptr;
    // Once the lists kept are all there may be, a new list's positions would be worked out at
    // every column read only to be dropped: the caller finds the column itself.
    {
        const std::lock_guard zamek(zname.zamek);
        if (zname.vsechny.size() >= ZnamePolohy::kNejvic)
            return nullptr;
    }
    auto nove = std::make_unique<PolohySloupcu>();
    // The copy shares the list's data and keeps it alive. That is why the address may identify it:
    // the memory cannot go to another list, and Qt detaches a shared list before changing it.
    nove->nazvy = nazvy;
    nove->pozice.reserve(m_popisyVazby.size());
    for (const CDaoColumnInfo* popis : m_popisyVazby) {
        // -1 stands for a column that is not in the select. For the names id, nazev, ID the column
        // nazev gets 1, while id is found at 0 and again at 2 and becomes kNejasna, because only
        // the order of reading can tell which one is meant.
        int pozice = -1;
        for (qsizetype i = 0; popis && i < nazvy.size() && pozice != kNejasna; ++i)
            if (tabulkaStejnySloupec(nazvy[i], popis->name))
                pozice = pozice < 0 ? int(i) : kNejasna;
        nove->pozice.push_back(pozice);
    }
    // The positions were worked out without the lock, so another thread may have filled the last
    // free place meanwhile; the limit has to be tested again.
    const std::lock_guard zamek(zname.zamek);
    if (zname.vsechny.size() >= ZnamePolohy::kNejvic)
        return nullptr;
    const PolohySloupcu* p = nove.get();
    // The size before the append picks the place in turn: the fifth list goes to 4 % 4 = 0 and
    // pushes out the first. A list pushed out that comes back is worked out anew and counts
    // towards the limit again.
    zname.mista[zname.vsechny.size() % ZnamePolohy::kMist].store(p, std::memory_order_release);
    zname.posledni.store(p, std::memory_order_release);
    zname.vsechny.push_back(std::move(nove));
    return p;
}

// Reads a column by its name alone, outside the binding's order; the schema must know the name, or
// it throws.
QVariant CDaoTabulka::Hodnota(const CDaoODBCRecordset& rs, const QString& sloupec) const
{
    const CDaoColumnInfo* popis = m_popis->column(sloupec);
    if (!popis)
        chybaPopisu(m_popis->name, QStringLiteral("no column ") + sloupec);
    return tabulkaPrevod(*popis, rs.GetFieldValue(sloupec));
}

// Finds the description of the next bound column and its position in the select. On success
// `poradi` is one past the column, and `pozice` is its place or -1 when it was not selected. Null
// means that no bound column from `poradi` on has this name; neither index has moved then.
const CDaoColumnInfo* CDaoTabulka::sloupecVazby(const CDaoODBCRecordset& rs, const char* sloupec,
                                                qsizetype& poradi, int& pozice) const
{
    // A binding may leave out on reading a column it writes: the bound columns after it.
    const CDaoColumnInfo* popis = nullptr;
    // The same literal as last time at this place means the same column, with no name compared.
    if (poradi < qsizetype(m_popisyVazby.size()) && m_popisyVazby[std::size_t(poradi)] &&
        m_nazvyVazby[std::size_t(poradi)].load(std::memory_order_relaxed) == sloupec)
        popis = m_popisyVazby[std::size_t(poradi++)];
    const QLatin1StringView nazev(popis ? "" : sloupec);
    for (qsizetype i = poradi; i < qsizetype(m_popisyVazby.size()) && !popis; ++i)
        if (m_popisyVazby[std::size_t(i)] && m_popisyVazby[std::size_t(i)]->name == nazev) {
            popis = m_popisyVazby[std::size_t(i)];
            poradi = i + 1;
            m_nazvyVazby[std::size_t(i)].store(sloupec, std::memory_order_relaxed);
        }
    if (!popis)
        return nullptr;
    const QStringList& nazvy = rs.GetFieldNames();
    // A column its name finds once among the select's is found there by every order of reads.
    if (const PolohySloupcu* znama = polohy(nazvy);
        znama && znama->pozice[std::size_t(poradi - 1)] != kNejasna) {
        // `poradi` has already moved past the column, hence the - 1. An unclear column goes on to
        // the search below.
        pozice = znama->pozice[std::size_t(poradi - 1)];
        return popis;
    }
    // Tries the place the caller expects, then the place where this column was last found, and
    // only then searches from the start. When a name stands in the select twice, the expected
    // place decides, so a binding reading in order gets the copy next to its other columns.
    if (pozice < 0 || pozice >= nazvy.size() || !tabulkaStejnySloupec(nazvy[pozice], popis->name)) {
        std::atomic<int>& naposledy = m_naposledyVRadku[std::size_t(poradi - 1)];
        pozice = naposledy.load(std::memory_order_relaxed);
        if (pozice < 0 || pozice >= nazvy.size() ||
            !tabulkaStejnySloupec(nazvy[pozice], popis->name)) {
            pozice = -1;
            for (qsizetype i = 0; i < nazvy.size() && pozice < 0; ++i)
                if (tabulkaStejnySloupec(nazvy[i], popis->name))
                    pozice = int(i);
            // Only a hint: it is checked against the names before every use, so relaxed order is
            // enough and a value left by another select does no harm.
            if (pozice >= 0)
                naposledy.store(pozice, std::memory_order_relaxed);
        }
    }
    return popis;
}

QVariant CDaoTabulka::Hodnota(const CDaoODBCRecordset& rs, const char* sloupec, qsizetype& poradi,
                              int& pozice) const
{
    // `pozice` is passed by reference, so hodnotaVazby sees what sloupecVazby set, whatever order
    // the arguments are listed in.
    return hodnotaVazby(rs, sloupec, sloupecVazby(rs, sloupec, poradi, pozice), pozice);
}

// Lends the recordset's row together with the known positions, so that the binding can skip the
// search for each column. Empty when the recordset keeps no such values or the positions are not
// known; the readers then take the longer road. It holds pointers only, so it must not be used
// past the row it was made for.
CDaoTabulka::RadekVazby CDaoTabulka::NajitRadek(const CDaoODBCRecordset& rs) const
{
    const std::vector<CDaoHodnota>* hodnoty = rs.HodnotyRadku();
    if (!hodnoty)
        return {};
    const PolohySloupcu* znama = polohy(rs.GetFieldNames());
    return znama ? RadekVazby{hodnoty, znama->pozice.data()} : RadekVazby{};
}

// Gives a pointer to the stored value when it may be read as it stands; otherwise it returns null
// and puts the converted value in `hodnota`. The caller must look at the pointer first, as
// `hodnota` is not written when there is one.
const CDaoHodnota* CDaoTabulka::HodnotaVRadku(const CDaoODBCRecordset& rs, const RadekVazby& radek,
                                              const char* sloupec, qsizetype& poradi, int& pozice,
                                              QVariant& hodnota) const
{
    if (const CDaoHodnota* ulozena = ulozenaVRadku(radek, sloupec, poradi);
        ulozena && !ulozena->JakoPrisla() &&
        tabulkaBezPrevodu(m_popisyVazby[std::size_t(poradi)]->type)) {
        // Leaves the indexes as the longer road would: a column found at 4 sets `pozice` to 5,
        // where sloupecVazby expects the next one if that column cannot be lent.
        pozice = radek.pozice[poradi] + 1;
        ++poradi;
        return ulozena;
    }
    const CDaoColumnInfo* popis = sloupecVazby(rs, sloupec, poradi, pozice);
    if (popis && pozice >= 0 && tabulkaBezPrevodu(popis->type)) {
        // The value Hodnota would make into a QVariant and give back as it stands.
        if (const CDaoHodnota& ulozena = rs.HodnotaVRadku(pozice); !ulozena.JakoPrisla()) {
            ++pozice;
            return &ulozena;
        }
    }
    hodnota = hodnotaVazby(rs, sloupec, popis, pozice);
    return nullptr;
}

QVariant CDaoTabulka::hodnotaVazby(const CDaoODBCRecordset& rs, const char* sloupec,
                                   const CDaoColumnInfo* popis, int& pozice) const
{
    // The name is not among the bound columns still to come, so it is looked up in the schema;
    // neither index moves, and the binding's order is kept for the next column.
    if (!popis)
        return Hodnota(rs, QString::fromLatin1(sloupec));
    // Not selected: the recordset reports it as it reports every missing column.
    if (pozice < 0)
        return tabulkaPrevod(*popis, rs.GetFieldValue(popis->name));
    return tabulkaPrevod(*popis, rs.GetFieldValue(pozice++));
}

// Takes the same steps as hodnotaVazby but ends in a whole number, so that the common case needs
// no QVariant.
qint64 CDaoTabulka::Cislo(const CDaoODBCRecordset& rs, const char* sloupec, qsizetype& poradi,
                          int& pozice) const
{
    const CDaoColumnInfo* popis = sloupecVazby(rs, sloupec, poradi, pozice);
    if (!popis)
        return CeleCisloZHodnoty(Hodnota(rs, QString::fromLatin1(sloupec)));
    if (pozice < 0)
        return CeleCisloZHodnoty(tabulkaPrevod(*popis, rs.GetFieldValue(popis->name)));
    // A whole number stored in a whole-number column, cut as tabulkaPrevod cuts it, taken from
    // the row as it stands without a QVariant; anything else through it.
    const int sloupecRadku = pozice++;
    if (qint64 ulozene = 0, cislo = 0;
        rs.CeleCisloSloupce(sloupecRadku, ulozene) && celeVeSloupci(popis->type, ulozene, cislo))
        return cislo;
    return CeleCisloZHodnoty(tabulkaPrevod(*popis, rs.HodnotaSloupce(sloupecRadku)));
}

// Checks that the value at `poradi` belongs to the column the caller names, and throws if it does
// not. The addresses are compared first; equal literals may still have different addresses in
// different source files, so the characters decide after that.
const CDaoColumnInfo& CDaoTabulka::popisCteneho(qsizetype poradi, qsizetype pocet,
                                                const char* sloupec) const
{
    // The read names its columns in the same order row after row, by the same literals.
    if (poradi >= qsizetype(m_popisyCtene.size()) || poradi >= pocet ||
        (m_nazvyCtene[std::size_t(poradi)] != sloupec &&
         std::strcmp(m_nazvyCtene[std::size_t(poradi)], sloupec) != 0))
        chybaPopisu(m_popis->name, QStringLiteral("the read named column %1 out of its order")
                                       .arg(QLatin1StringView(sloupec)));
    return *m_popisyCtene[std::size_t(poradi)];
}

QVariant CDaoTabulka::HodnotaCtena(const std::vector<QVariant>& radek, qsizetype poradi,
                                   const char* sloupec) const
{
    return tabulkaPrevod(popisCteneho(poradi, qsizetype(radek.size()), sloupec),
                         radek[std::size_t(poradi)]);
}

// Compares the literal's address only. False is not an error: the caller goes on by a road where
// popisCteneho compares the name itself.
bool CDaoTabulka::SloupecRadkuBezPrevodu(const CDaoRadekSelectu& aktualni, qsizetype poradi,
                                         const char* sloupec) const
{
    return poradi < qsizetype(m_nazvyCtene.size()) &&
           m_nazvyCtene[std::size_t(poradi)] == sloupec && poradi < aktualni.PocetSloupcu() &&
           tabulkaBezPrevodu(m_popisyCtene[std::size_t(poradi)]->type);
}

// Gives the value of a row read ahead in place, or null when the column is a number, lies outside
// the row or is named by another literal. The pointer leads into `predem` and lasts no longer than
// it does.
const CDaoHodnota* CDaoTabulka::UlozenaPredem(const std::vector<CDaoHodnota>& predem,
                                              qsizetype poradi, const char* sloupec) const
{
    return poradi < qsizetype(m_nazvyCtene.size()) &&
                   m_nazvyCtene[std::size_t(poradi)] == sloupec &&
                   poradi < qsizetype(predem.size()) &&
                   tabulkaBezPrevodu(m_popisyCtene[std::size_t(poradi)]->type)
               ? &predem[std::size_t(poradi)]
               : nullptr;
}

// Null stands for a number column, which has to go through tabulkaPrevod first; a column named out
// of order throws.
const QVariant* CDaoTabulka::HodnotaCtenaBezPrevodu(const std::vector<QVariant>& radek,
                                                    qsizetype poradi, const char* sloupec) const
{
    return tabulkaBezPrevodu(popisCteneho(poradi, qsizetype(radek.size()), sloupec).type)
               ? &radek[std::size_t(poradi)]
               : nullptr;
}

qint64 CDaoTabulka::cisloCteneJinak(const std::vector<QVariant>& radek, qsizetype poradi,
                                    const char* sloupec) const
{
    return cisloHodnoty(popisCteneho(poradi, qsizetype(radek.size()), sloupec),
                        radek[std::size_t(poradi)]);
}

// The road for a value that cannot be taken directly, such as NULL or a number stored as a text;
// the column's name is checked in full here.
qint64 CDaoTabulka::CisloRadkuJinak(const CDaoRadekSelectu& aktualni, qsizetype poradi,
                                    const char* sloupec) const
{
    const CDaoColumnInfo& popis = popisCteneho(poradi, aktualni.PocetSloupcu(), sloupec);
    return cisloHodnoty(popis, aktualni.Hodnota(int(poradi)));
}

qint64 CDaoTabulka::cisloHodnoty(const CDaoColumnInfo& popis, const QVariant& hodnota)
{
    // A whole number stored in a whole-number column, cut as tabulkaPrevod cuts it; anything
    // else through it.
    if (qint64 ulozene = 0, cislo = 0;
        CeleCisloHodnoty(hodnota, ulozene) && celeVeSloupci(popis.type, ulozene, cislo))
        return cislo;
    return CeleCisloZHodnoty(tabulkaPrevod(popis, hodnota));
}

// Also 0 for a position past the bound columns, and the writer takes 0 as no limit.
int CDaoTabulka::SirkaSloupce(qsizetype poradi) const
{
    const CDaoColumnInfo* popis =
        poradi < qsizetype(m_popisyVazby.size()) ? m_popisyVazby[std::size_t(poradi)] : nullptr;
    return popis ? popis->width : 0; // 0 for every column but a text
}

namespace CDaoVazbaRadku {

void Hodnoty::operator()(const char*, const TextDoSirkySloupce& text)
{
    // The column is worked out from the number of values collected so far: with `prvni` 1 and
    // three values in the list, the next one is column 2. A binding must therefore add exactly one
    // value per column, in the constructor's order, or texts would be cut to another column's
    // width.
    const int sirka = tabulka.SirkaSloupce(qsizetype(hodnoty.Pocet()) - prvni);
    hodnoty(sirka > 0 ? CutToWidth(text.text, sirka) : text.text);
}

void Hodnoty::operator()(const char*, const COleDateTime& datum)
{
    hodnoty(DateToWriteValue(datum));
}

// Tries the row read ahead first and leaves every other source to cisloJinak. `poradi` moves only
// when the value was taken, so the next road still stands at the same column.
qint64 Cteni::cisloSloupce(const char* sloupec)
{
    if (qint64 ulozene = 0;
        predem && !radek && tabulka.CisloPredem(*predem, poradi, sloupec, ulozene)) {
        ++poradi;
        return ulozene;
    }
    return cisloJinak(sloupec);
}

// Out of line, so that the first road of cisloSloupce saves no register for the others. A row
// read ahead whose stored value it did not take goes on as the row's other values.
[[gnu::noinline]] qint64 Cteni::cisloJinak(const char* sloupec)
{
    if (qint64 ulozene = 0;
        !radek && aktualni && !predem && tabulka.CisloRadku(*aktualni, poradi, sloupec, ulozene)) {
        ++poradi;
        return ulozene;
    }
    if (!radek && aktualni) {
        // NULL or a value of another type: the column alone, as the row's values give it.
        return tabulka.CisloRadkuJinak(*aktualni, poradi++, sloupec);
    }
    // The stored number is first cut to the column's width, as the recordset binds it.
    if (radek)
        return tabulka.CisloCtene(*radek, poradi++, sloupec);
    if (qint64 ulozene = 0; tabulka.CisloVRadku(radekVazby(), sloupec, poradi, pozice, ulozene))
        return ulozene;
    return tabulka.Cislo(*rs, sloupec, poradi, pozice);
}

void Cteni::operator()(const char* sloupec, QString& text)
{
    // A row read ahead's stored text (or NULL) in place, as its row's UlozenyText gives it.
    if (const CDaoHodnota* ulozena = ulozenaPredem(sloupec)) {
        // Moved only now that the value is certain to be taken from here; moving it earlier would
        // make the roads below read the next column.
        ++poradi;
        if (const QString* ulozeny = ulozena->Text()) {
            text = *ulozeny;
        } else if (ulozena->IsNull()) {
            text = QString();
        } else {
            // A value that is neither a text nor NULL, such as a number stored in a text column,
            // is turned into a text by its QVariant.
            const QVariant v = ulozena->JakoVariant();
            text = v.isNull() ? QString() : v.toString();
        }
        return;
    }
    if (!radek && aktualni && tabulka.SloupecRadkuBezPrevodu(*aktualni, poradi, sloupec)) {
        // A stored text (or NULL) as it stands, without its QVariant.
        if (!aktualni->UlozenyText(int(poradi), text)) {
            // Reached when the row cannot give the value as a text, for instance because another
            // type is stored in the column.
            const QVariant ulozena = aktualni->Hodnota(int(poradi));
            text = ulozena.isNull() ? QString() : ulozena.toString();
        }
        ++poradi;
        return;
    }
    pripravitRadek();
    QVariant v;
    if (radek) {
        if (const QVariant* ulozena = tabulka.HodnotaCtenaBezPrevodu(*radek, poradi, sloupec)) {
            ++poradi;
            text = ulozena->isNull() ? QString() : ulozena->toString();
            return;
        }
        // A column the schema does not type as a text is first converted to its own type and only
        // then written out as a text.
        v = hodnota(sloupec);
    } else if (const CDaoHodnota* ulozena =
                   tabulka.HodnotaVRadku(*rs, radekVazby(), sloupec, poradi, pozice, v)) {
        // A stored text as it stands, NULL as the empty text: what their QVariants give below.
        if (const QString* ulozeny = ulozena->Text()) {
            text = *ulozeny;
            return;
        }
        if (ulozena->IsNull()) {
            text = QString();
            return;
        }
        v = ulozena->JakoVariant();
    }
    text = v.isNull() ? QString() : v.toString();
}

void Hodnoty::operator()(const char*, double cislo)
{
    // Rounds to 15 significant digits, so a sum such as 0.1 + 0.2, held as 0.30000000000000004, is
    // written as 0.3. Infinities and NaN have no digits to round and go as they stand.
    hodnoty(std::isfinite(cislo) ? QString::number(cislo, 'g', 15).toDouble() : cislo);
}

// Reads a date from whichever source the row has, in the same order as the texts. A value that
// gives no date does not throw: the date is marked invalid, and the caller has to check its
// status.
void Cteni::operator()(const char* sloupec, COleDateTime& datum)
{
    // A row read ahead's date stored as a text read from it in place, NULL as the empty date.
    if (const CDaoHodnota* ulozena = ulozenaPredem(sloupec)) {
        ++poradi;
        const QString* text = ulozena->Text();
        if (!(text                ? DateFromText(*text, datum)
              : ulozena->IsNull() ? DateFromText(QString(), datum)
                                  : DateFromVariant(ulozena->JakoVariant(), datum)))
            datum.SetStatus(COleDateTime::invalid);
        return;
    }
    if (!radek && aktualni && tabulka.SloupecRadkuBezPrevodu(*aktualni, poradi, sloupec)) {
        // A date stored as a text read from it, NULL as the empty date, as their QVariants read.
        const int sloupecRadku = int(poradi++);
        if (QString text; aktualni->UlozenyText(sloupecRadku, text)
                              ? !DateFromText(text, datum)
                              : !DateFromVariant(aktualni->Hodnota(sloupecRadku), datum))
            datum.SetStatus(COleDateTime::invalid);
        return;
    }
    pripravitRadek();
    if (!radek) {
        // A date stored as a text read from it in place, NULL as the empty date, as their
        // QVariants read; any other value through its QVariant.
        QVariant v;
        bool platne = false;
        // A pointer means that the value stays in the row and `v` is unset; with null the value is
        // in `v`, already converted.
        if (const CDaoHodnota* ulozena =
                tabulka.HodnotaVRadku(*rs, radekVazby(), sloupec, poradi, pozice, v))
            platne = ulozena->Text()     ? DateFromText(*ulozena->Text(), datum)
                     : ulozena->IsNull() ? DateFromVariant(QVariant(), datum)
                                         : DateFromVariant(ulozena->JakoVariant(), datum);
        else
            platne = DateFromVariant(v, datum);
        if (!platne)
            datum.SetStatus(COleDateTime::invalid);
        return;
    }
    const QVariant* ulozena = tabulka.HodnotaCtenaBezPrevodu(*radek, poradi, sloupec);
    // Moved here only for a value taken in place; otherwise the same column is still to be read by
    // hodnota(sloupec) below.
    if (ulozena)
        ++poradi;
    if (!(ulozena ? DateFromVariant(*ulozena, datum) : DateFromVariant(hodnota(sloupec), datum)))
        datum.SetStatus(COleDateTime::invalid);
}

} // namespace CDaoVazbaRadku
