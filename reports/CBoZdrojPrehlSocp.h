#pragma once

#include "common/CAoObdobi.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "reports/stores/CDBSestavyPrehlZdrp.h"

#include <QtGlobal>
#include <array>
#include <list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class CBoMzdaS;
class CBoPomerMes;
class CBoZdrojeTovarna;

// The monthly social-insurance premium overview (data code 80): per processed month of each
// employee one to three rows per employment relation, the premium rows (state 1) and the rows
// of an assessment base without premium (state 2), with the discounts and the benefits of the
// month on the relation's first row. The rows of the run replace those of the previous run of
// the firm and user when the run ends, all or none.
class CBoZdrojPrehlSocp : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 80;

    CBoZdrojPrehlSocp(CDBSestavy* sestavy, const CAoZdrojParam& param);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void FlushData() override;

    const std::vector<PrehlSocpZapis>& GetRadky() const { return m_radky; }

    // The values of one relation month that decide its rows.
    struct Hodnoty
    {
        // Premiums and discounts (step 1 of the overview).
        qint32 prijem = 0;    // S0: the income while the month takes part
        qint32 prijemVse = 0; // S1: the income without the participation test
        qint64 suma3016 = 0;  // T16
        qint64 suma3019 = 0;  // T19
        qint32 pojistne1 = 0; // P1: report sum of 3016
        qint32 pojistne2 = 0; // P2: report sum of 3019
        qint32 sazba3016 = 0; // the 3016 rate of the last such item
        qint32 sazba3019 = 0;
        qint32 org1 = 0;           // O1: `pocdal` of the last item 3016
        qint32 org2 = 0;           // O2: `pocdal` of the last item 3019
        qint32 slevy[4] = {};      // D1 to D4
        qint32 metody = 0;         // B1
        qint32 nahrada = 0;        // B2
        bool zvlastniSoc = false;  // A
        bool zvlastniDuch = false; // B
        quint8 koefPoj = 0;        // K
        quint8 koefDen = 0;
        // Row values (step 5).
        bool nemocenske = false; // N
        bool duchodove = false;  // R
        qint32 zakladN = 0;      // ZN: 6006 bases of every origin
        qint32 zakladNc = 0;     // ZNc: of origin 0
        qint32 zakladR = 0;      // ZR
        qint32 zakladRc = 0;     // ZRc
        qint32 vymZakladN = 0;   // BNx
        qint32 vymZakladR = 0;   // BR
        bool maxPoj = false;
        qint8 stav = -2; // St
    };

    // The benefit columns of a relation month.
    struct Davky
    {
        qint16 nemocDny = 0;
        qint32 nemocKc = 0;
        qint16 osetrovaniDny = 0;
        qint32 osetrovaniKc = 0;
        qint32 materstviKc = 0;
        qint16 materstviN = 0;
        qint32 vyrovnaniKc = 0;
        qint16 vyrovnaniN = 0;
        qint32 nahrmzdyKc = 0;
        bool IsNenulove() const;
    };

    // The rows of one relation from its values: the written rows carry only the columns that
    // differ between the rows; the caller adds the employee's and the relation's own.
    static std::vector<PrehlSocpZapis> SestavitRadky(Hodnoty h, Davky d);
    // Whether the relation month gets no row at all.
    static bool IsBezRadku(const Hodnoty& h);

private:
    Hodnoty sbiratHodnoty(CBoMzdyStroj::PomerPos pos, const CBoPomerMes* mes);
    Davky sbiratDavky(CBoMzdyStroj::PomerPos pos, const CBoPomerMes* mes) const;
    qint32 soucetSlozky(int index, quint16 kod, bool vsechnyOdkud,
                        CBoMzdyStroj::PomerPos pos) const;

    qint32 m_hodnoty = 1;
    CAoObdobi m_obdobi;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyPrehlSocp> m_uloziste;
    // The run's rows, written together when the run ends: the table was emptied when the source
    // opened, and an overview stopped or failed midway would otherwise leave some employees'
    // rows that the print and the export later take for the firm's whole month.
    std::vector<PrehlSocpZapis> m_radky;
};

// The attachment of the premium overview of August 2009 (data code 92): the extraordinary
// discount claimed in August for January to July 2009, per month and social security office
// the persons with the discount, its amount and its correction.
class CBoZdrojPPrehlSP : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 92;

    CBoZdrojPPrehlSP(CDBSestavy* sestavy, const CAoZdrojParam& param);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    // Writes the accumulated rows (none in any period but August 2009).
    void FlushData() override;

    struct Soucty
    {
        qint32 pocet = 0;
        qint32 sleva = 0;
        qint32 oprava = 0;
    };
    // The months 1 to 7 (index the origin month) of the employee's tax and insurance items:
    // an item 3105 with units counts the person and its units less the discount, an item 3106
    // its rate less the correction (both in the hundredths the items keep; the attachment
    // rounds them); other items and origins do not count.
    static std::array<Soucty, 8> GetSlevyMesicu(const std::list<CBoMzdaS>& dane);

private:
    // By period code, then office.
    std::map<std::pair<qint16, qint32>, Soucty> m_soucty;
    std::optional<CDBSestavyPrilohaSocp> m_uloziste;
};

// The monthly health-insurance premium overview from 2009 (data code 90): per processed month of
// each employee at most one row per employment relation, a premium row (state 1) or a row of an
// assessment base without premium (state 2). The rows of the run replace those of the previous
// run of the firm and user when the run ends, all or none.
class CBoZdrojPrehlZdrPoj09 : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 90;

    CBoZdrojPrehlZdrPoj09(CDBSestavy* sestavy, const CAoZdrojParam& param);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void FlushData() override;

    // The values of one relation month that decide its row.
    struct Hodnoty
    {
        bool zvlastni = false;  // C
        qint32 zaklad = 0;      // Z6: 6008 bases of every origin
        qint32 zakladC = 0;     // Z6c: of origin 0
        qint32 pojistneZam = 0; // P
        qint32 pojistneOrg = 0; // O
        qint32 vymZaklad = 0;   // BZ
        bool maxPoj = false;
        qint8 stav = -2; // St
    };
    // The row's state (1 or 2) and participation, or state 0 for no row.
    static std::pair<qint16, bool> GetStavRadku(const Hodnoty& h);
    // A share of a group's coefficient sum in percent, rounded half away from zero; 0 for an
    // empty group.
    static quint8 GetPodil(qint32 koeficient, qint32 soucet);

private:
    struct Pomer
    {
        CBoMzdyStroj::PomerPos pos;
        const CBoPomerMes* mes = nullptr;
        Hodnoty h;
        bool prijmy = false; // any income, premium or base
        qint32 koefPoj = 0;
        qint32 koefDen = 0;
        bool skupina = false; // special participation or a 6008 base
    };

    qint32 m_hodnoty = 1;
    CAoObdobi m_obdobi;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyPrehlZdrp> m_uloziste;
    // The run's rows, written together when the run ends, as those of the social overview: the
    // table was emptied when the source opened, and an overview stopped or failed midway would
    // otherwise leave some employees' rows that the print takes for the insurers' whole month.
    std::vector<PrehlZdrpZapis> m_radky;
};

// Registers the makers of the social-insurance premium overview sources.
void RegisterZdrojePrehleduSocp(CBoZdrojeTovarna& tovarna);
