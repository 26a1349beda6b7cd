#pragma once

// Load, insert, update and delete of one table's rows, written once for every table and
// driven by the schema description: the table's key comes from the schema, and a row struct's
// columns from its row binding, checked against the schema's column list.
//
// A row binding names each column of the row struct with its member, once, for reads and
// writes alike:
//
//   struct VazbaDov
//   {
//       template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
//       {
//           p("mesic", r.mesic);
//           p("letosni", r.letosni);
//       }
//   };
//
// A write takes each member's value as its C++ type holds it (a number, a text, a date); a
// read converts the stored value as the schema types the column, then to the member's type.
// Key columns the struct does not hold (the firm, the employee, the relation) come with each
// call as the leading values of the table's key.

#include "db/CDaoHodnota.h"
#include "db/CDaoHodnotaZapisu.h"
#include "db/CDaoRadekHodnot.h"
#include "db/CDaoRadekSelectu.h"
#include "db/CDaoVazbaRadkuSloupce.h"
#include "db/CDaoZapisRadku.h"
#include "db/DaoValues.h"
#include "db/recordsets/Schema.h"
#include "platform/COleDateTime.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

class CDaoODBCRecordset;
class CDaoSqlText;
class CDaoZulpasDataZaklad;
class CDaoZuzenaZmena;

class CDaoTabulka
{
public:
    // `sloupce` are the columns the row binding names, in its order. Raises std::logic_error
    // when the table is not in the schema, when a column is not one of its columns, or when
    // the binding holds a key column that a later key column does not follow.
    CDaoTabulka(const QString& tabulka, const QStringList& sloupce);
    // `ctene` the columns the binding's read names, in its order: an employee's rows are then
    // read by those columns alone (RadkyPracovnika).
    CDaoTabulka(const QString& tabulka, const QStringList& sloupce,
                const std::vector<const char*>& ctene);

    // How many leading key columns each call supplies (the key columns the row does not hold).
    qsizetype GetVnejsiKlic() const { return m_vnejsiKlic; }

    // `klic` holds the values of the leading key columns; `radek` the binding's values. On the
    // desktop kind each write is a prepared statement whose text is the same for every row,
    // every value bound, kept for the connection; the server kinds compose it as their other
    // writes (CDaoZulpasDataZaklad::zapisRadek).
    void Insert(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                const QVariantList& radek) const;
    // The insert of a row the database may refuse (its key is taken, a text too wide): false
    // and nothing written then, the transaction going on.
    bool TryInsert(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                   const QVariantList& radek) const;
    // The insert of a new row that the database numbers in the table's identity column (the
    // binding's value of it is not written): the row's new id, as the desktop kind gave it,
    // the Oracle kind's sequence or SQL Server's identity. With `odmitnutiVyjimkou` a row the
    // database refuses is thrown as CDaoException, nothing written and the transaction going
    // on, instead of failing the run.
    qint32 InsertSId(CDaoZulpasDataZaklad& data, const QVariantList& klic, QVariantList radek,
                     bool odmitnutiVyjimkou = false) const;
    // The same where only an id the program fixes before the insert is told (the Oracle kind's
    // sequence): 0 where the database numbers the row itself, whose id is not asked for.
    qint32 InsertNovy(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                      QVariantList radek) const;
    // The inserts of a row the database may refuse (a text too wide, a key taken, a trigger),
    // the refusal shown to the user with the table as its context, nothing written and the
    // transaction going on: false, or 0 for the new id of InsertSId.
    bool InsertNeboUkaz(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                        const QVariantList& radek) const;
    qint32 InsertSIdNeboUkaz(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                             QVariantList radek) const;
    void Update(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                const QVariantList& radek) const;
    // The same with the binding's values by their own types (CDaoTabulkaRadku gives them so).
    void UpdateTypove(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                      const CDaoRadekZapisu& radek) const;
    // The update of a row read before, `precteno` the binding's values as it was read: the
    // written columns that compare exactly (the numbers and the texts of a width; not dates,
    // reals or long texts) must still hold them, an empty value (0, an empty text) also NULL.
    // When another run changed one of them or deleted the row since, nothing is written and
    // CDaoException::kRowChanged is thrown, instead of overwriting that change.
    void UpdatePrecteny(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                        const QVariantList& radek, const QVariantList& precteno) const;
    void UpdatePrectenyTypove(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                              const CDaoRadekZapisu& radek, const CDaoRadekZapisu& precteno) const;
    // The row of the whole key (the leading values and the row's own key columns).
    void Delete(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                const QVariantList& radek) const;
    void DeleteTypove(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                      const CDaoRadekZapisu& radek) const;
    // Every row whose leading key columns hold `klic` (one value up to the whole key).
    void DeletePodle(CDaoZulpasDataZaklad& data, const QVariantList& klic) const;

