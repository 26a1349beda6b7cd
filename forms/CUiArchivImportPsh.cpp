/*
 * Asks for the input of an import in a wizard: an optional archive page, then the page that names
 * the file. The file page adapts to the import kind, and getters for controls a kind lacks fall
 * back to a stored or empty value. The profile has to be set before the page is shown, because
 * initializePage() reads it; validatePage() writes the choices back. For a batch import, a named
 * file and a chosen batch replace each other through the textChanged handlers. The import itself
 * is not run here; the choices are read through the getters.
 */
#include "forms/CUiArchivImportPsh.h"

#include "common/Datum.h"
#include "common/ParseDDX.h"
#include "forms/CUiImportSetupDlg.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "ui/DDXCisla.h"
#include "ui/DlgItem.h"
#include "ui/FilePickers.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>

namespace {

constexpr int kImportPopisSoubor = 6217;
constexpr int kImportPopisObnova = 6398;
constexpr int kImportPopisSap = 7042;
// Bit of the firm's configuration word: the firm takes its monthly data from SAP.
constexpr qint32 kKonfigSapHr = 0x04;
constexpr int kImportFiltrText = 6220;
constexpr int kImportFiltrDbf = 6221;
constexpr int kImportFiltrObnova = 6399;
constexpr int kImportTitulek = 6216;
constexpr int kImportTitulekObnova = 6401;
constexpr int kImportTlacitko = 6172;
constexpr int kImportTlacitkoObnova = 6170;
constexpr int kImportTextArchivu = 5936;
// The place here is the option number less one, as in kImportVolbyId and m_volby: SetVolba(3, ...)
// concerns the last caption.
constexpr const char* kImportVolbyPopisy[3] = {"Povolit pouze jeden pracovní poměr",
                                               "Nezobrazovat dialog prac.poměru",
                                               "Kombinovat údaje pracovních poměrů"};
constexpr int kImportVolbyId[3] = {CUiArchivImport2Ppg::kIdVolba1, CUiArchivImport2Ppg::kIdVolba2,
                                   CUiArchivImport2Ppg::kIdVolba3};

QString importProfilSekce(const QString& profil)
{
    return profil + QStringLiteral("\\Settings");
}

QString importPosledni()
{
    return QStringLiteral("Recent Import");
}

// The batch import's UTF-8 choice, kept under its profile name as it stands.
QString importUtf8()
{
    return QStringLiteral("File UFT8");
}

// The string table's filters separate their parts with "|"; the picker wants zeros.
QString importFiltr(int id)
{
    return platform::tr(id).replace(u'|', QChar(u'\0'));
}

// The file the clerk chooses: through the caller's chooser (handed `start`) when there is one,
// else the file picker in `slozka`; a new file only with `novy` (the name it proposes). Empty
// when cancelled.
QString importVybratSoubor(QWidget* vlastnik, const CUiArchivImport2Ppg::VyberSouboru& vyber,
                           const QString& start, const QString& slozka, const QString& filtr,
                           const QString& titulek, const std::optional<QString>& novy)
{
    // The chooser gets the filters in Qt's form, joined with ";;", so the zero-separated list is
    // split first.
    if (vyber)
        return vyber(start, GetNameFilters(filtr).join(QStringLiteral(";;")), titulek);
    QString vybrany;
    // An empty folder is passed on as no folder. `novy` acts twice: its text is the proposed name,
    // and its presence turns off the flag before it, which stays on for input files.
    if (!BrowseForSoubor(vlastnik, vybrany, titulek, filtr,
                         slozka.isEmpty() ? std::nullopt : std::optional<QString>(slozka), true,
                         !novy, novy))
        return {};
    return vybrany;
}

} // namespace

