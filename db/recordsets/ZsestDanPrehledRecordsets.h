#pragma once

// Report work tables of the employer's tax statements.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// A work-table row of the statements of withheld tax, led by its firm, report user, employee,
// year, settlement group and tax office.
class CDaoSestDpzvRadek : public CDaoODBCRecordset
{
protected:
    // `pocetPoli` counts every column of the row, the leading ones too.
    CDaoSestDpzvRadek(CDaoODBCDatabase* database, int pocetPoli);
    // Binds the leading columns; a row's own columns follow them.
    void KlicFieldExchange(CDaoFieldExchange& fx);

public:
    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_rok = 0;
    quint8 m_vyuctgr = 0;
    qint32 m_fuorg_id = 0;
};

// ZSEST_DPZVS2_VETAO (work table).
class CDaoSestDpzvS2O : public CDaoSestDpzvRadek
{
public:
    explicit CDaoSestDpzvS2O(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint16 m_mesic = 0;
    qint32 m_kc_dpzi01 = 0;
    qint32 m_kc_dpzi02 = 0;
    qint32 m_kc_dpzi03 = 0;
    qint32 m_kc_dpzi04 = 0;
    qint32 m_kc_dpzi05 = 0;
    qint32 m_kc_dpzi06 = 0;
    qint32 m_kc_dpzi07 = 0;
    qint32 m_kc_dpzi08 = 0;
    qint32 m_kc_dpzi09 = 0;
};

// The correction lines (E) of both statements of withheld tax: ZSEST_DPZVS2_VETAE and
// ZSEST_DPZVD2_VETAE (work tables) hold the same columns.
class CDaoSestDpzvVetaE : public CDaoSestDpzvRadek
{
public:
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    quint8 m_pr_opr = 0;
    qint16 m_mesic_nespr = 0;
    COleDateTime m_d_puvsraz;
    qint16 m_mesic_opr = 0;
    COleDateTime m_d_dodsraz;
    qint32 m_kc_castka = 0;

protected:
    explicit CDaoSestDpzvVetaE(CDaoODBCDatabase* database);
};

class CDaoSestDpzvS2E : public CDaoSestDpzvVetaE
{
public:
    explicit CDaoSestDpzvS2E(CDaoODBCDatabase* database) : CDaoSestDpzvVetaE(database) {}
    QString GetDefaultSQL() const override;
};

class CDaoSestDpzv2E : public CDaoSestDpzvVetaE
{
public:
    explicit CDaoSestDpzv2E(CDaoODBCDatabase* database) : CDaoSestDpzvVetaE(database) {}
    QString GetDefaultSQL() const override;
};

// ZSEST_DPZVD2_VETAC (work table).
class CDaoSestDpzv2C : public CDaoSestDpzvRadek
{
public:
    explicit CDaoSestDpzv2C(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    QString m_k_stat;
    QString m_prijmeni;
    QString m_jmeno;
    QString m_naz_obce;
    QString m_ulice;
    QString m_c_pop_or;
    QString m_psc;
    COleDateTime m_d_naroz;
    QString m_dic;
    QString m_rod_c;
    QString m_c_pasu;
    quint8 m_mes_zuct1 = 0;
    quint8 m_mes_zuct2 = 0;
    quint8 m_mes_zuct3 = 0;
    quint8 m_mes_zuct4 = 0;
    quint8 m_mes_zuct5 = 0;
    quint8 m_mes_zuct6 = 0;
    quint8 m_mes_zuct7 = 0;
    quint8 m_mes_zuct8 = 0;
    quint8 m_mes_zuct9 = 0;
    quint8 m_mes_zuct10 = 0;
    quint8 m_mes_zuct11 = 0;
    quint8 m_mes_zuct12 = 0;
    qint32 m_kc_prijmy = 0;
    qint32 m_kc_pojistne = 0;
    qint32 m_kc_zakldane = 0;
    qint32 m_kc_zalohy = 0;
};

// ZSEST_DPZVD2_VETAB (work table).
class CDaoSestDpzv2B : public CDaoSestDpzvRadek
{
public:
    explicit CDaoSestDpzv2B(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    QString m_naz_vykonu;
    qint32 m_poc_zam = 0;
    QString m_naz_obce_zuj;
    QString m_c_obce_zuj;
    QString m_naz_zko;
    QString m_c_zko;
};

// ZSEST_DPZVD2_VETAG (work table).
class CDaoSestDpzv2G : public CDaoSestDpzvRadek
{
public:
    explicit CDaoSestDpzv2G(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint16 m_mesic_06 = 0;
    qint32 m_uhrnprepl_s = 0;
    qint32 m_uhrnprepl_b = 0;
    qint32 m_uhrnprepl_z = 0;
    COleDateTime m_d_zadosti_06;
};