    // The stored value of the column in the current row of the open recordset, converted as
    // the schema types the column (a number, a text or a date in a QVariant of that type).
    QVariant Hodnota(const CDaoODBCRecordset& rs, const QString& sloupec) const;
    // The same for the binding's column named `sloupec`, looked for first at `poradi` of the
    // binding's order and in the recordset at `pozice`; both are left after the column found,
    // so that a binding read column after column in the recordset's order finds each at once.
    QVariant Hodnota(const CDaoODBCRecordset& rs, const char* sloupec, qsizetype& poradi,
                     int& pozice) const;
    // The same as a whole number, as CeleCisloZHodnoty takes it from the converted value.
    qint64 Cislo(const CDaoODBCRecordset& rs, const char* sloupec, qsizetype& poradi,
                 int& pozice) const;
    // The current row of an open recordset as a binding's read finds its columns in it, worked
    // out once for the row: its values and where each bound column stands among the select's.
    // Empty where there is no current row or no positions are kept for the select's names (the
    // server kinds): each column is then looked for as Hodnota looks for it.
    struct RadekVazby
    {
        const std::vector<CDaoHodnota>* hodnoty = nullptr;
        const int* pozice = nullptr;
    };
    RadekVazby NajitRadek(const CDaoODBCRecordset& rs) const;
    // Cislo of the binding's column named `sloupec` at `poradi` read from the row found, and
    // `poradi` and `pozice` left as Cislo leaves them, where the binding's literal is where it
    // was, the column is found once among the select's and holds a whole number as SQLite gave
    // it; false otherwise, nothing changed, where Cislo decides.
    bool CisloVRadku(const RadekVazby& radek, const char* sloupec, qsizetype& poradi, int& pozice,
                     qint64& cislo) const
    {
        if (const CDaoHodnota* ulozena = ulozenaVRadku(radek, sloupec, poradi))
            if (const qint64* cele = celeUlozene(*ulozena);
                cele && celeVeSloupci(m_popisyVazby[std::size_t(poradi)]->type, *cele, cislo)) {
                pozice = radek.pozice[poradi] + 1;
                ++poradi;
                return true;
            }
        return false;
    }
    // The same value in place where Hodnota gives it unconverted (a selected column of texts,
    // dates or bytes) and the row holds it by its own type as SQLite gave it, so that a text or
    // a date is read without a QVariant; else null, with Hodnota's value in `hodnota`. The row
    // found decides first where it serves.
    const CDaoHodnota* HodnotaVRadku(const CDaoODBCRecordset& rs, const RadekVazby& radek,
                                     const char* sloupec, qsizetype& poradi, int& pozice,
                                     QVariant& hodnota) const;
    // The width the schema gives the binding's column at `poradi`; 0 for no width.
    int SirkaSloupce(qsizetype poradi) const;
    // The number of columns the row binding binds.
    qsizetype PocetVazanych() const { return qsizetype(m_popisyVazby.size()); }

    // A row to insert as one list: the `klicu` leading key values, then the binding's values in
    // its order (CDaoTabulkaRadku makes it so, in one pass, for every row it writes).
    struct RadekSKlicem
    {
        RadekSKlicem() = default;
        RadekSKlicem(qsizetype klicu_, CDaoRadekZapisu hodnoty_)
            : klicu(klicu_), hodnoty(std::move(hodnoty_))
        {
        }
        RadekSKlicem(qsizetype klicu_, const QVariantList& hodnoty_)
            : klicu(klicu_), hodnoty(RadekZapisu(hodnoty_))
        {
        }
        qsizetype klicu = 0;
        CDaoRadekZapisu hodnoty;
    };
    // The inserts above of such a row.
    void Insert(CDaoZulpasDataZaklad& data, RadekSKlicem radek) const;
    // Several such rows inserted at once, in their order (CDaoZulpasDataZaklad's
    // zapisTypovychRadku).
    void InsertRadky(CDaoZulpasDataZaklad& data, std::vector<RadekSKlicem> radky) const;
    bool TryInsert(CDaoZulpasDataZaklad& data, RadekSKlicem radek) const;
    qint32 InsertSId(CDaoZulpasDataZaklad& data, RadekSKlicem radek, bool odmitnutiVyjimkou) const;
    qint32 InsertNovy(CDaoZulpasDataZaklad& data, RadekSKlicem radek) const;
    bool InsertNeboUkaz(CDaoZulpasDataZaklad& data, RadekSKlicem radek) const;
    qint32 InsertSIdNeboUkaz(CDaoZulpasDataZaklad& data, RadekSKlicem radek) const;