CUiArchivImport2Ppg::CUiArchivImport2Ppg(int druh, const QString& archivSlozka, QWidget* parent)
    : QWizardPage(parent), m_druh(druh), m_archivSlozka(archivSlozka)
{
    setTitle(QStringLiteral("Specifikace souboru"));
    auto* obsah = new QVBoxLayout(this);
    m_popis = new QLabel(
        platform::tr(druh == kDruhObnova ? kImportPopisObnova : kImportPopisSoubor), this);
    SetDlgCtrlID(m_popis, kIdPopis);
    obsah->addWidget(m_popis);
    auto* radek = new QGridLayout;
    m_soubor = new QLineEdit(this);
    SetDlgCtrlID(m_soubor, kIdSoubor);
    m_popis->setBuddy(m_soubor);
    m_prochazet = new QPushButton(QStringLiteral("Procházet..."), this);
    SetDlgCtrlID(m_prochazet, kIdProchazet);
    // A push button in a dialog is auto-default unless told otherwise, and Enter in the file field
    // could then open the picker instead of reaching the wizard's own button.
    m_prochazet->setAutoDefault(false);
    radek->addWidget(m_soubor, 0, 0);
    radek->addWidget(m_prochazet, 0, 1);
    obsah->addLayout(radek);
    connect(m_prochazet, &QPushButton::clicked, this, [this] { prochazet(); });
    // QWizard asks isComplete() again on this signal; without it the Finish button would not
    // follow what is typed.
    connect(m_soubor, &QLineEdit::textChanged, this, [this] { Q_EMIT completeChanged(); });

    auto* skupina = new QGroupBox(this);
    SetDlgCtrlID(skupina, kIdSkupina);
    auto* volby = new QVBoxLayout(skupina);
    // Built for every kind, so volba() finds a box for 1 to 3 and GetVolba() can read one that is
    // hidden. SetVolbaPopis() brings a box and its group into view.
    for (int i = 0; i < 3; ++i) {
        m_volby[i] = new QCheckBox(QString::fromUtf8(kImportVolbyPopisy[i]), skupina);
        SetDlgCtrlID(m_volby[i], kImportVolbyId[i]);
        m_volby[i]->hide();
        volby->addWidget(m_volby[i]);
    }
    skupina->hide();
    obsah->addWidget(skupina);
    if (druh == kDruhVymena || druh == kDruhDavka) {
        // The employee imports offer their relation options under their own captions.
        for (int i = 0; i < 3; ++i)
            SetVolbaPopis(i + 1, QString::fromUtf8(kImportVolbyPopisy[i]));
        auto* parametry = new QPushButton(QStringLiteral("Parametry..."), this);
        SetDlgCtrlID(parametry, kIdParametry);
        parametry->setAutoDefault(false);
        obsah->addWidget(parametry, 0, Qt::AlignLeft);
        connect(parametry, &QPushButton::clicked, this, [this] { nastavitParametry(); });
    }
    // m_soubor and m_popis have to exist by now: pridatDavku() connects to the first and looks up
    // the second in the layout.
    if (druh == kDruhDavka)
        pridatDavku(obsah);
    // The other kinds get no date fields, which is why importDatum() and kontrolaPlatnosti() test
    // the pointers.
    if (druh == kDruhDbf || druh == kDruhKurzy)
        pridatPlatnost(obsah);
    obsah->addStretch();
}

void CUiArchivImport2Ppg::pridatPlatnost(QVBoxLayout* obsah)
{
    auto* skupina = new QGroupBox(this);
    SetDlgCtrlID(skupina, kIdPlatnost);
    auto* mrizka = new QGridLayout(skupina);
    // Adds one row of label and field and returns the field. The label is its buddy, so both need
    // the same parent group.
    const auto pole = [&](int radek, const QString& text, int idPopisu, int idPole) {
        auto* popis = new QLabel(text, skupina);
        SetDlgCtrlID(popis, idPopisu);
        auto* edit = new QLineEdit(skupina);
        SetDlgCtrlID(edit, idPole);
        popis->setBuddy(edit);
        mrizka->addWidget(popis, radek, 0);
        mrizka->addWidget(edit, radek, 1);
        return edit;
    };
    m_platiOd = pole(0, QStringLiteral("Platí od:"), kIdPlatiOdPopis, kIdPlatiOd);
    m_platiDo = pole(1, QStringLiteral("Platí do:"), kIdPlatiDoPopis, kIdPlatiDo);
    obsah->addWidget(skupina);
}

namespace {

// Starts from the null date, which is also the answer for a page without the field. A failed parse
// is not reported here; kontrolaPlatnosti() is where such a date is turned down.
COleDateTime importDatum(const QLineEdit* edit)
{
    COleDateTime datum = InitDatumNull();
    if (edit)
        ParseDatum(edit->text(), datum, nullptr);
    return datum;
}

} // namespace

