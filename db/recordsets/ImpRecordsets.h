#pragma once

// The tables of the staged import of monthly data: the batch header IMP_DAVKA, the pairs of
// personal numbers IMP_PNR and the seventeen staging tables, one per record type of the
// exchange format. A staging row keeps every field of its record as the batch delivered it,
// as text ("#" for a field the record did not carry); the writers, the rebuilding of records
// and the processed flags work on these tables by the column lists below.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringView>
#include <array>
#include <span>

// One bound column of a staging table: its name, type and width, and the record field that
// the staging writer fills it from (-1: a key or numbering column the writer sets itself).
struct CDaoImpSloupec
{
    const char* nazev;
    CDaoColumnType typ;
    int sirka;
    int pole;
};

// A staging table: its name, the record type it stages, and its bound columns in binding order.
struct CDaoImpTabulka
{
    const char* nazev;
    quint32 typ;
    std::span<const CDaoImpSloupec> sloupce;
    bool maPnr;   // the person's number; the firm records (101, 102) have none
    bool maId;    // the running row number `id`
    bool maCislo; // the relation number `cislo` (bound; IMP_21_SRAZKA has it unbound)

    // The column, or null when the table binds none of that name.
    const CDaoImpSloupec* sloupec(const char* jmeno) const;
};

// The staging table of a record type; null for a type without one.
const CDaoImpTabulka* ImpTabulkaTypu(quint32 typ);
// Whether records of the type are staged as they came (every type with a table but 20, whose
// rows come only from the converters of the other system's rows).
bool ImpZapisovanyTyp(quint32 typ);
// A staged date YYYYMMDD by its leading digits (as the C library reads a number); 0, no digits
// or no real date give the empty (null) date.
COleDateTime ImpDatumZTextu(QStringView text);
// The seventeen staging tables in the order the upgrade creates them.
std::span<const CDaoImpTabulka* const> ImpTabulky();

// The recordset of a staging table: one member per bound column, reached by the column name.
class CDaoImpRecordset : public CDaoODBCRecordset
{
public:
    CDaoImpRecordset(CDaoODBCDatabase* database, const CDaoImpTabulka& tabulka);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    const CDaoImpTabulka& Tabulka() const { return m_tabulka; }
    // The current row's value of a text column (empty for NULL) and of a number column.
    const QString& Text(const char* sloupec) const;
    qint32 Cislo(const char* sloupec) const;

private:
    int index(const char* sloupec) const;

    const CDaoImpTabulka& m_tabulka;
    // Enough for the widest table (IMP_18_UVAZEK binds 82 columns); the members lie in the
    // object, so the bindings keep their places from one object to the next.
    static constexpr int kMaxSloupcu = 84;
    std::array<QString, kMaxSloupcu> m_texty;
    std::array<qint32, kMaxSloupcu> m_cisla{};
    std::array<quint8, kMaxSloupcu> m_bajty{};
};

#define ZULPAS_IMP_RECORDSET(Trida, typ)                                                           \
    class Trida : public CDaoImpRecordset                                                          \
    {                                                                                              \
    public:                                                                                        \
        explicit Trida(CDaoODBCDatabase* database)                                                 \
            : CDaoImpRecordset(database, *ImpTabulkaTypu(typ))                                     \
        {                                                                                          \
        }                                                                                          \
    };

ZULPAS_IMP_RECORDSET(CDaoImp01Prac, 1)
ZULPAS_IMP_RECORDSET(CDaoImp51Prac, 51)
ZULPAS_IMP_RECORDSET(CDaoImp02ZpVyplaty, 2)
ZULPAS_IMP_RECORDSET(CDaoImp03Osdata, 3)
ZULPAS_IMP_RECORDSET(CDaoImp31PrAdresa, 31)
ZULPAS_IMP_RECORDSET(CDaoImp05ZdrPoj, 5)
ZULPAS_IMP_RECORDSET(CDaoImp06SocPoj, 6)
ZULPAS_IMP_RECORDSET(CDaoImp07PrijmyProhl, 7)
ZULPAS_IMP_RECORDSET(CDaoImp08ProhlMes, 8)
ZULPAS_IMP_RECORDSET(CDaoImp09Dite, 9)
ZULPAS_IMP_RECORDSET(CDaoImp17Pomer, 17)
ZULPAS_IMP_RECORDSET(CDaoImp18Uvazek, 18)
ZULPAS_IMP_RECORDSET(CDaoImp19Mzda, 19)
ZULPAS_IMP_RECORDSET(CDaoImp20Neprit, 20)
ZULPAS_IMP_RECORDSET(CDaoImp21Srazka, 21)
ZULPAS_IMP_RECORDSET(CDaoImp101Utvar, 101)
ZULPAS_IMP_RECORDSET(CDaoImp102Strcz, 102)

#undef ZULPAS_IMP_RECORDSET

// IMP_DAVKA: one row per import batch of a firm.
class CDaoImpDavka : public CDaoODBCRecordset
{
public:
    explicit CDaoImpDavka(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_davka_id = 0;
    QString m_nazev;
    quint8 m_zpracovano = 0;
    quint8 m_saphr = 0;
    COleDateTime m_reg_datum;
};

// IMP_PNR: per firm, the personal number of the program (`pnr_ok`) that a number of the other
// system's batches (`pnr`) stands for.
class CDaoImpPnr : public CDaoODBCRecordset
{
public:
    explicit CDaoImpPnr(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    QString m_pnr_ok;
    QString m_pnr;
};
