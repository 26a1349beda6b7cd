#pragma once

#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoObdobi;
class CAoPracPomerS;
class CBoMzdyStroj;

// The controller of one employment relation's holiday for the year of the period in use: the
// relation's entitlements, the year's settings and entitlement periods, the reductions and
// the holiday state (last year's rest, taken, paid, returned, remaining). Every change a clerk
// makes is checked and handed to the payroll engine's open employee at once, and the figures
// are read back from the relation, so that the state always shows what the engine computed.
// Day counts are half days, as the relation keeps them.
class CBoKXDovolWiz : public CAoKontrolaData
{
public:
    // The question before the year's row is marked closed.
    static constexpr int kOtazkaUzavrit = 10064;

    CBoKXDovolWiz(void*, qint32 id, const CAoParamDDX& param);

    // Loads the relation's holiday of the year of the period in use; nothing for none.
    void LoadPomer(CBoMzdyStroj& stroj, const CAoPracPomerS* pomer);
    // Refreshes the holiday state from the relation; nothing for none.
    void LoadStav(CBoMzdyStroj& stroj, const CAoPracPomerS* pomer);
    // Checks, reports and, when accepted, saves the figures; then reloads them from the
    // relation. 0 without a relation or for any code below 14999, else the code.
    int UlozitZmenu();
    // The year's entitlement figures anew: all 0 without entitlement, else the period state's
    // default entitlements (the additional one 0).
    void ResetNarok();

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    // Cancelling the guided sequence drops what it added to the open employee.
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    // Field callbacks: each stores the value and, when it changed, saves at once.
    int OnZmena(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // This year's figures: the entitlement by work load follows the entitlement, the basic
    // one is capped at it.
    int OnNarokLetos(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The relation's entitlements; in a guided sequence they set the year's figures too.
    int OnNarokRadna(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnNarokZakladni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnNarokDodatkova(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnBezNaroku(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // Closing the year's row is asked first; No keeps it as it was.
    int OnUzavreno(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The year's paid-out days typed anew: the difference is paid out (or, below what was
    // paid, returned) as a wage item of the current month, priced at the relation's average
    // when the month is computed. More than the holiday left is refused with its message.
    int OnProplaceno(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The year's twelfths typed for a relation that ran before its processing start: 0 to 12
    // are kept by the computation, an empty field gives them back to it; more is refused.
    int OnDvanactiny(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The twelfths are typed only where the program lacks months of the year.
    bool CanZadatDvanactiny() const { return !m_textPredZpracovanim.isEmpty() && m_bezNaroku == 0; }
    // Holiday is paid out only in the current month of a relation with an entitlement.
    bool CanProplatit() const;

    quint16 GetCisloPP() const { return m_cisloPP; }
    bool HasPomer() const { return m_cisloPP != 0; }
    quint16 GetRok() const { return m_rok; }
    // The overall remainder is negative (overdrawn).
    bool IsPrecerpano() const { return m_zaporne != 0; }

    // The message text of the note that the relation's months before its processing start count
    // as worked for the year's entitlement.
    static constexpr int kTextPredZpracovanim = 48700;
    // The refusal of more than 12 twelfths.
    static constexpr int kChybaDvanactiny = 48701;

    // Group box titles.
    QString m_textDovolena;
    QString m_textDodatkova;
    // The note on the months before the relation's processing start; empty when there are none.
    QString m_textPredZpracovanim;
    // 0/1 values.
    qint32 m_uzavreno = 0;
    qint32 m_oon = 0;
    qint32 m_bezNaroku = 0;
    qint32 m_bezNarokuLoni = 0;
    qint32 m_jenOdprac = 0;
    qint32 m_nekratit = 0;
    qint32 m_nekratitDod = 0;
    // The year's row and the relation's entitlements.
    qint16 m_uvsmrok = 0;
    qint16 m_narokDovol = 0;
    qint16 m_narokZakld = 0;
    qint16 m_narokDodat = 0;
    qint16 m_letosni = 0;
    qint16 m_letuvaz = 0;
    qint16 m_letzakl = 0;
    qint16 m_dletuvaz = 0;
    qint16 m_jina = 0;
    qint16 m_kraceno = 0;
    qint16 m_dkraceno = 0;
    qint16 m_kracnep = 0;
    qint16 m_nekrnep = 0;
    qint16 m_lonsUznana = 0;
    qint16 m_lonsPreved = 0;
    quint8 m_dvanact = 0;
    quint8 m_ddvanact = 0;
    COleDateTime m_dovolenaOd;
    COleDateTime m_dovolenaDo;
    COleDateTime m_dodatkovaOd;
    COleDateTime m_dodatkovaDo;
    // Computed by the relation: days cut by items and the reduction for absences.
    qint16 m_kracenoDny = 0;
    qint16 m_kraceniAbs = 0;
    // Available this year and the additional leave left of the entitlement.
    qint16 m_dostupne = 0;
    qint16 m_zbyvaDod = 0;
    // The holiday state.
    qint16 m_lonska = 0;
    qint16 m_predlonska = 0;
    qint16 m_lonsUznanaStav = 0;
    qint16 m_vycerpano = 0;
    qint16 m_proplaceno = 0;
    qint16 m_vraceno = 0;
    qint16 m_zbyvaLetos = 0;
    qint16 m_zbyvaLoni = 0;
    qint16 m_zbyvaPlus = 0;
    qint16 m_precerpano = 0;
    qint32 m_zaporne = 0;

private:
    void LoadDovolena(const CAoPracPomerS& pomer, const CAoObdobi& obdobi);
    // The figures that follow from the others.
    void SpoctiOdvozene();

    quint16 m_cisloPP = 0;
    quint16 m_rok = 0;
    // The twelfths were typed and go into the next save.
    bool m_dvanactZadano = false;
};