COleDateTime CUiArchivImport2Ppg::GetPlatiOd() const
{
    return importDatum(m_platiOd);
}

COleDateTime CUiArchivImport2Ppg::GetPlatiDo() const
{
    return importDatum(m_platiDo);
}

// Stops at the first date that does not parse and selects its text, so that typing replaces it.
// The false goes through validatePage() to QWizard, which then stays on the page. A missing field
// counts as valid.
bool CUiArchivImport2Ppg::kontrolaPlatnosti()
{
    for (QLineEdit* edit : {m_platiOd, m_platiDo}) {
        COleDateTime datum;
        if (!edit || ParseDatum(edit->text(), datum, nullptr))
            continue;
        QMessageBox box(QMessageBox::Warning, wizard() ? wizard()->windowTitle() : QString(),
                        platform::tr(kMsgDatum), QMessageBox::Ok, this);
        box.exec();
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}

void CUiArchivImport2Ppg::pridatDavku(QVBoxLayout* obsah)
{
    // The SAP labels and the salary file are shown only for a firm of that system (SetSapHr).
    m_hlavniPopis =
        new QLabel(QStringLiteral("Soubor s hlavními údaji ze systému SAP (master)"), this);
    SetDlgCtrlID(m_hlavniPopis, kIdHlavniPopis);
    m_hlavniPopis->hide();
    // The index is looked up so that the label lands right under m_popis.
    obsah->insertWidget(obsah->indexOf(m_popis) + 1, m_hlavniPopis);
    // One container for label, field and button, so that ukazatDruhySoubor() shows or hides them
    // together.
    m_druhyRadek = new QWidget(this);
    auto* druhyObsah = new QVBoxLayout(m_druhyRadek);
    druhyObsah->setContentsMargins(0, 0, 0, 0);
    auto* druhyPopis = new QLabel(
        QStringLiteral("Soubor s platovými údaji ze systému SAP (salary)"), m_druhyRadek);
    SetDlgCtrlID(druhyPopis, kIdDruhyPopis);
    druhyObsah->addWidget(druhyPopis);
    auto* radek = new QGridLayout;
    m_druhy = new QLineEdit(m_druhyRadek);
    SetDlgCtrlID(m_druhy, kIdDruhySoubor);
    druhyPopis->setBuddy(m_druhy);
    auto* druhyProchazet = new QPushButton(QStringLiteral("Procházet..."), m_druhyRadek);
    SetDlgCtrlID(druhyProchazet, kIdDruhyProchazet);
    druhyProchazet->setAutoDefault(false);
    radek->addWidget(m_druhy, 0, 0);
    radek->addWidget(druhyProchazet, 0, 1);
    druhyObsah->addLayout(radek);
    obsah->addWidget(m_druhyRadek);
    m_druhyRadek->hide();
    // Whether the second row is visible depends on the text of both fields, so a change in either
    // one asks again.
    for (QLineEdit* edit : {m_soubor, m_druhy})
        connect(edit, &QLineEdit::textChanged, this, [this] { ukazatDruhySoubor(); });
    // The second file's picker starts in the second file's own folder.
    connect(druhyProchazet, &QPushButton::clicked, this, [this] {
        // A cancelled choice comes back empty and leaves the field as it was.
        const QString vybrany = vybratVstup(m_druhy->text());
        if (!vybrany.isEmpty())
            m_druhy->setText(vybrany);
    });
    m_utf8 = new QCheckBox(QStringLiteral("Vstupní soubor(y) jsou v kódování UTF-8"), this);
    SetDlgCtrlID(m_utf8, kIdUtf8);
    obsah->addWidget(m_utf8);
    m_vymazatBox =
        new QCheckBox(QStringLiteral("Vymazat platná data (budou doplněna importem)"), this);
    SetDlgCtrlID(m_vymazatBox, kIdVymazat);
    // Never offered to the clerk: the clearing pass runs only when the caller asks for it
    // (SetVymazat), and the page hands that value back unchanged.
    m_vymazatBox->hide();
    obsah->addWidget(m_vymazatBox);

    auto* logRadek = new QGridLayout;
    auto* logPopis = new QLabel(QStringLiteral("Log soubor"), this);
    m_logEdit = new QLineEdit(this);
    SetDlgCtrlID(m_logEdit, kIdLog);
    logPopis->setBuddy(m_logEdit);
    auto* logVyber = new QPushButton(QStringLiteral("Log soubor"), this);
    SetDlgCtrlID(logVyber, kIdLogVyber);
    logVyber->setAutoDefault(false);
    logRadek->addWidget(logPopis, 0, 0);
    logRadek->addWidget(m_logEdit, 0, 1);
    logRadek->addWidget(logVyber, 0, 2);
    connect(logVyber, &QPushButton::clicked, this, [this] { zvolitLog(); });
    connect(m_logEdit, &QLineEdit::textChanged, this, [this] { Q_EMIT completeChanged(); });
    auto* davka = new QPushButton(QStringLiteral("Dávka..."), this);
    SetDlgCtrlID(davka, kIdDavka);
    davka->setAutoDefault(false);
    m_davkaText = new QLabel(this);
    logRadek->addWidget(davka, 1, 0);
    logRadek->addWidget(m_davkaText, 1, 1);
    obsah->addLayout(logRadek);
    connect(davka, &QPushButton::clicked, this, [this] { zvolitDavku(); });
    // Works together with prochazet(), which fills m_log before it sets the file name. Until a
    // file has been browsed for, m_log is empty and a typed name leaves the log field alone.
    // Emptying the file field leaves it alone as well.
    connect(m_soubor, &QLineEdit::textChanged, this, [this] {
        if (!m_soubor->text().trimmed().isEmpty() && !m_log.isEmpty())
            m_logEdit->setText(m_log);
    });
    // A file named after a batch was chosen is what the import stages: the batch goes, so that
    // the page does not show one and stage another.
    for (QLineEdit* edit : {m_soubor, m_druhy})
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            // An empty text is passed over because zvolitDavku() clears both fields right after
            // storing the batch; without this test the clearing would throw the new batch away.
            if (text.trimmed().isEmpty() || m_davka.davka == 0)
                return;
            m_davka = CAoImpDavka();
            m_davkaText->clear();
            Q_EMIT completeChanged();
        });
}