    // The rows of one employee of the firm (`sloupecPracovnika` "pracovnik_id" or
    // "ppracovnik_id"), the values of the columns the binding's read names, in their order:
    // the rows and the order a recordset opened by the firm and the employee gives (the same
    // index lookup, as no index holds every column read), each value as it reads it. On the
    // desktop kind, without a recordset, from the rows read ahead for a block of employees
    // where they serve; false elsewhere (the server kinds, a table whose reads name columns
    // outside the schema), where the caller opens its recordset. A failure is shown and
    // passed on, as every read of a table.
    // The rows read ahead come by their values' own types to `pujcene`, which points at
    // `zBloku` or at the rows the source lends while it lives (CDaoZdrojRadku::
    // RadkyHodnotPujcene), those read from the database into `radky`; the other is empty.
    bool RadkyPracovnika(CDaoZulpasDataZaklad& data, const char* sloupecPracovnika, qint32 firma,
                         qint32 pracovnik, std::vector<std::vector<CDaoHodnota>>& zBloku,
                         const std::vector<std::vector<CDaoHodnota>>*& pujcene,
                         std::vector<std::vector<QVariant>>& radky) const;
    // The same rows read one after another from the database, each handed to `radek` while it
    // is the current one and kept nowhere (neither read ahead for a block nor gathered; a walk
    // over a block may step them from one select of the block held open,
    // CDaoBlokPracovniku::RadkyPoRadcich): for a read that takes each row once, through
    // CDaoVazbaRadku::Cteni of the current row, its values made in `hodnoty` only when a column
    // asks for them. False where RadkyPracovnika is.
    bool RadkyPracovnikaPoRadcich(
        CDaoZulpasDataZaklad& data, const char* sloupecPracovnika, qint32 firma, qint32 pracovnik,
        const std::function<void(const CDaoRadekSelectu&, std::vector<QVariant>& hodnoty)>& radek)
        const;
    // The stored value of the `poradi`-th column read from a row of RadkyPracovnika, converted
    // as Hodnota converts it; `sloupec` is the name the binding reads it by.
    QVariant HodnotaCtena(const std::vector<QVariant>& radek, qsizetype poradi,
                          const char* sloupec) const;
    // The stored value itself where HodnotaCtena gives it unconverted (a column of texts, dates
    // or bytes), so that a text or a date is read without a copy of its value; else nullptr.
    const QVariant* HodnotaCtenaBezPrevodu(const std::vector<QVariant>& radek, qsizetype poradi,
                                           const char* sloupec) const;
    // CisloCtene of the current row of a select read row by row, taken from SQLite's stored
    // value without the row's values where it is a whole number in a whole-number column and
    // the binding's literal where it was; false otherwise, where the values decide.
    bool CisloRadku(const CDaoRadekSelectu& aktualni, qsizetype poradi, const char* sloupec,
                    qint64& cislo) const
    {
        qint64 ulozene = 0;
        return poradi < qsizetype(m_nazvyCtene.size()) &&
               m_nazvyCtene[std::size_t(poradi)] == sloupec &&
               aktualni.CeleCislo(int(poradi), ulozene) &&
               celeVeSloupci(m_popisyCtene[std::size_t(poradi)]->type, ulozene, cislo);
    }
    // CisloRadku of a row read ahead (a CDaoRadekHodnot over `predem`), taken from its values in
    // place.
    [[gnu::always_inline]] bool CisloPredem(const std::vector<CDaoHodnota>& predem,
                                            qsizetype poradi, const char* sloupec,
                                            qint64& cislo) const
    {
        if (poradi >= qsizetype(m_nazvyCtene.size()) ||
            m_nazvyCtene[std::size_t(poradi)] != sloupec || poradi >= qsizetype(predem.size()))
            return false;
        const qint64* ulozene = celeUlozene(predem[std::size_t(poradi)]);
        return ulozene && celeVeSloupci(m_popisyCtene[std::size_t(poradi)]->type, *ulozene, cislo);
    }
    // The value of a row read ahead (a CDaoRadekHodnot over `predem`) where its column is read
    // as its value stands (SloupecRadkuBezPrevodu of that row), taken in place; else null.
    const CDaoHodnota* UlozenaPredem(const std::vector<CDaoHodnota>& predem, qsizetype poradi,
                                     const char* sloupec) const;
    // CisloCtene of any other value of the current row of a select read row by row: the
    // column's value made alone, without the row's other values.
    qint64 CisloRadkuJinak(const CDaoRadekSelectu& aktualni, qsizetype poradi,
                           const char* sloupec) const;
    // Whether the column of the current row of a select read row by row is read as its value
    // stands (HodnotaCtenaBezPrevodu), alone, without the row's other values: the column is
    // one of texts, dates or bytes and the binding's literal is where it was; false otherwise,
    // where the values decide.
    bool SloupecRadkuBezPrevodu(const CDaoRadekSelectu& aktualni, qsizetype poradi,
                                const char* sloupec) const;
    // The same as a whole number, as CeleCisloZHodnoty takes it from the converted value.
    qint64 CisloCtene(const std::vector<QVariant>& radek, qsizetype poradi,
                      const char* sloupec) const
    {
        // The usual read, in place: the binding's literal where it was, a whole number stored
        // in a whole-number column, cut as Hodnota cuts it.
        if (poradi < qsizetype(m_nazvyCtene.size()) && poradi < qsizetype(radek.size()) &&
            m_nazvyCtene[std::size_t(poradi)] == sloupec) {
            const QVariant& hodnota = radek[std::size_t(poradi)];
            if (qint64 cislo = 0;
                hodnota.metaType() == QMetaType::fromType<qlonglong>() &&
                celeVeSloupci(m_popisyCtene[std::size_t(poradi)]->type,
                              *static_cast<const qlonglong*>(hodnota.constData()), cislo))
                return cislo;
        }
        return cisloCteneJinak(radek, poradi, sloupec);
    }

private:
    // A whole number stored in a column of whole-number type `typ`, cut into `cislo` as
    // tabulkaPrevod cuts it; false for a column of another type.
    static bool celeVeSloupci(CDaoColumnType typ, qint64 ulozene, qint64& cislo)
    {
        switch (typ) {
        case CDaoColumnType::Long:
            cislo = qint32(ulozene);
            return true;
        case CDaoColumnType::Short:
            cislo = qint16(qint32(ulozene));
            return true;
        case CDaoColumnType::Byte:
            cislo = quint8(qint32(ulozene));
            return true;
        case CDaoColumnType::Bool:
            cislo = ulozene != 0 ? 1 : 0;
            return true;
        case CDaoColumnType::Currency:
            cislo = ulozene;
            return true;
        default:
            return false;
        }
    }
    // The whole number of a value as SQLite gave it; null for any other, one that came as a
    // QVariant too, whose reads decide apart.
    static const qint64* celeUlozene(const CDaoHodnota& hodnota)
    {
        return hodnota.JakoPrisla() ? nullptr : hodnota.Cislo();
    }
    // The value of the binding's column named `sloupec` at `poradi` in the row found, where the
    // binding's literal is where it was and the column is found once among the select's; else
    // null.
    const CDaoHodnota* ulozenaVRadku(const RadekVazby& radek, const char* sloupec,
                                     qsizetype poradi) const
    {
        if (!radek.pozice || poradi >= qsizetype(m_popisyVazby.size()) ||
            m_nazvyVazby[std::size_t(poradi)].load(std::memory_order_relaxed) != sloupec)
            return nullptr;
        const int pozice = radek.pozice[poradi];
        return pozice >= 0 && pozice < int(radek.hodnoty->size())
                   ? &(*radek.hodnoty)[std::size_t(pozice)]
                   : nullptr;
    }
    // The schema's column of the binding's column named `sloupec`, looked for as Hodnota looks
    // for it, `pozice` left at its place in the recordset (-1 where it is not selected); null
    // where the binding has no such column.
    const CDaoColumnInfo* sloupecVazby(const CDaoODBCRecordset& rs, const char* sloupec,
                                       qsizetype& poradi, int& pozice) const;
    // Hodnota of the column sloupecVazby found (`popis`, null where it found none).
    QVariant hodnotaVazby(const CDaoODBCRecordset& rs, const char* sloupec,
                          const CDaoColumnInfo* popis, int& pozice) const;
    // Where each bound column stands among the columns of one select's names (-1 where it is
    // not selected, kNejasna where several columns have its name and the order of the reads
    // decides), for the names of a kept statement, which it and its recordsets share. The list
    // is held with them: while it is held its names stay as they are and no other list takes
    // its place in memory, so the same place is the same names.
    struct PolohySloupcu
    {
        QStringList nazvy;
        std::vector<int> pozice;
    };
    static constexpr int kNejasna = -2;
    class ZnamePolohy;
    // The positions for the names of a recordset; null where none are kept for them and
    // none may be (a list of the recordset's own, which the server kinds make for each open).
    const PolohySloupcu* polohy(const QStringList& nazvy) const;
    // Raises the description's error unless a write gives `klicu` leading key values.
    void overitKlic(qsizetype klicu) const;
    CDaoRadekZapisu klicRadku(const QVariantList& klic, const CDaoRadekZapisu& radek) const;
    // The same key values, the row's values and the compared ones of a row read, each added
    // at the end of `cil`, which an update reserves once for all of them.
    void pripojitKlic(CDaoRadekZapisu& cil, const QVariantList& klic,
                      const CDaoRadekZapisu& radek) const;
    void pripojitHodnoty(CDaoRadekZapisu& cil, const CDaoRadekZapisu& radek) const;
    void pripojitPorovnane(CDaoRadekZapisu& cil, const CDaoRadekZapisu& radek) const;
    // CisloCtene of any other value, or by another name.
    qint64 cisloCteneJinak(const std::vector<QVariant>& radek, qsizetype poradi,
                           const char* sloupec) const;
    // The whole number of a read column's value, as CisloCtene takes it.
    static qint64 cisloHodnoty(const CDaoColumnInfo& popis, const QVariant& hodnota);
    // The selects of RadkyPracovnika, where the table and the columns read allow them.
    void pripravitCteni(const std::vector<const char*>& ctene);
    // The select of the employee's rows with the firm and the employee bound; none where
    // RadkyPracovnika reads none.
    std::optional<CDaoSqlText> prikazCteni(CDaoZulpasDataZaklad& data,
                                           const char* sloupecPracovnika, qint32 firma,
                                           qint32 pracovnik) const;
    // The values of the insert's statement, in its order, from the row with its key.
    CDaoRadekZapisu hodnotyVlozeni(RadekSKlicem radek) const;
    // The delete by the leading key values `klic`, one to all of the key's columns.
    void smazatKlicem(CDaoZulpasDataZaklad& data, CDaoRadekZapisu klic) const;
    qint32 vlozitNovy(CDaoZulpasDataZaklad& data, RadekSKlicem radek, bool zjistitId,
                      bool odmitnutiVyjimkou) const;

