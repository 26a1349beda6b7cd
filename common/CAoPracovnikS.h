#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The master record of the open employee: one row of table PRAC, held by the payroll engine
// while the employee is open. Members are named after their columns and kept in the order of
// the record; a new record holds zeros, empty texts and empty dates.
class CAoPracovnikS
{
public:
    CAoPracovnikS();

    // Grouped setters of the employee load; each stores its values and changes nothing else.
    // Credited service: [zapocet_datum], [zapocet_roku], [zapocet_dnu].
    void SetZapocet(const COleDateTime& datum, quint8 roku, qint16 dnu);
    // Initial credited service: [zap_puv_datum], [zap_puv_roku], [zap_puv_dnu].
    void SetZapocetPuvodni(const COleDateTime& datum, quint8 roku, qint16 dnu);
    // The cancellation flag, stored as a byte in the table.
    void SetLogickyZrusen(quint8 zrusen) { logicky_zrusen = zrusen; }
    void SetLogickyNeuplny(qint16 neuplny) { logicky_neuplny = neuplny; }
    // The counted period from its period key ([pocitane_obdobi]).
    void SetPocitaneObdobi(quint16 kod) { pocitane_obdobi.SetFromKod(kod); }

    qint32 logicky_zrusen = 0; // the cancellation flag (a byte in the table)
    qint32 person_info = 0;
    qint16 logicky_neuplny = 0;
    QString rodne_cislo;
    QString rodne_prijmeni;
    QString prijmeni;
    QString jmeno;
    QString titul_pred;
    QString titul_za;
    QString misto_narozeni;
    qint16 stat_narozeni = 0;
    COleDateTime datum_narozeni;
    quint8 pohlavi = 0;
    quint8 nema_rodcis = 0;
    qint16 rodst_kod = 0;
    quint8 osamel_ziv = 0;
    quint8 dovjenodpr = 0;
    COleDateTime zap_puv_datum;
    quint8 zap_puv_roku = 0;
    qint16 zap_puv_dnu = 0;
    COleDateTime zapocet_datum;
    quint8 zapocet_roku = 0;
    qint16 zapocet_dnu = 0;
    QString osobni_cislo;
    QString evid_cislo;
    COleDateTime duchod_pob;
    COleDateTime duchod_pobn;
    COleDateTime duchod_nar;
    COleDateTime duchod_spl;
    qint16 vychov_deti = 0;
    QString prukaz_obc;
    QString prukaz_pas;
    QString cizinec_rc;
    CAoObdobi pocitane_obdobi; // stored as its period key
    qint16 obcan_kod = 0;
    qint16 duchod_kod = 0;
    qint16 zdrav_kod = 0;
    qint16 zpsst_kod = 0;
    quint8 duchod_eld = 0;
    quint8 duchod_vyp = 0;
    qint16 duchod_vek = 0;
    qint16 duchod_pos = 0;
    // The employee's identifier ([ppracovnik_id]), set by whoever opens the employee; message
    // rows about the open employee carry it.
    qint32 ppracovnik_id = 0;
};

// The employee's full name: surname and first name trimmed, joined by a blank, then a blank and
// the titles when there are any (title before and title after, trimmed, joined by ", " when
// both are there).
QString FormatJmenoPracovnika(const CAoPracovnikS& pracovnik);