// Does nothing for the other kinds, whose pages have no SAP label. It has to come after the
// captions are set: SetVolbaPopis() enables its box and would unlock options 1 and 3 again.
void CUiArchivImport2Ppg::SetSapHr(bool sapHr)
{
    if (m_druh != kDruhDavka)
        return;
    m_sapHr = sapHr;
    m_popis->setText(sapHr ? platform::tr(kImportPopisSap) : platform::tr(kImportPopisSoubor));
    m_hlavniPopis->setVisible(sapHr);
    if (sapHr) {
        // A SAP firm's batch always combines the relations' data: these two options are not
        // the clerk's to change.
        SetVolba(3, true);
        // Option 1 is locked with the value it has; only option 3 is switched on.
        for (const int cislo : {1, 3})
            if (QCheckBox* box = volba(cislo))
                box->setEnabled(false);
    }
    ukazatDruhySoubor();
}

void CUiArchivImport2Ppg::ukazatDruhySoubor()
{
    // For a SAP firm one named file is enough to show the row. It stays when the first field is
    // emptied while the second is filled, so a named salary file does not drop out of sight. Pages
    // without the row skip this.
    if (m_druhyRadek)
        m_druhyRadek->setVisible(m_sapHr &&
                                 (!GetSoubor().isEmpty() || !GetDruhySoubor().isEmpty()));
}

// Gives the caller's store or, without one, opens the user's settings inside `uzivatel`. The
// reference then points into that optional, so the caller has to keep it alive as long as it uses
// the store.
platform::SettingsStore&
CUiArchivImport2Ppg::otevritProfil(std::optional<platform::SettingsStore>& uzivatel) const
{
    return m_store ? *m_store : uzivatel.emplace(platform::SettingsScope::User);
}

QString CUiArchivImport2Ppg::profilText(const QString& nazev) const
{
    // Without a profile name there is no section to read, so the settings are not opened at all.
    if (m_profil.isEmpty())
        return {};
    std::optional<platform::SettingsStore> uzivatel;
    const platform::SettingsStore& profil = otevritProfil(uzivatel);
    return profil.readText(importProfilSekce(m_profil), nazev);
}

