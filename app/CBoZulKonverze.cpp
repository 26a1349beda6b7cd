/*
 * Carries older data over to the program's version while the user logs in. An older desktop file
 * is first taken into a new data set, an existing database is archived and upgraded in place, and
 * after the login the open firm's own data is brought up to date. The database code doing the work
 * knows neither windows nor the payroll engine: it reaches them through two local adapters, one
 * for questions and progress, the other for the firm's period state. The adapters live for a
 * single call and hold references to what they were given.
 */
#include "app/CBoZulKonverze.h"

#include "app/CAoZulRegData.h"
#include "app/CUiAppStav.h"
#include "app/CUiLoginZpravy.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoSestParam.h"
#include "common/Lookups.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoPoUpgrade.h"
#include "db/CDaoTarifStav.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/CStaraDatabaze.h"
#include "db/upgrade/CStaraDatabazeMdb.h"
#include "db/upgrade/UpgradeDatabase.h"
#include "forms/CUiKStavMesDlg.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/jobs/CBoKonverzeMzdyStroj.h"
#include "payroll/jobs/CBoZruseniPrubehu.h"
#include "payroll/rules/ZarucenaMzda.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/CZulpasProgDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The login shows the upgrade's questions and messages, and while the chain runs its progress
// window over the login's window: titled with the running step's versions, the line saying what
// it does now, the bar of the whole chain and, for the upgrade in place, "Storno", which stops
// the chain (the link at work is rolled back). The window closes when the upgrade ends.
class KonverzeLoginZpravy : public CKonverzeZpravy
{
public:
    explicit KonverzeLoginZpravy(CBoLoginZpravy& zpravy, bool sZrusenim = false)
        : m_zpravy(zpravy), m_sZrusenim(sZrusenim)
    {
    }
    bool AskQuestion(int id) override { return m_zpravy.AskQuestion(id); }
    void ShowMessage(int id, const QStringList& hodnoty) override
    {
        m_zpravy.ShowMessage(id, hodnoty);
    }
    void ShowProgress(const QString& titulek, const QString& text) override
    {
        // The window is made with the first progress text, so an upgrade that reports nothing
        // shows none. It starts from the range and position that ShowPosun may already have
        // stored.
        if (!m_okno) {
            m_okno = std::make_unique<CZulpasProgDlg>(0, QString(), nullptr, m_sZrusenim);
            m_okno->SetCaptionText(titulek);
            m_okno->SetRange(0, m_celkem);
            m_okno->SetPos(m_hotovo);
            m_okno->Create();
        } else if (m_okno->GetCaption() != titulek) {
            m_okno->SetCaptionText(titulek);
        }
        // The phase is kept apart from what is displayed, so that each detail replaces the one
        // before it instead of being appended to it.
        m_faze = text;
        m_okno->SetMessage(text);
    }
    void ShowDetail(const QString& text) override
    {
        if (m_okno)
            m_okno->SetMessage(m_faze + QStringLiteral(" - ") + text);
    }
    void ShowPosun(int hotovo, int celkem) override
    {
        // Stored even while no window exists, because ShowProgress reads both values when it
        // creates one.
        m_hotovo = hotovo;
        m_celkem = celkem;
        if (!m_okno)
            return;
        if (m_okno->GetUpper() != celkem)
            m_okno->SetRange(0, celkem);
        m_okno->SetPos(hotovo);
    }
    bool Zrusit() override
    {
        // Once seen, the cancel stays set: later calls answer true without asking the window, and
        // Zruseno can still report it after the chain has ended. Without the Storno button or
        // before the window exists the answer is false.
        m_zruseno = m_zruseno || (m_sZrusenim && m_okno && m_okno->CheckCancel());
        return m_zruseno;
    }
    bool Zruseno() const { return m_zruseno; }

private:
    CBoLoginZpravy& m_zpravy;
    bool m_sZrusenim;
    bool m_zruseno = false;
    QString m_faze;
    int m_hotovo = 0;
    int m_celkem = 100;
    std::unique_ptr<CZulpasProgDlg> m_okno;
};

// What the stored value carries above the version (the flag of a test program's data).
constexpr qint32 kKonverzePriznak = 10000;

