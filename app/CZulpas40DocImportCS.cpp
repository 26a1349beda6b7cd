// "Česká spořitelna - import": the file the savings bank returns pairs every old account with
// the account that replaces it; the employees' and organisations' connections are changed.

#include "app/CBoLoginSluzby.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpasZruseniPrubehu.h"
#include "common/CAoOrganizace.h"
#include "common/CisloUctu.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoProgress.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataSestavy.h"
#include "forms/CAoImportLog.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/PrintfFormat.h"
#include "platform/PrivateFile.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QSqlQuery>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

constexpr quint16 kImportCSSeznam = 37;
constexpr quint16 kImportCSData = 28;
constexpr int kImportCSPocetPoli = 15474;
constexpr int kImportCSSekce = 15475;
constexpr int kImportCSProblem = 15476;
constexpr int kImportCSNeniSoubor = 16032;
constexpr int kImportCSZmena = 5970;
constexpr int kImportCSOrganizace = 5971;
constexpr int kImportCSNezpracovan = 5972;
constexpr int kImportCSTitul = 6249;
constexpr int kImportCSKonverze = 6250;
constexpr int kImportCSHotovo = 6218;
constexpr int kImportCSPracovnik = 5382;
constexpr int kImportCSNenalezen = 47153;
constexpr int kImportCSZamceno = 47154;
// "Změnu účtu se nepodařilo uložit; řádky souboru před ní zůstávají provedeny, další nebyly
// načteny."
constexpr int kImportCSNeulozeno = 48767;
// "Import účtů byl zrušen; účty změněné před zrušením zůstávají změněny, další řádky souboru
// nebyly načteny."
constexpr int kImportCSZrusen = 48768;

// The new connection's specific symbol the bank asks for.
const QString& importCSNovySymbol()
{
    static const QString symbol = QStringLiteral("0000000");
    return symbol;
}

// One data line of the returned file: old account, specific symbol, new account (the key
// after them is never used).
struct ImportCSRadek
{
    QString radek;
    QString stary;
    QString symbol;
    QString novy;
};

// The first failure of the file's check: the code, its argument and the line it was met on.
struct ImportCSChyba
{
    int kod = 0;
    QString argument;
    QString radek;
};

// The data lines read up to the first faulty line, and that line's failure if there is one.
struct ImportCSSoubor
{
    std::vector<ImportCSRadek> data;
    std::optional<ImportCSChyba> chyba;
};

QString importCSText(int id, std::initializer_list<platform::PrintfArg> hodnoty)
{
    return platform::formatPrintf(platform::tr(id), hodnoty);
}

// The "PM" header of six fields, then lines of exactly three ":" each. A faulty header gives
// no line; a faulty line ends the reading, the lines before it are taken.
ImportCSSoubor importCSPrecist(QStringList radky, int& rozsah)
{
    for (QString& r : radky)
        if (r.endsWith(u'\r'))
            r.chop(1);
    while (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    const QString hlavicka = radky.value(0);
    const QStringList pole = hlavicka.split(u':', Qt::SkipEmptyParts);
    ImportCSSoubor soubor;
    if (pole.size() != 6) {
        soubor.chyba = {kImportCSPocetPoli, QString::number(pole.size() - 6), hlavicka};
        return soubor;
    }
    if (pole[0] != QStringLiteral("PM")) {
        soubor.chyba = {kImportCSSekce, {}, hlavicka};
        return soubor;
    }
    rozsah = pole[3].toInt();
    std::vector<ImportCSRadek>& data = soubor.data;
    for (qsizetype i = 1; i < radky.size(); ++i) {
        const QString& radek = radky[i];
        if (radek.count(u':') != 3) {
            soubor.chyba = {kImportCSNeniSoubor, {}, radek};
            return soubor;
        }
        // The fields keep their places: a line without a symbol must not take its new
        // account for the symbol and its key for the new account.
        const QStringList casti = radek.split(u':');
        if (std::all_of(casti.begin(), casti.end(), [](const QString& c) { return c.isEmpty(); }))
            continue;
        if (casti[0].trimmed().isEmpty() || casti[2].trimmed().isEmpty()) {
            const auto plna = std::count_if(casti.begin(), casti.end(),
                                            [](const QString& c) { return !c.isEmpty(); });
            soubor.chyba = {kImportCSPocetPoli, QString::number(plna - 3), radek};
            return soubor;
        }
        data.push_back({radek, casti[0].trimmed(), casti[1].trimmed(), casti[2].trimmed()});
    }
    return soubor;
}

// An account text whose digits are all zeros (or that has no digit at all) is no account.
bool importCSNulovyUcet(const QString& ucet)
{
    for (const QChar c : ucet)
        if (c.isDigit() && c != u'0')
            return false;
    return true;
}

} // namespace