void CUiArchivImport2Ppg::nastavitParametry()
{
    std::optional<platform::SettingsStore> uzivatel;
    platform::SettingsStore& profil = otevritProfil(uzivatel);
    const QString sekce = importProfilSekce(m_profil);
    QMap<QString, bool> hodnoty;
    // A key that is not stored reads as 1, so its switch starts on; without a profile they all do.
    for (const QString& klic : CUiImportSetupDlg::GetKlice())
        hodnoty.insert(klic, m_profil.isEmpty() || profil.readDword(sekce, klic, 1) != 0);
    CUiImportSetupDlg dialog(this);
    dialog.SetHodnoty(hodnoty);
    // The dialog opens even when nothing can be stored. Its values are written only if it was
    // accepted, a profile is set, writing is allowed and the store is writable; otherwise they are
    // dropped.
    if (dialog.exec() != QDialog::Accepted || m_profil.isEmpty() || !m_zapisovatProfil ||
        !profil.isWritable())
        return;
    const QMap<QString, bool> nove = dialog.GetHodnoty();
    for (auto it = nove.begin(); it != nove.end(); ++it)
        profil.setDword(sekce, it.key(), it.value() ? 1 : 0);
    profil.flush();
}

void CUiArchivImport2Ppg::zvolitDavku()
{
    if (!m_vyberDavky)
        return;
    const std::optional<CAoImpDavka> davka = m_vyberDavky();
    // Batch number 0 stands for no batch, as it does in isComplete() and in the handlers of the
    // file fields.
    if (!davka || davka->davka == 0)
        return;
    // The order matters: clearing the fields fires their textChanged handlers, and the batch text
    // and log name below are set after those have run.
    m_davka = *davka;
    m_soubor->clear();
    m_druhy->clear();
    m_davkaText->setText(m_davka.Text());
    // The log of a chosen batch lies in the folder of the last input file.
    const QString posledni = profilText(importPosledni());
    // With no profile or no remembered file the log goes to the current folder.
    const QString slozka =
        posledni.isEmpty() ? QDir::currentPath() : QFileInfo(posledni).absolutePath();
    // The batch number is padded to five digits: batch 42 gives a name that starts with
    // Davka_00042_.
    m_logEdit->setText(slozka +
                       QStringLiteral("/Davka_%1_").arg(m_davka.davka, 5, 10, QChar(u'0')) +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                       QStringLiteral(".log"));
    Q_EMIT completeChanged();
}

void CUiArchivImport2Ppg::zvolitLog()
{
    // Proposed beside the input file under its name; without one under the log's own name, or
    // "errors".
    QString zaklad = GetSoubor();
    if (zaklad.isEmpty())
        zaklad = QFileInfo(GetLogSoubor()).completeBaseName();
    if (zaklad.isEmpty())
        zaklad = QStringLiteral("errors");
    // An input C:/data/mzdy.txt leads to C:/data/mzdy.log. The two fallbacks carry no folder,
    // since completeBaseName() has cut it off, so the proposal is then a bare name such as
    // errors.log and the picker is given no folder.
    const QFileInfo info(zaklad);
    const QString slozka =
        zaklad.contains(u'/') || zaklad.contains(u'\\') ? info.path() : QString();
    const QString navrh =
        slozka.isEmpty() ? info.completeBaseName() + QStringLiteral(".log")
                         : QDir(slozka).filePath(info.completeBaseName() + QStringLiteral(".log"));
    // The two bars at the end become two zeros, the end mark of a zero-separated filter list.
    const QString filtr =
        QStringLiteral("Log soubory Zulpas (*.log)|*.log||").replace(u'|', QChar(u'\0'));
    const QString titulek = QStringLiteral("Vyberte kam chcete uložit zprávy o výsledku importu");
    // The last argument makes this a choice of a new file, so the log need not exist yet.
    const QString vybrany = importVybratSoubor(
        this, m_vyberLogu, navrh, slozka, filtr, titulek,
        std::optional<QString>(info.completeBaseName() + QStringLiteral(".log")));
    if (vybrany.isEmpty())
        return;
    m_logEdit->setText(vybrany);
    Q_EMIT completeChanged();
}

