/*
 * Runs a wizard page that keeps the data set closed while the page shows and, on the way out,
 * archives it as chosen and opens it again. initializePage closes the set and hooks the sheet's
 * signals, which cover Back, Cancel and closing the window, while Next and Finish go through
 * validatePage. These paths share m_zavreno, which pairs each close with one attempt to open, and
 * m_odchazi, which keeps the signal handlers out while validatePage is working.
 */
#include "forms/CUiArchivVyplat1Ppg.h"

#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/FilePickers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWizard>
#include <memory>
#include <utility>

namespace {

// Not loaded as text here: the constructor compares it with textId to decide whether
// "Nearchivovat" is offered.
constexpr int kArchivStrankaTextPrikazu = 5935;
constexpr int kArchivStrankaTlacitko = 6171;
constexpr int kArchivStrankaBezSlozky = 15499;
constexpr int kArchivStrankaVyberSlozky = 5932;
constexpr int kArchivStrankaSlozkaPopis = 5931;

constexpr int kArchivStrankaPruvodce = 6861;

} // namespace

void NastavitPruvodce(QWizard& sheet)
{
    sheet.setWindowTitle(platform::tr(kArchivStrankaPruvodce));
    // Changing a window flag hides a window that is already visible, so this set-up belongs before
    // the sheet is shown.
    sheet.setWindowFlag(Qt::WindowContextHelpButtonHint);
    sheet.setContextMenuPolicy(Qt::PreventContextMenu);
    sheet.setWizardStyle(QWizard::ClassicStyle);
    // Joined with the options already set, so a sheet's earlier choices survive.
    sheet.setOptions(sheet.options() | QWizard::NoBackButtonOnStartPage);
    sheet.setButtonText(QWizard::BackButton, QStringLiteral("< Zpět"));
    sheet.setButtonText(QWizard::NextButton, QStringLiteral("Další >"));
    sheet.setButtonText(QWizard::CancelButton, QStringLiteral("Storno"));
}

CUiArchivVyplat1Ppg* CUiArchivVyplat1Ppg::PridatDoPruvodce(QWizard& sheet, int textId,
                                                           qint32 druhDatabaze, bool pripojeno,
                                                           const QString& slozka,
                                                           const CBoFormKontext& kontext,
                                                           Archivace archivace)
{
    // Kind 10 while connected gets the page; kind 10 not connected, or kind 2, gives null, and the
    // sheet does without it.
    if ((druhDatabaze != 1 && druhDatabaze != 10) || !pripojeno)
        return nullptr;
    auto archiv =
        std::make_unique<CUiArchivVyplat1Ppg>(textId, false, slozka, kontext, std::move(archivace));
    // The plain pointer is taken before release, because the sheet owns the page from addPage on.
    CUiArchivVyplat1Ppg* stranka = archiv.get();
    sheet.addPage(archiv.release());
    return stranka;
}

