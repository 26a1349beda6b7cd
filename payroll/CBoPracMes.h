#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoPojPPInfo.h"
#include "common/CBoMzdaS.h"
#include "common/CBoSrazkaS.h"
#include "payroll/CBoPomerMes.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <list>
#include <span>
#include <vector>

class CAoPomerKalendarS;
class CAoPracPomerS;
class CBoCasovyStav;
class CBoNeprS;
class CDaoZulpasData;

// A relation's participation record in one of the employee month's participation lists, with
// the relation month it was decided for (owned by the same employee month).
struct CBoUcastPomeru
{
    CAoPojPPInfo info;
    CBoPomerMes* pomerMes = nullptr;
};

// One employee's month under computation: its period, the months of the employee's employment
// relations, the employee's own item lists (tax and insurance items 3xxx, advances and
// contributions 4xxx, deductions with the amount to pay out 5xxx, assignments 6xxx) and the
// participation lists that the year's rules build. Every item list is kept in the order of
// CBoMzdaS::IsAfter, and every item enters it through InsertMzda, which numbers it. The
// payroll engine owns the month objects of the open employee.
//
// The participation lists are built by the month's preparation from the relation months'
// participation decisions; PrepareUcastSeznamy empties them and says which lists the year's
// rules build (GetUcastPriprava), the building itself belongs to those steps.
class CBoPracMes
{
public:
    using Pomery = std::list<CBoPomerMes>;
    using Polozky = std::list<CBoMzdaS>;
    using Srazky = std::list<CBoSrazkaS>;
    using Ucasti = std::vector<CBoUcastPomeru>;
    // The element of the 2008 lists: one record per relation month with a non-empty record.
    using Ucasti2008 = std::vector<CAoPojPPInfo>;

    // Which participation lists the rules of a period build.
    enum class UcastPriprava
    {
        Zadne,
        Seznamy2008,
        Seznamy2009
    };

    // Empty period, empty lists; `souhrnny` is non-zero for a summary month that is only read.
    explicit CBoPracMes(qint32 souhrnny = 0);
    CBoPracMes(const CAoObdobi& obdobi, qint32 souhrnny = 0);
    // Deep copies of the relation months and item lists; the participation lists are not
    // copied but prepared anew for the period.
    CBoPracMes(const CBoPracMes& other);
    CBoPracMes& operator=(const CBoPracMes& other);
    ~CBoPracMes();

    // As operator=, each copied relation month bound to the record of `pomery` that has its
    // relation number (to none when `pomery` has no such record).
    void AssignPrevazane(const CBoPracMes& other, std::span<CAoPracPomerS> pomery);

    // Empties the five participation lists; `flag` goes to the building steps.
    void PrepareUcastSeznamy(int flag);
    static UcastPriprava GetUcastPriprava(const CAoObdobi& obdobi);
    // Working values 0 and every list empty; the period and the summary flag stay.
    void Clear();

    const CAoObdobi& GetObdobi() const { return m_obdobi; }
    void SetObdobi(const CAoObdobi& obdobi) { m_obdobi = obdobi; }
    qint32 GetSouhrnny() const { return m_souhrnny; }
    bool IsSouhrnny() const { return m_souhrnny != 0; }

    // ---- relation months ----
    // The first relation month whose record has the number; null / the end when none.
    CBoPomerMes* FindPomer(quint16 cisloPp);
    const CBoPomerMes* FindPomer(quint16 cisloPp) const;
    Pomery::iterator FindPomerIter(quint16 cisloPp);
    // Adds a relation month for the record (at the end of the list).
    CBoPomerMes& AddPomerMes(CAoPracPomerS* pomer);

    // ---- loading: the rows the table loads hand the payroll engine ----
    // A DAN row: codes 3000 to 3999 to the tax and insurance items, 6000 to 6999 to the
    // assignment items; null for any other code, which is not kept.
    CBoMzdaS* AddPolozkaMesice(const CBoMzdaS& polozka);
    // A SRAZKA row: 4000 to 4999 to the advances, 5000 to 5999 to the deductions; null for any
    // other code.
    CBoSrazkaS* AddSrazka(const CBoSrazkaS& srazka);
    // A MZDA, NEPRIT or UVAZEK row of the relation with the number; null when the month has
    // no month of that relation (the row is dropped).
    CBoMzdaS* AddMzdaPomer(quint16 cisloPp, const CBoMzdaS& polozka);
    CBoNeprS* AddNeprit(quint16 cisloPp, const CBoNeprS& neprit);
    CAoPomerKalendarS* AddUvazek(quint16 cisloPp, const CAoPomerKalendarS& kalendar);

