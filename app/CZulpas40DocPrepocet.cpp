/*
 * Recomputes payroll for lists of employees, changes wage component definitions in one transaction
 * and runs bulk item entry over the selected employees. The recomputation entry points differ in
 * where the list comes from, the window texts and the check of the clerk's units, and they all end
 * in one pass over the shared payroll engine. Component changes go through a common walk that
 * reads the codes, runs a step for each, commits and then reloads the catalogue in memory. Bulk
 * entry opens employees one after another in that same engine, so whoever was open before is
 * closed first.
 */
#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasZruseniPrubehu.h"
#include "common/CAoPracPrepocet.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoProgress.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/jobs/CBoMzdyStrojPrepocet.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "payroll/jobs/CBoPruchodPracovniku.h"
#include "platform/StringTable.h"
#include "ui/CZulpasProgDlg.h"

#include <QSqlQuery>
#include <algorithm>
#include <optional>

namespace {

// String table ids. They travel as plain numbers as far as the progress window or PrepocetText, so
// the callers choose the wording without loading a string.
constexpr int kPrepocetTitul = 6560;
constexpr int kPrepocetText = 5155;
constexpr int kPrepocetPracovnik = 5382;
constexpr int kPrepocetZmena = 5156;
// The recomputation that ends an import of employee data.
constexpr int kImportTitul = 6219;
constexpr int kImportText = 5392;

QString PrepocetText(int id)
{
    return platform::tr(id);
}

} // namespace

// A factory set on the document replaces the window, so callers may rely on the CDaoProgress
// interface alone and must test the type before using anything of CZulpasProgDlg.
std::unique_ptr<CDaoProgress> CZulpas40Doc::NewProgress() const
{
    if (m_progressFactory)
        return m_progressFactory();
    return std::make_unique<CZulpasProgDlg>();
}

bool CZulpas40Doc::ComputePracovnici(int flag)
{
    // The reset step a non-zero flag asks for is not built yet; the recomputation itself runs
    // the same either way.
    Q_UNUSED(flag);
    CAoPracPrepocet pozadavek;
    return ComputePracovniciZmena(m_kontext.GetFirmaId(), pozadavek);
}

// Returns true also when there is no firm or no database connection: nothing was to be done, which
// callers must not take for a Cancel.
bool CZulpas40Doc::ComputePracovniciZmena(qint32 firma, CAoPracPrepocet& pozadavek)
{
    if (firma == 0 || !DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetConnection())
        return true;
    QList<qint32> pracovnici;
    // The list is read for the current period of the payroll state. The pass below gets false for
    // the unit check, so the employees are not compared with the clerk's own units.
    DataCast<CDaoZulpasDataPracovnik>(m_data.get())
        ->LoadPracovnikIdList(m_stav->GetAktualni(), pracovnici, false, false, false);
    return prepocitatPracovniky(std::vector<qint32>(pracovnici.begin(), pracovnici.end()),
                                pozadavek, false, kPrepocetTitul, kPrepocetText);
}

// Here the list comes from the caller, so each employee's unit is checked again once his month is
// at hand.
bool CZulpas40Doc::ComputePracovniciSeznam(const std::vector<qint32>& pracovnici)
{
    return prepocitatMesic(pracovnici, true, kPrepocetTitul, kPrepocetText);
}

// Imported employees are recomputed whatever unit they belong to, hence false for the unit check.
bool CZulpas40Doc::ComputePracovniciImportu(const std::vector<qint32>& pracovnici)
{
    return prepocitatMesic(pracovnici, false, kImportTitul, kImportText);
}

bool CZulpas40Doc::prepocitatMesic(const std::vector<qint32>& pracovnici, bool jenUtvaryUzivatele,
                                   int titul, int text)
{
    if (m_kontext.GetFirmaId() == 0 ||
        !DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetConnection())
        return true;
    CAoPracPrepocet pozadavek;
    return prepocitatPracovniky(pracovnici, pozadavek, jenUtvaryUzivatele, titul, text);
}