    const SchemaTable* m_popis = nullptr;
    qsizetype m_vnejsiKlic = 0;
    std::vector<const CDaoColumnInfo*> m_popisyVazby; // the schema's column of each bound one
    // Where each bound column was last found in a recordset's columns: a select whose columns
    // come in another order than the binding's finds them there at once, row after row. Only a
    // guess, checked before it is used (several threads may read the same table).
    std::shared_ptr<std::atomic<int>[]> m_naposledyVRadku;
    // The name a binding last read each bound column by: a binding names its columns by the
    // same literals row after row, so the same pointer is the same name (any other is compared).
    std::shared_ptr<std::atomic<const char*>[]> m_nazvyVazby;
    // The positions worked out for the selects read so far (several threads may read them).
    std::shared_ptr<ZnamePolohy> m_polohy;
    std::vector<qsizetype> m_klicVRadku;      // the binding's index of each own key column
    std::vector<qsizetype> m_hodnotyVRadku;   // the binding's index of each value column
    std::vector<qsizetype> m_porovnaneVRadku; // and of each value column an update compares
    std::vector<bool> m_porovnaneTexty;       // whether that column is one of texts
    qsizetype m_identitaVRadku = -1;          // the binding's index of the identity column
    qsizetype m_identitaVKlici = -1;          // and the key's, the insert's index of it
    // The binding names its own key columns first, in the key's order, then the others: the
    // row with its key is then the insert's values as they stand.
    bool m_vlozeniVPoradi = false;
    CDaoZapisRadku m_vlozeni;
    CDaoZapisRadku m_vlozeniBezIdentity; // the database numbers the identity column itself
    CDaoZapisRadku m_zmena;
    CDaoZapisRadku m_zmenaPrectene;
    // The same narrowed to what it changes (the desktop kind); null where nothing is compared.
    std::shared_ptr<const CDaoZuzenaZmena> m_zuzenaZmena;
    std::vector<CDaoZapisRadku> m_mazani; // by the number of key columns, 1 up to all
    // The select of one employee's rows by the columns the binding reads, up to the firm's
    // value, for each employee column the table has.
    struct HlavaCteni
    {
        QLatin1StringView sloupec; // the employee column
        QString text;              // "SELECT ... WHERE [firma_id]=? AND [pracovnik_id]=?"
        quint64 id = 0;
    };
    std::vector<HlavaCteni> m_hlavyCteni;
    std::vector<const CDaoColumnInfo*> m_popisyCtene; // the schema's column of each read one
    std::vector<const char*> m_nazvyCtene;            // and its name as the binding gives it
    // The schema's column of the `poradi`-th column read, which the read names `sloupec`.
    const CDaoColumnInfo& popisCteneho(qsizetype poradi, qsizetype pocet,
                                       const char* sloupec) const;
};

