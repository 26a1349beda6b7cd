#pragma once

#include "common/CAoPracovnik.h"
#include "common/Datum.h"
#include "payroll/core/CAoNeprUsek.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <deque>
#include <vector>

class CBoMesicKontext;
class CBoMzdyStroj;
class CBoNeprS;
class CBoPomerMes;
class CBoPracMes;
class CAoObdobi;

// A sickness benefit (codes 2400 to 2406) of a month after 2007 may be computed from the daily
// base reduced to 90 %.
bool IsDavka2008Snizena(quint16 kod, const CAoObdobi& obdobi);

// The absence-interval engine of the sickness rules before 2009: one interval of an employment
// relation under edit or computation. It is prepared from a stored absence or as a new one,
// changed field by field with every change validated, split into parts by the benefit-rate
// schedule and written as the relation month's absence day records.
//
// Result codes: 0 accepted; 15000 and more an error (string id), the field unchanged; a small
// positive number the count of warnings queued in the payroll engine's pending list.
class CBoInterval
{
public:
    CBoInterval();
    virtual ~CBoInterval();
    CBoInterval(const CBoInterval&) = delete;
    CBoInterval& operator=(const CBoInterval&) = delete;

    // ---- preparation ----
    // Prepares the engine for the absence item (null: a new absence of the code).
    qint32 Napln(quint16 kod, CBoPracMes* pracMes, CBoPomerMes* pomerMes, CBoNeprS* neprit);

    // ---- edit operations ----
    qint32 SetOd(const COleDateTime& datum);
    qint32 SetDo(const COleDateTime& datum);
    qint32 SetPocetDnu(quint16 dny);
    qint32 SetHodinyPrvniDen(qint16 minuty);
    qint32 SetHodinyPosledniDen(qint16 minuty);
    qint32 SetHlaseniK(bool priznak);
    qint32 SetNenavazuje(bool priznak);
    qint32 SetNavazuje2003(bool priznak);
    qint32 SetNavazuje2007(bool priznak);
    qint32 SetNoveHlaseny(bool priznak);
    qint32 SetSplatnost(bool priznak);
    qint32 SetNeplatiOrganizace(bool priznak);
    qint32 SetSazba(qint32 sazba);
    qint32 SetSazbaKraceni(qint32 sazba);
    qint32 SetSnizenyZaklad(bool priznak);
    qint32 SetDruh(quint8 druh);
    qint32 SetVydelek(bool priznak, qint64 vydelek);
    qint32 SetOsamely(bool priznak);
    qint32 SetNelzeKratit(bool priznak);
    qint32 SetDoklad(qint32 doklad);
    qint32 SetDokladMater(qint32 doklad);
    qint32 SetZdroj(qint32 zdroj);
    qint32 SetStredisko(qint32 stredisko);
    qint32 SetCinnost(qint32 cinnost);
    qint32 SetZakazka(qint32 zakazka);

    // ---- checks ----
    qint32 KontrolaKolize(const COleDateTime& od, const COleDateTime& do_);
    qint32 KontrolaHodinPrvniDen(qint16 minuty) const;
    qint32 KontrolaHodinPosledniDen(qint16 minuty) const;
    qint32 KontrolaSazby(qint32 sazba) const;
    qint32 KontrolaSvatku(const COleDateTime& od, const COleDateTime& do_);
    qint32 Kontrola(bool uplna);

    // ---- queries ----
    qint16 GetOdpracovanoPrvniDen() const;
    bool IsNavazujePredchozi() const;
    quint16 GetPocetDnu(const COleDateTime& od, const COleDateTime& do_) const;
    bool JeVolbaVZ() const;
    bool IsNoveHlaseniMozne() const;
    bool IsSazba2007Davka() const;
    bool IsPripraven() const { return m_kod != 0; }
    bool IsNavazuje2003() const { return m_navaz2003 || m_navaz2003Prevzato; }
    bool IsNavazuje2007() const { return m_navaz2007 || m_navaz2007Prevzato; }
    // The context of the month the interval is filled from: its employee month's, else its
    // relation month's.
    const CBoMesicKontext* FindKontext() const;
    // The engine of the month the interval was filled from.
    CBoMzdyStroj* FindStroj() const;
    const CBoMesicKontext& GetKontext() const { return *FindKontext(); }

