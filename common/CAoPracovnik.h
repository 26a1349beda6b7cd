#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The master record of the open employee: one row of table PRAC, held by the payroll engine
// while the employee is open. Members are named after their columns and kept in the order of
// the record; a new record holds zeros, empty texts and empty dates, except that it counts as
// logically incomplete (-1) and its birth-number field as holding another identifier (1).
class CAoPracovnik
{
public:
    CAoPracovnik();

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
    qint16 logicky_neuplny = -1;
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
    quint8 nema_rodcis = 1;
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

    // ---- master record ----
    // Every column field equal: texts exactly, dates by value and status, the period by month
    // and year (the identifier is not a column of the row).
    bool IsEqual(const CAoPracovnik& other) const;
    // Back to the state of a new record for the name, identity and credit fields; the other
    // fields keep their values.
    void Clear();
    // Every field but the two logical flags, the two credits and the processing period, from
    // the given record.
    void SetUdaje(const CAoPracovnik& zdroj);
    void SetOsobniCislo(const QString& cislo) { osobni_cislo = cislo; }

    // The birth number as stored when the field holds another identifier, else with "/" after
    // the sixth character.
    QString GetRodneCisloText() const;
    // Title before, first name and surname, then ", " and the title after.
    QString FormatJmenoTituly() const;
    // With `radky` surname, first name and the two titles on lines of their own; without,
    // FormatJmenoTituly4 of the record.
    QString FormatJmenoRadky(bool radky) const;
    // Surname, first name, the titles (joined by "," when both are set), birth surname and the
    // birth-number text, each on a line.
    QString FormatJmenoRodneRadky() const;
    // Surname, first name, the two titles, the birth-number text and the birth surname, each
    // on a line.
    QString FormatPracovnikRadky() const;
    // FormatPracovnikRadky and the number on a last line.
    QString FormatPracovnikRadek(qint32 cislo) const;

    // The retirement age (years x 100 + months): stored unless computed (`duchod_vyp` 0).
    quint16 GetDuchodVek() const;
    // The retirement date: stored with `duchod_vyp` 2, else from the age and the shortening.
    COleDateTime GetDatumDuchodu() const;

    // Where the employee stands with the old-age pension on a day: the pension age reached
    // (`duchod_nar`) without the further conditions, the conditions met (`duchod_spl`) without
    // drawing the pension, or the pension drawn (`duchod_pob`, which counts only once the
    // conditions are recorded as met); each from its date on.
    enum class DuchodStav
    {
        Zadny,
        Vek,
        Podminky,
        Pobira
    };
    DuchodStav GetDuchodStav(const COleDateTime& den) const;
};

// Title before and a blank when set, surname, a blank, first name, then ", " and the title
// after when set.
QString FormatJmenoTituly4(const QString& prijmeni, const QString& jmeno, const QString& titulPred,
                           const QString& titulZa);

// The statutory retirement age (years x 100 + months) by the year of birth, the sex (1 man,
// 2 woman, otherwise taken from the birth number) and, for a woman, the children raised. A
// birth date that is not valid is replaced by the one in the birth number.
quint16 GetDuchodovyVek(QStringView rodneCislo, COleDateTime& datumNarozeni, quint8 pohlavi,
                        quint16 deti);
// The date on which the age (less the shortening, both years x 100 + months) is reached; the
// day of birth or the last day of a shorter month. Empty without a birth date.
COleDateTime GetDatumDuchoduZVeku(QStringView rodneCislo, COleDateTime& datumNarozeni, quint16 vek,
                                  quint16 zkraceni);
// The retirement date; without `ulozenyVek` the age is computed first and given back.
void GetDatumDuchoduVek(COleDateTime& datum, bool ulozenyVek, QStringView rodneCislo,
                        COleDateTime& datumNarozeni, quint8 pohlavi, quint16 deti, quint16& vek,
                        quint16 zkraceni);

// The employee's full name: surname and first name trimmed, joined by a blank, then a blank and
// the titles when there are any (title before and title after, trimmed, joined by ", " when
// both are there).
QString FormatJmenoPracovnika(const CAoPracovnik& pracovnik);