// The walks of a row binding: the values of a write, the read of a row (the column names in
// CDaoVazbaRadkuSloupce.h).
namespace CDaoVazbaRadku {

// A text that a write cuts to the width the schema gives its column (TextDoSirky).
struct TextDoSirkySloupce
{
    const QString& text;
};

struct Hodnoty
{
    // The table whose widths cut the texts of TextDoSirky; room for the `pocet` values the
    // walk is to give.
    Hodnoty(const CDaoTabulka& tabulka_, std::size_t pocet) : tabulka(tabulka_), hodnoty({}, pocet)
    {
    }
    const CDaoTabulka& tabulka;
    CDaoPridavaniHodnot hodnoty;
    qsizetype prvni = 0; // the values before the binding's first (the leading key values)
    void operator()(const char*, const QString& text) { hodnoty(text); }
    void operator()(const char*, const TextDoSirkySloupce& text);
    // A real number to 15 significant digits, as every composed statement writes it, so that
    // each kind of database and either road stores the same number.
    void operator()(const char*, double cislo);
    // A value the binding works out for a write alone (NULL as an invalid QVariant).
    void operator()(const char*, const QVariant& hodnota) { hodnoty(hodnota); }
    void operator()(const char*, const COleDateTime& datum); // NULL for an empty date
    template <class T> void operator()(const char*, const T& cislo)
    {
        static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "a column of 32 bits or fewer");
        hodnoty(qint32(cislo));
    }
};

// The names of the columns a binding's read names, in its order.
struct CteneSloupce
{
    std::vector<const char*> sloupce; // the binding's literals
    template <class T> void operator()(const char* sloupec, const T&)
    {
        sloupce.push_back(sloupec);
    }
};

