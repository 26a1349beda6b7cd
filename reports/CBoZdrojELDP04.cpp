// The record-sheet source of the form valid to 2008.

#include "reports/CBoZdrojELDP04.h"

#include "common/CAoSestParam.h"
#include "common/TextUtils.h"
#include "db/recordsets/ZsestEldp04.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyEldp04.h"

#include <functional>
#include <vector>

CBoZdrojELDP04::CBoZdrojELDP04(CDBSestavy* sestavy, const CAoZdrojParam& param,
                               const CAoSestParam* definice, const std::set<qint32>& pracovnici,
                               IVolbyZdroju* volby)
    : CBoZdroj(sestavy, param)
{
    m_definice = definice;
    if (m_sestavy) {
        // The flag is set only after the rows were opened, so the destructor closes just what this
        // constructor opened.
        CDBSestavyEldp04(*m_sestavy).OpenEldp04Radky(0);
        m_tabulka = true;
    }
    if (definice) {
        // Only the exact text 1 turns an option on. Both are set before the selection below, which
        // receives m_volby to work on.
        m_volby.rozdelitDruhy = GetSubString(definice->lst_param, 2, u'\n') == u"1";
        m_volby.filtrTyp = GetSubString(definice->lst_param, 3, u'\n') == u"1";
    }
    // One employee passes his own number, an empty or larger set passes 0: {17} gives 17, {17, 23}
    // gives 0.
    VyberParametry(pracovnici.size() == 1 ? *pracovnici.begin() : 0, volby);
}

CBoZdrojELDP04::CBoZdrojELDP04(CDBSestavy* sestavy, const CAoZdrojParam& param,
                               const CAoSestParam* definice, const CAoObdobi& od,
                               const CAoObdobi& po, quint8 typ)
    : CBoZdroj(sestavy, param)
{
    m_definice = definice;
    if (definice)
        m_volby.rozdelitDruhy = GetSubString(definice->lst_param, 2, u'\n') == u"1";
    m_volby.eldp_typ = typ;
    SetObdobi(od, po);
}

CBoZdrojELDP04::~CBoZdrojELDP04()
{
    if (m_tabulka && m_sestavy)
        CDBSestavyEldp04(*m_sestavy).CloseEldp04Radky();
}

void CBoZdrojELDP04::VyberParametry(qint32 pracovnik, IVolbyZdroju* volby)
{
    CAoVolbyReldp09 v;
    std::function<bool(CAoVolbyReldp09&)> zvolit;
    // Without volby the function stays empty, which tells VybratVolby that there is nobody to ask.
    if (volby)
        zvolit = [volby, pracovnik](CAoVolbyReldp09& x) {
            return volby->ZvolitEldp04(pracovnik, x);
        };
    if (!CBoZdrojRELDP09::VybratVolby(*this, GetObdobiOd().rok, m_volby, v, zvolit)) {
        // The return comes before the correction date and the relations are taken over, so a
        // cancelled selection changes neither.
        SetZruseno();
        return;
    }
    m_oprava = v.oprava;
    m_vybranePomery = v.pomery;
}

bool CBoZdrojELDP04::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                  qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2) || !m_stroj)
        return false;
    // A correction date only for a type that corrects or replaces a sheet.
    m_sber.SetOprava(m_volby.eldp_typ % 10 != 0 ? m_oprava : InitDatumNull());
    // Zero marks the employee's first month, as Finish sets it back. The test must precede the
    // assignment below, otherwise the collector would never be reset to the year of the last
    // period.
    if (m_pracovnik == 0)
        m_sber.Reset(GetObdobiDo().rok);
    m_pracovnik = m_stroj->GetPracovnikId();
    if (!m_sestavy)
        return true;
    // The month is only gathered in m_sber here; Finish builds and writes the rows once all the
    // employee's months are in.
    CDBSestavyEldp04(*m_sestavy)
        .CollectEldp04Pomery(m_volby.oznaceniCSSZ, m_volby.rozdelitDruhy, *m_stroj,
                             m_stroj->GetPracMes(argument != 0), kontext.GetObdobi(), m_sber,
                             m_vybranePomery, GetObdobiOd(), FindSlozkyBehu());
    return true;
}

void CBoZdrojELDP04::Finish()
{
    // A cancelled run leaves before the base class's Finish too.
    if (m_zruseno != 0)
        return;
    CBoZdroj::Finish();
    // The number is still 0 when no month got through ProcessMonth, and then nothing is written.
    if (m_stroj && m_sestavy && m_pracovnik != 0) {
        const CBoMesicKontext* kontext = FindKontext();
        std::vector<CAoEldp04Zaznam> radky;
        CDBSestavyEldp04(*m_sestavy)
            .BuildEldp04Radky(m_volby.eldp_typ, *m_stroj, m_sber, m_vybranePomery,
                              m_volby.filtrUzivatel, m_volby.filtrVse, m_volby.filtrTyp,
                              GetObdobiOd(), GetObdobiDo(),
                              kontext ? kontext->GetObdobi() : GetObdobiDo(), radky);
        CDBSestavyEldp04(*m_sestavy).WriteEldp04Radky(radky);
    }
    // Cleared even when no rows were written, so that the next employee cannot inherit lines.
    m_sber.Reset(0);
    m_pracovnik = 0;
}

void RegisterZdrojEldp04(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby)
{
    // One data code is registered twice: this entry makes the sheet view with given periods and
    // type, the next one the report run. The second keeps the bare volby pointer, which must stay
    // valid as long as the factory can make sources.
    tovarna.RegisterEldp(CBoZdrojELDP04::kKodData,
                         [](const CBoZdrojeTovarna::Vstup& v) -> std::unique_ptr<CBoZdroj> {
                             return std::make_unique<CBoZdrojELDP04>(
                                 v.sestavy, v.param, v.definice, v.eldpOd, v.eldpDo, v.eldpPriznak);
                         });
    tovarna.Register(CBoZdrojELDP04::kKodData,
                     [volby](const CBoZdrojeTovarna::Vstup& v) -> std::unique_ptr<CBoZdroj> {
                         return std::make_unique<CBoZdrojELDP04>(v.sestavy, v.param, v.definice,
                                                                 v.pracovnici, volby);
                     });
}
