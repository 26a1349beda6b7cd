#pragma once

#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CBoMzdaS;
class CBoPomerMes;
class CBoPracMes;

// The controller of a change of one employment relation's earnings that the payroll engine
// keeps as an item of the relation month: the average earnings for labour-law purposes (item
// 6002, an hourly average in hundredths) or the assessable earnings for sickness benefits
// (item 6003, a daily amount with four decimals that the engine computes for months before
// 2009). It shows the value in use and how it was computed, and lets the clerk enter a value of
// his own, return to the computed one, start a new decisive period, set aside the value kept
// from before version 4.40 or bring it back. Every change is one operation of the payroll
// engine, which recomputes the month itself. The two earnings are the two configurations
// (`Druh`) of this controller, named `CBoKPrumvydWiz` and `CBoKZapvydWiz`.
class CBoKVydelekWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaPomer = 15490;
    // The average's length of the decisive period.
    static constexpr int kIdDelkaObdobi = 4254;

    // What tells the two earnings apart.
    struct Druh
    {
        // The relation month's item.
        quint16 kod;
        // The average: a decisive period of a chosen length, its worked days, the adjustments
        // of the base, the method flag, and a new period only where the firm allows it.
        bool prumer;
        // The values of the item are ten-thousandths of a crown (else hundredths).
        bool desetitisiciny;
        // The texts of the computed and of the probable value.
        int textVypocteny;
        int textPravdepodobny;
        // The steps of the guided sequences of a new employee and of a new relation that show
        // this earnings.
        char krokNovyPracovnik;
        char krokNovyPomer;
        // The item in use and the one kept from before version 4.40.
        CBoMzdaS* (CBoPomerMes::*polozka)();
        CBoMzdaS* (CBoPomerMes::*puvodni)();
        // The engine's operations on the item.
        qint32 (CBoMzdyStroj::*checkZrus)(CBoMzdyStroj::PomerPos, CBoPracMes*);
        qint32 (CBoMzdyStroj::*zrus)(CBoMzdyStroj::PomerPos, CBoPracMes*);
        qint32 (CBoMzdyStroj::*odloz)(CBoMzdyStroj::PomerPos, CBoPracMes*, bool);
        qint32 (CBoMzdyStroj::*obnov)(CBoMzdyStroj::PomerPos, CBoPracMes*, bool);
        // Stores an entered value in crowns; starts a new decisive period.
        void (*ulozZadany)(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer, double koruny);
        void (*noveObdobi)(CBoKVydelekWiz& kontroler, CBoPomerMes* mes);
    };
    static const Druh kPrumer;
    static const Druh kZapvyd;

    CBoKVydelekWiz(const Druh& druh, qint32 id, const CAoParamDDX& param);
    // The form of a validation map, whose data object is the configuration.
    CBoKVydelekWiz(const Druh* druh, qint32 id, const CAoParamDDX& param)
        : CBoKVydelekWiz(*druh, id, param)
    {
    }

    const Druh& GetDruh() const { return m_druh; }

    // Binds the relation at `pomer` of the engine's open employee and fills the fields from
    // its item; `mesic`, when given, selects the engine's first history month.
    void Init(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    int GetStav(const CBoMzdaS* polozka) const;
    // The entered value's exchange: typing a value of 0 or more marks it entered.
    int OnZadany(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    bool IsPomerVazan() const;

    CBoMzdyStroj::PomerPos m_pomer{};
    CBoMzdyStroj* m_pStroj = nullptr;
    CBoPracMes* m_pMesic = nullptr;
    CBoMzdaS* m_pPolozka = nullptr;
    CBoMzdaS* m_pPuvodni = nullptr;
    COleDateTime m_obdobiOd;
    COleDateTime m_obdobiDo;
    // The decisive period's length: minutes for the average, days for the assessable earnings.
    qint32 m_delka = 0;
    double m_zaklad = 0.0;
    double m_vypocteny = 0.0;
    QString m_text;
    double m_zadany = -1.0;
    qint32 m_zadanTentoMesic = 0;
    qint32 m_zadan = 0;
    qint32 m_zpetVypocteny = 0;
    qint32 m_noveObdobi = 0;
    qint32 m_prepocet440 = 0;
    qint32 m_zpetPuvodni = 0;
    // The average's alone.
    quint8 m_delkaKod = 0;
    qint32 m_odpracDny = 0;
    double m_upravaNekracena = 0.0;
    double m_upravaPouzita = 0.0;
    qint32 m_novaMetoda = 0;
    qint32 m_noveObdobiPovoleno = 0;
    quint8 m_noveObdobiKod = 0;

protected:
    CBoPomerMes* pomerMes() const;
    // Binds the relation without reading its item.
    void vazat(CBoMzdyStroj& stroj, CBoMzdyStroj::PomerPos pomer);
    // What an exchange record brought: the assessable earnings in ten-thousandths (-1 none),
    // stored with the average, and a fault of its fields.
    qint64 m_importZapvyd = -1;
    int m_chybaImportu = 0;

private:
    void obnovText(int stav);
    void nactiPolozky();
    double koruny(qint64 hodnota) const;

    const Druh& m_druh;
    bool m_vazan = false;
};