// The read of a row: from the current row of an open recordset, from the values of the
// columns the binding reads (CDaoTabulka::RadkyPracovnika), in its order, or from the current
// row of a select read row by row (CDaoTabulka::RadkyPracovnikaPoRadcich), whose values are
// made into `hodnoty` at the first column that needs them: a row of whole numbers alone is
// read without them.
struct Cteni
{
    Cteni(const CDaoTabulka& tabulka_, const CDaoODBCRecordset& rs_) : tabulka(tabulka_), rs(&rs_)
    {
    }
    Cteni(const CDaoTabulka& tabulka_, const std::vector<QVariant>& radek_)
        : tabulka(tabulka_), radek(&radek_)
    {
    }
    Cteni(const CDaoTabulka& tabulka_, const CDaoRadekSelectu& aktualni_,
          std::vector<QVariant>& hodnoty_)
        : tabulka(tabulka_), aktualni(&aktualni_), hodnoty(&hodnoty_)
    {
    }
    // A row read ahead, `aktualni_` the CDaoRadekHodnot over its values `predem_`: its whole
    // numbers are read from the values in place.
    Cteni(const CDaoTabulka& tabulka_, const CDaoRadekSelectu& aktualni_,
          const std::vector<CDaoHodnota>& predem_, std::vector<QVariant>& hodnoty_)
        : tabulka(tabulka_), aktualni(&aktualni_), predem(&predem_), hodnoty(&hodnoty_)
    {
    }
    const CDaoTabulka& tabulka;
    const CDaoODBCRecordset* rs = nullptr;
    const std::vector<QVariant>* radek = nullptr;
    const CDaoRadekSelectu* aktualni = nullptr;
    const std::vector<CDaoHodnota>* predem = nullptr;
    std::vector<QVariant>* hodnoty = nullptr;
    qsizetype poradi = 0; // the binding's column read next
    int pozice = 0;       // where the recordset's column is looked for first
    void operator()(const char* sloupec, QString& text);
    void operator()(const char* sloupec, COleDateTime& datum);
    template <class T> void operator()(const char* sloupec, T& cislo)
    {
        static_assert(std::is_integral_v<T>, "a numeric column");
        cislo = T(cisloSloupce(sloupec));
    }

private:
    // The column's whole number, before it is cut to the member's type: one call for every
    // type of member, whose first road is a row read ahead's whole number, the rows read
    // by the hundred thousand.
    qint64 cisloSloupce(const char* sloupec);
    // The same by any other road.
    qint64 cisloJinak(const char* sloupec);
    // The value of a row read ahead that a text or date column reads as it stands, where the
    // binding's literal is where it was (SloupecRadkuBezPrevodu of its row); else null.
    const CDaoHodnota* ulozenaPredem(const char* sloupec) const
    {
        return predem && !radek ? tabulka.UlozenaPredem(*predem, poradi, sloupec) : nullptr;
    }
    // The recordset's current row found once, at the first column read from it.
    CDaoTabulka::RadekVazby m_radekVazby;
    bool m_radekNalezen = false;
    const CDaoTabulka::RadekVazby& radekVazby()
    {
        if (!m_radekNalezen) {
            m_radekVazby = tabulka.NajitRadek(*rs);
            m_radekNalezen = true;
        }
        return m_radekVazby;
    }
    // The current row's values, made once for the row by the first column needing them.
    void pripravitRadek()
    {
        if (!radek && aktualni) {
            aktualni->Hodnoty(*hodnoty);
            radek = hodnoty;
        }
    }
    QVariant hodnota(const char* sloupec)
    {
        pripravitRadek();
        return radek ? tabulka.HodnotaCtena(*radek, poradi++, sloupec)
                     : tabulka.Hodnota(*rs, sloupec, poradi, pozice);
    }
};

// A number of an "or null" column in a binding: its 0 is written as NULL, NULL is read as 0.
template <class Pruchod, class T> void CisloNeboNull(Pruchod& p, const char* sloupec, T& cislo)
{
    if constexpr (std::is_const_v<T>)
        p(sloupec, cislo != 0 ? QVariant(qint32(cislo)) : QVariant());
    else
        p(sloupec, cislo);
}

// A text written cut to the width the schema gives its column, so that every kind of database
// stores the same text; read as it stands.
template <class Pruchod> void TextDoSirky(Pruchod& p, const char* sloupec, const QString& text)
{
    p(sloupec, TextDoSirkySloupce{text});
}
template <class Pruchod> void TextDoSirky(Pruchod& p, const char* sloupec, QString& text)
{
    p(sloupec, text);
}

} // namespace CDaoVazbaRadku