QList<CZulpas40Doc::SpojeniCS>
CZulpas40Doc::FindBankSpojCS(const QString& ucet, const QString& ustav, const QString& symbol)
{
    QString predcisli;
    QString cislo;
    SplitCisloUctu(ucet, predcisli, cislo);
    const QString symbol10 = FormatSymbol10(symbol);
    // The database narrows the rows by the account's last three digits and the symbol's last
    // character; the whole account and symbol are compared below.
    CDaoSqlText dotaz("SELECT [ucet], [specsymb], [bspoj_id], [org_id], [pracovnik_id], "
                      "[varsymb], [konsymb], [banka_id] FROM [BANK_SPOJ] WHERE [firma_id] = ");
    dotaz.appendValue(m_kontext.GetFirmaId());
    dotaz += " AND [ustav] = ";
    dotaz.appendValue(ustav);
    dotaz +=
        QStringLiteral(" AND ") +
        DataCast<CDaoZulpasDataZaklad>(m_data.get())->FormatRight(QStringLiteral("[ucet]"), 3) +
        QStringLiteral(" = ");
    dotaz.appendValue(cislo.trimmed().right(3));
    dotaz += QStringLiteral(" AND ") +
             DataCast<CDaoZulpasDataZaklad>(m_data.get())
                 ->FormatRight(QStringLiteral("COALESCE([specsymb], '')"), 1) +
             QStringLiteral(" = ");
    dotaz.appendValue(symbol.right(1));
    QList<SpojeniCS> nalezena;
    QSqlQuery radky = DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetDatabase().Run(dotaz);
    while (radky.next()) {
        QString p;
        QString c;
        SplitCisloUctu(radky.value(0).toString(), p, c);
        if (p != predcisli || c != cislo || FormatSymbol10(radky.value(1).toString()) != symbol10)
            continue;
        SpojeniCS s;
        s.spojeni.ucet = radky.value(0).toString();
        s.spojeni.ustav = ustav;
        s.spojeni.specsymb = radky.value(1).toString();
        s.spojeni.bspoj_id = radky.value(2).toInt();
        s.spojeni.org_id = radky.value(3).toInt();
        s.pracovnik = radky.value(4).toInt();
        s.spojeni.varsymb = radky.value(5).toString();
        s.spojeni.konsymb = radky.value(6).toString();
        s.spojeni.banka_id = radky.value(7).toInt();
        nalezena.append(s);
    }
    return nalezena;
}

int CZulpas40Doc::ImportBankSpojCS()
{
    if (m_kontext.GetFirmaId() == 0 || !m_importCSDialog)
        return 0;
    // The form lends no right: the accounts change only for who may import data.
    if (!OveritPrikaz(kPrikazImportCS))
        return 0;
    ClearImportFlags();
    ClearPendingWarnings();
    const std::optional<QString> soubor = m_importCSDialog();
    if (!soubor)
        return 0;
    ReloadFirma();
    return ImportBankSpojCSFile(*soubor);
}

