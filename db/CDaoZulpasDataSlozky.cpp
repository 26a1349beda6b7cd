// Firm-wide work on the wage components: the reset of the stored component settings to the
// catalogue's built-in attributes, and the messages of changed tariff salaries.

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoException.h"
#include "db/CDaoProgress.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoSlozkyKatalog.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/SlozkaRecordsets.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace {

// Resets the attribute columns of a firm's stored wage components row by row in one transaction,
// and compares two sets of tariff salaries to report the amounts that differ. The reset takes its
// values from the catalogue, which reloads only after the commit. It answers 1 for success and 0
// for a failure; the comparison only adds messages.
constexpr int kTitulekZmenaKonfigurace = 6252;
constexpr int kZpravaZmenaSlozek = 5066;
constexpr int kZpravaZmenaTarifu = 5926;
// The message list of the recalculations, where the changed tariff salaries are reported.
constexpr quint16 kSeznamZmenTarifu = 37;
// The two bounds only size the progress bar; the reset loop is not limited by them.
constexpr quint16 kPrvniKod = 1000;
constexpr quint16 kPosledniKodSlozky = 6199;
// The information bits that the firm sets itself and the reset keeps.
constexpr qint16 kVlastniInformace = 0x8c;

// Other codes keep the day setting they have stored, because the reset only switches it on.
bool zapocitavaDan(quint16 kod)
{
    return kod == 2210 || kod == 2211;
}

} // namespace

int CDaoZulpasDataFirma::ResetNastaveniSlozek(CDaoSlozkyKatalog& katalog, CDaoProgress& progress)
{
    const qint32 firma = aktualniFirma();
    const CAoObdobi obdobi = m_casovyStav->GetObdobi();
    progress.Create(kTitulekZmenaKonfigurace, m_casovyStav->GetFirmaNazev());
    progress.SetMessage(platform::tr(kZpravaZmenaSlozek));
    progress.SetRange(0, katalog.CountPopisVRozsahu(kPrvniKod, kPosledniKodSlozky));
    progress.BeginWaitCursor();
    try {
        CDaoScopeGuard scope(GetTransScope());
        CDaoPopisSlozkaH rs(&GetDatabase());
        OpenByFirma(rs, firma, QStringLiteral("psloz_kod"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const quint16 kod = quint16(rs.m_psloz_kod);
            progress.SetMessage(katalog.GetNazev(kod));
            rs.Edit();
            if (zapocitavaDan(kod))
                rs.m_danzapocet = 1;
            // The masked bits survive from the stored row, the rest comes from the catalogue.
            // Stored 0x95 with the default 0x03 gives 0x84 | 0x03 = 0x87; a default can add a
            // masked bit but not clear one.
            rs.m_informace =
                qint16((rs.m_informace & kVlastniInformace) | katalog.GetDefaultInformace(kod));
            // Nothing of the stored value is kept here, and five of the six parts depend on the
            // period.
            rs.m_infsumace = katalog.GetDefaultInfSumaceZaklad(kod) |
                             katalog.GetDefaultInfSumaceObdobi(obdobi, kod) |
                             katalog.GetDefaultInfSumace100(obdobi, kod) |
                             katalog.GetDefaultInfSumace200(obdobi, kod) |
                             katalog.GetDefaultInfSumace1000(obdobi, kod) |
                             katalog.GetDefaultInfSumace400(obdobi, kod);
            rs.m_infkategor = katalog.GetDefaultInfKategor(kod);
            UpdateRecord(rs); // a refused row is shown and the reset goes on
            progress.StepIt();
        }
        scope.Commit();
    } catch (const CDaoProgramEnd&) {
        // Program end must reach the caller and not become the result 0.
        progress.EndWaitCursor();
        throw;
    } catch (const std::exception&) {
        progress.EndWaitCursor();
        return 0;
    }
    katalog.Reload();
    progress.EndWaitCursor();
    return 1;
}

void CDaoZulpasDataFirma::LogZmenyTarifu(const CDaoTarifniPlaty& pred, const CDaoTarifniPlaty& po,
                                         const CDaoSlozkyKatalog& katalog)
{
    const CAoObdobi obdobi = casovyStav().GetAktualniObdobi();
    const COleDateTime datum = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
    const QString format = platform::tr(kZpravaZmenaTarifu);
    for (const auto& [klic, plat] : po) {
        // Only keys present in both sets with different amounts are reported: 20000 against 21000
        // gives a message, an added or dropped key gives none.
        const auto puvodni = pred.find(klic);
        if (puvodni == pred.end() || puvodni->second.castka == plat.castka)
            continue;
        celek().AddVyuctZmena(
            kSeznamZmenTarifu,
            platform::formatPrintf(format,
                                   {FormatCastkaHal(puvodni->second.castka),
                                    FormatCastkaHal(plat.castka), katalog.GetZkratka(klic.kod)}),
            datum);
    }
}