// The result tells only whether the pass was cancelled. A message left by the pass is shown to the
// clerk but does not by itself turn the result to false.
bool CZulpas40Doc::prepocitatPracovniky(const std::vector<qint32>& pracovnici,
                                        CAoPracPrepocet& pozadavek, bool jenUtvaryUzivatele,
                                        int titul, int text)
{
    const QString nazev = m_stav->GetFirmaNazev();
    std::unique_ptr<CDaoProgress> progress = NewProgress();
    CZulpasZruseniPrubehu zruseni(*progress);
    progress->Create(titul, nazev);
    // The caption and step exist only on the real window; a progress object from the factory skips
    // them. The string named text hides the parameter inside this block only, so the message set
    // after it still uses the id.
    if (auto* okno = dynamic_cast<CZulpasProgDlg*>(progress.get())) {
        const QString text = pozadavek.GetText(nazev);
        if (!text.isEmpty())
            okno->SetCaption(0, text);
        okno->SetStep(1);
    }
    progress->SetMessage(PrepocetText(text));
    progress->SetRange(0, int(pracovnici.size()));
    zruseni.SetKroku(int(pracovnici.size()));
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    // The engine works on one employee at a time, so the one left open has to be closed before the
    // pass takes the engine over.
    if (stroj.IsOtevren())
        stroj.ClosePracovnik();
    CBoMzdyStrojPrepocet prepocet(stroj);
    // Each employee is stored as he is closed: a Cancel keeps those done, a failure only takes
    // back the employee it struck.
    CBoPruchodPracovniku pruchod(*m_stav, *progress, zruseni);
    pruchod.Projit(pracovnici, [&] {
        // A clerk of own units computes only his units' employees, whatever the list still
        // shows of employees moved elsewhere since it was read.
        const CBoPracMes* mesic = stroj.GetPracMes();
        // Without a month the unit counts as 0 and IsUtvarUzivatele decides on that. Returning
        // false leaves the employee without recomputation.
        if (jenUtvaryUzivatele && !IsUtvarUzivatele(mesic ? mesic->GetUtvar() : 0))
            return false;
        progress->SetMessageLazy(stroj.ZpravaPracovnika(kPrepocetPracovnik));
        pozadavek.Execute(prepocet);
        return true;
    });
    // The window closes before the clerk is told.
    progress.reset();
    if (const QString zprava = pruchod.Zprava(); !zprava.isEmpty() && m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(0, {zprava});
    return !pruchod.IsZruseno();
}

void CZulpas40Doc::ReloadKatalog(qint32 firma)
{
    CBoSlozkyStav& katalog = m_kontext.GetSlozkyStav();
    katalog.Load(*DataCast<CDaoZulpasDataPrihlaseni>(m_data.get()), firma,
                 m_kontext.GetUzivatel().GetJazyk());
}

void CZulpas40Doc::ZmenaSlozek(qint32 firma, CAoSlozPrepocet& zmena)
{
    ProjitSlozky(
        firma, [](quint16) { return true; }, [&zmena](quint16 kod) { zmena.Execute(kod); });
}

// The column name is put between the brackets as it stands, while the values go through
// appendValue. It must therefore be an existing column of the table, as the two callers below pass
// it.
void CZulpas40Doc::NastavSloupecSlozek(const QString& sloupec, const CAoSlozHodnota& zdroj)
{
    const qint32 firma = m_kontext.GetFirmaId();
    ProjitSlozky(
        firma, [](quint16 kod) { return kod >= 1000 && kod <= 6199; },
        [&](quint16 kod) {
            CDaoSqlText zmena(QStringLiteral("UPDATE [POPIS_SLOZKA_H] SET [") + sloupec +
                              QStringLiteral("] = "));
            zmena.appendValue(zdroj.GetHodnota(kod));
            zmena += " WHERE [firma_id] = ";
            zmena.appendValue(firma);
            zmena += " AND [psloz_kod] = ";
            zmena.appendValue(int(kod));
            DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetDatabase().Execute(zmena);
        });
}

// Returns true only after the commit and the reload of the catalogue. A missing firm or
// connection, a Cancel and a failure all give false.
bool CZulpas40Doc::ProjitSlozky(qint32 firma, const std::function<bool(quint16)>& doRozsahu,
                                const std::function<void(quint16)>& krok)
{
    if (firma == 0 || !DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetConnection())
        return false;
    // Both are declared outside the try so that the handlers can still reach the window. They stay
    // empty if reading the codes fails, which is why the general handler tests progress first. The
    // cancel object refers to the window and, declared later, is destroyed before it.
    std::unique_ptr<CDaoProgress> progress;
    std::optional<CZulpasZruseniPrubehu> zruseni;
    try {
        CDaoSqlText vyber("SELECT [psloz_kod] FROM [POPIS_SLOZKA_H] WHERE [firma_id] = "_sql);
        vyber.appendValue(firma);
        vyber += " ORDER BY [psloz_kod]";
        // The codes are collected before the transaction begins, so the steps do not update the
        // table while its rows are still being read.
        QList<quint16> kody;
        QSqlQuery radky = DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetDatabase().Run(vyber);
        while (radky.next())
            kody.append(quint16(radky.value(0).toInt()));

        progress = NewProgress();
        zruseni.emplace(*progress);
        progress->Create(0, QString());
        progress->SetMessage(PrepocetText(kPrepocetZmena));
        progress->SetRange(0, int(std::count_if(kody.begin(), kody.end(), doRozsahu)));
        zruseni->SetKroku(int(kody.size()));
        progress->BeginWaitCursor();
        // One operation: a failure at any component, or the clerk's Cancel, leaves every
        // definition as it was.
        CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetTransScope());
        for (quint16 kod : kody) {
            progress->SetMessage(m_kontext.GetSlozkyStav().GetNazev(kod));
            krok(kod);
            progress->StepIt();
            // Checked after the step, the last one included: a Cancel during the final component
            // still comes before the commit.
            ZrusitPoKroku(*zruseni);
        }
        scope.Commit();
    } catch (const CDaoProgramEnd&) {
        // Passed on before the general handler can turn the end of the program into an ordinary
        // failure message.
        throw;
    } catch (const CBoPraceZrusena& zastaveno) {
        progress->EndWaitCursor();
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(0, {QString::fromUtf8(zastaveno.what())});
        return false;
    } catch (const std::exception& chyba) {
        // The catalogue in memory stays as the database has it.
        if (progress)
            progress->EndWaitCursor();
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(0, {PrepocetText(kPrepocetZmena) +
                                            QStringLiteral(" se nezdařila, nastavení "
                                                           "složek zůstalo beze změny.\n") +
                                            QString::fromUtf8(chyba.what())});
        return false;
    }
    progress->EndWaitCursor();
    // Reloaded only after the commit, so the catalogue in memory never takes over values that were
    // rolled back.
    ReloadKatalog(firma);
    return true;
}

