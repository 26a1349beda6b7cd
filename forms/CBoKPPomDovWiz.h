#pragma once

#include "common/CAoPomerDovRok.h"
#include "forms/CAoKontrolaData.h"

#include <QtGlobal>

class CBoMzdyStroj;

// The controller of the correction of an employment relation's holiday account for the year
// before the period in use. It keeps the year's row twice: as it was when loaded (shown for
// comparison, never edited) and as corrected. Corrections reach the relation's row when they
// are applied; the initial values can be put back at any time. Each write recomputes the
// employee's month, so that this year's holiday figures follow.
class CBoKPPomDovWiz : public CAoKontrolaData
{
public:
    // The question of the confirm button: the corrections are final.
    static constexpr int kOtazkaNevratne = 10064;
    // The question before the corrections are applied.
    static constexpr int kOtazkaPouzit = 10065;
    // A corrected count of twelfths outside 0 to 12 (empty included).
    static constexpr int kChybaDvanactiny = 15998;
    static constexpr quint8 kMaxDvanactin = 12;

    CBoKPPomDovWiz(void*, qint32 id, const CAoParamDDX& param);

    // The relation's row of the year before `rok`, when the open employee has the relation and
    // the row; otherwise the defaults stay.
    void LoadDovRok(CBoMzdyStroj& stroj, quint16 cisloPP, quint16 rok);
    // Writes the corrections into the row (when there is one) and recomputes the month; the
    // corrected twelfths must lie in 0 to 12. 0, or the refusing code with nothing written.
    int ApplyOpravy();
    // Writes the initial values back into the row (when there is one) and recomputes the month.
    int VratitPuvodni();

    // 0 when read-only, the refusal of the twelfths, else the question that the corrections
    // are final.
    int Validate(int mode) override;
    // The confirmed corrections are written, as "Použít" writes them.
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    bool HasPomer() const { return m_pomerNalezen; }
    quint16 GetCisloPP() const { return m_cisloPP; }
    quint16 GetRok() const { return m_rok; }
    // The row as it was loaded and as corrected.
    const CAoPomerDovRok& GetPuvodni() const { return m_puvodni; }
    CAoPomerDovRok& GetOprava() { return m_oprava; }

    // Decoded values of the initial row (Puv) and of the correction (Opr), 0/1 each.
    qint32 m_uzavrenoPuv = 0;
    qint32 m_bezNarokuPuv = 0;
    qint32 m_nekratitPuv = 0;
    qint32 m_jenOdpracPuv = 0;
    qint32 m_nekratitDodPuv = 0;
    qint32 m_uzavrenoOpr = 0;
    qint32 m_bezNarokuOpr = 0;
    qint32 m_nekratitOpr = 0;
    qint32 m_jenOdpracOpr = 0;
    qint32 m_nekratitDodOpr = 0;
    // The twelfths without their flag of 100.
    quint8 m_dvanactPuv = 0;
    quint8 m_ddvanactPuv = 0;
    quint8 m_dvanactOpr = 0;
    quint8 m_ddvanactOpr = 0;
    // The reduction recalculations are closed (twelfths of 100 and more in the initial row).
    qint32 m_kraceniUzavreno = 0;
    qint32 m_kraceniDodUzavreno = 0;
    qint16 m_flagsPuv = 0;
    // The row as it was loaded (never edited) and as corrected; the window binds both.
    CAoPomerDovRok m_puvodni;
    CAoPomerDovRok m_oprava;

private:
    void Dekodovat();
    CAoPomerDovRok* NajdiRadek() const;
    void Prepocitat() const;

    quint16 m_cisloPP = 0;
    quint16 m_rok = 0;
    bool m_pomerNalezen = false;
};
