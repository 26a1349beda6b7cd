#pragma once

#include "payroll/absence/CBoIntervalRozpis.h"
#include "payroll/core/CBoPomerMes.h"

#include <QtGlobal>
#include <deque>
#include <utility>
#include <vector>

class CAoObdobi;

// Writes the parts of an older-rules absence interval as day records of its relation month:
// the flag word that tells the month computation how each stretch is paid, the cut at a
// reduction interval (code 2407), the loss-of-earnings records 2210 of work injuries and
// occupational diseases, and the reuse of the sequence numbers the removed records freed.
class IntervalStaryZapis
{
public:
    // What the writer needs of the interval.
    struct Data
    {
        quint16 kod = 0;
        quint8 metoda = 0;
        // The calculation method of the loss-of-earnings component 2210, whose records an
        // injury writes beside its own.
        quint8 metoda2210 = 0;
        quint16 cisloObj = 0;
        COleDateTime od;
        qint16 minOd = -1;
        COleDateTime do_;
        qint16 minDo = -1;
        // The part of the interval in its first month; empty when there is none.
        COleDateTime mesicOd;
        COleDateTime mesicDo;
        qint32 sazba = -1;
        quint8 druh = 0; // kind 0 to 3
        qint32 nenavazuje = 0;
        qint32 splatnost = 0;
        qint32 sazbaZadana = 0;
        qint32 vydelekZadan = 0;
        qint32 vydelekPrevzat = 0;
        qint32 vydelek2210Zadan = 0;
        qint32 vydelek2210Prevzat = 0;
        qint32 osamely = 0;
        qint32 pulden = 0;
        qint32 neplatiOrganizace = 0;
        qint32 navaz2003 = 0;
        qint32 navaz2003Prevzato = 0;
        qint32 navaz2007 = 0;
        qint32 navaz2007Prevzato = 0;
        qint32 hlaseni = 0;       // generate notice
        qint32 hlaseniZaznam = 0; // the notice flag read from the stored records
        qint32 novyPripad = 0;
        qint64 zapVydelek = -1; // ten-thousandths, -1 none
        qint32 castka2210 = -1; // hundredths, -1 none
        qint32 dokladCislo = -1;
        qint32 dokladMater = 0;
        quint32 zdroj = 0;
        qint32 stredisko = 0;
        qint32 cinnost = 0;
        quint32 zakazka = 0;
    };

    IntervalStaryZapis(CBoPomerMes& pomerMes, const CAoObdobi& obdobi);

    // The numbers that removing the case's records freed, reused in the order freed.
    void SetVolnaCisla(const CBoPomerMes::VolnaCisla& volna);
    void ClearCisla();
    void VratCislo(const CBoNeprS& zaznam);
    quint8 DejCislo(quint16 kod);

    // Steps of the writing after the old records were removed and the parts recomputed: each
    // part as day records, then for codes 2402 and 2404 of kind 0 the 2210 records.
    void Zapis(Data& data, const std::vector<IntervalStaryRozpis::Usek>& casti);

    void ZapisUsek(Data& data, COleDateTime od, qint16 minOd, const COleDateTime& do_, qint16 minDo,
                   qint32 sazba, quint16 priznaky, quint16 statis, bool posledni);
    void ZapisZaznam(Data& data, const COleDateTime& od, qint16 minOd, const COleDateTime& do_,
                     qint16 minDo, qint16 kraceni, qint32 sazba, quint16 priznaky, quint16 statis);
    // The reduction interval (code 2407) overlapping od..do_: its from, to and rate.
    bool NajdiKraceni(const COleDateTime& od, const COleDateTime& do_, COleDateTime& rs,
                      COleDateTime& re, qint32& k) const;

    // Half days of holiday written for holiday methods, by from date, for the relation's
    // holiday account.
    const std::vector<std::pair<COleDateTime, qint16>>& GetCerpani() const { return m_cerpani; }

private:
    quint16 priznakyUseku(const Data& data, const COleDateTime& od, qint32 sazba, quint16 priznaky,
                          bool posledni) const;

    CBoPomerMes& m_pomerMes;
    const CAoObdobi& m_obdobi;
    std::deque<quint8> m_volna2210;
    std::deque<quint8> m_volna;
    std::vector<std::pair<COleDateTime, qint16>> m_cerpani;
};
