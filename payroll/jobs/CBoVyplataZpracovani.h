#pragma once

#include "common/CAoObdobi.h"
#include "common/CBoPlatbyKonfig.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <unordered_map>

class CBoCasovyStav;
class CBoVyplataStroj;
class CBoZpracovaniChyba;
class CDaoProgress;
struct CBoVyuctovaniPracovnika;

// The report runs of the pay-out job: each selection of the user's report list is prepared for
// a period with the four run arguments and its sources released.
class CBoSestavyVyplaty
{
public:
    enum class Vyber
    {
        Zalohove,   // type value 16
        Rocni,      // report flag 8
        Uzaverkove, // flag 2 (flag 4 in the first quarter), kinds outside the monthly ones
        Mesicni     // kinds 2 to 12 and 14 to 17
    };
    virtual ~CBoSestavyVyplaty() = default;
    // True when every report of the selection could be made (a report whose data source the
    // program does not have cannot).
    virtual bool Spustit(Vyber vyber, const CAoObdobi& obdobi, const std::array<int, 4>& args) = 0;
    // What the last run's sources told the user (a payment that could not be made), taken
    // once: the job puts it in its list of changes rather than in a message box.
    virtual QStringList TakeZpravy() { return {}; }
    // Whether the clerk's Cancel stopped the last run before its reports were made.
    virtual bool IsZruseno() const { return false; }
};

// The pay-out job: pays out the month's advances (steps 1 to 3), or pays out the settlement and
// closes the month (20 to 29), or pays out a first settlement without closing (120 to 129). A
// step machine whose step code and last finished employee go into STAV_KONFIG in the same
// transaction as the work of each step and of each employee, so that a broken-off run goes on
// where it stopped. A step that fails leaves the data of that step as it was and raises
// CBoZpracovaniChyba naming it. The settlement walk settles every employee it can; when one
// fails, the job raises CBoZpracovaniChyba naming those left at the end of the walk, before the
// month moves on, and running it again settles only them.
class CBoVyplataZpracovani
{
public:
    static constexpr qint32 kHranicePodpurciDoby = 270;

    CBoVyplataZpracovani(CBoCasovyStav& stav, CBoVyplataStroj& stroj, quint8 krok, qint32 mzdl,
                         qint32 pracovnik);

    // The report runs; without them, or when a report of a step could not be made, the step
    // writes into the list of changes that its reports were not made.
    void SetSestavy(CBoSestavyVyplaty* sestavy) { m_sestavy = sestavy; }
    // The support-period limit in days (the default 270 unless the user's settings say
    // otherwise).
    void SetHranicePodpurciDoby(qint32 dny) { m_hranice = dny; }

    // Runs the steps until the step code is 0.
    void Run(CDaoProgress& progress, const COleDateTime& datum);

    // The payee of component 3000 (advance tax) or 3001 (withholding tax) for the department,
    // the firm's tax office when the payment configuration names none.
    qint32 GetUradDane(qint32 utvar) const;
    qint32 GetUradDaneSrazkove(qint32 utvar) const;

    quint8 GetKrok() const { return m_krok; }
    qint32 GetPracovnik() const { return m_pracovnik; }
    const CAoObdobi& GetObdobi() const { return m_obdobi; }

private:
    bool isPredem() const { return m_krok >= 100; }
    quint8 kod(quint8 krok) const { return quint8(isPredem() ? krok + 100 : krok); }
    void uloz();
    void runKrok(CDaoProgress& progress, const COleDateTime& datum);
    void zalohyZacatek(const COleDateTime& datum);
    void zalohyPruchod(CDaoProgress& progress);
    void vyuctovaniZacatek(const COleDateTime& datum);
    void svatky();
    void novyPruchod();
    void vyuctovaniPruchod(CDaoProgress& progress);
    bool isVyuctovan(const std::unordered_map<qint32, CAoObdobi>& spocitano,
                     qint32 pracovnik) const;
    // Employees per transaction of the walks (the data set's setting).
    qint32 velikostDavky() const;
    // The stop of a walk by the clerk's Cancel, after `pracovniku` employees of this run.
    CBoZpracovaniChyba zastaveno(const QString& vyplata, const QString& hotovo, qint32 pracovniku,
                                 const QString& znovu) const;
    // Whether the last step runs the annual reports of the new year.
    bool isRocniNovehoRoku() const;
    // The stop by the clerk's Cancel before the step of the step code, or in its reports.
    CBoZpracovaniChyba preruseno() const;
    void kontrolaPodpurciDoby(qint32 pracovnik);
    void pricistSumy(const CBoVyuctovaniPracovnika& sumy, qint32 socialni, qint32 zdravotni);
    void dalsiMesic();
    void sestavy(CBoSestavyVyplaty::Vyber vyber, const CAoObdobi& obdobi,
                 const std::array<int, 4>& args, const QString& popis);
    qint32 urad(quint16 kod, qint32 utvar) const;

    CBoCasovyStav& m_stav;
    CBoVyplataStroj& m_stroj;
    CBoSestavyVyplaty* m_sestavy = nullptr;
    quint8 m_krok = 0;
    qint32 m_mzdl = 0;
    qint32 m_pracovnik = 0;
    CAoObdobi m_obdobi;
    bool m_predem = false;
    CBoPlatbyKonfig m_platby;
    qint32 m_hranice = kHranicePodpurciDoby;
};
