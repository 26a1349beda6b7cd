#pragma once

#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>

class CBoMzdyStroj;

// The controller of the hand-over of the open employee to another payroll clerk: the clerk
// chooses the receiving clerk and one of that clerk's departments, and the receiving clerk
// confirms with the own password; saving moves the employee into that department in the
// month worked on.
class CBoKPpredWiz : public CAoKontrolaData
{
public:
    static constexpr int kIdPredavajici = 5483;
    static constexpr int kIdUtvar = 5484;
    static constexpr int kIdPrebirajici = 5477;
    static constexpr int kIdCilUtvar = 5488;
    static constexpr int kIdHeslo = 5487;
    static constexpr int kChybaNeuplne = 15021;
    static constexpr int kChybaHeslo = 15276;
    // The receiving clerk's name waits after failed passwords (the login's wait).
    static constexpr int kChybaCekat = 15881;
    // Users with this bit of the rights byte are payroll clerks of own departments.
    static constexpr quint8 kPravoUtvary = 0x02;
    // The hand-over variant the form offers: at once (the shared one stays hidden).
    static constexpr qint32 kVariantaOkamzite = 0;
    static constexpr qint32 kVariantaSdilene = 1;

    CBoKPpredWiz(void*, qint32 id, const CAoParamDDX& param);
    ~CBoKPpredWiz() override;

    // The logged-in user as the handing-over clerk and the employee open in the engine.
    void InitFromStroj(CBoMzdyStroj& stroj);
    // The window whose target-department list the receiving-clerk callback empties.
    void SetOkno(IKontrolaOkno* okno) { m_pOkno = okno; }

    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    // 0 when read-only; 15021 without a receiving clerk or a target department; 15276 when
    // the typed password is not the receiving clerk's; 15881 while the receiving clerk's name
    // waits after failed passwords. The password is guessed here no more cheaply than at the
    // login: each failure counts against the clerk's name as a failed login does. The typed
    // password is wiped.
    int Validate(int mode) override;
    // 15881 with the seconds still to wait.
    void GetMessageText(QString& text, int kod, const QString& argument) const override;
    // Hands the employee over in the month: at once into the target department alone, shared
    // as the second (or, for a group-1 target, the first) department of the month. 0.
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The receiving clerk changed: no target department, the new clerk's departments counted.
    int OnPrebirajici(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The target department may be chosen (and the hand-over confirmed).
    bool IsCilMozny() const { return m_prebirajici != 0 && m_pocetUtvaru > 0; }
    // Overwrites and empties the typed password.
    void VymazatHeslo();

    qint32 m_predavajici = 0;
    qint32 m_utvar = 0;
    qint32 m_prebirajici = 0;
    qint32 m_cilUtvar = 0;
    qint32 m_pocetUtvaru = 0;
    qint32 m_varianta = kVariantaOkamzite;
    QString m_titulPred;
    QString m_prijmeni;
    QString m_jmeno;
    QString m_titulZa;
    QString m_rodneCislo;
    qint32 m_nemaRodCis = 0;
    QString m_heslo;
    qint32 m_pracovnikId = 0;
    QString m_zadnyUtvar;
    QString m_jmenoPredavajiciho;
    qint32 m_meziUzaverkami = 0;
    // The seconds the last refused attempt had still to wait.
    int m_cekat = 0;

private:
    // The receiving clerk's departments offered (the employee's department group between the
    // two closings of the month).
    void NaplnitUtvary(class CItemSink* sink) const;

    CBoMzdyStroj* m_pStroj = nullptr;
    IKontrolaOkno* m_pOkno = nullptr;
};
