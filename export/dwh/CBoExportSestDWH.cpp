/*
 * Feeds the data warehouse by calling stored procedures in a fixed order and keeping each call in
 * a transaction of its own. WriteDwh checks the preconditions, lists the employees and sends each
 * call through the private Zavolat, which begins a unit on the calls object and then commits it or
 * rolls it back. The first refusal stops the later calls but does not undo the earlier ones.
 */
#include "export/dwh/CBoExportSestDWH.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoProgress.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransactionScope.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTabulky.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyDotaz.h"

#include <map>

namespace {

constexpr int kDwhChyba = 9503;
constexpr int kDwhTitul = 9504;
constexpr int kDwhUspech = 9505;
constexpr int kDwhZpracovava = 1659;
constexpr int kDwhBezProcedur = 9665;
constexpr int kDwhBezPracovniku = 15666;
constexpr qint32 kDwhOracle = 6;
constexpr qint32 kDwhSqlServer = 10;

} // namespace

CBoDwhVolaniDatabaze::~CBoDwhVolaniDatabaze()
{
    // A unit that was begun but neither kept nor undone is rolled back, so that no transaction
    // stays open behind the object.
    if (m_otevreno)
        Vratit();
}

bool CBoDwhVolaniDatabaze::MaProcedury() const
{
    const qint32 druh = m_data.GetDatabaseKind();
    return druh == kDwhOracle || druh == kDwhSqlServer;
}

void CBoDwhVolaniDatabaze::Zacit()
{
    // The reference on the transaction scope is taken before the transaction begins; m_otevreno is
    // set last, so a begin that throws leaves nothing for the destructor to undo.
    m_data.GetTransScope().AddTransRef();
    m_data.GetTransScope().BeginTrans();
    m_otevreno = true;
}

bool CBoDwhVolaniDatabaze::Zavolat(const QString& procedura, const std::vector<qint32>& argumenty)
{
    if (!MaProcedury())
        return false;
    const qint32 druh = m_data.GetDatabaseKind();
    // The procedure's name is the program's own; the numbers are bound.
    CDaoSqlText prikaz(druh == kDwhSqlServer ? QStringLiteral("{call ") : QString());
    prikaz += QString::fromLatin1(CBoExportSestDWH::kBalik) + u'.' + procedura + u'(';
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        if (i > 0)
            prikaz += ", ";
        prikaz.appendValue(argumenty[i]);
    }
    prikaz += druh == kDwhSqlServer ? QStringLiteral(")}") : QStringLiteral(")");
    return m_data.ExecuteBlock(prikaz, true) == 1;
}

bool CBoDwhVolaniDatabaze::Potvrdit()
{
    // Cleared before the commit, so the destructor does not roll back after a commit that threw.
    // The exception ends here and becomes false.
    m_otevreno = false;
    try {
        m_data.GetTransScope().CommitTrans();
        return true;
    } catch (...) {
        return false;
    }
}

void CBoDwhVolaniDatabaze::Vratit()
{
    m_otevreno = false;
    m_data.GetTransScope().RollbackTrans();
}

CBoExportSestDWH::CBoExportSestDWH(const CAoSestParam& param, CDBSestavy& data,
                                   CBoExportTxtInfo& info, std::unique_ptr<CBoDwhVolani> volani)
    : CBoExport(param, data, info), m_volani(std::move(volani))
{
    const QString nazev = NazevSestavy();
    m_chyba = platform::formatPrintf(platform::tr(kDwhChyba), {nazev});
    m_titul = platform::formatPrintf(platform::tr(kDwhTitul), {nazev});
    m_uspech = platform::formatPrintf(platform::tr(kDwhUspech), {nazev});
}

int CBoExportSestDWH::WriteDwh(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup)
{
    Q_UNUSED(disketa);
    Q_UNUSED(vystup);
    m_prubeh = prubeh;
    const quint16 kod = m_info.KodLst();
    // Tested first, so a report without employees is refused with its message even when there is
    // no database.
    if (!CanSplitPerPracovnik(kod))
        return Nezdar(platform::tr(kDwhBezPracovniku));
    if (!m_volani)
        return 0;
    if (!m_volani->MaProcedury())
        return Nezdar(platform::tr(kDwhBezProcedur));
    const std::optional<SestavyDotaz> dotaz = GetSestavaDotaz(kod);
    // The map is ordered by employee id, so the employees are sent in ascending id. Without a
    // query it is empty and only the two calls for the whole run are made.
    const std::map<qint32, CDBSestavy::SestavaPracovnik> pracovnici =
        dotaz ? m_data.ListSestavaPracovnici(*dotaz)
              : std::map<qint32, CDBSestavy::SestavaPracovnik>();
    const qint32 firma = m_data.GetFirmaId();
    const qint32 uzivatel = m_data.GetUzivatelId();
    const qint32 obdobi =
        MakeObdobiKod(quint8(m_param.obdobiOd.GetMesic()), quint16(m_param.obdobiOd.GetRok()));

    // Three employees make 1 + 3 * 2 + 1 = 8 calls.
    bool ok = Zavolat(QString::fromLatin1(kInitProcedura), {firma, obdobi});
    if (ok) {
        if (m_prubeh)
            m_prubeh->SetRange(0, int(pracovnici.size()));
        for (const auto& [id, pracovnik] : pracovnici) {
            if (m_prubeh)
                m_prubeh->SetMessage(platform::formatPrintf(
                    platform::tr(kDwhZpracovava), {qint64(id), pracovnik.klic, NazevSestavy()}));
            // After a refusal ok stays false and the && skips the remaining calls, while the loop
            // still moves the progress on to its end.
            ok = ok && Zavolat(QStringLiteral("ZU_NAPLN_PRAC"), {firma, id, obdobi});
            ok = ok && Zavolat(QStringLiteral("ZU_NAPLN_LISTKY"), {firma, uzivatel, id, obdobi});
            if (m_prubeh)
                m_prubeh->StepIt();
        }
        ok = ok && Zavolat(QStringLiteral("ZU_VL"), {firma, uzivatel, obdobi});
    }
    return ok ? 1 : 0;
}

bool CBoExportSestDWH::Zavolat(const QString& procedura, const std::vector<qint32>& argumenty)
{
    m_volani->Zacit();
    if (m_volani->Zavolat(procedura, argumenty))
        return m_volani->Potvrdit();
    m_volani->Vratit();
    return false;
}