constexpr int kKonverzeTitulPrepoctu = 6560; // "Čekejte, probíhá přepočet pracovníků firmy %s..."
constexpr int kKonverzeZpravaPrepoctu = 5558; // "Přepočet všech pracovníků"
constexpr quint8 kKonverzeUlohaPrepoctu = 41;
// The bits of the month state's information word for the four category combos of the
// month-parameters dialog, in the dialog's order.
constexpr qint32 kKonverzeKategorieNahrad[CBoKStavMesWiz::kPocetKategorii] = {0x02, 0x04, 0x08,
                                                                              0x10};
constexpr int kKonverzeTitulPruchodu = 7765; // "Čekejte, probíhá probíhá konverze dat firmy %s..."
constexpr int kKonverzeZpravaSeznamu = 1656;    // "Inicializace seznamu pracovníků"
constexpr int kKonverzeZpravaPracovnika = 5396; // "(%d) Zpracovává pracovník - %s [%s]"

// The open firm's period state and engine as the firm's data updates use them.
class KonverzeFirmy : public CDaoPoUpgrade
{
public:
    explicit KonverzeFirmy(CBoCasovyStav& stav) : m_stav(stav) {}

    qint32 GetFirma() const override { return m_stav.GetFirma(); }
    qint32 GetOrganizaceFirmy() const override { return m_stav.GetOrganizaceId(); }
    quint16 GetCisloPracFirmy() const override { return m_stav.GetCisloPrac(); }
    std::optional<qint32> GetTisknoutUzivatele(quint16 kodLst) const override
    {
        // A list without saved user settings gives an empty value, which the caller can tell apart
        // from a stored zero.
        const CAoSestParam* nastaveni = m_stav.FindUzivNastaveni(kodLst);
        return nastaveni ? std::optional<qint32>(nastaveni->tisknout) : std::nullopt;
    }
    std::optional<qint32> ZeptatKategorieNahrad() override
    {
        // Cleared first, so that after a dialog left without confirming, or when no month is
        // found, UlozitKategorieNahrad has no starting month and changes nothing.
        m_kategorieOd.reset();
        // Looks for the first month from January 2009 to the current period that has a stored
        // state. The user is asked once, over that month, and the answer is later applied from it
        // onwards.
        for (CAoObdobi obdobi(1, 2009); !obdobi.IsAfter(m_stav.GetAktualni()); obdobi.Next()) {
            const CAoStavMes* mesic = m_stav.FindStavMes(obdobi);
            if (!mesic)
                continue;
            // Over the login's window, which is the active one while the firm is opened.
            CUiKStavMesDlg dlg(*mesic, CBoFormKontext(m_stav), QApplication::activeWindow());
            if (!IsPosunNeboOkKod(dlg.exec()))
                return std::nullopt;
            // Ticked combos are gathered into one word: the first and the third give 0x02 | 0x08 =
            // 0x0A. UlozitKategorieNahrad takes the word apart by the same table, so both must
            // keep the dialog's order.
            qint32 kategorie = 0;
            for (int i = 0; i < CBoKStavMesWiz::kPocetKategorii; ++i)
                if (dlg.GetKontroler().m_kategorie[i] != 0)
                    kategorie |= kKonverzeKategorieNahrad[i];
            m_kategorieOd = obdobi;
            return kategorie;
        }
        return std::nullopt;
    }
    void UlozitKategorieNahrad(qint32 kategorie) override
    {
        if (!m_kategorieOd)
            return;
        bool zapnuto[CBoKStavMesWiz::kPocetKategorii];
        for (int i = 0; i < CBoKStavMesWiz::kPocetKategorii; ++i)
            zapnuto[i] = (kategorie & kKonverzeKategorieNahrad[i]) != 0;
        // Runs from the month that was asked about up to and including the current period; months
        // without a stored state are skipped.
        for (CAoObdobi obdobi = *m_kategorieOd; !obdobi.IsAfter(m_stav.GetAktualni());
             obdobi.Next())
            if (CAoStavMes* mesic = m_stav.FindStavMes(obdobi))
                mesic->SetInformaceBits4(true, kKonverzeKategorieNahrad, zapnuto);
    }
    quint16 GetRokObdobi() const override { return m_stav.GetAktualni().rok; }
    void GenerujSvatky(int rok) override { m_stav.GetKonfigZmeny().GenerujSvatkyRoku(rok, true); }
    void SetVerzeFirmy(qint32 verze) override { m_stav.SetVerze(verze); }
    void NacistFirmu() override
    {
        // Opens the same firm again with the values the state holds at this moment, so that its
        // data is read anew after the updates.
        m_stav.OpenFirmaZnovu(m_stav.GetFirma(), m_stav.GetFirmaNazev(), m_stav.GetRejstrik(),
                              m_stav.GetVerze(), m_stav.GetCisloPrac());
    }
    bool PrepocetPracovniku(qint32 stara, qint32 nova) override
    {
        CZulpasProgDlg okno(kKonverzeTitulPrepoctu, m_stav.GetFirmaNazev(), nullptr, true);
        okno.Create();
        okno.SetMessageId(kKonverzeZpravaPrepoctu);
        CBoKonverzeMzdyStroj stroj(m_stav.GetMzdyStrojRef());
        // A recalculation broken off at an earlier login goes on after its last employee.
        const int zruseno =
            m_stav.GetKonverze()
                ? m_stav.PokracovatPrepocet(stroj, okno, stara, nova)
                : m_stav.PrepocetPracovniku(stroj, okno, kKonverzeUlohaPrepoctu, stara, nova);
        // Any result other than zero counts as not finished, and the caller gets false.
        return zruseno == 0;
    }
    std::optional<qint32> GetVerzePredPrepoctem() const override
    {
        // A missing registration and a missing value both read as 0, which is returned as no
        // version.
        const CAoZulRegData* registrace = registraceDat();
        const quint32 verze = registrace ? registrace->ReadDword(nazevVerze(), 0) : 0;
        return verze ? std::optional<qint32>(qint32(verze)) : std::nullopt;
    }
    void SetVerzePredPrepoctem(std::optional<qint32> verze) override
    {
        const CAoZulRegData* registrace = registraceDat();
        std::optional<CAoRegKey> klic =
            registrace ? registrace->OpenDataKey(true) : std::optional<CAoRegKey>();
        // 0 stands for none; without the right to write nothing is kept and a resumed
        // recalculation applies only the fixes of the version just below.
        if (klic)
            klic->writeDword(nazevVerze(), quint32(verze.value_or(0)));
    }

