#pragma once

#include "common/CAoObdobi.h"
#include "payroll/core/CAoIntervalCast.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <deque>
#include <vector>

class CBoMesicKontext;
class CBoNeprS;
class CBoPomerMes;
class CBoPracMes;

// The working object for one absence interval under the sickness-insurance rules valid from
// 2009: it gathers the stored parts of an absence into one interval, lets a form change it
// field by field with checks against the month, the relation and the other absences, and
// keeps the parts the interval is split into. It holds no database state: the months and
// items it points to belong to the payroll engine.
//
// Result codes: 0 accepted, 15000 and more an error (nothing stored), otherwise the number of
// questions now pending in the payroll engine's question list (the value is stored).
class CBoInterval09
{
public:
    CBoInterval09();
    virtual ~CBoInterval09();
    CBoInterval09(const CBoInterval09&) = delete;
    CBoInterval09& operator=(const CBoInterval09&) = delete;

    // ---- state and loading ----
    void Reset();
    // 0 when prepared; 15243 for a code that is not a 2009 interval code or a missing month
    // (the engine is then reset).
    qint32 Init(quint16 kodIntervalu, CBoPracMes* pracMes, CBoPomerMes* pomerMes, CBoNeprS* neprit);
    // The calculation method of the engine's code (of another code with the argument).
    quint8 GetMetoda() const;
    quint8 GetMetoda(quint16 kodSlozky) const;
    // The month in which the interval is worked on; empty without an employee month.
    CAoObdobi GetMesic() const;
    bool IsMinulost() const;
    // The context of the month the interval is filled from: its employee month's, else its
    // relation month's.
    const CBoMesicKontext* FindKontext() const;
    const CBoMesicKontext& GetKontext() const { return *FindKontext(); }

    // Used while loading.
    void NactiNemoc();
    void NactiOcr();
    void NactiMat();
    // Steps shared by the loaders; true when stored parts were collected.
    bool NactiCasti(bool nemoc);
    void NactiPrvniCast(const CBoNeprS& polozka);
    void PridejCast(const CBoNeprS& polozka);
    void NactiPolozku(const CBoNeprS& polozka);
    bool PrevezmiKod(const CBoNeprS& polozka);
    bool IsCiziPolozka(const CBoNeprS& polozka) const;
    // Empties what the interval holds of its absence (dates, times, days, rates, amounts,
    // document, parts); the owner, the code and the relation stay.
    void ClearUdaje();
    void InitNovy(bool minuly);
    void NastavVychozi(bool minuly);
    // The birth-date word as a date; empty for 0 or a word that is no date.
    COleDateTime GetDatumPorodu() const;

    // The interval as one part, moved back over the directly preceding absence.
    void GetCelyInterval(CAoIntervalCast& cast) const;

    // What the next month must know of the absence chain up to the end of the interval's
    // first month: where the chain began and how many of its days were working days.
    struct Pokracovani
    {
        COleDateTime zacatek;
        quint16 pracDny = 0;
        qint32 znacka = 1; // 0 when the start is known
        qint32 mater = -1; // the birth-date word of a maternity absence
        // First day: work-load and free minutes; last day: the same.
        quint16 citace[4] = {0, 0, 0, 0};
    };
    Pokracovani GetPokracovani() const;

    // ---- editing and validation ----
    qint32 SetZacatek(const COleDateTime& datum);
    qint32 SetKonec(const COleDateTime& datum);
    qint32 SetPocetDnu(quint16 n);
    qint32 SetPredKalDny(quint16 n);
    qint32 SetPredPracDny(quint16 n);
    qint32 SetOdpracZac(qint16 t);
    qint32 SetOdpracKon(qint16 t);
    qint32 SetDatumPorodu(const COleDateTime& datum);
    qint32 SetHlaseniK(bool value);
    qint32 SetNenavazuje(bool value);
    qint32 SetNovyPripad(bool value);
    qint32 SetPriznak4(bool value);
    qint32 SetSazba(quint32 value);
    qint32 SetDruh(qint32 value);
    qint32 SetNahradaCelkem(bool zadano, qint32 castka);
    qint32 SetNahradaHod(bool zadano, qint32 castka);
    qint32 SetHodinyNahrady(bool zadano, qint32 dvojice);
    qint32 SetPriznak100(quint32 value);
    qint32 SetNeplatitNahradu(bool value);
    qint32 SetNevylouceno(bool value);
    qint32 SetOsamely(bool value);
    qint32 SetDokladAuto(bool value);
    qint32 SetDokladCislo(quint32 value);
    qint32 SetRozhodnuti(const QString& value);
    qint32 SetZdroj(qint32 value);
    qint32 SetStredisko(qint32 value);
    qint32 SetCinnost(qint32 value);
    qint32 SetZakazka(qint32 value);
    qint32 SetVydelek(bool zadano, qint32 castka);

