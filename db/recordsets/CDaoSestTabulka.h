#pragma once

#include "db/CDaoFieldExchange.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>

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