    std::vector<quint16> GetSlozkySVypoctem(quint16 od, quint16 do_,
                                            const std::vector<quint8>& vypocty) const override
    {
        std::vector<quint16> kody;
        const CBoSlozkyStav& slozky = m_stav.GetSlozkyStavRef();
        // The counter is wider than the codes on purpose: with do_ = 65535 a quint16 would wrap to
        // 0 and the loop would not end.
        for (quint32 kod = od; kod <= do_; ++kod)
            if (slozky.ExistsSlozka(quint16(kod)) &&
                std::find(vypocty.begin(), vypocty.end(), slozky.GetVypocet(quint16(kod))) !=
                    vypocty.end())
                kody.push_back(quint16(kod));
        return kody;
    }
    void PruchodPracovniku(qint32 verze) override
    {
        CDaoZulpasData& data = *m_stav.GetData();
        QList<qint32> pracovnici;
        DataCast<CDaoZulpasDataPracovnik>(&data)->LoadPracovnikIdList(
            m_stav.GetAktualni(), pracovnici, false, true, true);
        CZulpasProgDlg okno(kKonverzeTitulPruchodu, m_stav.GetFirmaNazev(), nullptr, true);
        okno.Create();
        okno.SetMessageId(kKonverzeZpravaSeznamu);
        okno.SetRange(0, int(pracovnici.size()));
        CBoZruseniPrubehu zruseni(okno);
        zruseni.SetKroku(int(pracovnici.size()));
        CBoMzdyStroj& stroj = m_stav.GetMzdyStrojRef();
        // The passes of 8.06 and 9.08 derive months again; the pass of 10.00 opens nobody.
        const bool odvodit = verze == 806 || verze == 908;
        for (const qint32 id : pracovnici) {
            if (odvodit) {
                // An employee who cannot be opened is passed over, but the bar still moves, since
                // its range is the length of the whole list.
                if (stroj.OpenPracovnik(id, false) != 0) {
                    okno.StepIt();
                    continue;
                }
                okno.SetMessageLazy(stroj.ZpravaPracovnika(kKonverzeZpravaPracovnika));
                if (verze == 806)
                    stroj.KonverzeRozdilu806();
                else
                    stroj.ObnovZuctovaneZaklady();
                // The engine wrote what it changed; its own lists are dropped.
                stroj.ResetPracovnik();
            }
            // The break comes between two employees, after the open one has been dropped from the
            // engine. What was written for those before stays.
            if (zruseni.PoKroku())
                break;
            okno.StepIt();
        }
    }

