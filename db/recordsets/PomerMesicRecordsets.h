/*
 * Declares five recordset classes, each bound to one table with monthly rows of an employment
 * relation. They derive from CDaoODBCRecordset and override the same two functions, one for the
 * table name and one for the column binding; beyond that they add a constructor and public
 * members. Each member is bound to the column that has its name without the m_ prefix. The
 * declared width decides which exchange call the source file must use.
 */
#pragma once

// Values of an employment relation per month.

#include "db/CDaoODBCRecordset.h"

#include <QString>
#include <QtGlobal>

// PPOMER_OZP: a month of the disabled-employees statistics of a relation.
class CDaoPPomerOzp : public CDaoODBCRecordset
{
public:
    explicit CDaoPPomerOzp(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_cislo_pp = 0;
    qint16 m_mesic = 0;
    qint32 m_stan_pdoba = 0;
    qint16 m_rok = 0;
    // The fourteen members from here on match those of CDaoOzpHodiny in name, type and order but
    // are declared separately: this class does not derive from that struct or contain it.
    qint32 m_fpracdhod_fpd = 0;
    qint32 m_pocetprac_fpd = 0;
    qint32 m_odprachod_ph = 0;
    qint32 m_neodovhod_ph = 0;
    qint32 m_neoprehod_ph = 0;
    qint32 m_neonemhod_ph = 0;
    qint32 m_odpraczps_ph = 0;
    qint32 m_neodovzps_ph = 0;
    qint32 m_neoprezps_ph = 0;
    qint32 m_neonemzps_ph = 0;
    qint32 m_odpracztp_ph = 0;
    qint32 m_neodovztp_ph = 0;
    qint32 m_neopreztp_ph = 0;
    qint32 m_neonemztp_ph = 0;
};

// PPOMER_SUM: running day and hour counters of a relation at a month.
class CDaoPPomerSum : public CDaoODBCRecordset
{
public:
    explicit CDaoPPomerSum(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // The members stand in the order in which they are bound, which for this table starts with
    // cislo_pp.
    qint16 m_cislo_pp = 0;
    qint32 m_firma_id = 0;
    qint16 m_mesic = 0;
    qint32 m_pracovnik_id = 0;
    // The rokd counters hold 0 to 255. A wider one needs its type and its exchange call changed
    // together.
    quint8 m_rokd_davkynem = 0;
    quint8 m_rokd_kratitdov = 0;
    quint8 m_rokd_nekratdov = 0;
    quint8 m_rokd_kratitnh = 0;
    quint8 m_rokd_lhutaoch = 0;
    quint8 m_rokd_odpracdal = 0;
    quint8 m_rokd_odpracdov = 0;
    quint8 m_rokd_odprstrav = 0;
    quint8 m_rokd_vyloucene = 0;
    // The hour counters are signed and reach 32767, so they can also hold a negative value, which
    // the byte counters cannot.
    qint16 m_rokh_neprplat = 0;
    qint16 m_rokh_odpracov = 0;
    qint16 m_rokh_pohmimop = 0;
    qint16 m_rokh_pohotnap = 0;
    qint16 m_rokh_prescasc = 0;
    qint16 m_rokh_prescasp = 0;
    qint16 m_konh_odpracnh = 0;
    qint16 m_konh_odpracov = 0;
    qint16 m_konh_prescasc = 0;
    qint16 m_konh_prescsnh = 0;
    qint32 m_mzvd_kratitnh = 0;
    qint32 m_mzvp_kratitnh = 0;
};

// PPOMER_MES: month results of a relation read back by later months.
class CDaoPPomerMes : public CDaoODBCRecordset
{
public:
    explicit CDaoPPomerMes(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // The month is a qint16 in all five classes, so it can be passed from one to another without
    // narrowing.
    qint16 m_mesic = 0;
    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_cislo_pp = 0;
    qint16 m_prum_hrezimhod = 0;
    quint8 m_prum_rozhodzac = 0;
    quint8 m_prum_mesicdny = 0;
    quint8 m_prum_odpracdny = 0;
    qint32 m_prum_plusq1 = 0;
    qint32 m_prum_plusq2 = 0;
    qint32 m_prum_plusq3 = 0;
    qint32 m_prum_plusq4 = 0;
    quint8 m_prum_rozhoddny = 0;
    quint8 m_prum_uvazekdny = 0;
    qint16 m_prum_rozhodhod = 0;
    qint16 m_prum_uvazekhod = 0;
    qint32 m_prum_vydelek = 0;
    qint32 m_prum_sumames = 0;
    qint32 m_prum_sumafix = 0;
    qint32 m_spoj_odvodzakl = 0;
    qint32 m_dpoj_odvodzakl = 0;
    qint32 m_zpoj_odvodzakl = 0;
    qint32 m_spoj_sumavzakl = 0;
    qint32 m_dpoj_sumavzakl = 0;
    qint32 m_zpoj_sumavzakl = 0;
    qint32 m_spoj_sumasuper = 0;
    qint32 m_dpoj_sumasuper = 0;
    qint32 m_zpoj_sumasuper = 0;
    quint8 m_zapv_rozhoddny = 0;
    quint8 m_zapv_rozsobned = 0;
    qint32 m_zapv_vydelek = 0;
    qint32 m_rodd_zapocvydl = 0;
    // Half the width of m_rodd_zapocvydl above despite the similar name, so a value copied from
    // there may not fit.
    qint16 m_rodd_zapocvydw = 0;
    quint8 m_rodd_posledden = 0;
};

// UVAZEK: the working-time pattern of a relation in a month.
class CDaoUvazek : public CDaoODBCRecordset
{
public:
    explicit CDaoUvazek(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_pracovnik_id = 0;
    qint32 m_firma_id = 0;
    qint16 m_cislo_pp = 0;
    quint8 m_odkud = 0;
    qint16 m_kod = 0;
    quint8 m_delkatur = 0;
    qint16 m_minpronepr = 0;
    // Kept as text although its neighbours are numbers; like m_minden it starts as a null string,
    // not as 0.
    QString m_minsmena;
    quint8 m_zactur = 0;
    quint8 m_delkames = 0;
    QString m_minden;
    qint16 m_mesic = 0;
};

// UZIV_DATA_PPOMER: month values of the user-defined indicators of a relation.
class CDaoUzivDataPPomer : public CDaoODBCRecordset
{
public:
    explicit CDaoUzivDataPPomer(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_cislo_pp = 0;
    qint16 m_mesic = 0;
    // One byte, so 0 to 255; the value that belongs to it is the whole number in m_hodnota.
    quint8 m_poradi = 0;
    qint32 m_hodnota = 0;
};
