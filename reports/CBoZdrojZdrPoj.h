#pragma once

#include "common/CAoPracovnik.h"
#include "db/recordsets/ZsestZdrav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyZdrav.h"

#include <QString>
#include <QtGlobal>
#include <list>
#include <optional>
#include <set>
#include <vector>

class CBoZdrojeTovarna;

// The health-insurance overview (data code 2): per processed month of each employee one row
// per relation that belongs in the overview (in 2008 one row of the employee), with the base
// and both premiums, the insurer, the insurance number, the reasons of the month and the
// categories for which the state pays; stored for the firm and user when the run ends.
class CBoZdrojZdrPoj : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 2;

    CBoZdrojZdrPoj(CDBSestavy* sestavy, const CAoZdrojParam& param);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    // Replaces the firm's and user's rows of the data code by the rows of this run.
    void FlushData() override;

    const std::vector<CAoZdravRadek>& GetRadky() const { return m_radky; }

    // The category word of the persons for whom the state pays, from the items 3014 of the
    // list (the last one wins): the low byte is cleared when the validity packed in the
    // cost-centre (from) and amount (to) fields does not reach the month, the high byte when
    // the validity in the activity and job-order fields does not.
    static qint32 GetPlatiStat(const std::list<CBoMzdaS>& danpoj, const CAoObdobi& obdobi);

    // The substitute insurance number of a foreigner whom the insurer knows by no number: "M"
    // for a man's birth number, else "Z", and the date of birth the master record holds
    // (a foreigner often has no birth number to take it from).
    static QString GetNahradniCislo(const CAoPracovnik& pracovnik);

private:
    void buildPomerRadek(CBoMzdyStroj::PomerPos pomer, bool od2009);
    void buildPracovnikRadek08();
    // The reason codes (absence codes 2300 to 2503 that start in the month) and the days of
    // military-service absences (methods 68 and 69) of the relation: their lengths summed, or
    // the days of the month marked in `dny`.
    void projdiNepritomnosti(CBoMzdyStroj::PomerPos pomer, std::set<quint16>& kody, int& delka,
                             quint32& dny) const;
    // The values every row takes from the employee, then the row appended.
    void pridatRadek(CAoZdravRadek& r, qint32 zaklad, qint32 zam, qint32 org,
                     const std::set<quint16>& kody);
    QString textDuvodu(const std::set<quint16>& kody) const;
    // The insurer, the insurance number as the row keeps it, from the participation month.
    void zarazeni(qint32& pojistovna, QString& cislo);
    qint32 hodnotaPomeru(int index, quint16 kod, bool vsechnyOdkud,
                         CBoMzdyStroj::PomerPos pomer) const;
    qint32 hodnotaPracovnika(int index, quint16 kod) const;

    // The value and the participation month selectors of the month being processed.
    qint32 m_hodnoty = 1;
    qint32 m_ucast = 1;
    CAoObdobi m_obdobi;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyZdrav> m_uloziste;
    // The run's rows, written together when the run ends (FlushData): the table was emptied
    // when the source opened, and a run stopped or failed midway leaves none of its rows
    // rather than some employees' rows, which the printed overview and its export would give
    // as the firm's whole month.
    std::vector<CAoZdravRadek> m_radky;
};

// Registers the makers of the insurance overview sources.
void RegisterZdrojePrehleduPoj(CBoZdrojeTovarna& tovarna);
