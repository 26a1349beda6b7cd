#pragma once

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// A family member or another subject of a tax relief of an employee (table RODINA), keyed by
// its number `cislo_prisl`.
class CAoRodinaS
{
public:
    CAoRodinaS() = default;
    virtual ~CAoRodinaS() = default;
    CAoRodinaS(const CAoRodinaS&) = default;
    CAoRodinaS& operator=(const CAoRodinaS&) = default;

    bool IsEqual(const CAoRodinaS& other) const;

    // ---- values, numbering and texts ----
    // What the record is to the employee (`pomer`).
    static constexpr quint8 kDite = 1;
    static constexpr quint8 kDiteZtpp = 2;
    static constexpr quint8 kManzel = 11;
    static constexpr quint8 kManzelZtpp = 12;
    static constexpr quint8 kSkola = 50;   // the school of a student
    static constexpr quint8 kVeritel = 51; // the lender of a mortgage

    CAoRodinaS(quint16 cislo_prisl, const QString& rodcislo_ico, const COleDateTime& datum_narozeni,
               quint8 pohlavi, quint8 nema_rodcis, const QString& prijmeni_nazev,
               const QString& jmeno, const QString& titul_pred, const QString& titul_za,
               quint8 pomer, const CAoObdobi& sniz_dan, qint32 sniz_urok);
    // Every value but the number.
    void SetUdaje(const QString& rodcislo_ico, const COleDateTime& datum_narozeni, quint8 pohlavi,
                  quint8 nema_rodcis, const QString& prijmeni_nazev, const QString& jmeno,
                  const QString& titul_pred, const QString& titul_za, quint8 pomer,
                  const CAoObdobi& sniz_dan, qint32 sniz_urok);
    // A record without a number takes the last record's number + 1, or 1 in an empty list.
    void PriradCislo(const CAoRodinaS* posledni);
    // A person: whether `pomer` names a child or a spouse.
    bool IsOsoba() const;
    // The lender's branch and number, a date of birth read from a substitute birth number, or
    // the birth number or identification number as stored.
    QString GetIdentifikace() const;
    // A person's birth number for display ("/" after the sixth character), else as stored.
    QString GetRodCisloText() const;
    // The full name: a school's and a lender's name parts joined by ", ", a person's titles
    // and names separated by blanks.
    QString FormatCeleJmeno() const;
    // The identifying text, `oddelovac` when it is not empty, and the full name.
    QString GetPopis(const QString& oddelovac) const;

    quint16 cislo_prisl = 0;
    QString rodcislo_ico;
    COleDateTime datum_narozeni = InitDatumNull();
    quint8 pohlavi = 0;
    quint8 nema_rodcis = 0;
    QString prijmeni_nazev;
    QString jmeno;
    QString titul_pred;
    QString titul_za;
    quint8 pomer = 0;
    qint32 sniz_urok = 0;
    CAoObdobi sniz_dan; // sniz_danmes, sniz_danrok
};
