#pragma once

#include <QtGlobal>

class CAoDanRok;
class CAoHlaseniZPS;
class CAoPojistitelS;
class CAoPomerDovRok;
class CAoPomerDovS;
class CAoPomerKalendarS;
class CAoPomerMesS;
class CAoPomerOzpS;
class CAoPomerPraxS;
class CAoPomerSumS;
class CAoPracNepritS;
class CAoPracPomerS;
class CAoPrijmyMesS;
class CAoPrijmySSPS;
class CAoProhlaseniPolozka;
class CAoRodinaS;
class CBoMzdaS;
class CBoNeprS;
class CBoSrazkaS;

// The payroll engine as the table loads see it: the loads build one record per row and hand
// it here. The engine decides where a record goes; a row of a relation that the open employee
// does not have (or whose relation has no month object) is dropped there without a message.
// For the month loads the receiver stands for the engine together with the employee month it
// fills.
// Breaks the cycle db -> payroll: the table loads fill the engine without including it.
class CBoMzdyStrojPrijemce
{
public:
    virtual ~CBoMzdyStrojPrijemce() = default;

    // ---- items of the employee month ----
    // A DAN row: codes 3000 to 3999 and 6000 to 6999 are kept by the employee month.
    virtual void AddPolozkaMesice(const CBoMzdaS& polozka) = 0;
    // A SRAZKA row: codes 4000 to 5999 are kept.
    virtual void AddSrazka(const CBoSrazkaS& srazka) = 0;
    // A MZDA row of the relation with that number.
    virtual void AddMzdaPomer(quint16 cisloPp, const CBoMzdaS& polozka) = 0;
    // A NEPRIT row of the relation with that number.
    virtual void AddNeprit(quint16 cisloPp, const CBoNeprS& neprit) = 0;
    // A UVAZEK row: fills the relation month's calendar of the same origin and number, or
    // adds it.
    virtual void AddUvazek(quint16 cisloPp, const CAoPomerKalendarS& kalendar) = 0;

    // ---- records of the open employee ----
    virtual void AddPomer(const CAoPracPomerS& pomer) = 0;
    virtual void AddPomerDovRok(quint16 cisloPp, const CAoPomerDovRok& radek) = 0;
    // 15490 when the employee has no such relation, else 0.
    virtual int AddPomerPraxe(quint16 cisloPp, const CAoPomerPraxS& praxe) = 0;
    virtual void AddPomerOzp(quint16 cisloPp, const CAoPomerOzpS& radek) = 0;
    virtual void AddPomerDov(quint16 cisloPp, const CAoPomerDovS& radek) = 0;
    virtual void AddPomerSum(quint16 cisloPp, const CAoPomerSumS& radek) = 0;
    virtual void AddPomerMes(quint16 cisloPp, const CAoPomerMesS& radek) = 0;
    virtual void AddPojistitel(const CAoPojistitelS& pojistitel) = 0;
    virtual void AddHlaseniZP(const CAoHlaseniZPS& hlaseni) = 0;
    virtual void AddPracNeprit(const CAoPracNepritS& neprit) = 0;
    virtual void AddRodina(const CAoRodinaS& clen) = 0;
    // A yearly tax record with an empty item list.
    virtual void AddDanRok(const CAoDanRok& danRok) = 0;
    // A declaration item of the yearly record of that year and payer.
    virtual void AddProhlaseni(quint16 rok, quint8 cisloPlatce,
                               const CAoProhlaseniPolozka& polozka) = 0;
    virtual void AddPrijemMes(const CAoPrijmyMesS& prijem) = 0;
    virtual void AddPrijemSSP(const CAoPrijmySSPS& prijem) = 0;
};
