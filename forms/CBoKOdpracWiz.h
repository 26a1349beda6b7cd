#pragma once

#include "forms/CAoKontrolaData.h"

#include <QtGlobal>

class CBoMzdaS;
class CBoPracMes;

// The controller of the working-time fund and the time worked of one employment relation in
// the processed month. It edits the relation month's time summary (item 6001) and reads the
// working-time item (6000) for its fund-entry mode and its cost assignment. Only in mode 50,
// where the clerk enters the fund and the time worked by hand, does it store anything; in
// every other mode the relation month computes these figures and the form only shows them.
class CBoKOdpracWiz : public CAoKontrolaData
{
public:
    static constexpr quint8 kRezimRucne = 50;
    static constexpr quint16 kKodUvazek = 6000;
    static constexpr quint16 kKodSouhrn = 6001;

    CBoKOdpracWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Either item may be missing; the month is the employee month the items belong to (null:
    // the engine's month in use).
    virtual void LoadFromItems(const CBoMzdaS* uvazek, CBoMzdaS* souhrn, qint32 cisloPp,
                               CBoPracMes* mesic);
    virtual void InitNew(qint32 cisloPp, qint32 nepouzito);

    const CBoMzdaS* m_pUvazek = nullptr;
    CBoMzdaS* m_pSouhrn = nullptr;
    CBoPracMes* m_pMesic = nullptr;
    qint32 m_cisloPp = 0;
    quint16 m_kodUvazek = kKodUvazek;
    quint16 m_kodSouhrn = kKodSouhrn;
    quint16 m_cisloObj = 0;
    quint8 m_odkud = 0;
    quint8 m_cislo = 0;
    qint32 m_trvale = 1;
    quint8 m_rezim = 0;
    // Day counts in half days.
    quint16 m_fondDny = 0;
    quint16 m_odpracDny = 0;
    qint32 m_fondMinuty = 0;
    qint32 m_odpracMinuty = 0;
    qint32 m_zadaneMinuty = 0;
    // Copies of the time summary's values.
    qint32 m_hodnota = 0;
    qint32 m_pocjed = 0;
    qint32 m_pocdal = 0;
    qint32 m_sazba = 0;
    quint32 m_cisloZdroj = 0;
    qint32 m_cisloStred = 0;
    qint32 m_cisloCinnost = 0;
    quint32 m_cisloZakazka = 0;
    // The working-time item's cost assignment, shown only.
    quint32 m_uvazekZdroj = 0;
    qint32 m_uvazekStred = 0;
    quint32 m_uvazekZakazka = 0;
    qint32 m_uvazekCinnost = 0;
    qint32 m_sazbaMes = 0;
    qint32 m_sazbaHod = 0;
    qint32 m_sazbaExt = 0;
};