    CDaoPopisSlozkaHodnoty GetVychoziPopis(quint16 kod) const override
    {
        const CBoSlozkyStav& slozky = m_stav.GetSlozkyStavRef();
        const CAoObdobi& obdobi = m_stav.GetAktualni();
        // The defaults of danzapocet and infsumace depend on the current period as well as on the
        // code; the other two follow from the code alone.
        CDaoPopisSlozkaHodnoty h;
        h.danzapocet = CBoSlozkyStav::GetDefaultDanZapocet(obdobi, kod);
        h.informace = slozky.GetDefaultInformace(kod);
        h.infsumace = slozky.GetDefaultInfSumace(obdobi, kod);
        h.infkategor = CBoSlozkyStav::GetDefaultInfKategor(kod);
        return h;
    }
    qint32 GetUcetMd(quint16 kod) const override
    {
        return m_stav.GetSlozkyStavRef().GetUcetMd(kod);
    }
    qint32 GetUcetDal(quint16 kod) const override
    {
        return m_stav.GetSlozkyStavRef().GetUcetDal(kod);
    }

    CDaoTarifStav& GetTarifStav() override { return m_stav.GetTarifStavRef(); }
    void NacistTarify() override
    {
        CBoTTarifStav& tarify = m_stav.GetTarifStavRef();
        // The reset has to come before the load: the state is both the source of the two period
        // bounds passed in and the target that the load fills.
        tarify.Reset();
        DataCast<CDaoZulpasDataFirma>(m_stav.GetData())
            ->LoadTarifniTridy(m_stav.GetFirma(), tarify.GetAktualniObdobi(),
                               tarify.GetNejstarsiObdobi(), tarify);
    }
    QString GetFirmaNazev() const override { return m_stav.GetFirmaNazev(); }
    std::unique_ptr<CDaoProgress> NovyPrubeh() override
    {
        // The caller owns the new progress window, which goes away when the pointer is released.
        return std::make_unique<CZulpasProgDlg>();
    }
    void BeginWaitCursor() override { GetAppStav().BeginWaitCursor(); }
    void EndWaitCursor() override { GetAppStav().EndWaitCursor(); }
    void GetZarucenaMzda(quint8 trida, const COleDateTime& den, qint32& mesicni,
                         qint32& hodinova) const override
    {
        // Two tariff classes share a work group of the guaranteed wage.
        const quint16 skupina = quint16((trida + 1) / 2);
        // Classes 1 and 2 give group 1, classes 3 and 4 group 2, classes 11 and 12 group 6. The
        // leading :: is needed, as this method hides the global function of the same name.
        mesicni = ::GetZarucenaMzda(skupina, den);
        hodinova = ::GetZarucenaMzdaHod(skupina, den);
    }

    const CDaoSlozkyCil& GetKatalog() const override { return m_stav.GetSlozkyStavRef(); }

private:
    // The data set's registration, where a firm's version from before the upgrade is kept.
    const CAoZulRegData* registraceDat() const
    {
        // Null when no data is attached or when its settings are not a registration of this kind.
        // Both users of the result check for it and then keep no version.
        const CDaoZulpasData* data = m_stav.GetData();
        return data ? dynamic_cast<const CAoZulRegData*>(
                          DataCast<CDaoZulpasDataZaklad>(data)->GetSettings())
                    : nullptr;
    }
    QString nazevVerze() const
    {
        // The firm's id is part of the name, so firms sharing a data set do not overwrite each
        // other's value: firm 3 uses "Prepocet od verze 3". Reading and writing both build the
        // name here.
        return QStringLiteral("Prepocet od verze %1").arg(m_stav.GetFirma());
    }

