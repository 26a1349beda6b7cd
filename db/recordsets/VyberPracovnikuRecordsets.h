#pragma once

// The employee lists of a month through the department assignment.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// VYBERPRACOVNIKY: one row per employment relation and month with a department assignment (read
// only).
class CDaoVyberPracovniky : public CDaoODBCRecordset
{
public:
    explicit CDaoVyberPracovniky(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // The full name of the current row, formed like CDaoPracJmeno::GetCeleJmeno.
    QString GetCeleJmeno() const;

    quint8 m_nMesicId = 0; // the month parameter "nMesicId"

    qint32 m_ffirma_id = 0;
    QString m_firnazev;
    qint32 m_ppracovnik_id = 0;
    qint16 m_cislo_pp = 0;
    quint8 m_mesic = 0;
    quint8 m_logicky_zrusen = 0;
    qint16 m_prac_neuplny = 0;
    qint16 m_vyuct_cast = 0;
    qint32 m_cislo_zdroj = 0;
    qint32 m_cislo_stred = 0;
    qint32 m_cislo_cinnost = 0;
    qint32 m_cislo_zakazka = 0;
    qint32 m_uutvar_id = 0;
    QString m_utvnazev;
    qint16 m_zeme_cislo = 0;
    quint8 m_vyuctgr = 0;
    qint32 m_utpres_id = 0;
    QString m_uprnazev;
    qint32 m_uuzivatel_id = 0;
    QString m_uzivjmeno;
    qint32 m_personal_id = 0;
    qint32 m_prohlizet_id = 0;
    qint32 m_omezproh_id = 0;
    qint32 m_referzp_id = 0;
    qint32 m_uziv_pres = 0;
    qint32 m_pers_pres = 0;
    qint32 m_proh_pres = 0;
    qint32 m_omez_pres = 0;
    qint32 m_refz_pres = 0;
    qint32 m_utvar_zdroj = 0;
    qint32 m_utvar_stred = 0;
    qint32 m_utvar_cinn = 0;
    qint32 m_utvar_zakaz = 0;
    qint32 m_upres_zdroj = 0;
    qint32 m_upres_stred = 0;
    qint32 m_upres_cinn = 0;
    qint32 m_upres_zakaz = 0;
    QString m_osobni_cislo;
    QString m_ppomer_cislo;
    QString m_pompopis;
    QString m_prijmeni;
    QString m_jmeno;
    QString m_titul_pred;
    QString m_titul_za;
    COleDateTime m_datum_narozeni;
    QString m_rodne_cislo;
    quint8 m_nema_rodcis = 0;
    quint8 m_pohlavi = 0;
    COleDateTime m_prackon;
    COleDateTime m_praczac;
    quint8 m_druh = 0;
    quint8 m_druh07 = 0;
    QString m_funkce;
    qint32 m_kzam = 0;
    qint16 m_praxe_dnu = 0;
    quint8 m_praxe_roku = 0;
    qint32 m_platova_trida = 0;
    quint8 m_platovy_stupen = 0;
};

// KROKUJPRACOVNIKY: one row per employee and month with a department assignment (read only).
class CDaoKrokujAllPrac : public CDaoODBCRecordset
{
public:
    explicit CDaoKrokujAllPrac(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // Restricts the next open to the rows of one month.
    void SetMesicParam(quint8 mesic);

    quint8 m_nMesicId = 0; // the month parameter "nMesicId"

    qint32 m_ffirma_id = 0;
    QString m_firnazev;
    qint32 m_ppracovnik_id = 0;
    QString m_rodne_cislo;
    QString m_osobni_cislo;
    QString m_prijmeni;
    QString m_jmeno;
    QString m_titul_pred;
    QString m_titul_za;
    quint8 m_logicky_zrusen = 0;
    qint32 m_uutvar_id = 0;
    QString m_utvnazev;
    quint8 m_mesic = 0;
    quint8 m_vyuctgr = 0;
    qint16 m_zeme_cislo = 0;
    qint32 m_uzivatel_id = 0;
    COleDateTime m_datum_narozeni;
    qint16 m_pocitane_obdobi = 0;
    qint16 m_prac_neuplny = 0;
    qint16 m_vyuct_cast = 0;
};