bool CUiArchivImport2Ppg::GetVymazat() const
{
    // The box exists on the batch page alone; the other kinds answer from m_vymazat, which
    // SetVymazat() sets in both cases.
    return m_vymazatBox ? m_vymazatBox->isChecked() : m_vymazat;
}

void CUiArchivImport2Ppg::SetVymazat(bool vymazat)
{
    m_vymazat = vymazat;
    if (m_vymazatBox)
        m_vymazatBox->setChecked(vymazat);
}

QString CUiArchivImport2Ppg::GetLogSoubor() const
{
    // Where there is a field its text decides, so a log name typed by the clerk wins over the one
    // prochazet() put in m_log.
    return m_logEdit ? m_logEdit->text().trimmed() : m_log;
}

QString CUiArchivImport2Ppg::GetDruhySoubor() const
{
    return m_druhy ? m_druhy->text().trimmed() : QString();
}

bool CUiArchivImport2Ppg::IsUtf8() const
{
    return m_utf8 && m_utf8->isChecked();
}

QString CUiArchivImport2Ppg::GetSoubor() const
{
    return m_soubor->text().trimmed();
}

void CUiArchivImport2Ppg::SetSoubor(const QString& soubor)
{
    m_soubor->setText(soubor);
}

QCheckBox* CUiArchivImport2Ppg::volba(int cislo) const
{
    // A number outside 1 to 3 gives null, which the callers take as no such option: setting it
    // does nothing and GetVolba() answers false.
    return cislo >= 1 && cislo <= 3 ? m_volby[cislo - 1] : nullptr;
}

void CUiArchivImport2Ppg::SetVolbaPopis(int cislo, const QString& popis)
{
    QCheckBox* box = volba(cislo);
    // An empty caption changes nothing, so an option not offered before stays hidden.
    if (!box || popis.isEmpty())
        return;
    box->setText(popis);
    box->setEnabled(true);
    box->show();
    // The group starts hidden, and a box shown inside a hidden parent would not appear.
    if (QWidget* skupina = box->parentWidget())
        skupina->show();
}

bool CUiArchivImport2Ppg::GetVolba(int cislo) const
{
    const QCheckBox* box = volba(cislo);
    return box && box->isChecked();
}

void CUiArchivImport2Ppg::SetVolba(int cislo, bool zapnuto)
{
    if (QCheckBox* box = volba(cislo))
        box->setChecked(zapnuto);
}

bool CUiArchivImport2Ppg::pamatujeSoubor() const
{
    // The restore, the batch import and the other imports keep their files elsewhere.
    return m_druh != kDruhObnova && m_druh != kDruhDavka && !m_profil.isEmpty();
}

// The store is kept as a bare pointer and has to outlive the page's use of it; null means the
// user's own settings, opened when needed. With an empty key no value is read or stored, and with
// `zapisovat` false stored values are read but not written.
void CUiArchivImport2Ppg::SetProfil(const QString& klic, bool zapisovat,
                                    platform::SettingsStore* store)
{
    m_profil = klic;
    m_zapisovatProfil = zapisovat;
    m_store = store;
}

bool CUiArchivImport2Ppg::validatePage()
{
    // Checked first, so that a page that is turned down writes nothing to the profile.
    if (!kontrolaPlatnosti())
        return false;
    // The batch page does not remember its file but does remember the UTF-8 choice, hence the test
    // in two parts, repeated below for the single values. A store that cannot be written does not
    // hold the wizard back.
    if ((pamatujeSoubor() || (m_utf8 && !m_profil.isEmpty())) && m_zapisovatProfil) {
        std::optional<platform::SettingsStore> uzivatel;
        platform::SettingsStore& profil = otevritProfil(uzivatel);
        if (profil.isWritable()) {
            if (pamatujeSoubor())
                profil.setText(importProfilSekce(m_profil), importPosledni(), GetSoubor());
            if (m_utf8)
                profil.setDword(importProfilSekce(m_profil), importUtf8(), IsUtf8() ? 1 : 0);
        }
    }
    return true;
}