    // ---- items of the employee ----
    // Inserts a copy, numbered, into the tax and insurance items (3xxx) or the assignment
    // items (6xxx); null for any other code, which is not inserted.
    CBoMzdaS* InsertPolozka(const CBoMzdaS& polozka);
    // The item of the key in the tax and insurance items or the assignment items (by the
    // code's group); origin 100, code 0 and number 0 match anything (FindMzda). Null for codes
    // of other groups and when none matches.
    CBoMzdaS* FindPolozka(quint8 odkud, quint16 kod, quint8 cislo);

    // ---- assignment ----
    // The month's own first item 6100 and its department number; null and 0 when none.
    const CBoMzdaS* GetZarazeniUtvar(qint32& utvar) const;
    qint32 GetUtvar() const;
    // Flag 0x4000 of the item 6100: the department belongs to pay group 1.
    bool IsUtvarSkupina1() const;
    // The text of the department that the item 6100 assigns; when it has none, the name of
    // the organisation `org` (the open firm's); empty when neither has a text.
    QString GetNazevUtvaruText(CDaoZulpasData& data, qint32 org) const;
    // The month's own item 6101 and its source, cost centre, activity and job order; null and
    // zeros when none.
    const CBoMzdaS* GetZarazeniUcetHodnoty(quint32& zdroj, qint32& stred, qint32& cinnost,
                                           quint32& zakazka) const;
    // The relation month's own item 6000 and the same four values; null and zeros for the end
    // position or a relation month without one.
    const CBoMzdaS* GetPomerUvazek(Pomery::const_iterator pomer, quint32& zdroj, qint32& stred,
                                   qint32& cinnost, quint32& zakazka) const;
    const CBoMzdaS* GetPomerUvazekCislo(quint16 cisloPp, quint32& zdroj, qint32& stred,
                                        qint32& cinnost, quint32& zakazka) const;
    // The engine's setting of the department on its current month: kind 1 sets the value
    // field and flag 0x0200, kind 2 the department number, any other kind both; kinds other
    // than 1 clear flag 0x0200. Flag 0x4000 follows `isSkupina1` of the department number
    // afterwards. False, with nothing changed, when the month has no own item 6100.
    bool SetZarazeniUtvar(qint32 hodnota, int druh, const std::function<bool(qint32)>& isSkupina1);

    // ---- period and flags ----
    // The period in which the month is paid: the month after the month's period when the pay
    // date of its pay group (the month-state row's date, else the firm's pay date) is valid
    // and falls in another month; else the month's period.
    void GetObdobiVyplaty(CAoObdobi& obdobi, const CBoCasovyStav& stav) const;
    // True when an advance item of code 4000 to 4004 has a non-zero value.
    bool HasZalohy() const;

    // ---- carried-over items ----
    // Origin n in 1 to 12, or every origin 1 to 12 for any other n. From the tax and
    // insurance items only, or from those, the assignment items and every relation month.
    void DropPolozkyOdkudDane(int odkud);
    void DropPolozkyOdkud(int odkud);

    // Working values of the computation.
    qint32 m_pracovni1 = 0;
    qint32 m_pracovni2 = 0;

    Ucasti2008 m_ucast2008Seznam1;
    Ucasti2008 m_ucast2008Seznam2;
    Ucasti2008 m_ucast2008Seznam3;
    Ucasti m_ucastSoc; // social insurance, from 2009
    Ucasti m_ucastZdr; // health insurance, from 2009

    Pomery m_pomery;
    Polozky m_dane;     // tax and insurance items (3xxx)
    Srazky m_zalohy;    // advances and contributions (4xxx)
    Srazky m_srazky;    // deductions and the amount to pay out (5xxx)
    Polozky m_zarazeni; // assignment items (6xxx)

private:
    void copyFrom(const CBoPracMes& other);

    qint32 m_souhrnny = 0;
    CAoObdobi m_obdobi;
};

// True when the month's period lies before the current period.
bool IsMinulyMesic(const CBoPracMes& mesic, const CAoObdobi& aktualni);
// The same against the current period of the period state; false while there is none.
bool IsMinulyMesic(const CBoPracMes& mesic);
