#pragma once

#include "common/CAoObdobi.h"
#include "forms/CBoKZruseniWiz.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoPracPomerS;
class CBoMzdyStroj;

// The controller of the removal of one employment relation of the open employee: shows the
// relation and what removing it will ask or why it is refused; confirming asks the engine
// again, saving removes the relation from the open employee (the caller closes the employee,
// which stores the change).
class CBoKZppomWiz : public CBoKZruseniWiz
{
public:
    static constexpr int kIdDuvodKonce = 5356;
    static constexpr int kIdDruhCinnosti = 5285;
    // No end reason entered: item 0 of the user code list 6.
    static constexpr quint16 kDuvodNezadan = 6 * 256;
    // Confirming a relation the employee does not have.
    static constexpr int kChybaBezPomeru = 15490;

    CBoKZppomWiz(void*, qint32 id, const CAoParamDDX& param);

    // The employee open in the engine, its relation `cislo` and the note of the engine's
    // check; a number the employee does not have leaves the relation part at its defaults.
    void LoadPomer(CBoMzdyStroj& stroj, quint16 cislo);

    void SetDefaults() override;
    // 0 when read-only; kChybaBezPomeru without a relation; the engine's refusal; else the
    // questions collected and 0.
    int Validate(int mode) override;
    // Removes the relation (another relation required); 0 or the engine's refusal.
    int Save(int mode) override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    const CAoObdobi& GetObdobi() const { return m_obdobi; }
    const CAoPracPomerS* GetPomer() const { return m_pPomer; }

    quint16 m_cisloPP = 0;
    QString m_popis;
    COleDateTime m_zacatek;
    COleDateTime m_konec;
    quint8 m_druhCinnosti = 0;
    quint16 m_duvodKonce = kDuvodNezadan;

private:
    // The period in use: the past period shown, else the current one.
    CAoObdobi m_obdobi;
    CAoPracPomerS* m_pPomer = nullptr;
};