    qint16 GetOdpracZac() const;
    qint16 GetOdpracKon() const;
    bool IsNavazujeMozne() const;
    // Whether the interval takes the hour pair of the compensation: a sickness, quarantine or
    // work injury in a relation entitled to it, or an automatic item that carries one.
    bool IsHodinyNahradyMozne() const;
    bool IsOchrannaLhutaZacatek() const;
    bool IsOchrannaLhutaKonec() const;
    qint16 GetPracovniDny(const COleDateTime& od, const COleDateTime& do_) const;
    qint16 GetPracovniDny(quint16 kodSlozky, const COleDateTime& od, const COleDateTime& do_) const;
    qint32 Kontrola(bool uplna);

    // The collision check against the month's other absences; fills the colliding dates and
    // the day times. 0, an error (14990 and up) or a question id.
    qint32 KontrolaKolize(const COleDateTime& od, const COleDateTime& do_);
    qint32 KontrolaUvazekZac(qint16 cas) const;
    qint32 KontrolaUvazekKon(qint16 cas) const;
    // Appends a question to the payroll engine's list; the list's new length as 8 bits.
    qint32 Varovani(qint32 id) const;

    // ---- fields, read directly by the forms and the pay run ----
    qint32 m_jenCteni = 0;
    quint16 m_kod = 0;
    CBoPracMes* m_pracMes = nullptr;
    CBoPomerMes* m_pomerMes = nullptr;
    CBoNeprS* m_neprit = nullptr;
    qint16 m_cisloObj = 0;
    COleDateTime m_zacatek;
    qint32 m_casZacPovolen = 0;
    qint16 m_minZac = -1;
    COleDateTime m_konec;
    qint32 m_casKonPovolen = 0;
    qint16 m_minKon = -1;
    quint16 m_kalDny = 0;
    quint16 m_predKalDny = 0;
    quint16 m_predPracDny = 0;
    qint16 m_pracDny = 0;
    qint32 m_nenavazuje = 0;
    quint32 m_priznak4 = 0;
    qint32 m_sazbaZadana = 0;
    quint32 m_sazba = 0xFFFFFFFFu;
    quint32 m_druhZadan = 0;
    qint16 m_druh = -1;
    quint32 m_priznak100 = 0;
    qint32 m_nevylouceno = 0;
    qint32 m_prvniDenNepocitan = 0;
    qint32 m_neplatitNahradu = 0;
    qint32 m_nahradaCelkemZadana = 0;
    qint32 m_nahradaCelkem = 0;
    quint32 m_nahradaHodZadana = 0;
    qint32 m_nahradaHod = 0;
    qint32 m_pomerNarok = 0;
    quint32 m_hodinyZadany = 0;
    qint32 m_hodinyNahrady = 0;
    qint32 m_vydelekZadan = 0;
    qint32 m_vydelek = 0;
    quint32 m_osamely = 0;
    quint32 m_dokladAuto = 0;
    quint32 m_dokladCislo = 0xFFFFFFFFu;
    qint32 m_zdroj = 0;
    qint32 m_stredisko = 0;
    qint32 m_cinnost = 0;
    qint32 m_zakazka = 0;
    QString m_rozhodnuti;
    quint32 m_hlaseniK = 0;
    quint32 m_novyPripad = 0;
    quint32 m_bezPredchozihoPorodu = 0;
    quint32 m_datumPorodu = 0;
    COleDateTime m_mesicOd;
    COleDateTime m_mesicDo;
    qint16 m_mesicPracDny = 0;
    qint32 m_prumer = -1;
    CAoIntervalCast m_predchozi;
    CAoIntervalCast m_nasledujici;
    std::vector<CAoIntervalCast> m_casti;
    COleDateTime m_kolizeOd;
    COleDateTime m_kolizeDo;
    // First day: work-load minutes, free minutes; last day: the same.
    qint16 m_casyDne[4] = {0, 0, 0, 0};
    std::deque<quint8> m_volnaCisla;

    // ---- carry into the following month ----
    // The month-end carry of one absence: every part of its case leaves the source relation
    // month, and the days from the target month on are written into the target relation month
    // as a new case that continues the old one; the code's other absences there are split
    // again and the target month is computed. The engine is free afterwards. Always 0.
    qint32 PrevedDoMesice(CBoPracMes& zdrojMes, CBoPomerMes& zdrojPomer, CBoPracMes& cilMes,
                          CBoPomerMes& cilPomer, const CBoNeprS& neprit);
};
