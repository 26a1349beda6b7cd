#pragma once

#include "db/CDaoFieldExchange.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <type_traits>

namespace Zsest {

// The walk that binds every column to its member in a recordset's field exchange (a member of
// its column's type: a text or memo a QString, a date a COleDateTime, a long qint32, a short
// qint16, a byte quint8, a yes/no bool).
struct Vymena
{
    CDaoFieldExchange& fx;
    template <class T> void operator()(const CDaoSloupec& sloupec, T& clen)
    {
        if constexpr (std::is_same_v<T, QString>) {
            if (sloupec.typ == CDaoColumnType::Memo)
                fx.Memo(sloupec.nazev, clen);
            else
                fx.Text(sloupec.nazev, clen, sloupec.sirka);
        } else if constexpr (std::is_same_v<T, COleDateTime>) {
            fx.Date(sloupec.nazev, clen);
        } else if constexpr (std::is_same_v<T, bool>) {
            fx.Bool(sloupec.nazev, clen);
        } else if constexpr (std::is_same_v<T, qint32>) {
            fx.Long(sloupec.nazev, clen);
        } else if constexpr (std::is_same_v<T, qint16>) {
            fx.Short(sloupec.nazev, clen);
        } else {
            static_assert(std::is_same_v<T, quint8>, "a member of its column's type");
            fx.Byte(sloupec.nazev, clen);
        }
    }
};

} // namespace Zsest

// The recordset of a described work table, through which a store deletes the rows of its run
// and holds the table open for writing while the run writes them. The rows themselves are
// written and read through the binding (reports/stores/SestavyTabulka.h); the recordset binds
// the firm's column alone, which every work table has, so that it opens the table updatable.
template <class Vazba> class CDaoSestTabulka : public CDaoODBCRecordset
{
public:
    explicit CDaoSestTabulka(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
    {
        m_nFields = 1;
    }
    QString GetDefaultSQL() const override
    {
        return u'[' + QString::fromLatin1(Vazba::kTabulka) + u']';
    }
    void DoFieldExchange(CDaoFieldExchange& fx) override { fx.Long("firma_id", m_firma_id); }

    qint32 m_firma_id = 0;
};

// The recordset of a described work table that binds every column to its member in a row of the
// binding and in the run's values: for a writer that keeps the table open and adds its rows one
// by one, as the processing runs' message list does.
template <class Vazba> class CDaoSestRadky : public CDaoODBCRecordset
{
public:
    explicit CDaoSestRadky(CDaoODBCDatabase* database) : CDaoODBCRecordset(database)
    {
        m_nFields = int(Zsest::Sloupce<Vazba>().size());
        m_nDefaultType = dbOpenDynaset;
    }
    QString GetDefaultSQL() const override
    {
        return u'[' + QString::fromLatin1(Vazba::kTabulka) + u']';
    }
    void DoFieldExchange(CDaoFieldExchange& fx) override
    {
        Zsest::Vymena vymena{fx};
        Vazba()(vymena, m_radek, m_kontext);
    }

    typename Vazba::Zapis m_radek;
    SestavyKontext m_kontext;
};