void CUiArchivImport2Ppg::initializePage()
{
    // A file set beforehand through SetSoubor() is kept; the remembered one goes only into an
    // empty field.
    if (pamatujeSoubor() && GetSoubor().isEmpty()) {
        std::optional<platform::SettingsStore> uzivatel;
        const platform::SettingsStore& profil = otevritProfil(uzivatel);
        m_soubor->setText(profil.readText(importProfilSekce(m_profil), importPosledni()));
    }
    if (m_utf8 && !m_profil.isEmpty()) {
        std::optional<platform::SettingsStore> uzivatel;
        const platform::SettingsStore& profil = otevritProfil(uzivatel);
        m_utf8->setChecked(profil.readDword(importProfilSekce(m_profil), importUtf8(), 0) != 0);
    }
    // Done here because in the constructor the page does not belong to a wizard yet and wizard()
    // gives null.
    if (QWizard* sheet = wizard())
        sheet->setButtonText(
            QWizard::FinishButton,
            platform::tr(m_druh == kDruhObnova ? kImportTlacitkoObnova : kImportTlacitko));
    m_soubor->setFocus();
}

bool CUiArchivImport2Ppg::isComplete() const
{
    // The other kinds need just the file. For a batch import, batch 7 with a log name and no file
    // is complete, while a file with an empty log name is not.
    if (m_druh != kDruhDavka)
        return !GetSoubor().isEmpty();
    // The batch import writes its results where the page names: Finish waits for that too.
    return (!GetSoubor().isEmpty() || m_davka.davka > 0) && !GetLogSoubor().isEmpty();
}

QString CUiArchivImport2Ppg::vybratVstup(const QString& soucasny)
{
    const bool obnova = m_druh == kDruhObnova;
    // A restore starts in the archive folder whatever is named so far; the other kinds start
    // beside the current file, or without a folder when the field is empty.
    const QString slozka =
        obnova ? m_archivSlozka
               : (soucasny.isEmpty() ? QString() : QFileInfo(soucasny).absolutePath());
    const QString filtr = importFiltr(
        obnova ? kImportFiltrObnova : (m_druh == kDruhDbf ? kImportFiltrDbf : kImportFiltrText));
    const QString titulek = platform::tr(obnova ? kImportTitulekObnova : kImportTitulek);
    return importVybratSoubor(this, m_vyber, slozka, slozka, filtr, titulek, std::nullopt);
}

void CUiArchivImport2Ppg::prochazet()
{
    const QString vybrany = vybratVstup(GetSoubor());
    if (vybrany.isEmpty())
        return;
    // The log lies beside the input file, named after it and the time of the choice; named
    // before the file is shown, which puts it on the page.
    const QFileInfo info(vybrany);
    // completeBaseName() cuts only the last suffix: mzdy.01.txt gives a log name that starts with
    // mzdy.01_.
    m_log = info.absolutePath() + u'/' + info.completeBaseName() + u'_' +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
            QStringLiteral(".log");
    m_soubor->setText(vybrany);
}

CUiArchivImportPsh::CUiArchivImportPsh(int druh, bool archivStranka, qint32 druhDatabaze,
                                       bool pripojeno, const QString& archivSlozka,
                                       CUiArchivVyplat1Ppg::Archivace archivace,
                                       const CBoFormKontext& kontext, QWidget* parent)
    : QWizard(parent)
{
    NastavitPruvodce(*this);
    // QWizard goes through its pages in the order they were added, so the archive page has to go
    // in before the import page.
    if (archivStranka)
        m_archiv = CUiArchivVyplat1Ppg::PridatDoPruvodce(*this, kImportTextArchivu, druhDatabaze,
                                                         pripojeno, archivSlozka, kontext,
                                                         std::move(archivace));
    // The wizard owns the page from addPage() on, and m_import is a plain pointer to it. It is
    // taken here because release() leaves `import` empty.
    auto import = std::make_unique<CUiArchivImport2Ppg>(druh, archivSlozka);
    m_import = import.get();
    // Without a status object the page stays as it is for a firm without SAP. The import kind need
    // not be tested here, since SetSapHr() does that itself.
    if (const CBoCasovyStav* stav = kontext.GetCasovyStav())
        m_import->SetSapHr((stav->GetKonfigRef().informace & kKonfigSapHr) != 0);
    addPage(import.release());
}

int CUiArchivImportPsh::exec()
{
    // An accepted wizard gives kDokonceno, so the caller compares with that and not with
    // QDialog::Accepted.
    return QWizard::exec() == QDialog::Accepted ? kDokonceno : QDialog::Rejected;
}
