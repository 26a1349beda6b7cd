#pragma once

#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>

class CAoKSrazkaOData;

// The organisation block of a larger form: loads, starts and checks the organisation record
// that its host owns. It never writes the database; the host stores what it needs of the
// organisation (the whole row, or only the chosen id).
class CBoKOrgDataSWiz : public CAoKontrolaData
{
public:
    CBoKOrgDataSWiz(CAoKSrazkaOData& data, CAoKontrolaData* vlastnik, const CAoParamDDX& param);

    void InitNew(quint8 druh, const QString& nazev = {});
    void LoadFromVeta(quint8 druh, const CAoVeta& veta, int prvni);
    void LoadOrganizace(qint32 org);

    // The kind's checks of the record; 0 when read-only.
    int Validate(int mode) override;
    // Folds the record's option flags into its information word; 0.
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    CAoKSrazkaOData& GetData() { return m_data; }

private:
    CAoKSrazkaOData& m_data;
};
