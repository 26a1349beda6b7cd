/*
 * Declares the recordset whose members hold one row of PPOMER, each starting from a defined value
 * before any row is exchanged. The members are public, so calling code reads and sets the row's
 * values directly, while DoFieldExchange alone ties them to columns.
 */
#pragma once

// The employment relations of the employees.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// PPOMER: one employment relation of an employee.
class CDaoPPomer : public CDaoODBCRecordset
{
public:
    explicit CDaoPPomer(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // A new column needs a member here, a call in DoFieldExchange and a higher m_nFields in the
    // constructor.
    qint32 m_pracovnik_id = 0;
    qint32 m_firma_id = 0;
    qint16 m_cislo_pp = 0;
    qint16 m_priorit = 0;
    quint8 m_druh = 0;
    quint8 m_druh07 = 0;
    qint16 m_predpom = 0;
    COleDateTime m_nastzac;
    COleDateTime m_praczac;
    COleDateTime m_prackon;
    COleDateTime m_pracvyp;
    // The text members carry no length limit themselves; the widths are given in the exchange: 50
    // for this one, 6 for m_kzam and 255 for the other two.
    QString m_pompopis;
    QString m_funkce;
    quint8 m_platovy_stupen = 0;
    quint8 m_praxe_roku = 0;
    qint16 m_praxe_dnu = 0;
    qint16 m_soc_zdr_dan = 0;
    qint16 m_konec_kod = 0;
    qint16 m_kvalif_kod = 0;
    qint16 m_nastup_kod = 0;
    qint16 m_pprac_kod = 0;
    qint16 m_tdoba_kod = 0;
    COleDateTime m_nempzac;
    COleDateTime m_duchzac;
    COleDateTime m_zdrpzac;
    qint16 m_kracpocmes = 0;
    COleDateTime m_pdovkon;
    COleDateTime m_pdovzac;
    qint32 m_icse = 0;
    qint16 m_plzak_kod = 0;
    qint16 m_tarzv_kod = 0;
    QString m_ppomer_cislo;
    COleDateTime m_evidzac;
    QString m_kzam;
    qint16 m_narokdodat = 0;
    qint16 m_narokdovol = 0;
    qint16 m_logicky_neuplny = 0;
    qint16 m_platova_trida = 0;
    quint8 m_platova_trtyp = 0;
    // The one number that starts at -1 instead of 0, so a fresh object differs here from one
    // holding a stored 0.
    qint32 m_stan_pdoba = -1;
    qint16 m_l_kracpocmes = 0;
    qint16 m_l_proplpocmes = 0;
    qint16 m_l_vracpocmes = 0;
    qint16 m_l_vycerppocmes = 0;
    qint16 m_proplpocmes = 0;
    qint16 m_vracpocmes = 0;
    qint16 m_vycerpbudouc = 0;
    qint16 m_vycerppocmes = 0;
    qint16 m_proc_mm = 0;
    qint16 m_narokzakld = 0;
    COleDateTime m_nastzam;
    qint16 m_prcin_kod = 0;
    qint16 m_cizi_pojist_id = 0;
    qint16 m_zapoc_mesice = 0;
    qint16 m_zapoc_mucast = 0;
    qint16 m_zapoc_trvale = 0;
    qint16 m_flg_dovolena = 0;
};