    // ---- state (read by the split, the writing and the forms) ----
    quint16 m_kod = 0;
    CBoPracMes* m_pracMes = nullptr;
    CBoPomerMes* m_pomerMes = nullptr;
    CBoNeprS* m_prvniZaznam = nullptr;
    CBoNeprS* m_neprit = nullptr;
    quint16 m_cisloObj = 0;
    bool m_jenCteni = false;
    qint16 m_dovolenaZustatek = 0; // half days
    qint16 m_dovolenaDrzena = 0;   // half days
    COleDateTime m_od = InitDatumNull();
    bool m_prvniDenCastecny = false;
    qint16 m_minutyPrvniDen = -1;
    COleDateTime m_do = InitDatumNull();
    bool m_posledniDenCastecny = false;
    qint16 m_minutyPosledniDen = -1;
    quint16 m_kalendarniDny = 0;
    bool m_nenavazuje = false;
    bool m_hlaseniZaznam = false;
    bool m_hlaseniK = false;
    bool m_snizenyZaklad = false;
    bool m_navaz2003 = false;
    bool m_navaz2003Prevzato = false;
    bool m_navaz2007 = false;
    bool m_navaz2007Prevzato = false;
    bool m_noveHlaseny = false;
    bool m_splatnost = false;
    bool m_neplatiOrganizace = false;
    bool m_sazbaZadana = false;
    qint32 m_sazba = -1;
    quint8 m_druh = 0;
    bool m_vydelekZadan = false;
    bool m_vydelekPrevzat = false;
    qint64 m_vydelek = -1; // ten-thousandths
    bool m_vydelek2210Zadan = false;
    bool m_vydelek2210Prevzat = false;
    qint32 m_castka2210 = -1; // hundredths
    bool m_nelzeKratit = false;
    bool m_osamely = false;
    // The state pays the employee's health insurance over the relation's part of the month
    // (the month's first own item 3014); unpaid leave then need not pay it.
    bool m_statPlati = false;
    qint32 m_doklad = -1;
    qint32 m_dokladMater = 0;
    qint32 m_zdroj = 0;
    qint32 m_stredisko = 0;
    qint32 m_cinnost = 0;
    qint32 m_zakazka = 0;
    COleDateTime m_mesicOd = InitDatumNull();
    COleDateTime m_mesicDo = InitDatumNull();
    qint16 m_mesicDny = 0;
    CAoNeprUsek m_predPredchozi;
    CAoNeprUsek m_predchozi;
    CAoNeprUsek m_nasledujici;
    std::vector<CAoNeprUsek> m_casti;
    COleDateTime m_koliceOd = InitDatumNull();
    COleDateTime m_koliceDo = InitDatumNull();
    qint16 m_minutyKalendarPrvni = -1;
    qint16 m_minutyZbyvaPrvni = -1;
    qint16 m_minutyKalendarPosledni = -1;
    qint16 m_minutyZbyvaPosledni = -1;
    std::deque<quint8> m_volnaCisla;
    std::deque<quint8> m_volnaCisla2210;

    // The open employee's old-age pension state on the day (none without an open employee):
    // on the last day of the computed month it proposes how unpaid leave pays the health
    // insurance, on the interval's last day the check asks about that way.
    CAoPracovnik::DuchodStav GetDuchodStav(const COleDateTime& den) const;

    // ---- absence engines ----
    // Which of the first and last day may carry a partial time, and the part of the interval
    // in its first month.
    void NaplnCastecneDny();
    void NaplnMesic();
    // The runs of the same case directly before and after the interval.
    void NajdiUseky();
    // The neighbouring runs of the case, the benefit-rate schedule and the parts.
    void Prepocti();
    // After a date change: the day permissions, the month part and the parts.
    void Obnov();
    // Writes the prepared interval as the relation month's day records and makes the engine
    // idle; with `kontrola` a failed check returns its result and writes nothing. `ulozit`
    // splits the relation's other absences again, `prepocet` computes the employee month.
    qint32 Rozdel(bool kontrola, bool prepocet, bool ulozit);
    // Carries the absence of the source month on into the target month; non-zero with the
    // engine idle when the absence does not reach the target month.
    qint32 Pokracuj(CBoPracMes& zdrojMes, CBoPomerMes& zdrojPomer, CBoPracMes& cilMes,
                    CBoPomerMes& cilPomer, const CBoNeprS& neprit);

    // ---- the chain of the case (after preparation for a stored item) ----
    // The relation month's item at which the gapless chain of absences of the case that the
    // prepared item continues begins (the item itself when nothing precedes it); null when
    // the engine holds no item.
    const CBoNeprS* GetZacatekRetezce() const;
    // The run of the case that the prepared interval continues, with the days and the start
    // carried from earlier months, and the run before that one; empty when there is none.
    const CAoNeprUsek& GetHlavaRetezce() const { return m_predchozi; }
    const CAoNeprUsek& GetPredchudceRetezce() const { return m_predPredchozi; }

    // ---- carry into the following month ----
    // The month-end carry of one absence: every part of its case leaves the source relation
    // month, whatever happens next, and the days from the target month on are written into
    // the target relation month as a new case; the target month is computed. 0 when written,
    // non-zero when the absence ended before the target month.
    qint32 PrevedDoMesice(CBoPracMes& zdrojMes, CBoPomerMes& zdrojPomer, CBoPracMes& cilMes,
                          CBoPomerMes& cilPomer, const CBoNeprS& neprit);
};
