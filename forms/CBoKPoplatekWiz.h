#pragma once

#include "common/CAoPoplatek.h"
#include "forms/CAoKontrolaData.h"
#include "payroll/base/CBoSez2.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>

// One row of a collecting medium's fee scale: a band "up to an amount" or the single row "for
// every further amount" of a validity start. The controller changes the row in the scale held
// by the medium form, or inserts a new one in the scale's order; the medium form writes the
// scale with the medium.
class CBoKPoplatekWiz : public CAoKontrolaData
{
public:
    using Sazebnik = CBoSez2<CAoPoplatek>;

    static constexpr int kIdDruh = 2259;
    static constexpr int kIdCastka = 2257;
    static constexpr int kIdSazba = 2258;

    // The kinds of row (items of combo 2259).
    static constexpr quint16 kDruhDo = 1;
    static constexpr quint16 kDruhDalsi = 2;
    static constexpr int kTextDo = 6526;
    static constexpr int kTextDalsi = 6527;

    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaDalsiExistuje = 15427;
    static constexpr int kChybaCastka = 15410;
    static constexpr int kChybaSazba = 15409;
    static constexpr int kChybaCastkaExistuje = 15448;

    CBoKPoplatekWiz(void*, qint32 id, const CAoParamDDX& param);

    // A new row of the scale, valid from `platnostOd` (YYYYMMDD, 0 for no date), for the
    // medium.
    void InitNew(qint32 platnostOd, Sazebnik* sazebnik, qint32 medium);
    // The row of the scale to change.
    void InitFromRadek(CAoPoplatek* radek);

    // The scale has a further-amount row of this validity start.
    bool ExistujeDalsi() const;
    // The scale has a band of this amount and validity start.
    bool ExistujeCastka(qint32 castka) const;
    bool IsNovy() const { return m_radek == nullptr; }

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    Sazebnik* m_sazebnik = nullptr;
    COleDateTime m_platnostOd;
    CAoPoplatek* m_radek = nullptr;
    qint32 m_medium = 0;
    qint32 m_existujeDalsi = 0;
    quint16 m_druh = kDruhDo;
    qint32 m_castka = 0; // crowns
    double m_sazba = 0;  // crowns
};
