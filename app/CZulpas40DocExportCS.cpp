/*
 * Writes the firm's bank connections at institution 0800 to a text file: one header line, then one
 * line per account. ExportBankSpojCS checks the command, takes path and header fields from a
 * dialog, reads BANK_SPOJ and hands the rows to VetyBankSpojCS, which only builds text. The result
 * is 1 only once the file is committed.
 */
#include "app/CAoZulRegData.h"
#include "app/CBoLoginSluzby.h"
#include "app/CZulpas40Doc.h"
#include "common/CisloUctu.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoProgress.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "exchange/CBoExportFirmy.h"
#include "forms/CUiKonverzeCSASDlg.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"

#include <QSqlQuery>

namespace {

constexpr int kExportCSText = 6247;
constexpr int kExportCSHotovo = 6248;
constexpr int kExportCSNelze = 61697;

} // namespace

// The header states how many accounts follow, so the account lines are built first and the header
// is put before them. With no account kept the list is empty, never a lone header.
QStringList CZulpas40Doc::VetyBankSpojCS(const KonverzeCS& volby, const QList<BankSpojCS>& spojeni)
{
    QStringList data;
    for (const BankSpojCS& s : spojeni) {
        QString predcisli;
        QString cislo;
        SplitCisloUctu(s.ucet, predcisli, cislo);
        // The kind is judged from the number without its prefix. A skipped account is not counted
        // in the header either.
        const int druh = GetDruhUctu(cislo);
        if (druh != 0 && druh != 1)
            continue;
        QString symbol = s.specsymb;
        symbol.remove(u' ').remove(u'-');
        // Account 19-123 with symbol "12-34 5", bspoj 7, org 3 and pracovnik 42 gives
        // "19-123:12345:7@3@42@".
        data << s.ucet + u':' + symbol + u':' + QString::number(s.bspoj) + u'@' +
                    QString::number(s.org) + u'@' + QString::number(s.pracovnik) + u'@';
    }
    if (data.isEmpty())
        return {};
    // With no account chosen and two lines kept, the header starts "PM:0000000000:00000:2:".
    const QString ucet = volby.ucet.isEmpty() ? QStringLiteral("0000000000") : volby.ucet;
    QStringList vety{QStringLiteral("PM:") + ucet + QStringLiteral(":00000:") +
                     QString::number(data.size()) + u':' + volby.forma + u':' +
                     volby.objednatel.left(CUiKonverzeCSASDlg::kDelkaObjednatele)};
    return vety + data;
}

int CZulpas40Doc::ExportBankSpojCS(const QString& ucet)
{
    const qint32 firma = m_kontext.GetFirmaId();
    if (firma == 0 || !m_konverzeCSDialog || !OveritPrikaz(kPrikazExportCS))
        return 0;
    const std::optional<KonverzeCS> volby =
        m_konverzeCSDialog(ucet, m_regData ? m_regData->GetTiskoveSoubory() : QString());
    if (!volby)
        return 0;
    // The name of the open data set's database: the file would be replaced under its connection.
    if (const QString sada = CBoExportTxt::OtevrenaSada(volby->cesta); !sada.isEmpty()) {
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(0, {sada});
        return 0;
    }
    std::unique_ptr<CDaoProgress> progress = NewProgress();
    progress->Create(0, platform::tr(kExportCSText));
    progress->SetMessage(platform::tr(kExportCSText));
    progress->BeginWaitCursor();
    // The firm's connections at the savings bank, in the order the rows come.
    CDaoSqlText dotaz("SELECT [ucet], [specsymb], [bspoj_id], [org_id], [pracovnik_id] FROM "
                      "[BANK_SPOJ] WHERE [firma_id] = ");
    dotaz.appendValue(firma);
    dotaz += " AND [ustav] = ";
    dotaz.appendValue(QStringLiteral("0800"));
    // Values are taken by column position, so the SELECT's order must stay that of the BankSpojCS
    // fields.
    QList<BankSpojCS> spojeni;
    QSqlQuery radky = DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetDatabase().Run(dotaz);
    while (radky.next())
        spojeni.append({radky.value(0).toString(), radky.value(1).toString(),
                        radky.value(2).toInt(), radky.value(3).toInt(), radky.value(4).toInt()});
    const QStringList vety = VetyBankSpojCS(*volby, spojeni);
    // Nothing to export ends without a message and before the file is opened.
    if (vety.isEmpty()) {
        progress->EndWaitCursor();
        return 0;
    }
    // A file that cannot be written whole is not left behind. The bar steps with each
    // account written after the header.
    platform::PrivateFile soubor(volby->cesta);
    bool zapsano = soubor.Open() && CBoExportFirmy::ZapsatRadky(soubor, vety.mid(0, 1));
    progress->SetRange(0, int(vety.size()) - 1);
    // The first failed write ends the loop and, through the same flag, keeps Commit from being
    // called.
    for (qsizetype i = 1; zapsano && i < vety.size(); ++i) {
        zapsano = CBoExportFirmy::ZapsatRadky(soubor, vety.mid(i, 1));
        progress->StepIt();
    }
    zapsano = zapsano && soubor.Commit();
    progress->EndWaitCursor();
    progress.reset();
    if (m_pLoginZpravy) {
        const QStringList text{platform::FileMessageText(
            volby->cesta, platform::tr(zapsano ? kExportCSHotovo : kExportCSNelze))};
        if (zapsano)
            m_pLoginZpravy->ShowInformation(0, text);
        else
            m_pLoginZpravy->ShowMessage(0, text);
    }
    // Cancelling the dialog, an empty selection and a failed write all give 0.
    return zapsano ? 1 : 0;
}
