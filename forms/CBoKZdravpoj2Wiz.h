#pragma once

#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/CBoKOrgDataSWiz.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CBoMzdyStroj;

// The recorded change of health insurer on the second page of the health insurance sheet: the
// new insurer, number and kind and the first day on which it applies. It writes nothing: the
// page's change dialog and its "cancel the change" button write into the engine themselves.
class CBoKZdravpoj2Wiz : public CAoKontrolaData
{
public:
    static constexpr int kIdDruhPojistence = 4192;
    static constexpr int kTextTentoMesic = 5929;
    static constexpr int kTextDalsiMesic = 5930;

    CBoKZdravpoj2Wiz(qint32 id, const CAoParamDDX& param);
    CBoKZdravpoj2Wiz(void*, qint32 id, const CAoParamDDX& param) : CBoKZdravpoj2Wiz(id, param) {}

    void SetDefaults() override;
    // Fills the page from the change recorded in the open employee's month; without a change
    // the page is empty and has no caption.
    void LoadPracovnik(CBoMzdyStroj* stroj);

    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    qint32 GetPojistovna() const { return m_pojistovna; }
    bool IsTentoMesic() const { return m_tentoMesic; }

    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;
    CAoKSrazkaOData m_organizace;
    CBoKOrgDataSWiz m_organizaceWiz;
    QString m_adresaText;
    QString m_cisloPojistence;
    QString m_bankaText;
    QString m_popisek;
    quint8 m_druhPojistence = 0;
    COleDateTime m_datumZmeny;

private:
    qint32 m_pojistovna = 0;
    bool m_tentoMesic = false;
};
