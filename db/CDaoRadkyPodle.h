#pragma once

// The rows of one table chosen by columns other than its whole key: the leading key columns
// with an index's columns (a medium's report-list entry by its kind and medium, the users'
// rows of an entry by its code), or the natural columns of a table the schema gives no key.
// Written and read through a row binding as CDaoTabulka writes and reads by the key:
//
//   RadkyPodle<Radek, Vazba, "SESTAVY_LST", "firma_id typ_lst subjekt_id">()
//       .Update(data, {firma, druh, medium}, radek);
//
// The choosing columns and the binding's are checked against the schema once; each write is
// a statement whose text is the same for every call, every value bound, as the table writes
// of CDaoTabulka run. A write compares with "=", so a NULL value (an empty date) chooses no
// row there; the read composed by the row mapper takes it as "IS NULL".

#include "db/CDaoTabulka.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

class CDaoODBCRecordset;
class CDaoZulpasDataZaklad;

class CDaoRadkyPodle
{
public:
    // `podle` the choosing columns, `sloupce` the binding's. Raises std::logic_error when the
    // table or a column is not in the schema.
    CDaoRadkyPodle(const QString& tabulka, const QStringList& podle, const QStringList& sloupce);
    ~CDaoRadkyPodle();

    // The binding's columns (those that do not choose) of every row whose choosing columns
    // hold `podle`; no row chosen, nothing written.
    void Update(CDaoZulpasDataZaklad& data, const QVariantList& podle,
                const QVariantList& radek) const;
    void UpdateTypove(CDaoZulpasDataZaklad& data, const QVariantList& podle,
                      const CDaoRadekZapisu& radek) const;
    // Every row whose choosing columns hold `podle`.
    void Delete(CDaoZulpasDataZaklad& data, const QVariantList& podle) const;
    // Opens the recordset of the table on the chosen rows in the order `razeni` ("[a],[b]";
    // none for the table's), each value compared as the schema types its column; a failure
    // is shown and passed on, as every read of a table.
    void Open(CDaoZulpasDataZaklad& data, CDaoODBCRecordset& rs, const QVariantList& podle,
              const QString& razeni = {}) const;

    // The binding's columns as the schema describes them, for the walks of the binding.
    const CDaoTabulka& GetTabulka() const { return m_tabulka; }

private:
    // Raises std::logic_error unless a value is given for each choosing column.
    void overitPodle(const QVariantList& podle) const;

    CDaoTabulka m_tabulka;
    QString m_nazev;
    QStringList m_podle;
    std::vector<const CDaoColumnInfo*> m_popisyPodle; // the schema's choosing columns
    QStringList m_zapsane;                            // the binding's columns an update writes
    std::vector<qsizetype> m_zapsaneVRadku;           // and their indexes in the binding
    std::unique_ptr<CDaoZapisRadku> m_zmena;
    std::unique_ptr<CDaoZapisRadku> m_mazani;
};

template <class Radek, class Vazba> class CDaoRadkyPodleRadku
{
public:
    CDaoRadkyPodleRadku(const QString& tabulka, const QStringList& podle)
        : m_radky(tabulka, podle, CDaoTabulkaRadku<Radek, Vazba>::sloupce())
    {
    }

    void Update(CDaoZulpasDataZaklad& data, const QVariantList& podle, const Radek& radek) const
    {
        CDaoVazbaRadku::Hodnoty pruchod{m_radky.GetTabulka(),
                                        std::size_t(m_radky.GetTabulka().PocetVazanych())};
        Vazba()(pruchod, radek);
        m_radky.UpdateTypove(data, podle, pruchod.hodnoty.Vzit());
    }
    void Delete(CDaoZulpasDataZaklad& data, const QVariantList& podle) const
    {
        m_radky.Delete(data, podle);
    }
    void Open(CDaoZulpasDataZaklad& data, CDaoODBCRecordset& rs, const QVariantList& podle,
              const QString& razeni = {}) const
    {
        m_radky.Open(data, rs, podle, razeni);
    }
    // The bound members of `radek` from the current row of the open recordset.
    Radek Nacti(const CDaoODBCRecordset& rs) const
    {
        Radek radek{};
        CDaoVazbaRadku::Cteni cteni{m_radky.GetTabulka(), rs};
        Vazba()(cteni, radek);
        return radek;
    }

private:
    CDaoRadkyPodle m_radky;
};

// The rows of table `Nazev` chosen by the blank-separated columns `Podle`, whose rows are
// `Radek` structs with the row binding `Vazba`, composed once, on first use.
template <class Radek, class Vazba, CDaoNazevTabulky Nazev, CDaoNazevTabulky Podle>
const CDaoRadkyPodleRadku<Radek, Vazba>& RadkyPodle()
{
    static const CDaoRadkyPodleRadku<Radek, Vazba> radky(
        QString::fromLatin1(Nazev.text),
        QString::fromLatin1(Podle.text).split(u' ', Qt::SkipEmptyParts));
    return radky;
}

// Deletes the rows of table `Nazev` whose columns `Podle` hold `podle`:
// DeleteRadkyPodle<"DETAIL_MEDIA", "firma_id pmedium_id">(data, {firma, medium}).
template <CDaoNazevTabulky Nazev, CDaoNazevTabulky Podle>
void DeleteRadkyPodle(CDaoZulpasDataZaklad& data, const QVariantList& podle)
{
    static const CDaoRadkyPodle radky(
        QString::fromLatin1(Nazev.text),
        QString::fromLatin1(Podle.text).split(u' ', Qt::SkipEmptyParts), {});
    radky.Delete(data, podle);
}
