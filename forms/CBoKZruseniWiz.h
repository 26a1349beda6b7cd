#pragma once

#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>

class CBoMzdyStroj;

// What the two removal forms share: the open employee as they show him (department, names,
// birth number), the note that tells the clerk what the removal will ask or why it is refused,
// and the way the engine's checks are reported. Nothing in these forms is edited.
class CBoKZruseniWiz : public CAoKontrolaData
{
public:
    static constexpr int kIdUtvar = 5484;
    // Engine results above this are refusals, up to it the number of queued questions.
    static constexpr int kMaxOtazek = 254;

    CBoKZruseniWiz(qint32 id, const CAoParamDDX& param);

    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    void SetDefaults() override;
    // The framework's Cancel: the results cleared and the defaults back.
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The note of an engine check's result `n`: empty for 0, the texts of the queued questions
    // one per line for 1 to 254, the refusal's text from 255 on; every line feed becomes a
    // carriage return. The engine's list is emptied.
    static QString Poznamka(CBoMzdyStroj& stroj, int n);
    // A check's result as the confirmation reports it: a refusal as it stands; queued
    // questions collected (each distinct one once, in the engine's order) and 0. The engine's
    // list is emptied.
    int PrevzitKontrolu(CBoMzdyStroj& stroj, int n);

    qint32 m_utvar = 0;
    QString m_titulPred;
    QString m_titulZa;
    QString m_jmeno;
    QString m_prijmeni;
    QString m_rodneCislo;
    qint32 m_nemaRodCis = 0;
    qint32 m_pracovnikId = 0;
    QString m_poznamka;

protected:
    // The employee part of both loaders, from the engine's open employee and its month.
    void LoadZaklad(CBoMzdyStroj& stroj);
    CBoMzdyStroj* GetStroj() const { return m_pStroj; }

private:
    CBoMzdyStroj* m_pStroj = nullptr;
};
