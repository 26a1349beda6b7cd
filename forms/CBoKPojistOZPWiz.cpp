#include "forms/CBoKPojistOZPWiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoPojistitelS.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/COleDateTimeInline.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/CZulpasProgDlg.h"

namespace {

constexpr quint8 kOzpCiselnikZdravi = 1;
constexpr quint8 kOzpCiselnikKategorii = 15;
// The progress window of the recomputation: a plain caption, and a message line that names the
// employee.
constexpr int kPrepocetTitul = 6566;
constexpr int kPrepocetZprava = 6562;

} // namespace

CBoKPojistOZPWiz::CBoKPojistOZPWiz(void*, qint32 id, const CAoParamDDX& param)
    : CBoKPojistitelZaklad(id, param, kDruh)
{
    CBoKPojistOZPWiz::SetDefaults();
}

void CBoKPojistOZPWiz::SetDefaults()
{
    CBoKPojistitelZaklad::SetDefaults();
    m_zdravStav = kZdravNezadan;
    m_kategorie = kOzpNezadan;
}

void CBoKPojistOZPWiz::LoadPojistitel(const CAoPojistitelS& zaznam)
{
    LoadZaznam(zaznam);
    m_zdravStav = quint16(zaznam.zdrav_kod);
    m_kategorie = quint16(zaznam.zpsst_kod);
}

int CBoKPojistOZPWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    if (const int kod = UlozitZaznam(QString(), qint16(m_zdravStav), qint16(m_kategorie)); kod != 0)
        return kod;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (stav == nullptr)
        return 0;
    const CAoObdobi& obdobi = GetKontext().GetAktualniObdobi();
    const COleDateTime prvni(obdobi.rok, obdobi.mesic, 1, 0, 0, 0);
    const bool doMinulosti = m_platiOd.GetStatus() != COleDateTime::valid || m_platiOd < prvni;
    if (doMinulosti && AskResult(kOtazkaPrepocet) == 0) {
        // Only the disabled-persons statistics of the decision's months follow from it: those
        // months, then the month in use, are rebuilt; their wages stay as they were computed.
        // An empty date stands for the period in use, which the engine returns to.
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        // Many months may be recomputed: the clerk sees how far it got.
        // The message is set first, so that the window opens with it; the engine's steps then
        // name the month they are at.
        CZulpasProgDlg prubeh(kPrepocetTitul);
        prubeh.SetMessage(platform::formatPrintf(platform::tr(kPrepocetZprava),
                                                 {stroj.m_pracovnik.FormatJmenoTituly()}));
        prubeh.Create();
        stroj.PrepocetOzp(&prubeh, GetObdobiDatumu(m_platiOd), GetObdobiDatumu(m_platiDo),
                          GetKontext().GetObdobi());
    }
    return 0;
}

int CBoKPojistOZPWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    if (controlId == kIdZdravStav)
        return NaplnitCiselnik(okno, controlId, kOzpCiselnikZdravi);
    if (controlId == kIdKategorie)
        return NaplnitCiselnik(okno, controlId, kOzpCiselnikKategorii);
    return CBoKPojistitelZaklad::SetupControl(okno, controlId, typ);
}
