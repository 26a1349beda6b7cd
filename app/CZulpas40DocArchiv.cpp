#include "app/CAoZulRegData.h"
#include "app/CBoKLoginWiz.h"
#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "common/CAoObdobi.h"
#include "db/CDaoZulpasData.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QWidget>

namespace {

constexpr int kArchivaceHotovo = 5933;
constexpr int kArchivaceNeuspech = 5934;
constexpr int kArchivaceOracle = 5999;
constexpr int kArchivaceServer2 = 6001;
constexpr int kArchivacePohledVyber = 44132;
// Archiving is the administrator's: it closes the data set for everybody's work in this run.
constexpr quint8 kArchivacePravo = 0x04;

} // namespace

int CZulpas40Doc::ArchiveDataSet(QWidget* hlavni, QString slozka, const QString& serverSlozka,
                                 QString& cesta, const QString& zaklad, quint16 rok, quint8 mesic)
{
    CAoObdobi obdobi(mesic, rok);
    if (!IsPlatneObdobi(obdobi)) {
        const QDate dnes = QDate::currentDate();
        obdobi = CAoObdobi(quint8(dnes.month()), quint16(dnes.year()));
    }
    CDaoZulpasData& data = GetData();
    if (!data.GetSettings())
        return 0;
    const qint32 druh = data.GetDatabaseKind();
    if (hlavni)
        hlavni->setEnabled(false);
    int vysledek = 0;
    if (druh == 1)
        vysledek = data.ArchiveZip(slozka, cesta, zaklad, obdobi);
    else if (druh == 10)
        vysledek = data.ArchiveServer(slozka, serverSlozka, cesta, zaklad, obdobi);
    if (hlavni) {
        hlavni->setEnabled(true);
        hlavni->activateWindow();
    }
    QApplication::processEvents();
    return vysledek;
}

int CZulpas40Doc::OnArchivace(QWidget* hlavni)
{
    if (!m_archivaceDialog || !m_login || !m_regData)
        return 0;
    // Checked when the command runs, not only when the menu was drawn.
    if (!(GetPrava() & kArchivacePravo)) {
        OdmitnoutPrikaz();
        return 0;
    }
    CBoMzdyStroj& mzdy = m_stav->GetMzdyStrojRef();
    if (mzdy.IsOtevren() && !m_appStav.CanLeaveView())
        return 0;
    const std::optional<QString> slozka = m_archivaceDialog(m_regData->GetDatabaseArchiv());
    if (!slozka)
        return 0;
    const qint32 druh = GetData().GetDatabaseKind();
    if (druh == 6 || druh == 2) {
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(druh == 6 ? kArchivaceOracle : kArchivaceServer2);
        return 0;
    }
    if (mzdy.IsOtevren()) {
        // The form was stored above; no view keeps showing the closed employee.
        mzdy.ClosePracovnik();
        m_appStav.ShowViewWithoutSaving(kArchivacePohledVyber);
    }
    QString cesta;
    const CAoObdobi obdobi = m_stav->GetAktualni();
    m_login->CloseForArchive();
    const int vysledek = ArchiveDataSet(hlavni, *slozka, m_regData->GetDatabaseBackup(), cesta,
                                        QString(), obdobi.rok, obdobi.mesic);
    m_stav->SetFirma(0, 0);
    m_login->Relogin(1);
    if (m_pLoginZpravy) {
        if (vysledek == 1)
            m_pLoginZpravy->ShowMessage(
                0, {platform::tr(kArchivaceHotovo)
                        .replace(QStringLiteral("%s"), QDir::toNativeSeparators(cesta))});
        else
            m_pLoginZpravy->ShowMessage(kArchivaceNeuspech);
    }
    NacistVyber();
    UpdateAllViews();
    return vysledek == 1 ? 1 : 0;
}
