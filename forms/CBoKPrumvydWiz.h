#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CBoMzdaS;
class CBoPracMes;

// The controller of a change of the average earnings for labour-law purposes of one
// employment relation in the open employee's month (the relation month's item 6002, an hourly
// average in hundredths). It shows the average in use and how it was computed, and lets the
// clerk enter an average of his own, return to the computed one, start a new decisive period,
// set aside the average kept from before version 4.40 or bring it back. Every change is one
// operation of the payroll engine, which recomputes the month itself. The same controller
// stores the relation's average and assessable earnings of an exchange record (58).
class CBoKPrumvydWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaPomer = 15490;
    static constexpr int kOtazkaZrusitMinuly = 10096;
    // An imported value that is not a whole number of 0 or more that the item can hold.
    static constexpr int kChybaImportPrumer = 15966;
    static constexpr int kChybaImportZapvyd = 15967;
    static constexpr int kIdDelkaObdobi = 4254;

    CBoKPrumvydWiz(void*, qint32 id, const CAoParamDDX& param);

    // Binds the relation at `pomer` of the engine's open employee and fills the fields from
    // its average item; `mesic`, when given, selects the engine's first history month.
    void Init(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic);
    // One exchange record 58: the relation (field 3), the average in hundredths an hour
    // (field 4) and the assessable daily earnings in whole crowns (field 5), checked and
    // stored as typed values are; then the controller is bound again. The result code of the
    // check (0 when stored).
    int ImportVeta(const CAoVeta& veta);
    // The check-first form of the same (ImportZaznamu.h): loads the record without storing.
    void LoadFromVeta(const CAoVeta& veta);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    int GetStav(const CBoMzdaS* prumer) const;
    // The entered average's exchange: typing a value of 0 or more marks it entered.
    int OnZadanyPrumer(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    bool IsPomerVazan() const;

    CBoMzdyStroj::PomerPos m_pomer{};
    CBoMzdyStroj* m_pStroj = nullptr;
    CBoPracMes* m_pMesic = nullptr;
    CBoMzdaS* m_pPrumer = nullptr;
    CBoMzdaS* m_pPuvodni = nullptr;
    quint8 m_delkaKod = 0;
    COleDateTime m_obdobiOd;
    COleDateTime m_obdobiDo;
    qint32 m_casMinut = 0;
    qint32 m_odpracDny = 0;
    double m_zaklad = 0.0;
    double m_upravaNekracena = 0.0;
    double m_upravaPouzita = 0.0;
    double m_vypocteny = 0.0;
    QString m_textPrumeru;
    double m_zadany = -1.0;
    qint32 m_novaMetoda = 0;
    qint32 m_zadanTentoMesic = 0;
    qint32 m_zadan = 0;
    qint32 m_zpetVypocteny = 0;
    qint32 m_prepocet440 = 0;
    qint32 m_zpetPuvodni = 0;
    qint32 m_noveObdobiPovoleno = 0;
    qint32 m_noveObdobi = 0;
    quint8 m_noveObdobiKod = 0;

private:
    CBoPracMes* pracMes() const;
    CBoPomerMes* pomerMes() const;
    void obnovText(int stav);

    bool m_vazan = false;
    // The record's assessable earnings in ten-thousandths (-1 none) and a fault of its fields.
    qint64 m_importZapvyd = -1;
    int m_chybaImportu = 0;
};
