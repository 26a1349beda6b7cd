#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasZruseniPrubehu.h"
#include "common/CAoPracovnik.h"
#include "common/CeleJmeno.h"
#include "db/CDaoBlokPracovniku.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "exchange/CBoExportFirmy.h"
#include "exchange/CBoExportPracovnika.h"
#include "payroll/base/CAoPopisSlozkaText.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/PrivateFolder.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>

namespace {

constexpr int kExportPracTitul = 6559;
constexpr int kExportPracInicializace = 1656;
constexpr int kExportPracPracovnik = 1659;
constexpr int kExportPracHotovo = 5363;
constexpr int kExportPracNelze = 61697;

} // namespace

void CZulpas40Doc::ExportPracovnikVety(QStringList& vety, CBoExportPracovnikaSady& sady)
{
    CBoExportPracovnika writer(GetData<CDaoZulpasDataPracovnik>(), *m_stav);
    vety << writer.Vety(m_stav->GetMzdyStrojRef(), sady);
}

int CZulpas40Doc::ExportPracovniku()
{
    const qint32 firma = m_kontext.GetFirmaId();
    if (firma == 0 || !m_regData || m_appStav.IsStepMode())
        return 0;
    // Every employee's birth number and accounts leave the program: only with the right to
    // export data.
    if (!OveritPrikaz(kPrikazExportPracovniku))
        return 0;
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    // The open employee is stored first, so that the file holds what the clerk sees.
    if (stroj.IsOtevren() && !m_appStav.CanLeaveView())
        return 0;
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();

    const QString slozka = GetArchivSlozka();
    const QString nazev =
        QFileInfo(CBoExportFirmy::NazevSouboru(slozka, m_stav->GetFirmaNazev())).completeBaseName();
    const QString cesta = QDir(slozka).filePath(QStringLiteral("EXP02_%1_PRAC.TXT").arg(nazev));
    const QString cestaFirmy = QDir(slozka).filePath(QStringLiteral("EXP01_%1.TXT").arg(nazev));
    const auto rict = [this](int zprava, const QString& soubor, const QString& duvod = {}) {
        if (!m_pLoginZpravy)
            return;
        const QStringList text{
            duvod.isEmpty() ? platform::FileMessageText(soubor, platform::tr(zprava)) : duvod};
        if (zprava == kExportPracHotovo)
            m_pLoginZpravy->ShowInformation(0, text);
        else
            m_pLoginZpravy->ShowMessage(0, text);
    };

    std::set<qint32> pracovnici;
    m_vyber.CollectPracIds(pracovnici);
    // The list may be one read before an employee left the user's own units.
    if (const std::optional<std::set<qint32>> dostupni =
            GetData<CDaoZulpasDataPracovnik>().LoadPracovniciUzivatele())
        std::erase_if(pracovnici, [&](qint32 id) { return !dostupni->contains(id); });
    std::unique_ptr<CDaoProgress> progress = NewProgress();
    CZulpasZruseniPrubehu zruseni(*progress);
    progress->Create(kExportPracTitul, QString());
    progress->SetMessage(platform::tr(kExportPracInicializace));
    progress->SetRange(0, int(pracovnici.size()));
    progress->BeginWaitCursor();

    // Both files are written whole in a private folder of the program's own beside their
    // places and put there together: the employees and the firm data they name, or neither,
    // with the earlier pair kept. They hold birth numbers and accounts: their owner's alone,
    // never through a link.
    platform::PrivateFolder pripravna(slozka);
    QFile soubor;
    QFile souborFirmy;
    const auto nelze = [&](const QString& ktery, QFileDevice* zapis = nullptr, QString duvod = {}) {
        progress->EndWaitCursor();
        progress.reset();
        // A full disk is said as such, with the folder it could not write to.
        if (zapis ? platform::IsDiskFullError(*zapis) : pripravna.IsDiskFull())
            duvod = platform::DiskFullText(slozka);
        rict(kExportPracNelze, ktery, duvod);
        return 0;
    };
    const QString nazev02 = QFileInfo(cesta).fileName();
    const QString nazev01 = QFileInfo(cestaFirmy).fileName();
    if (!pripravna.Open() || !soubor.open(pripravna.CreateFile(nazev02), QIODevice::WriteOnly,
                                          QFileDevice::AutoCloseHandle))
        return nelze(cesta);
    if (!souborFirmy.open(pripravna.CreateFile(nazev01), QIODevice::WriteOnly,
                          QFileDevice::AutoCloseHandle))
        return nelze(cestaFirmy);
    if (!CBoExportFirmy::ZapsatZnacku(soubor))
        return nelze(cesta, &soubor);
    if (!CBoExportFirmy::ZapsatZnacku(souborFirmy))
        return nelze(cestaFirmy, &souborFirmy);
    CBoExportPracovnikaSady sady;
    // One writer for the whole file: the code list's keys it looks up serve every employee.
    CBoExportPracovnika writer(GetData<CDaoZulpasDataPracovnik>(), *m_stav);
    const QList<qint32> poradi(pracovnici.begin(), pracovnici.end());
    // The Cancel button is polled at most once in the window's own interval of drained events,
    // not after every employee: each poll draws the window, which cost about as much as writing
    // the employee. A press is seen at the next poll, and once more after the last employee
    // (`hned`), before either file is put in place, so that every press during the walk counts.
    const auto zrusena = [&](bool hned) { return hned ? zruseni.Ted() : zruseni.PoKroku(); };
    const qsizetype velikostBloku = std::max(1, m_exportPracBlok);
    for (qsizetype zacatek = 0; zacatek < poradi.size(); zacatek += velikostBloku) {
        // The rows of a block of employees are read ahead in one select per table, inside one
        // read transaction, so that the block's employees are written as they stood together.
        const QList<qint32> cast = poradi.mid(zacatek, velikostBloku);
        std::unique_ptr<CDaoBlokPracovniku> blok;
        CDaoTransScopeGuard cteni(GetData<CDaoZulpasDataPracovnik>().GetTransScope());
        blok = std::make_unique<CDaoBlokPracovniku>(
            GetData<CDaoZulpasDataPracovnik>().GetDatabase(), firma, cast);
        for (const qint32 id : cast) {
            // Read only: the export changes nothing of the employee and waits for no one.
            if (stroj.OpenPracovnik(id, true) != 0) {
                progress->StepIt();
                continue;
            }
            const CBoPracMes* mesic = stroj.GetPracMes();
            // Made only when the window shows it: the department's name, which reads the data
            // set, is looked up now.
            const CAoPracovnik& p = stroj.m_pracovnik;
            progress->SetMessageLazy(
                [format = platform::tr(kExportPracPracovnik), id, prijmeni = p.prijmeni,
                 jmeno = p.jmeno, pred = p.titul_pred, za = p.titul_za,
                 utvar = mesic
                             ? GetData<CDaoZulpasDataPracovnik>().LookupUtvarText(mesic->GetUtvar())
                             : QString()] {
                    return platform::formatPrintf(
                        format, {qint64(id), FormatJmenoSTituly(prijmeni, jmeno, pred, za), utvar});
                });
            const QStringList vety = writer.Vety(stroj, sady);
            stroj.ClosePracovnik();
            if (!CBoExportFirmy::ZapsatRadky(soubor, vety))
                return nelze(cesta, &soubor);
            // Cancelled, the export leaves neither file: what stood in their places stays,
            // and no file holds part of the selection as if it were the whole.
            if (zrusena(false)) {
                progress->EndWaitCursor();
                return 0;
            }
            progress->StepIt();
        }
        // The block ends with its transaction, which it sees end.
        cteni.Commit();
        blok.reset();
    }
    if (zrusena(true)) {
        progress->EndWaitCursor();
        return 0;
    }

    const CBoExportFirmy firmy(GetData<CDaoZulpasDataPracovnik>(), m_stav->GetSlozkyStav(), firma);
    // Four runs, each on a bar of its own count, which steps with every record written and
    // names what the record is.
    QStringList vety;
    const auto pridat = [&](const QString& veta, const QString& popis) {
        if (veta.isEmpty())
            return;
        vety << veta;
        progress->SetMessage(popis);
        progress->StepIt();
    };
    progress->SetRange(0, int(sady.utvary.size()));
    for (const qint32 utvar : sady.utvary)
        pridat(firmy.VetaUtvaru(utvar), firmy.NazevUtvaru(utvar));
    progress->SetRange(0, int(sady.objekty.size()));
    for (const qint32 objekt : sady.objekty)
        pridat(firmy.VetaStredu(objekt), firmy.NazevStredu(objekt));
    progress->SetRange(0, int(sady.organizace.size()));
    for (const qint32 org : sady.organizace)
        pridat(firmy.VetaOrganizace(org), firmy.NazevOrganizace(org));
    progress->SetRange(0, int(sady.slozky.size()));
    CAoPopisSlozkaText text;
    for (const quint16 kod : sady.slozky)
        if (m_stav->GetSlozkyStav().FindText(kod, text))
            pridat(firmy.VetaSlozky(kod), m_stav->GetSlozkyStav().GetNazev(kod));
    if (!CBoExportFirmy::ZapsatRadky(souborFirmy, vety) || !souborFirmy.flush())
        return nelze(cestaFirmy, &souborFirmy);
    if (!soubor.flush())
        return nelze(cesta, &soubor);
    soubor.close();
    souborFirmy.close();
    if (!pripravna.Commit({{nazev02, cesta}, {nazev01, cestaFirmy}}))
        return nelze(cesta, nullptr, pripravna.ErrorString());
    progress->EndWaitCursor();
    progress.reset();
    rict(kExportPracHotovo, cesta);
    return 1;
}
