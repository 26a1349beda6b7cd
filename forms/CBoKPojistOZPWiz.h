#pragma once

#include "forms/CBoKPojistitelZaklad.h"

#include <QtGlobal>

class CAoPojistitelS;

// The controller of an employee's record as a person with a disability: health state,
// disability category, validity of the decision, state of registration and the issuing body
// (an organisation of kind 3, 12 or 10), kept as a registration of kind 2. A decision that
// reaches back before the current month offers to recompute its months.
class CBoKPojistOZPWiz : public CBoKPojistitelZaklad
{
public:
    static constexpr qint16 kDruh = 2;
    static constexpr int kOtazkaPrepocet = 10024;
    static constexpr int kIdZdravStav = 8287;
    static constexpr int kIdKategorie = 8288;
    // Item 0 of the health state (kind 1) and of the disability category (kind 15) lists.
    static constexpr quint16 kZdravNezadan = 1 * 256;
    static constexpr quint16 kOzpNezadan = 15 * 256;

    CBoKPojistOZPWiz(void*, qint32 id, const CAoParamDDX& param);

    void LoadPojistitel(const CAoPojistitelS& zaznam);
    void SetVydavatel(qint32 orgId) { SetOrganizace(orgId); }

    // Stores the record; when its validity starts before the current month (or is open) and
    // the clerk agrees, the disabled-persons statistics of its months are computed again.
    int Save(int mode) override;
    void SetDefaults() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    quint16 m_zdravStav = kZdravNezadan;
    quint16 m_kategorie = kOzpNezadan;
};
