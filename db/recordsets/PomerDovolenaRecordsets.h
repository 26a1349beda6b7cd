/*
 * Declares one recordset class per table, with a public member for every bound column. The three
 * classes share the leading columns firma_id, pracovnik_id and cislo_pp and differ in the fourth,
 * which is rok, mesic or cislo. The member types are tied to the exchange calls in the source
 * file, so a changed type here needs the matching call there.
 */
#pragma once

// Holiday accounts and previous practice of an employment relation.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// PPOMER_DOV_ROK: the holiday account of a relation for one year.
class CDaoPPomerDovRok : public CDaoODBCRecordset
{
public:
    // The pointer is handed on to the base class; explicit keeps a plain database pointer from
    // turning into a recordset unasked.
    explicit CDaoPPomerDovRok(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_cislo_pp = 0;
    qint16 m_rok = 0;
    quint8 m_uzavreno = 0;
    // Dates have no initializer and start as a default-constructed COleDateTime, while the numbers
    // start at 0.
    COleDateTime m_pdovzac;
    COleDateTime m_pdovkon;
    quint8 m_dvanact = 0;
    COleDateTime m_pdodzac;
    COleDateTime m_pdodkon;
    quint8 m_ddvanact = 0;
    quint8 m_jenodpr = 0;
    qint16 m_uvsmrok = 0;
    qint16 m_flg_dovolena = 0;
    qint16 m_lonska = 0;
    qint16 m_letzakl = 0;
    qint16 m_letosni = 0;
    qint16 m_letuvaz = 0;
    qint16 m_jina = 0;
    qint16 m_kraceno = 0;
    qint16 m_kracnep = 0;
    qint16 m_nekrnep = 0;
    qint16 m_dletuvaz = 0;
    qint16 m_dkraceno = 0;
    qint16 m_vycerpzuctov = 0;
    qint16 m_proplzuctov = 0;
    qint16 m_vraczuctov = 0;
    qint16 m_kraczuctov = 0;
    qint16 m_l_vycerpzuctov = 0;
    qint16 m_l_proplzuctov = 0;
    qint16 m_l_vraczuctov = 0;
    qint16 m_l_kraczuctov = 0;
    qint16 m_l_lonspreved = 0;
    qint16 m_l_lonsuznana = 0;
};

// PPOMER_DOV: the holiday figures of a relation in one month.
class CDaoPPomerDov : public CDaoODBCRecordset
{
public:
    explicit CDaoPPomerDov(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_cislo_pp = 0;
    // Together with the three members above it tells the months of one relation apart.
    qint16 m_mesic = 0;
    qint16 m_letosni = 0;
    qint16 m_lonska = 0;
    qint16 m_predlon = 0;
    qint16 m_jina = 0;
    qint16 m_kraceno = 0;
    qint16 m_kracnep = 0;
    qint16 m_nekrnep = 0;
    qint16 m_dletosni = 0;
    qint16 m_dkraceno = 0;
    qint16 m_vycervmes = 0;
    qint16 m_proplvmes = 0;
    qint16 m_vracevmes = 0;
    qint16 m_kracvmes = 0;
    qint16 m_plat_praxe = 0;
    // The one byte-wide member of this class, with room for 0 to 255.
    quint8 m_plat_pstup = 0;
};

// PPOMER_PRAXE: a period of previous practice credited to a relation.
class CDaoPPomerPrax : public CDaoODBCRecordset
{
public:
    explicit CDaoPPomerPrax(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_cislo_pp = 0;
    qint16 m_cislo = 0;
    // The three strings start out null; the source file binds them with a length of 255.
    QString m_zamestnavatel;
    QString m_pozice;
    QString m_kzam;
    COleDateTime m_praxe_zac;
    COleDateTime m_praxe_kon;
    qint16 m_vzdel_kod = 0;
    qint16 m_kraceni_kod = 0;
    qint16 m_delka_dny = 0;
    quint8 m_kratit_vzdel = 0;
};