CUiArchivVyplat1Ppg::CUiArchivVyplat1Ppg(int textId, bool posledni, const QString& slozka,
                                         const CBoFormKontext& kontext, Archivace archivace,
                                         QWidget* parent)
    : QWizardPage(parent), m_posledni(posledni), m_archivace(std::move(archivace)),
      m_kontext(kontext)
{
    setTitle(QStringLiteral("Archivace"));
    auto* obsah = new QVBoxLayout(this);
    auto* text = new QLabel(platform::tr(textId), this);
    text->setWordWrap(true);
    SetDlgCtrlID(text, kIdText);
    obsah->addWidget(text);
    obsah->addSpacing(8);

    m_naDisk = new QRadioButton(QStringLiteral("Archivace na disk:"), this);
    m_naDisketu = new QRadioButton(QStringLiteral("Archivace na disketu"), this);
    m_nearchivovat = new QRadioButton(QStringLiteral("Nearchivovat"), this);
    SetDlgCtrlID(m_naDisk, kIdNaDisk);
    SetDlgCtrlID(m_naDisketu, kIdNaDisketu);
    SetDlgCtrlID(m_nearchivovat, kIdNearchivovat);
    auto* cile = new QButtonGroup(this);
    cile->addButton(m_naDisk, kCilDisk);
    cile->addButton(m_naDisketu, kCilDisketa);
    cile->addButton(m_nearchivovat, kCilZadny);
    m_naDisk->setChecked(true);
    // idClicked answers the clerk's clicks, not setChecked, so the preset target takes effect on
    // the fields only when initializePage calls zvolitCil.
    connect(cile, &QButtonGroup::idClicked, this, [this] { zvolitCil(); });

    auto* mrizka = new QGridLayout;
    mrizka->addWidget(m_naDisk, 0, 0, 1, 2);
    auto* popis = new QLabel(platform::tr(kArchivStrankaSlozkaPopis), this);
    mrizka->addWidget(popis, 1, 0, 1, 2);
    m_slozka = new QLineEdit(slozka, this);
    SetDlgCtrlID(m_slozka, kIdSlozka);
    popis->setBuddy(m_slozka);
    m_prochazet = new QPushButton(QStringLiteral("..."), this);
    SetDlgCtrlID(m_prochazet, kIdProchazet);
    // Otherwise Enter in the folder field could press this button instead of the sheet's default
    // one.
    m_prochazet->setAutoDefault(false);
    connect(m_prochazet, &QPushButton::clicked, this, [this] { prochazet(); });
    mrizka->addWidget(m_slozka, 2, 0);
    mrizka->addWidget(m_prochazet, 2, 1);
    mrizka->addWidget(m_naDisketu, 3, 0, 1, 2);
    // Spanning an archive over several media is not offered: the check stays hidden.
    m_rozdelit = new QCheckBox(QStringLiteral("Rozdělit na více disket"), this);
    SetDlgCtrlID(m_rozdelit, kIdRozdelit);
    m_rozdelit->hide();
    mrizka->addWidget(m_rozdelit, 4, 0, 1, 2);
    mrizka->addWidget(m_nearchivovat, 5, 0, 1, 2);
    obsah->addLayout(mrizka);
    obsah->addStretch();
    // The archive command itself cannot skip the archive.
    m_nearchivovat->setVisible(textId != kArchivStrankaTextPrikazu);
    // A data set that archives to the diskette drive starts on the medium, whose folder the
    // clerk names.
    if (slozka.compare(QStringLiteral("A:\\"), Qt::CaseInsensitive) == 0) {
        // Only the bare root matches, in either case: "a:\" is cleared, while "A:\DATA" stays as a
        // disk folder.
        m_slozka->clear();
        m_naDisketu->setChecked(true);
    }
}

int CUiArchivVyplat1Ppg::GetCil() const
{
    if (m_nearchivovat->isChecked())
        return kCilZadny;
    return m_naDisketu->isChecked() ? kCilDisketa : kCilDisk;
}

// Trimmed, so a folder of blanks counts as empty in validatePage.
QString CUiArchivVyplat1Ppg::GetSlozka() const
{
    return m_slozka->text().trimmed();
}

bool CUiArchivVyplat1Ppg::GetRozdelit() const
{
    return GetCil() == kCilDisketa && m_rozdelit->isChecked();
}

