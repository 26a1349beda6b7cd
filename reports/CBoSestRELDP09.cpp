/*
 * Prints the record sheets of the 2009 form in two stages: pages are planned as keys and filled in
 * only when drawn. The constructor turns the report kind and the newline-separated parameter text
 * into flags, BuildPages reads the office, employee and sheet keys and stores them as page
 * definitions, and DrawPage passes a page to BuildStrana, which hands keys and flags to the form.
 * m_zPracovnich chooses between the work tables and a stored batch, and the batch number has to be
 * set before BuildPages runs. After a print, UlozitDavkuPoTisku asks the clerk and stores the
 * printed work-table sheets as a batch.
 */
#include "reports/CBoSestRELDP09.h"

#include "common/Datum.h"
#include "common/TextUtils.h"
#include "platform/StringTable.h"
#include "reports/CAoEldpListParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestEldp04.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CZulpasSestavy.h"
#include "reports/SestavyCssz.h"
#include "reports/stores/CDBSestavyEldp04.h"
#include "reports/stores/CDBSestavyReldp09.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int kReldpOtazkaDavky = 6045;
constexpr int kReldpViewRocni = 44147;
constexpr int kReldpViewRocniPracovnici = 44178;

QString radekParametruReldp(const QString& text, int i)
{
    return GetSubString(text, i, u'\n');
}

} // namespace

CBoSestRELDP09::CBoSestRELDP09(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy), m_form(sestavy),
      m_vydano(InitDatumNull())
{
    m_naVysku = (param.GetTisknout() & CAoSestParam::kTiskNaSirku) == 0;
    m_zPracovnich = druh == kDruhPrace || druh == kDruhPracePredtisk;
    if (m_zPracovnich)
        m_vydano = param.vytvor_dat;
    m_jenData = druh == kDruhPracePredtisk || druh == kDruhDavkaPredtisk;
    // A stored batch comes with its number in the export settings and, when printed from an
    // employee's list, with that employee.
    if (!m_zPracovnich && param.expInfo.m_hodnota != 0)
        SetDavka(param.expInfo.m_hodnota,
                 param.subjekt_id != 0 ? std::optional<qint32>(param.subjekt_id) : std::nullopt);
    const QString& t = param.lst_param;
    if (radekParametruReldp(t, 0) == u"0")
        m_korekce = false;
    if (radekParametruReldp(t, 5) == u"1")
        m_dvojice = true;
    if (radekParametruReldp(t, 1) == u"1") {
        m_dvaKrat = true;
        m_dvojice = false;
    }
    if (radekParametruReldp(t, 4) == u"1")
        m_vzor = true;
    if (m_jenData) {
        m_dvojice = false;
        m_dvaKrat = false;
        // The shift of the cross area follows the six check boxes: line 6 the horizontal
        // direction (0 right, 1 left), 7 its tenths of a millimetre, 8 the vertical direction
        // (0 down, 1 up), 9 its tenths. The page's y grows upwards: a positive offset moves the
        // crosses up.
        m_krizekX = radekParametruReldp(t, 7).toInt();
        if (radekParametruReldp(t, 6).toInt() != 0)
            m_krizekX = -m_krizekX;
        // The sign test is the reverse of the horizontal one: "20" with direction 0 becomes -20,
        // with direction 1 it stays 20. Text that is no number counts as 0, so it shifts nothing.
        m_krizekY = radekParametruReldp(t, 9).toInt();
        if (radekParametruReldp(t, 8).toInt() == 0)
            m_krizekY = -m_krizekY;
    }
}

// BuildStrana reads m_davka at drawing time while the page keys come from BuildPages, so after a
// change of batch the pages have to be built again.
void CBoSestRELDP09::SetDavka(qint32 davka, std::optional<qint32> pracovnik)
{
    m_davka = davka;
    m_pracovnik = pracovnik;
    if (m_sestavy && !m_zPracovnich)
        CDBSestavyReldp09(*m_sestavy).GetDavkaVydano(davka, m_vydano);
}

