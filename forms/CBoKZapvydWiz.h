#pragma once

#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CBoMzdaS;
class CBoPracMes;

// The controller of a change of the assessable earnings for sickness benefits of one
// employment relation in the open employee's month (the relation month's item 6003, a daily
// amount with four decimals that the engine computes for months before 2009). Built like the
// average earnings controller: it shows the value in use and its decisive period, and every
// change (an entered value, return to the computed value, a new decisive period, the value
// kept from before version 4.40 set aside or brought back) is one engine operation.
class CBoKZapvydWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaPomer = 15490;
    static constexpr int kOtazkaZrusitMinuly = 10097;

    CBoKZapvydWiz(void*, qint32 id, const CAoParamDDX& param);

    // Binds the relation at `pomer` of the engine's open employee and fills the fields from
    // its assessable item; `mesic`, when given, selects the engine's first history month.
    void Init(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    int GetStav(const CBoMzdaS* zapvyd) const;
    // The entered value's exchange: typing a value of 0 or more marks it entered.
    int OnZadanyZapvyd(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    bool IsPomerVazan() const;

    CBoMzdyStroj::PomerPos m_pomer{};
    CBoMzdyStroj* m_pStroj = nullptr;
    CBoMzdaS* m_pZapvyd = nullptr;
    CBoMzdaS* m_pPuvodni = nullptr;
    CBoPracMes* m_pMesic = nullptr;
    COleDateTime m_obdobiOd;
    COleDateTime m_obdobiDo;
    qint32 m_delkaDny = 0;
    double m_zaklad = 0.0;
    double m_vypocteny = 0.0;
    QString m_textZapvyd;
    double m_zadany = -1.0;
    qint32 m_zadanTentoMesic = 0;
    qint32 m_zadan = 0;
    qint32 m_zpetVypocteny = 0;
    qint32 m_noveObdobi = 0;
    qint32 m_prepocet440 = 0;
    qint32 m_zpetPuvodni = 0;

private:
    CBoPomerMes* pomerMes() const;
    void obnovText(int stav);

    bool m_vazan = false;
};