void CUiArchivVyplat1Ppg::initializePage()
{
    QWizard* sheet = wizard();
    if (m_posledni && sheet)
        sheet->setButtonText(QWizard::FinishButton, platform::tr(kArchivStrankaTlacitko));
    zvolitCil();
    if (sheet && !m_sledovano) {
        // The page can be initialised again, for instance after the clerk goes back past it; a
        // second connection would run the handlers twice.
        m_sledovano = true;
        // Back to the page closes the data set again; a page left otherwise than by its own
        // buttons opens it again. The sheet's end (id -1) is the end's own below.
        connect(sheet, &QWizard::currentIdChanged, this, [this, sheet](int id) {
            // While validatePage is working, it opens the set itself.
            if (id == -1 || m_odchazi)
                return;
            if (sheet->currentPage() == this)
                zavritSadu();
            else if (m_zavreno)
                otevritSadu(0);
        });
        // Cancel, Esc or the window's close: the sheet ends with the data set open.
        connect(sheet, &QDialog::finished, this, [this] {
            // After Finish the set is already open and m_zavreno is false, so this does nothing
            // then.
            if (m_zavreno && !m_odchazi)
                otevritSadu(1);
        });
    }
    zavritSadu();
}

void CUiArchivVyplat1Ppg::zavritSadu()
{
    // Without archive steps m_zavreno stays false, so validatePage neither archives nor has
    // anything to open.
    if (m_zavreno || !m_archivace)
        return;
    m_zavreno = true;
    m_archivace.zavrit();
}

// `konec` is 1 when the sheet ends with this opening and 0 when it goes on to another page.
bool CUiArchivVyplat1Ppg::otevritSadu(int konec)
{
    if (!m_zavreno)
        return true;
    // Cleared before the attempt and left so on failure, so that the finished handler, run by the
    // reject in ukoncitBezSady, does not try again.
    m_zavreno = false;
    return m_archivace.otevrit(konec);
}

void CUiArchivVyplat1Ppg::ukoncitBezSady()
{
    if (QWizard* sheet = wizard())
        sheet->reject();
}

void CUiArchivVyplat1Ppg::zvolitCil()
{
    // A removable medium is a folder the clerk names too; only "Nearchivovat" needs none.
    const bool slozka = GetCil() != kCilZadny;
    m_rozdelit->setChecked(false);
    m_rozdelit->setVisible(GetCil() == kCilDisketa);
    m_slozka->setVisible(slozka);
    m_prochazet->setVisible(slozka);
    if (slozka)
        m_slozka->setFocus();
}

void CUiArchivVyplat1Ppg::prochazet()
{
    // The picker works on a copy; the field changes only when it returns true.
    QString slozka = GetSlozka();
    if (BrowseForAdresar(this, kArchivStrankaVyberSlozky, slozka, false,
                         QStringLiteral("ArchivVyplat"), m_kontext))
        m_slozka->setText(slozka);
}

// The order matters: check the folder, archive while the set is closed, open it, and only then let
// the sheet move on.
bool CUiArchivVyplat1Ppg::validatePage()
{
    // A page validated again after Back must not report the previous pass's result.
    m_vysledek = 0;
    if (GetCil() != kCilZadny && GetSlozka().isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, wizard() ? wizard()->windowTitle() : QString(),
                        platform::tr(kArchivStrankaBezSlozky), QMessageBox::Ok, this);
        box.exec();
        m_slozka->setFocus();
        return false;
    }
    // A second press while the archive runs (its progress window lets events through) leaves
    // the page once only.
    if (m_odchazi)
        return false;
    m_odchazi = true;
    if (GetCil() != kCilZadny && m_zavreno) {
        QWizard* sheet = wizard();
        if (sheet)
            sheet->setEnabled(false);
        // Only 1 counts as success: 0 or 2 gives -1. A failed archive does not hold the clerk on
        // the page; the caller learns of it from GetVysledek.
        m_vysledek = m_archivace.archivovat(GetSlozka(), GetRozdelit()) == 1 ? 1 : -1;
        if (sheet)
            sheet->setEnabled(true);
    }
    // Archived or not, the data set is opened again: the sheet goes on (or ends) on open data.
    const bool otevreno = otevritSadu(m_posledni ? 1 : 0);
    // Cleared only after the opening, so the handlers stay out during it too.
    m_odchazi = false;
    if (!otevreno) {
        ukoncitBezSady();
        return false;
    }
    return true;
}
