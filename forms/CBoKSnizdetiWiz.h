#pragma once

#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CBoMzdaS;
class CBoMzdyStroj;
class CUiCalendarList;

// One tax relief item of the employee's month shown in detail: which relief it is, whom it
// concerns (the child, the school, the mortgage contract, the degree of invalidity), the end
// of the claim and the months of the processed year in which the relief applies. Shown only:
// validating and saving change nothing.
class CBoKSnizdetiWiz : public CAoKontrolaData
{
public:
    // What the relief code shows.
    enum class Druh
    {
        Poplatnik,
        Dite,
        Invalidita,
        Student,
        Hypoteka,
        Jiny,
    };
    static Druh GetDruh(qint32 kod);

    static constexpr int kIdVarianta = 8172;
    static constexpr int kTextDite = 6681;
    static constexpr int kTextDiteZtpp = 6682;

    CBoKSnizdetiWiz(void*, qint32 id, const CAoParamDDX& param);

    void SetPolozka(CBoMzdyStroj& stroj, const CBoMzdaS& polozka, qint32 kod);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Fills the month row `radek` (0 to 3) of the relief from the month mask.
    void FillMesice(int radek, CUiCalendarList& list) const;
    // The processed period: the selected past period, else the current one.
    quint16 GetRokZpracovani() const;

    QString m_strNadpis;
    QString m_strJmeno;
    QString m_strRodneCislo;
    COleDateTime m_konec;
    quint8 m_nVariantaDitete = 0;
    qint32 m_nMaska = 0;
    QString m_strRok;
    QString m_strSkola;
    QString m_strAdresa;
    QString m_strMesto;
    QString m_strIco;
    QString m_strPsc;
    QString m_strSmlouva;
    double m_dRocne = 0.0;
    QString m_strBanka;
    quint8 m_nMesicu = 0;
    qint32 m_nUcastniku = 0;
    // The participants as the form shows them: their low eight bits.
    quint8 m_nUcastniku8 = 0;
    QString m_strZalohova;
    qint32 m_nKod = 0;

private:
    CBoMzdyStroj* m_pStroj = nullptr;
};