void CZulpas40Doc::NastavInfStatist(const CAoSlozHodnota& zdroj)
{
    NastavSloupecSlozek(QStringLiteral("infstatist"), zdroj);
}

void CZulpas40Doc::NastavInfStat104(const CAoSlozHodnota& zdroj)
{
    NastavSloupecSlozek(QStringLiteral("infstat104"), zdroj);
}

// Returns -1 when the command is refused, 0 when there are no dialogs or no selection, otherwise
// the number of item operations started. That counts operations, not employees, and includes one
// that ended with a non-zero result.
int CZulpas40Doc::RunHromadne()
{
    if (!m_pHromadneDialogy || m_vyber.GetCount() == 0)
        return 0;
    CAoHromadneParam& param = m_hromadne;
    // The run writes the items of its list: the user must be allowed to change them there.
    if (GetViewAccess(param.m_nPrikaz) != 0 ||
        GetDruhPohledu(param.m_nPrikaz) == DruhPohledu::Jiny) {
        param.m_bAktivni = 0;
        OdmitnoutPrikaz();
        return -1;
    }
    // Mode 2 starts at the current row: with row 4 current out of 10, rows 4 to 9 are gone through
    // and 0 to 3 are left out. Without a current row it starts at 0 like the other modes.
    const qsizetype start =
        param.m_nZpusob == 2 && m_vyber.GetCurrent() >= 0 ? m_vyber.GetCurrent() : 0;
    m_appStav.SwitchView(0, param.m_nPrikaz);
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    int zpracovano = 0;
    QList<qint32> hotovi;
    for (qsizetype misto = start; misto < m_vyber.GetCount() && param.m_bAktivni; ++misto) {
        const CAoIdPracPomer& klic = m_vyber.GetPoradi()[size_t(misto)];
        // The selection is keyed by relation, so one employee may appear in several rows. Ids 17
        // and -17 mean the same person here; his relations are handled together at his first row
        // and later rows are passed over.
        const qint32 pracovnik = qAbs(klic.GetPracId());
        if (hotovi.contains(pracovnik))
            continue;
        hotovi.append(pracovnik);
        if (stroj.IsOtevren())
            stroj.ClosePracovnik();
        // An employee who cannot be opened is passed over and not tried again at a later row, as
        // he is already on the done list.
        if (stroj.OpenPracovnik(pracovnik) != 0)
            continue;
        // A clerk of own units writes only in his units: the selection may still hold an
        // employee whom another run has moved to another clerk's unit since it was read.
        if (const CBoPracMes* mesic = stroj.GetPracMes();
            !IsUtvarUzivatele(mesic ? mesic->GetUtvar() : 0)) {
            stroj.ClosePracovnik();
            continue;
        }
        m_vyber.SetCurrent(misto);
        UpdateAllViews();
        for (quint16 pomer : m_pHromadneDialogy->GetPomery(param.m_bPreskocit != 0)) {
            if (!param.m_bAktivni)
                break;
            const bool ma = m_pHromadneDialogy->MaPolozku(param.m_nKod, pomer);
            int vysledek = 0;
            // Operation 1 adds an item even if one exists, 2 adds only where it is missing, and 4
            // adds where missing but otherwise handles the existing one. Other operations touch
            // existing items only. With three relations, one already having the item, operation 2
            // adds two and the count grows by 2.
            switch (param.m_nOperace) {
            case 1:
                vysledek = m_pHromadneDialogy->NovaPolozka(param.m_nKod, pomer);
                ++zpracovano;
                break;
            case 2:
                if (!ma) {
                    vysledek = m_pHromadneDialogy->NovaPolozka(param.m_nKod, pomer);
                    ++zpracovano;
                }
                break;
            case 4:
                if (!ma) {
                    vysledek = m_pHromadneDialogy->NovaPolozka(param.m_nKod, pomer);
                    ++zpracovano;
                    break;
                }
                // Reached only when the relation has the item, so the test below holds for
                // operation 4.
                [[fallthrough]];
            default:
                if (ma) {
                    vysledek = m_pHromadneDialogy->ExistujiciPolozky(param.m_nOperace, param.m_nKod,
                                                                     pomer);
                    ++zpracovano;
                }
                break;
            }
            // A non-zero result ends the whole run, not just this employee: both loops test the
            // flag before going on. Items handled earlier are not taken back here.
            if (vysledek != 0)
                param.m_bAktivni = 0;
        }
    }
    m_appStav.SwitchView(0, 44132);
    return zpracovano;
}