// A specimen is excluded because its page has empty keys and so no sheets behind it.
bool CBoSestRELDP09::MuzeUlozitDavku(bool tiskarna) const
{
    return tiskarna && m_zPracovnich && !m_vzor && m_definice.PocetStran() > 0;
}

void CBoSestRELDP09::SetupDC(CAoTiskInfo& info)
{
    if (m_print)
        m_print->SetOrientation(m_naVysku ? 1 : 2, info);
}

// The line counts of both sheets share one number: 2 lines above and 3 below give 2 + 10 x 3 = 32,
// which BuildStrana splits again with % 10 and / 10.
void CBoSestRELDP09::pridatStranu(const CAoSestStrana::Klic& horni,
                                  const CAoSestStrana::Klic& dolni)
{
    int kod = 0;
    addList(horni, 1, kod);
    addList(dolni, 10, kod);
    m_definice.AddStrana(m_naVysku ? 1 : 0, int(m_definice.PocetStran()) + 1, horni, dolni, kod);
}

void CBoSestRELDP09::addList(CAoSestStrana::Klic klic, int faktor, int& kod) const
{
    // An office key of 0 marks an empty half of the page, whose digit stays 0.
    if (klic[0] == 0 || !m_sestavy)
        return;
    std::vector<qint32> radky;
    // The key holds office, employee, sheet page, but these reads take the employee first, hence
    // index 1 before index 0.
    if (m_zPracovnich)
        CDBSestavyReldp09(*m_sestavy).ListReldp09Radky(klic[1], klic[0], klic[2], radky);
    else
        CDBSestavyReldp09(*m_sestavy).ListDavkaRadky(m_davka, klic[1], klic[0], klic[2], radky);
    // More than three rows add nothing, just like none, so a count cannot spill over into the
    // other sheet's digit.
    if (!radky.empty() && radky.size() <= 3)
        kod += faktor * int(radky.size());
}

int CBoSestRELDP09::BuildPages()
{
    // Without emptying the definition first, a repeated build would append to the earlier pages
    // and number on from them.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    // The specimen reads no tables, so it is answered before the check of m_sestavy. Its code 3
    // means three lines above and none below.
    if (m_vzor) {
        m_definice.AddStrana(m_naVysku ? 1 : 0, 1, {}, {}, 3);
        return 1;
    }
    if (!m_sestavy)
        return 0;
    std::vector<qint32> spravy;
    if (m_zPracovnich)
        CDBSestavyReldp09(*m_sestavy).ListReldp09Spravy(spravy);
    else
        CDBSestavyReldp09(*m_sestavy).ListDavkaSpravy(m_davka, spravy, m_pracovnik);
    // The sheet waiting for a partner. It lives outside the loops, so pairs run on across
    // employees and offices: sheets A, B, C give one page with A and B and one with C.
    std::optional<CAoSestStrana::Klic> volny;
    for (const qint32 sprava : spravy) {
        std::vector<qint32> pracovnici;
        if (m_zPracovnich)
            CDBSestavyReldp09(*m_sestavy).ListReldp09Pracovnici(sprava, pracovnici);
        else if (m_pracovnik)
            pracovnici.push_back(*m_pracovnik);
        else
            CDBSestavyReldp09(*m_sestavy).ListDavkaPracovnici(m_davka, sprava, pracovnici);
        for (const qint32 pracovnik : pracovnici) {
            std::vector<qint32> stranky;
            if (m_zPracovnich)
                CDBSestavyReldp09(*m_sestavy).ListReldp09Stranky(pracovnik, sprava, stranky);
            else
                CDBSestavyReldp09(*m_sestavy).ListDavkaStranky(m_davka, pracovnik, sprava, stranky);
            for (const qint32 stranka : stranky) {
                const CAoSestStrana::Klic klic{sprava, pracovnik, stranka};
                if (!m_dvojice) {
                    pridatStranu(klic, {});
                } else if (!volny) {
                    volny = klic;
                } else {
                    pridatStranu(*volny, klic);
                    volny.reset();
                }
            }
        }
    }
    // An odd number of sheets leaves one waiting, which would otherwise be missing from the print.
    if (volny)
        pridatStranu(*volny, {});
    return int(m_definice.PocetStran());
}

