#pragma once

#include "db/recordsets/CAoPotvrzRadek.h"
#include "reports/CBoZdrojPotvrzObdobi.h"
#include "reports/stores/CDBSestavyPotvrz.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class CBoMzdyStroj;
class CBoZdrojeTovarna;
class CDaoZulpasData;

// Adds to the sums the processed employee month's assessment base (the rate of the items 6006,
// 6007 or 6008 for the code 3016, 3019 or 3025) and the employee's premium (the items of the code
// itself), in whole crowns, from the lists where the month's year keeps them: of the current
// period only the month's own items, of a past one all of them.
void AddPojistne(CBoMzdyStroj& stroj, quint16 kod, qint64& zaklad, qint64& pojistne);

// The certificates that cover an employee as a whole over the definition's months (health
// insurers, social insurance bases): no dialog, one head per employee with relation 0 and no
// employment dates, the employee filter applied once per employee. Heads and rows of a run are
// written in its finishing step in one transaction.
class CBoZdrojPotvrzPojisteni : public CBoZdrojPotvrzObdobi
{
public:
    CBoZdrojPotvrzPojisteni(CDBSestavy* sestavy, const CAoZdrojParam& param,
                            const std::set<qint32>& pracovnici);

    void BeginPracovnik(qint32 argument) override;

protected:
    void ParseParams(const CAoSestParam* definice) override { Q_UNUSED(definice); }
    // Whether the employee has a head and the month is processed.
    bool ZpracovatMesic(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                        qint32 cast1, qint32 cast2);

    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyPotvrz> m_potvrzPoj;
};

// The employer's certificate for the health insurers (data code 78): per employee and insurer
// the assessment bases and premiums, two insurers a sheet in the order of their last months.
class CBoZdrojPotvrzZP : public CBoZdrojPotvrzPojisteni
{
public:
    static constexpr quint16 kKodData = 78;

    // Opening empties the firm's and user's certificates of an earlier run.
    CBoZdrojPotvrzZP(CDBSestavy* sestavy, const CAoZdrojParam& param,
                     const std::set<qint32>& pracovnici);

    void BeginPracovnik(qint32 argument) override;
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;

    struct Pojistovna
    {
        quint16 prvni = 0;
        quint16 posledni = 0;
        qint64 zaklad = 0;
        qint64 pojistne = 0;
    };
    // The sheets of an employee's insurers: by last month, then organisation id, two a sheet.
    static std::vector<CAoPotvrzZPRadek>
    RozdelitStranky(const std::map<qint32, Pojistovna>& pojistovny,
                    const std::function<QString(qint32)>& text);

    const std::vector<CAoPotvrzZapis<CAoPotvrzZPRadek>>& GetRadky() const { return m_radky; }

private:
    std::map<qint32, Pojistovna> m_pojistovny;
    std::vector<CAoPotvrzZapis<CAoPotvrzZPRadek>> m_radky;
};

// The certificate of the assessment bases of sickness and pension insurance (data code 77):
// per employee the sum of the bases and premiums, the office and the variable symbol.
class CBoZdrojPotvrzSP : public CBoZdrojPotvrzPojisteni
{
public:
    static constexpr quint16 kKodData = 77;

    // Opening empties the firm's and user's certificates of an earlier run.
    CBoZdrojPotvrzSP(CDBSestavy* sestavy, const CAoZdrojParam& param,
                     const std::set<qint32>& pracovnici);

    void BeginPracovnik(qint32 argument) override;
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;

    const std::vector<CAoPotvrzZapis<CAoPotvrzSPRadek>>& GetRadky() const { return m_radky; }

private:
    std::map<quint16, CAoPotvrzSPRadek> m_sumy;
    std::vector<CAoPotvrzZapis<CAoPotvrzSPRadek>> m_radky;
};

void RegisterZdrojePotvrzPojisteni(CBoZdrojeTovarna& tovarna);
