#pragma once

#include "common/CAoObdobi.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>

class CAoStavMes;

// The controller of the monthly parameters: the three payment dates of a processed month
// (shown only), the two percentages of the compensation of increased living costs, the
// category under which each of four kinds of compensation during incapacity is counted, and
// the switch that the firm does not claim the discount on the social-insurance premium. It
// edits the month's row of the period state's month table; an upgrade reads its categories
// without a period and writes them itself.
class CBoKStavMesWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaProcento = 15320;
    // Bits of the month row's information word: the four categories, the discount switch and
    // the bit that saving clears.
    static constexpr qint32 kBitKategorie1 = 0x02;
    static constexpr qint32 kBitSleva = 0x20;
    static constexpr qint32 kBitNulovany = 0x40;
    static constexpr int kPocetKategorii = 4;

    CBoKStavMesWiz(void*, qint32 id, const CAoParamDDX& param);

    // The month's values; the controller becomes read-only when the period state keeps the
    // period read-only.
    void LoadStavMes(const CAoObdobi& obdobi, const CAoStavMes& mesic);
    // The same values without a period (the upgrade's road).
    void LoadStavMesBezObdobi(const CAoStavMes& mesic);
    // A month 1 - 12 of a year after 1990.
    bool IsObdobiPlatne() const;

    int Validate(int mode) override;
    // Writes the percentages (in hundredths) and the bits into the month's row; a month the
    // table does not hold is not written.
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    // The category combos: short-term compensations (0), compensations outside wages (1).
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    COleDateTime m_vyuct;
    COleDateTime m_vyuctPred;
    COleDateTime m_vypZal;
    double m_procNorm = 0.0;
    double m_procSml = 0.0;
    quint8 m_kategorie[kPocetKategorii] = {};
    qint32 m_sleva = 0;
    CAoObdobi m_obdobi;

private:
    void nacist(const CAoStavMes& mesic);
};
