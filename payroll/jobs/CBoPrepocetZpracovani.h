#pragma once

#include "db/CDaoProgress.h"
#include "payroll/base/CBoZpracovaniStroj.h"

#include <QtGlobal>
#include <map>

class CAoStavZpsSum;
class CBoCasovyStav;

// A progress window whose Cancel button the long runs poll.
class CBoPrubehSeZrusenim : public CDaoProgress
{
public:
    virtual bool CheckCancel() = 0;
};

// The recalculation of every employee after a database upgrade: each employee is opened, gets
// the upgrade's data fixes for the old version, has its month computed again and is saved. A
// step machine (1 → 2 → 100, 21 → 22 → 100, 41 → 42 → 100, then 0) whose step code and last
// finished employee go into STAV_KONFIG in the same transaction as each employee's data.
class CBoPrepocetZpracovani
{
public:
    static constexpr qint32 kZpravaTarif = 5926;

    CBoPrepocetZpracovani(CBoCasovyStav& stav, CBoKonverzeStroj& stroj, quint8 typ,
                          qint32 pracovnik);

    // Runs the steps until the step code is 0; 1 when the user cancelled a walk (the employee
    // in hand is saved and the next run continues after it), else 0.
    int Run(CDaoProgress& progress, qint32 staraVerze, qint32 novaVerze);

    quint8 GetKrok() const { return m_krok; }
    qint32 GetPracovnik() const { return m_pracovnik; }
    quint16 GetRokZps() const { return m_rokZps; }

private:
    void uloz();
    bool pruchod(CDaoProgress& progress, bool prepocet);
    void prepocetPracovnika();
    void zalozitRokZps(bool obnovit);
    void konec();

    CBoCasovyStav& m_stav;
    CBoKonverzeStroj& m_stroj;
    quint8 m_krok = 0;
    qint32 m_pracovnik = 0;
    qint32 m_staraVerze = 0;
    qint32 m_novaVerze = 0;
    CDaoTarifniPlaty m_tarifyPred;
    CDaoTarifniPlaty m_tarifyPo;
    qint32 m_zpravaTarif = 0;
    quint16 m_rokZps = 0;
    CAoStavZpsSum* m_rokZpsRadek = nullptr;
};