// The four statements and the read of one table whose rows are `Radek` structs with the row
// binding `Vazba`.
template <class Radek, class Vazba> class CDaoTabulkaRadku
{
public:
    explicit CDaoTabulkaRadku(const QString& tabulka)
        : m_tabulka(tabulka, sloupce(), cteneSloupce())
    {
    }

    void Insert(CDaoZulpasDataZaklad& data, const QVariantList& klic, const Radek& radek) const
    {
        m_tabulka.Insert(data, sKlicem(klic, radek));
    }
    bool TryInsert(CDaoZulpasDataZaklad& data, const QVariantList& klic, const Radek& radek) const
    {
        return m_tabulka.TryInsert(data, sKlicem(klic, radek));
    }
    qint32 InsertSId(CDaoZulpasDataZaklad& data, const QVariantList& klic, const Radek& radek,
                     bool odmitnutiVyjimkou = false) const
    {
        return m_tabulka.InsertSId(data, sKlicem(klic, radek), odmitnutiVyjimkou);
    }
    // The same inserts of a row whose leading key is whole numbers alone (the firm, the
    // employee, a month...): each bound as the QVariant of an int would be, without the list.
    void Insert(CDaoZulpasDataZaklad& data, std::span<const qint32> klic, const Radek& radek) const
    {
        m_tabulka.Insert(data, sKlicem(klic, radek));
    }
    void Insert(CDaoZulpasDataZaklad& data, std::initializer_list<qint32> klic,
                const Radek& radek) const
    {
        Insert(data, std::span<const qint32>(klic.begin(), klic.size()), radek);
    }
    // The rows of one leading key inserted at once, in their order.
    void InsertRadky(CDaoZulpasDataZaklad& data, std::initializer_list<qint32> klic,
                     std::span<const Radek* const> radky) const
    {
        std::vector<CDaoTabulka::RadekSKlicem> sKlici;
        sKlici.reserve(radky.size());
        for (const Radek* radek : radky)
            sKlici.push_back(sKlicem(std::span<const qint32>(klic.begin(), klic.size()), *radek));
        m_tabulka.InsertRadky(data, std::move(sKlici));
    }
    bool TryInsert(CDaoZulpasDataZaklad& data, std::initializer_list<qint32> klic,
                   const Radek& radek) const
    {
        return m_tabulka.TryInsert(
            data, sKlicem(std::span<const qint32>(klic.begin(), klic.size()), radek));
    }
    qint32 InsertSId(CDaoZulpasDataZaklad& data, std::initializer_list<qint32> klic,
                     const Radek& radek, bool odmitnutiVyjimkou = false) const
    {
        return m_tabulka.InsertSId(
            data, sKlicem(std::span<const qint32>(klic.begin(), klic.size()), radek),
            odmitnutiVyjimkou);
    }
    qint32 InsertNovy(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                      const Radek& radek) const
    {
        return m_tabulka.InsertNovy(data, sKlicem(klic, radek));
    }
    bool InsertNeboUkaz(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                        const Radek& radek) const
    {
        return m_tabulka.InsertNeboUkaz(data, sKlicem(klic, radek));
    }
    qint32 InsertSIdNeboUkaz(CDaoZulpasDataZaklad& data, const QVariantList& klic,
                             const Radek& radek) const
    {
        return m_tabulka.InsertSIdNeboUkaz(data, sKlicem(klic, radek));
    }
    void Update(CDaoZulpasDataZaklad& data, const QVariantList& klic, const Radek& radek) const
    {
        m_tabulka.UpdateTypove(data, klic, hodnoty(radek));
    }
    // Without `precteno` the plain update above, else CDaoTabulka::UpdatePrecteny.
    void Update(CDaoZulpasDataZaklad& data, const QVariantList& klic, const Radek& radek,
                const Radek* precteno) const
    {
        if (precteno)
            m_tabulka.UpdatePrectenyTypove(data, klic, hodnoty(radek), hodnoty(*precteno));
        else
            m_tabulka.UpdateTypove(data, klic, hodnoty(radek));
    }
    void Delete(CDaoZulpasDataZaklad& data, const QVariantList& klic, const Radek& radek) const
    {
        m_tabulka.DeleteTypove(data, klic, hodnoty(radek));
    }
    void DeletePodle(CDaoZulpasDataZaklad& data, const QVariantList& klic) const
    {
        m_tabulka.DeletePodle(data, klic);
    }
    // The bound members of `radek` from the current row of the open recordset.
    void Nacti(const CDaoODBCRecordset& rs, Radek& radek) const
    {
        CDaoVazbaRadku::Cteni cteni{m_tabulka, rs};
        Vazba()(cteni, radek);
    }
    Radek Nacti(const CDaoODBCRecordset& rs) const
    {
        Radek radek{};
        Nacti(rs, radek);
        return radek;
    }

    // Each row of one employee (CDaoTabulka::RadkyPracovnika) read into a `Radek` handed to
    // `radek`, in the order a recordset opened by the firm and the employee gives them; false
    // where the caller opens its recordset instead.
    template <class F>
    bool NactiPracovnika(CDaoZulpasDataZaklad& data, const char* sloupecPracovnika, qint32 firma,
                         qint32 pracovnik, F&& radek) const
    {
        std::vector<std::vector<CDaoHodnota>> zBloku;
        const std::vector<std::vector<CDaoHodnota>>* pujcene = nullptr;
        std::vector<std::vector<QVariant>> radky;
        if (!m_tabulka.RadkyPracovnika(data, sloupecPracovnika, firma, pracovnik, zBloku, pujcene,
                                       radky))
            return false;
        // The rows read ahead are read as the current rows of a select: their whole numbers
        // and texts without a QVariant of their row.
        std::vector<QVariant> pomocne;
        for (const std::vector<CDaoHodnota>& hodnoty : *pujcene) {
            const CDaoRadekHodnot aktualni(hodnoty);
            Radek r{};
            CDaoVazbaRadku::Cteni cteni{m_tabulka, aktualni, hodnoty, pomocne};
            Vazba()(cteni, r);
            radek(std::move(r));
        }
        for (const std::vector<QVariant>& hodnoty : radky) {
            Radek r{};
            CDaoVazbaRadku::Cteni cteni{m_tabulka, hodnoty};
            Vazba()(cteni, r);
            radek(std::move(r));
        }
        return true;
    }

    // The same read row by row (CDaoTabulka::RadkyPracovnikaPoRadcich), each row's `Radek`
    // handed to `radek` as it is read.
    template <class F>
    bool NactiPracovnikaPoRadcich(CDaoZulpasDataZaklad& data, const char* sloupecPracovnika,
                                  qint32 firma, qint32 pracovnik, F&& radek) const
    {
        return m_tabulka.RadkyPracovnikaPoRadcich(
            data, sloupecPracovnika, firma, pracovnik,
            [&](const CDaoRadekSelectu& aktualni, std::vector<QVariant>& hodnoty) {
                Radek r{};
                CDaoVazbaRadku::Cteni cteni{m_tabulka, aktualni, hodnoty};
                Vazba()(cteni, r);
                radek(std::move(r));
            });
    }

    static std::vector<const char*> cteneSloupce()
    {
        CDaoVazbaRadku::CteneSloupce pruchod;
        Radek radek{};
        Vazba()(pruchod, radek);
        return pruchod.sloupce;
    }
    static QStringList sloupce()
    {
        CDaoVazbaRadku::Sloupce pruchod;
        const Radek radek{};
        Vazba()(pruchod, radek);
        return pruchod.sloupce;
    }
    CDaoRadekZapisu hodnoty(const Radek& radek) const
    {
        CDaoVazbaRadku::Hodnoty pruchod{m_tabulka, std::size_t(m_tabulka.PocetVazanych())};
        Vazba()(pruchod, radek);
        return pruchod.hodnoty.Vzit();
    }
    // The leading key values and the row's values in one list, made once for the insert.
    template <class Klic>
    CDaoTabulka::RadekSKlicem sKlicem(const Klic& klic, const Radek& radek) const
    {
        const auto klicu = qsizetype(klic.size());
        CDaoVazbaRadku::Hodnoty pruchod{m_tabulka, std::size_t(klicu + m_tabulka.PocetVazanych())};
        for (const auto& hodnota : klic)
            pruchod.hodnoty(hodnota);
        pruchod.prvni = klicu;
        Vazba()(pruchod, radek);
        return {klicu, pruchod.hodnoty.Vzit()};
    }

private:
    CDaoTabulka m_tabulka;
};

