#pragma once

#include "common/CAoObdobi.h"
#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoDanRok;
class CAoProhlaseniPolozka;
class CAoRodinaS;
class CBoMzdaS;
class CBoMzdyStroj;
class CUiCalendarList;

// One mortgage or building loan of the open employee that reduces the tax base: the loan's
// record among the employee's relief subjects (contract, bank, property, other participants,
// last month of the claim) with the interest, months and participants of the claim. Three
// variants: the declaration of the current period, a past month of the declaration (the
// record is only shown) and the annual settlement. The opener reads the results after the
// commit and writes the claim itself.
class CBoKHypotekaWiz : public CAoKontrolaData
{
public:
    static constexpr qint32 kProhlaseni = 0;
    static constexpr qint32 kMesic = 1;
    static constexpr qint32 kZuctovani = 2;

    static constexpr int kBmpNezaskrtnuto = 307;
    static constexpr int kBmpZaskrtnuto = 308;
    static constexpr int kIdMesice = 8052;
    static constexpr int kIdObrazek = 8054;
    // The contract number is kept as its last ten characters and the rest before them.
    static constexpr int kDelkaKonce = 10;

    CBoKHypotekaWiz(void*, qint32 id, const CAoParamDDX& param);

    void InitProhlaseni(const CAoDanRok* rok, const CAoProhlaseniPolozka* polozka,
                        const CAoRodinaS* rodina, const CAoObdobi& obdobi);
    void InitMesic(const CAoDanRok* rok, const CAoProhlaseniPolozka* polozka,
                   const CAoRodinaS* rodina, const CAoObdobi& obdobi, const CBoMzdaS* mzda);
    void InitZuctovani(const CAoRodinaS* rodina, qint32 uroky, quint8 mesice, quint8 ucastnici,
                       quint16 rok);
    void LoadRodina(const CAoRodinaS* rodina);

    // Results the opener reads after the commit.
    qint32 GetCastka() const;
    quint8 GetPocetMesicu() const;
    quint8 GetPocetUcastniku() const;
    qint32 GetUplatnit() const;
    quint8 GetMesicDo() const;
    quint16 GetCislo() const { return m_nCislo; }
    qint32 GetVarianta() const { return m_nVarianta; }

    // The contract number as its last ten characters (`konec`) and the rest (`zacatek`).
    static void RozdelitSmlouvu(const QString& smlouva, QString& konec, QString& zacatek);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Annual mode turned on, or the computed amount chosen: one participant.
    int OnRocne(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPrimo(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // Fills the month row from the mask, from the employee's start to the current month.
    void FillMesice(CUiCalendarList& list) const;

    CAoObdobi m_obdobi;
    quint16 m_nRok = 0;
    CAoObdobi m_obdobiAkt;
    qint32 m_nVarianta = kProhlaseni;
    quint16 m_nCislo = 0;
    qint32 m_nMaska = 0;
    qint32 m_bUplatnit = 0;
    qint32 m_bPrimo = 0;
    COleDateTime m_konec;
    QString m_strKonecSmlouvy;
    QString m_strUcastnici;
    QString m_strBanka;
    QString m_strAdresa;
    QString m_strZacatekSmlouvy;
    QString m_strSmlouva;
    qint32 m_bRocne = 1;
    quint8 m_nUcastniku = 1;
    quint8 m_nMesicu = 0;
    qint32 m_nSnizUrok = 0;
    double m_dRocne = 0.0;
    double m_dMesicne = 0.0;
    double m_dPrimo = 0.0;
    double m_dKonecna = 0.0;
    int m_nObrazek = 0;

private:
    CBoMzdyStroj* Stroj() const;
    CAoObdobi KonecObdobi() const;
    void InitRok(const CAoDanRok* rok, const CAoProhlaseniPolozka* polozka,
                 const CAoObdobi& obdobi);

    bool m_bRodina = false;
};