int CZulpas40Doc::ImportBankSpojCSFile(const QString& cesta)
{
    std::optional<platform::PrivateFile> logSoubor;
    const std::optional<QStringList> nactene = OtevritImportSoubor(cesta, logSoubor);
    if (!nactene)
        return 0;
    const QString logCesta = logSoubor->GetPath();
    CAoImportLog log(&*logSoubor);
    CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
    ZacitImportPracovniku();

    bool problem = false;
    bool zmena = false;
    // The accounts changed: what a stopped or failed import keeps.
    int zmenenych = 0;
    bool zruseno = false;
    int rozsah = 0;
    const ImportCSSoubor precteno = importCSPrecist(*nactene, rozsah);
    // A faulty header or first line leaves the run's list of changes and every account as they
    // were; otherwise the lines read are applied.
    if (!precteno.chyba || !precteno.data.empty()) {
        const std::vector<ImportCSRadek>& data = precteno.data;
        std::unique_ptr<CDaoProgress> progress = NewProgress();
        CZulpasZruseniPrubehu zruseni(*progress);
        progress->Create(0, platform::tr(kImportCSTitul));
        progress->SetMessage(platform::tr(kImportCSTitul));
        progress->SetRange(0, rozsah > 0 ? rozsah : int(data.size()));
        zruseni.SetKroku(rozsah > 0 ? rozsah : int(data.size()));
        progress->BeginWaitCursor();
        const CAoObdobi obdobi = m_stav->GetAktualni();
        const COleDateTime datum(obdobi.rok, obdobi.mesic, 1, 0, 0, 0);
        // The run's list of changes: an empty one, ended when the run is.
        const auto seznamZmen = [this](auto&& prace) {
            DataCast<CDaoZulpasDataSestavy>(m_data.get())
                ->BeginVyuctZmeny(kImportCSSeznam, kImportCSData, true);
            prace();
            DataCast<CDaoZulpasDataSestavy>(m_data.get())->EndVyuctZmeny(kImportCSData);
        };
        // Each change in a transaction of its own: the lines applied stay applied whatever
        // follows, a change that fails to store is taken back whole and ends the reading, and
        // the clerk's Cancel stops between two lines.
        const auto vTransakci = [this](auto&& zmena) {
            CDaoTransScopeGuard zapis(
                DataCast<CDaoZulpasDataZaklad>(m_data.get())->GetTransScope());
            zmena();
            zapis.Commit();
        };
        seznamZmen([&] {
            for (const ImportCSRadek& r : data) {
                progress->StepIt();
                if (zruseni.PoKroku()) {
                    zruseno = true;
                    break;
                }
                progress->SetMessage(importCSText(kImportCSKonverze, {r.stary, r.novy}));
                const QString zmenaText = importCSText(kImportCSZmena, {r.stary, r.novy});
                try {
                    if (importCSNulovyUcet(r.novy)) {
                        const QString text =
                            QStringLiteral("banka vratila nulovy ucet, musi se resit s bankou");
                        DataCast<CDaoZulpasDataSestavy>(m_data.get())
                            ->AddVyuctZmenaPrac(kImportCSSeznam, 0, r.stary, r.novy, text, datum);
                        log.WriteVarovani(text);
                        log.WriteVarovani(QStringLiteral("Nulovy zaznam => %1").arg(r.radek));
                        problem = true;
                        continue;
                    }
                    const QList<SpojeniCS> nalezena =
                        FindBankSpojCS(r.stary, QStringLiteral("0800"), r.symbol);
                    if (nalezena.isEmpty()) {
                        log.WriteVarovani(importCSText(kImportCSNenalezen, {r.radek}));
                        problem = true;
                    }
                    for (const SpojeniCS& s : nalezena) {
                        if (s.pracovnik != 0 && s.spojeni.org_id == 0) {
                            if (const int otevreno = stroj.OpenPracovnik(s.pracovnik);
                                otevreno != 0) {
                                // Another user works with him: his account stays for a later
                                // run.
                                log.WriteVarovani(importCSText(kImportCSZamceno, {r.radek}));
                                problem = true;
                                continue;
                            }
                            const CAoPracovnik& p = stroj.m_pracovnik;
                            const QString jmeno = FormatJmenoPracovnika(p);
                            const CBoPracMes* mesic = stroj.GetPracMes();
                            progress->SetMessage(importCSText(
                                kImportCSPracovnik,
                                {s.pracovnik, jmeno,
                                 DataCast<CDaoZulpasDataFirma>(m_data.get())
                                     ->LookupUtvarText(mesic ? mesic->GetUtvar() : 0)}));
                            CAoBankSpojeni nove = s.spojeni;
                            nove.ucet = r.novy;
                            nove.ustav = QStringLiteral("0800");
                            nove.specsymb = importCSNovySymbol();
                            const QString osobniCislo = p.osobni_cislo;
                            bool presunuto = false;
                            vTransakci([&] {
                                if (stroj.ReplaceBankSpojeni(nove) == 0)
                                    return;
                                presunuto = true;
                                if (!ZavritImportPracovnika())
                                    throw std::runtime_error("employee not stored");
                                DataCast<CDaoZulpasDataSestavy>(m_data.get())
                                    ->AddVyuctZmenaPrac(kImportCSSeznam, s.pracovnik, jmeno,
                                                        osobniCislo, zmenaText, datum);
                            });
                            if (!presunuto) {
                                stroj.ResetPracovnik();
                                continue;
                            }
                            log.WriteOk(
                                QStringLiteral("Založeni nového účtu pro pracovnika %1 => %2")
                                    .arg(osobniCislo, r.radek));
                            zmena = true;
                            ++zmenenych;
                        } else if (s.spojeni.org_id != 0 && s.pracovnik == 0) {
                            vTransakci([&] {
                                DataCast<CDaoZulpasDataFirma>(m_data.get())
                                    ->UpdateBankSpojUcet(m_kontext.GetFirmaId(), s.spojeni.bspoj_id,
                                                         r.novy, importCSNovySymbol());
                                CAoOrganizace organizace;
                                DataCast<CDaoZulpasDataFirma>(m_data.get())
                                    ->LoadOrganizace(m_kontext.GetFirmaId(), s.spojeni.org_id,
                                                     &organizace);
                                DataCast<CDaoZulpasDataSestavy>(m_data.get())
                                    ->AddVyuctZmenaPrac(
                                        kImportCSSeznam, 0,
                                        importCSText(kImportCSOrganizace, {organizace.nazev}),
                                        organizace.misto, zmenaText, datum);
                            });
                            log.WriteOk(
                                QStringLiteral("Změna účtu u organizace => %1").arg(r.radek));
                            zmena = true;
                            ++zmenenych;
                        } else {
                            DataCast<CDaoZulpasDataSestavy>(m_data.get())
                                ->AddVyuctZmenaPrac(kImportCSSeznam, 0,
                                                    platform::tr(kImportCSNezpracovan), {},
                                                    zmenaText, datum);
                            log.WriteVarovani(
                                QStringLiteral("Nezpracovaný záznam => %1").arg(r.radek));
                            problem = true;
                        }
                    }
                } catch (const std::exception&) {
                    // Nothing of the change that failed stays, in the database or the engine.
                    stroj.ResetPracovnik();
                    log.WriteChyba(platform::tr(kImportCSNeulozeno).arg(zmenenych));
                    log.WriteChyba(r.radek);
                    problem = true;
                    break;
                }
            }
        });
        if (zruseno)
            log.WriteChyba(platform::tr(kImportCSZrusen).arg(zmenenych));
        progress->EndWaitCursor();
    }
    // The faulty line that ended the reading follows the lines before it in the log.
    if (precteno.chyba && !zruseno) {
        WriteImportLog(precteno.chyba->kod, precteno.chyba->radek, log, precteno.chyba->argument);
        problem = true;
    }
    if (m_importChyba && !zruseno)
        problem = true;
    logSoubor->Commit();
    ClearImportFlags();
    ClearPendingWarnings();
    // The clerk's own stop: he is told that, not sent to the log for its warnings.
    if (zruseno && m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(0, {platform::tr(kImportCSZrusen).arg(zmenenych)});
    if (m_pLoginZpravy && !zruseno && (problem || zmena)) {
        const QStringList text{
            platform::tr(problem ? kImportCSProblem : kImportCSHotovo)
                .replace(QStringLiteral("%s"), QDir::toNativeSeparators(logCesta))};
        if (problem)
            m_pLoginZpravy->ShowMessage(0, text);
        else
            m_pLoginZpravy->ShowInformation(0, text);
    }
    UpdateAllViews();
    return zmena ? 1 : 0;
}