// The name of a table as a template argument: TabulkaRadku<Radek, Vazba, "UTVAR">().
template <std::size_t N> struct CDaoNazevTabulky
{
    constexpr CDaoNazevTabulky(const char (&nazev)[N]) { std::copy_n(nazev, N, text); }
    char text[N];
};

// The statements of one table whose rows are `Radek` structs with the row binding `Vazba`,
// composed once, on first use.
template <class Radek, class Vazba, CDaoNazevTabulky Nazev>
const CDaoTabulkaRadku<Radek, Vazba>& TabulkaRadku()
{
    static const CDaoTabulkaRadku<Radek, Vazba> tabulka(QString::fromLatin1(Nazev.text));
    return tabulka;
}

// One column of a row, written alone.
template <class T> struct CDaoJedenSloupec
{
    T hodnota{};
};

template <CDaoNazevTabulky Sloupec> struct CDaoVazbaSloupce
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        p(Sloupec.text, r.hodnota);
    }
};

// The update of one column of the row whose whole key `klic` holds:
// UpdateSloupce<"POPIS_SLOZKA_H", "vypocet">(data, {firma, kod}, vypocet).
template <CDaoNazevTabulky Tabulka, CDaoNazevTabulky Sloupec, class T>
void UpdateSloupce(CDaoZulpasDataZaklad& data, const QVariantList& klic, const T& hodnota)
{
    TabulkaRadku<CDaoJedenSloupec<T>, CDaoVazbaSloupce<Sloupec>, Tabulka>().Update(
        data, klic, CDaoJedenSloupec<T>{hodnota});
}