    CBoCasovyStav& m_stav;
    // The month whose state the categories were asked over.
    std::optional<CAoObdobi> m_kategorieOd;
};

} // namespace

bool CBoZulKonverze::UpgradeDatabase(CDaoZulpasData& data, CBoLoginZpravy& zpravy, int ulozenaVerze,
                                     int verzeProgramu, bool zeptat)
{
    // Read while the database is still open. It is the raw stored number, from which the flag
    // above the version is taken further down; a negative one counts as 0.
    const qint32 ulozena =
        qMax(DataCast<CDaoZulpasDataPrihlaseni>(&data)->ReadDatabaseVersion(), 0);
    // Reset before the first early return, so that a refusal here does not repeat the stopped
    // state of an earlier upgrade.
    m_zastaveno = false;
    KonverzeLoginZpravy okno(zpravy, true);
    if (!IsUpgradeMozny(DataCast<CDaoZulpasDataZaklad>(&data)->GetDatabaseKind(), ulozenaVerze,
                        verzeProgramu))
        return false;
    // Nothing has been closed or written up to this point, so a No leaves the data set as it was.
    if (zeptat && !okno.AskQuestion(kKonverzeOtazka))
        return false;
    // The data set is archived as the clerk archives it, into its archive folder as a "ZUW"
    // archive that the restore reads: closed for the archive, then opened again under the
    // owner account for the upgrade.
    const CDaoDataSetSettings* nastaveni = DataCast<CDaoZulpasDataZaklad>(&data)->GetSettings();
    // Other settings than a registration give null here. The archive is then named after the
    // database file and placed in its folder, the same as when the registration leaves the name or
    // the folder empty.
    const auto* registrace = dynamic_cast<const CAoZulRegData*>(nastaveni);
    const QString databaze = nastaveni ? nastaveni->GetDatabaseName() : QString();
    QString nazev = registrace ? registrace->GetDataNazev() : QString();
    if (nazev.isEmpty())
        nazev = QFileInfo(databaze).completeBaseName();
    QString slozka = registrace ? registrace->GetDatabaseArchiv().trimmed() : QString();
    if (slozka.isEmpty())
        slozka = QFileInfo(databaze).absolutePath();
    const QString zaklad = platform::formatPrintf(
        platform::tr(kKonverzeZalohaPrefix), {nazev, qint64(ulozenaVerze), qint64(verzeProgramu)});
    // The name, folder and file prefix were copied into strings above, so the archiving does not
    // need the closed data set's settings.
    DataCast<CDaoZulpasDataZaklad>(&data)->CloseDatabase();
    DataCast<CDaoZulpasDataZaklad>(&data)->Close();
    QString archiv;
    // Only a result of 1 counts as an archive. A failure is remembered rather than returned at
    // once, because the data set is closed now and has to be opened again in either case.
    const bool archivovano = DataCast<CDaoZulpasDataPrihlaseni>(&data)->ArchiveZip(
                                 slozka, archiv, zaklad, CAoObdobi()) == 1;
    if (ReopenDatabase(&data, true) != 1)
        return false;
    // Handed to the chain, which gets the path of the archive already made. After a failed archive
    // it gets an empty path, with the folder as the text of the error.
    const auto archivovat = [&](int, int, QString& chyba) {
        if (!archivovano) {
            chyba = QDir::toNativeSeparators(slozka);
            return QString();
        }
        return archiv;
    };
    // The last but one argument is the stored number without its version part: 10806 gives 10806 -
    // 806 = 10000, while a plain 806 gives 0. This keeps the flag of test data apart from the
    // version being upgraded.
    const bool probehlo = ::UpgradeDatabase(DataCast<CDaoZulpasDataZaklad>(&data)->GetDatabase(),
                                            ulozenaVerze, verzeProgramu, false, okno,
                                            ulozena - ulozena % kKonverzePriznak, archivovat);
    // Taken over from the window object, which ends with this method, so that the stop can still
    // be asked about afterwards.
    m_zastaveno = okno.Zruseno();
    return probehlo;
}