void CBoSestRELDP09::BuildStrana(CAoSestStrana& strana)
{
    strana.ClearPrvky();
    CAoEldpListParam p;
    p.m_hodnota = m_davka;
    p.m_klic1 = strana.m_klic1;
    p.m_klic2 = strana.m_klic2;
    p.m_varianta1 = quint8(strana.m_varianta % 10);
    p.m_varianta2 = quint8(strana.m_varianta / 10);
    // The flags travel by position, so their order has to agree with what the form expects.
    p.m_volby = {quint8(m_vzor), quint8(m_zPracovnich), quint8(m_dvaKrat), quint8(m_jenData),
                 quint8(m_korekce)};
    p.m_datum = FormatDatum(m_vydano);
    p.m_cislo1 = m_krizekX;
    p.m_cislo2 = m_krizekY;
    m_form.DrawListPair(strana, p);
}

void CBoSestRELDP09::DrawPage(CAoTiskInfo& info)
{
    NastavitPlochuCssz(info, Param());
    KreslitTiskStranu(info, [this](CAoSestStrana& strana) { BuildStrana(strana); });
}

qint32 DavkaReldp(quint16 kod, const CAoSestParam& param)
{
    const bool davka =
        kod == CBoSestRELDP09::kDruhDavka || kod == CBoSestRELDP09::kDruhDavkaPredtisk;
    return davka ? param.expInfo.m_hodnota : 0;
}

void RegisterSestavyReldp09(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    tovarna.Registrovat(QStringLiteral("CBoSestRELDP09"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            // Only the pointer is captured, and the reports keep it too, so the
                            // data service has to outlive both the registration and the reports.
                            return std::make_unique<CBoSestRELDP09>(kod, sestavy, param);
                        });
}

qint32 UlozitDavkuPoTisku(const CZulpasSestavy& tisk, CDBSestavy& sestavy, int aktivniView,
                          bool tiskarna, const std::function<bool(const QString&)>& zeptat)
{
    if (aktivniView != kReldpViewRocni && aktivniView != kReldpViewRocniPracovnici)
        return 0;
    bool vytisknuto = false;
    for (const int druh : {CBoSestRELDP09::kDruhPrace, CBoSestRELDP09::kDruhPracePredtisk}) {
        // The cast gives null for a kind that is not in the job, which then counts as not printed.
        const auto* s = dynamic_cast<const CBoSestRELDP09*>(tisk.FindSestava(quint16(druh)));
        vytisknuto = vytisknuto || (s && s->MuzeUlozitDavku(tiskarna));
    }
    // The sheets of the form valid to 2008 likewise, those that were printed.
    std::set<std::pair<qint32, quint16>> vytisknuto04;
    for (const int druh : {CBoSestEldp04::kDruhPrace, CBoSestEldp04::kDruhPracePredtisk}) {
        const auto* s = dynamic_cast<const CBoSestEldp04*>(tisk.FindSestava(quint16(druh)));
        if (s && s->MuzeUlozitDavku(tiskarna))
            vytisknuto04.insert(s->GetVykresleneListy().begin(), s->GetVykresleneListy().end());
    }
    // The question comes last in the condition, so the clerk sees it only when there is something
    // to store. An empty zeptat counts as No.
    if ((!vytisknuto && vytisknuto04.empty()) || !zeptat ||
        !zeptat(platform::tr(kReldpOtazkaDavky)))
        return 0;
    const qint32 davka =
        vytisknuto ? CDBSestavyReldp09(sestavy).UlozitDavkuReldp09(CDBSestavyReldp09::kDavkaTisk)
                   : 0;
    const qint32 davka04 = vytisknuto04.empty() ? 0
                                                : CDBSestavyEldp04(sestavy).UlozitDavkuReldp04(
                                                      CDBSestavyReldp09::kDavkaTisk, vytisknuto04);
    // When both forms were printed, two batches are stored but only the number of the 2009 one is
    // returned.
    return davka != 0 ? davka : davka04;
}
