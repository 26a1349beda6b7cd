#pragma once

#include "forms/CBoKPojistitelZaklad.h"

#include <QString>
#include <QtGlobal>

class CAoPojistitelS;

// The controller of an employee's foreign insurance: state, insurance number, validity and
// the foreign insurer (an organisation of kind 12), kept as a registration of kind 10.
class CBoKPojistitelWiz : public CBoKPojistitelZaklad
{
public:
    static constexpr qint16 kDruh = 10;
    // Item 0 of the health state (kind 1) and of the disability category (kind 15) lists.
    static constexpr qint16 kZdravNezadan = 1 * 256;
    static constexpr qint16 kOzpNezadan = 15 * 256;

    CBoKPojistitelWiz(void*, qint32 id, const CAoParamDDX& param);

    void LoadPojistitel(const CAoPojistitelS& zaznam);
    void SetPojistovna(qint32 orgId) { SetOrganizace(orgId); }

    int Save(int mode) override;
    void SetDefaults() override;

    QString m_cisloPojisteni;
};
