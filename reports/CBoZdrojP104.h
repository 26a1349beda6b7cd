#pragma once

#include "reports/CBoP104Data.h"
#include "reports/CBoZdroj.h"

#include <QtGlobal>
#include <array>

class CAoPracPomerS;
class CBoMzdaS;
class CBoMzdyStroj;
class CBoPomerMes;
class CBoZdrojeTovarna;
class COleDateTime;

// The share of the relation among the open employee's relations that have an absence of the
// code on the day, times 10 to the power of the decimals, half away from zero; 0 when the
// relation has no such absence that day.
qint32 GetNepritPodil(CBoMzdyStroj& stroj, qint32 cisloPomeru, const COleDateTime& den, quint16 kod,
                      int desetin);

// The quarterly statistics of employees and salaries in regional education, P1-04 (data code
// 49): every relation month's wage and absence items and headcounts become values of the
// form's rows under the facility kind of the item, relation or employee; for a period ending
// in September also the full-time headcounts by salary class and grade. Only items of the
// funding sources 0 and the five of the definition's parameter lines count. The figures are
// written in the run's finishing step, all in one transaction in place of the previous run's;
// a run stopped before it writes, when the source goes, what the months processed gave.
class CBoZdrojP104 : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 49;

    CBoZdrojP104(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice);
    ~CBoZdrojP104() override;

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void FlushData() override;

    const CBoP104Data& GetP104() const { return m_p104; }

    // The item's own funding source, else the relation's, else the employee's.
    qint32 GetZdrojPolozky(const CBoMzdaS& mzda) const;
    // Funding source 0 or one of the five of the parameter lines.
    bool IsZdrojPovolen(qint32 zdroj) const;
    // Funding source 0, parameter source 1 or 3.
    bool IsHlavni(qint32 zdroj) const;

private:
    struct Pomer
    {
        const CAoPracPomerS* zaznam = nullptr;
        CBoPomerMes* mesic = nullptr;
        bool a = false;
        bool b = false;
        std::array<bool, 8> seznam{};
        bool volny = false;
    };

    void AddRadek(const CBoMzdaS* mzda, quint16 radek, qint64 hodnota, qint32 druh);
    void AddTarif(quint16 radek, qint32 pracovnik, int stupen, qint64 hodnota);
    void CollectMzdy(const Pomer& p);
    void CollectNepritomnosti(const Pomer& p);
    void CollectNahrady(const Pomer& p);
    void CollectStavy(const Pomer& p);
    // The rows of an absence or compensation item (the same for both).
    void AddNepritRadky(const Pomer& p, const CBoMzdaS& mzda);
    // The rows of funding sources outside the main group: 2, 4 and the rest.
    void AddMimoHlavni(const CBoMzdaS& mzda, qint32 zdroj, quint16 r2, quint16 r4, quint16 jine,
                       qint64 v);
    qint64 Navesti(qint32 id, CBoPomerMes* mesic);
    qint32 GetMzdaDruhZar(const CBoMzdaS& mzda) const;
    qint32 GetDruhZarPomeru() const;

    // Writes the figures collected so far into the work tables.
    void Zapsat();

    CBoP104Data m_p104;
    bool m_zapsano = false;
    qint32 m_pracZdroj = 0;
    qint32 m_pomerZdroj = 0;
    qint32 m_pracDruhZar = 0;
    qint32 m_pomerDruhZar = 0;
    std::array<qint32, 5> m_zdroje{};
    quint16 m_obdobi = 0;
};

// Registers the P1-04 source with the factory.
void RegisterZdrojeStatistiky(CBoZdrojeTovarna& tovarna);
