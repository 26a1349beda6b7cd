#pragma once

#include "common/CAoObdobi.h"
#include "db/recordsets/CAoSocialRadek.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavySocial.h"

#include <QtGlobal>
#include <list>
#include <optional>
#include <vector>

class CBoMzdaS;

// The social-insurance overview of the months up to 2008 (data code 1): per processed month of
// each employee one row per relation that belongs in the overview, with its base or income,
// premiums (before 2008), absence and excluded days and benefits; in 2008 first a row of the
// employee (relation 0) that carries the employee's base and premiums. Later months give no
// rows. The rows of the run replace the previous run's of the firm and user when it ends.
class CBoZdrojSocPoj : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 1;

    CBoZdrojSocPoj(CDBSestavy* sestavy, const CAoZdrojParam& param);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void FlushData() override;

    const std::vector<CAoSocialRadek>& GetRadky() const { return m_radky; }

    // The codes of the other benefits (group 28xx but 2800 and 2801) of a relation month's
    // wage items: a code not yet held takes the first free of `e` and `f`; a third is left.
    static void UpdateKodyDavek(const std::list<CBoMzdaS>& mzdy, quint16& e, quint16& f);

private:
    // The values of a relation that decide whether it gets a row.
    struct Pojistne
    {
        qint32 zaklad = 0;   // I1, in 2008 the base of the premium split
        qint32 pojistne = 0; // P, in 2008 the employer's premium of the split
        qint32 sazba = 0;    // S1: the entered supplement to the employee's premium
        qint32 org = 0;      // S2: the entered supplement to the employer's premium
        qint32 davky = 0;    // B
        qint32 prijem = 0;   // I3
    };

    void processPomery(bool rok2008);
    void addPracovnikRadek08();
    void writePomer(CBoMzdyStroj::PomerPos pos, const Pojistne& p, bool rok2008, qint32 zaklad08);
    // The absence days of the relation's month by the day rule.
    qint32 dnyNepritomnosti(const CAoPracPomerS& pomer, const CBoPomerMes& mes) const;
    // The hours worked of an agreement for the agreement rule.
    qint32 odpracovano(CBoMzdyStroj::PomerPos pos) const;
    qint32 hodnotaPomeru(int index, quint16 kod, bool vsechnyOdkud,
                         CBoMzdyStroj::PomerPos pos) const;
    qint32 prijemPomeru(const CBoPomerMes* mes) const;
    void pridatRadek(CAoSocialRadek& r);

    // The value and the participation month selectors of the month being processed.
    qint32 m_hodnoty = 1;
    qint32 m_ucast = 1;
    // The codes of the other benefits. The printed overview sums each column over an office
    // under one caption, so a code keeps its column for every employee of the run.
    quint16 m_kodE = 0;
    quint16 m_kodF = 0;
    CAoObdobi m_obdobi;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavySocial> m_uloziste;
    // The run's rows, written together when the run ends (FlushData): the table was emptied
    // when the source opened, and a run stopped or failed midway leaves none of its rows
    // rather than some employees' rows, which the printed overview and its export would give
    // as the firm's whole month.
    std::vector<CAoSocialRadek> m_radky;
};
