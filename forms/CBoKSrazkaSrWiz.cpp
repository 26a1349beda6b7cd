#include "forms/CBoKSrazkaSrWiz.h"

#include "forms/CAoKSrazkaSData.h"
#include "forms/KontrolaKody.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"

CBoKSrazkaSrWiz::CBoKSrazkaSrWiz(CAoKSrazkaSData* data, qint32 id, const CAoParamDDX& param)
    : CBoKSrazkaStrankaWiz(data, id, param)
{
}

int CBoKSrazkaSrWiz::Validate(int)
{
    if (IsReadOnly() || IsDeleteMode())
        return 0;
    CAoKSrazkaSData& data = GetData();
    if (data.kod == 0 || !GetKontext().GetCasovyStav() ||
        !GetKontext().GetSlozkyStav().ExistsSlozka(data.kod))
        return CAoKSrazkaSData::kNeznamyKod;
    data.StoreSrazka();
    if (data.zpusob != 0 && (data.sazba < 0 || data.m_naJednotku < 0))
        return CAoKSrazkaSData::kZapornaJenHotove;
    const int vysledek = data.CheckSrazkaVarovani(*this, true);
    // The engine answers with a question of its own or with the number of questions it
    // queued; those were collected above and are no fault of a field.
    return IsKodPole(vysledek) ? 0 : vysledek;
}