bool CBoZulKonverze::RebuildDatabase(CDaoZulpasData& data, CBoLoginZpravy& zpravy)
{
    // The counterpart of the flag handling in UpgradeDatabase: here the remainder is passed, so a
    // stored 10806 goes in as 806. The progress window has no Storno, so the rebuild cannot be
    // cancelled from it.
    constexpr int kVerze900 = 900;
    const qint32 ulozena =
        qMax(DataCast<CDaoZulpasDataPrihlaseni>(&data)->ReadDatabaseVersion(), 0);
    KonverzeLoginZpravy okno(zpravy);
    return ::RebuildDatabase(DataCast<CDaoZulpasDataZaklad>(&data)->GetDatabase(),
                             ulozena % kKonverzePriznak, kVerze900, kVerze900, false, okno);
}

int CBoZulKonverze::RunPostUpgrade(CDaoZulpasData& data, qint32 verzeFirmy, int verzeProgramu,
                                   bool releaseVerze)
{
    // The adapter exists just for this call and works directly on the open firm's state, so what
    // the updates change through it is seen by the program at once.
    KonverzeFirmy firma(m_stav);
    return DataCast<CDaoZulpasDataPrihlaseni>(&data)->RunPostUpgrade(verzeFirmy, verzeProgramu,
                                                                     releaseVerze, firma);
}

bool CBoZulKonverze::PrevzitStarySoubor(CAoZulRegData& regData, CBoLoginZpravy& zpravy,
                                        int verzeProgramu)
{
    const QString stary = regData.GetDatabaseName();
    // True means there is nothing to take over and the login goes on with the data set as
    // registered.
    if (regData.GetDatabaseProvider() != 1 || !JeStarsiDatabaze(stary))
        return true;
    if (!zpravy.AskQuestion(kKonverzeOtazka))
        return false;
    const QFileInfo info(stary);
    // The new file stands beside the old one, with only the last suffix replaced: "mzdy.2009.mdb"
    // becomes "mzdy.2009.db".
    const QString novy = info.dir().filePath(info.completeBaseName() + QStringLiteral(".db"));
    QString chyba;
    std::unique_ptr<CStaraDatabaze> zdroj;
    // A reader supplied from outside takes the place of the built-in one for MDB files. In both
    // cases a null source means that the file could not be opened, and chyba carries the reason to
    // the message below.
    if (m_cteni) {
        zdroj = m_cteni(stary, chyba);
    } else {
        auto mdb = std::make_unique<CStaraDatabazeMdb>();
        if (mdb->Otevrit(stary, chyba))
            zdroj = std::move(mdb);
    }
    bool hotovo = false;
    if (zdroj) {
        // The inner block closes the progress window before the result is announced.
        KonverzeLoginZpravy okno(zpravy);
        hotovo = PrevzitStarouDatabazi(*zdroj, novy, verzeProgramu, okno, chyba);
    }
    // Reached both when the source was not opened and when the copying failed. The registration
    // has not been touched yet, so it still names the old file.
    if (!hotovo) {
        zpravy.ShowMessage(kStaraNeprevzata, {QDir::toNativeSeparators(stary), chyba});
        return false;
    }
    // The program's own data set has no workgroup file; the older one's stays as it was.
    const QString staraSkupina = regData.GetSystemDB();
    // Changed only after the takeover has succeeded. The previous values are kept, because a
    // failed save must put them back into the object the login goes on using.
    regData.SetDatabaseName(novy);
    regData.SetSystemDB(QString());
    if (!regData.Save(true)) {
        // Not named by the registration, the new file would only stand in the next takeover's
        // way.
        regData.SetDatabaseName(stary);
        regData.SetSystemDB(staraSkupina);
        // Besides the database itself, SQLite may leave its write-ahead log and shared memory file
        // under these suffixes. Removing one that does not exist does no harm.
        for (const char* pripona : {"", "-wal", "-shm"})
            QFile::remove(novy + QLatin1String(pripona));
        zpravy.ShowMessage(kStaraNeprevzata,
                           {QDir::toNativeSeparators(stary),
                            CUiLoginZpravy::FormatZprava(kStaraNeregistrovana, {})});
        return false;
    }
    zpravy.ShowInformation(kStaraPrevzata,
                           {QDir::toNativeSeparators(stary), QDir::toNativeSeparators(novy)});
    return true;
}
