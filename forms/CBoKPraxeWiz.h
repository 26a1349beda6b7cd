#pragma once

#include "common/CAoPomerPraxS.h"
#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The controller of one period of previous practice of an employment relation of the open
// employee: employer, position, the period, education and reduction, and the credited length
// after the reduction. It writes the period into the relation in the payroll engine, which
// stores it with the employee.
class CBoKPraxeWiz : public CAoKontrolaData
{
public:
    // Controls the controller fills: education (user code list 14) and reduction (22).
    static constexpr int kIdVzdelani = 4242;
    static constexpr int kIdKraceni = 4243;
    // The relation is not one of the open employee's.
    static constexpr int kPomerNenalezen = 15490;
    // Item 0 of the education list and item 100 of the reduction list.
    static constexpr quint16 kVzdelaniVychozi = CAoPomerPraxS::kVzdelaniNezadano;
    static constexpr quint16 kKraceniVychozi = CAoPomerPraxS::kKraceniVlastniOrg;

    CBoKPraxeWiz(void*, qint32 id, const CAoParamDDX& param);

    // A new period of the relation: the defaults and the employee's highest education; with
    // the flag also the firm as employer, the relation's position and its start as "from".
    void InitNew(quint16 cisloPp, bool predvyplnit);
    // A stored period; the practice list says whether it may be changed.
    void InitFromRecord(quint16 cisloPp, const CAoPomerPraxS& zaznam, bool editovatelny = true);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    // The credited days after the reduction, in years of 365 days and days.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;
    // A changed date is checked at once, once both dates are entered: the messages of
    // Validate for dates, the month's end and the relation's other periods.
    int OnDatum(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    quint16 GetCisloPp() const { return m_cisloPp; }
    quint16 GetCislo() const { return m_cislo; }

    qint32 m_bEditovatelny = 1;
    QString m_zamestnavatel;
    QString m_pozice;
    // Kept with the period, not shown.
    QString m_kzam;
    COleDateTime m_od;
    COleDateTime m_do;
    quint16 m_vzdelani = kVzdelaniVychozi;
    quint16 m_kraceni = kKraceniVychozi;
    quint16 m_dny = 0;
    quint16 m_roky = 0;
    quint16 m_zbytekDnu = 0;

private:
    quint16 m_cisloPp = 0;
    quint16 m_cislo = 0;
};
