#include "ui/CUiExportTiskDlg.h"

#include "platform/StringTable.h"
#include "reports/CBoExportTabulky.h"
#include "reports/CBoExportTxtInfo.h"
#include "ui/SlozkaVystupu.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

constexpr int kTiskCilSoubor = 6144;
constexpr int kTiskCilXml = 6149;
constexpr int kTiskCilPdf = 6150;
constexpr int kTiskTitulAdresare = 6153;
constexpr int kTiskChybiRozsah = 15533;
constexpr int kTiskChybnyRozsah = 15531;
constexpr int kTiskChybnyFormat = 15532;

QRadioButton* tiskRadio(const QString& text, int id, QButtonGroup* skupina, int hodnota)
{
    auto* tlacitko = new QRadioButton(text);
    tlacitko->setObjectName(QString::number(id));
    if (skupina)
        skupina->addButton(tlacitko, hodnota);
    return tlacitko;
}

QLineEdit* tiskEdit(int id)
{
    auto* pole = new QLineEdit;
    pole->setObjectName(QString::number(id));
    pole->setMaxLength(255);
    return pole;
}

// A required field while it is enabled: red text on yellow.
void tiskPovinne(QLineEdit* pole, bool povinne, const QPalette& zaklad)
{
    QPalette paleta = zaklad;
    if (povinne && pole->isEnabled()) {
        paleta.setColor(QPalette::Text, QColor(255, 0, 0));
        paleta.setColor(QPalette::Base, QColor(255, 255, 0));
    }
    pole->setPalette(paleta);
}

bool tiskJeTiskarna(int cil)
{
    return cil >= CBoExportTxtInfo::kLpt1 && cil <= CBoExportTxtInfo::kLpt3;
}

} // namespace

CUiExportTiskDlg::CUiExportTiskDlg(CBoExportTxtInfo& info, QString ulozeny,
                                   std::function<void(const QString&)> ulozit, QString disketa,
                                   const CBoFormKontext& kontext, QWidget* parent)
    : QDialog(parent), m_info(info), m_ulozeny(std::move(ulozeny)), m_ulozit(std::move(ulozit)),
      m_kontext(kontext), m_cil(info.m_cil), m_soubor(info.m_soubor),
      m_adresarPole(info.GetFolder()), m_adresarSoubor(info.GetFolder()),
      m_adresarDisketa(std::move(disketa)), m_tiskarna(info.m_tiskarna), m_hustota(info.m_hustota),
      m_escFormat(info.m_escFormat), m_escCast1(info.m_escCast1), m_escCast2(info.m_escCast2),
      m_cilList(new QComboBox),
      m_vsechny(tiskRadio(QStringLiteral("Všechny stránky"), kIdcVsechny, nullptr, 0)),
      m_vyber(tiskRadio(QStringLiteral("Výběr stránek:"), kIdcVyber, nullptr, 1)),
      m_strankyEdit(tiskEdit(kIdcStranky)), m_souborEdit(tiskEdit(kIdcSoubor)),
      m_adresarEdit(tiskEdit(kIdcAdresar)), m_prochazet(new QPushButton(QStringLiteral("..."))),
      m_tiskarnaSkupina(new QGroupBox(QStringLiteral("Exportovat na LPTx"))),
      m_tiskarnaTlacitka(new QButtonGroup(this)),
      m_hustotaTlacitka(new QButtonGroup(this)), m_escEdit{tiskEdit(kIdcEscFormat),
                                                           tiskEdit(kIdcEscCast1),
                                                           tiskEdit(kIdcEscCast2)},
      m_ulozitTlacitko(new QPushButton(QStringLiteral("Uložit jako výchozí nastavení"))),
      m_zobrazitTlacitko(new QPushButton(QStringLiteral("Zobrazit výchozí nastavení"))),
      m_pdfSkupina(new QGroupBox(QStringLiteral("Exportovat ve formátu PDF"))),
      m_rozdeleniTlacitka(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Nastavení exportu"));
    setObjectName(QString::number(kIdd));
    if (m_cil == CBoExportTxtInfo::kDisketa && !m_adresarPole.isEmpty())
        m_adresarDisketa = m_adresarPole;
    const int sirka = info.GetSirkaRadku();
    if (m_hustota < 0 && sirka > 0)
        m_hustota = navrhHustoty();
    m_cilList->setObjectName(QString::number(kIdcCil));
    m_prochazet->setObjectName(QString::number(kIdcProchazet));
    m_ulozitTlacitko->setObjectName(QString::number(kIdcUlozit));
    m_zobrazitTlacitko->setObjectName(QString::number(kIdcZobrazit));

    // The targets in their order, so that an item's index is its target code.
    QStringList cile;
    cile << platform::tr(kTiskCilSoubor) << platform::tr(kTiskCilSoubor + 1);
    if (info.TypLst() != 8)
        for (int id = kTiskCilSoubor + 2; id <= kTiskCilSoubor + 4; ++id)
            cile << platform::tr(id);
    if (m_cil == CBoExportTxtInfo::kXml || m_cil == CBoExportTxtInfo::kPdf) {
        // Without the printer ports XML and PDF keep their codes as the items' indexes.
        while (cile.size() < CBoExportTxtInfo::kXml)
            cile << QString();
        cile << platform::tr(kTiskCilXml);
        if (m_cil == CBoExportTxtInfo::kPdf)
            cile << platform::tr(kTiskCilPdf);
    }
    m_cilList->addItems(cile);

    auto* horni = new QFormLayout;
    horni->addRow(QStringLiteral("Exportovat:"), m_cilList);

    auto* rozsah = new QGroupBox(QStringLiteral("Rozsah stránek"));
    auto* rozsahLayout = new QGridLayout(rozsah);
    rozsahLayout->addWidget(m_vsechny, 0, 0, 1, 2);
    rozsahLayout->addWidget(m_vyber, 1, 0);
    rozsahLayout->addWidget(m_strankyEdit, 1, 1);

    auto* souborSkupina = new QGroupBox(QStringLiteral("Soubor"));
    auto* souborLayout = new QGridLayout(souborSkupina);
    souborLayout->addWidget(new QLabel(QStringLiteral("Název:")), 0, 0);
    souborLayout->addWidget(m_souborEdit, 0, 1, 1, 2);
    souborLayout->addWidget(new QLabel(QStringLiteral("Adresář:")), 1, 0);
    souborLayout->addWidget(m_adresarEdit, 1, 1);
    souborLayout->addWidget(m_prochazet, 1, 2);

    auto* tiskarnaLayout = new QGridLayout(m_tiskarnaSkupina);
    tiskarnaLayout->addWidget(new QLabel(QStringLiteral("Typ tiskárny:")), 0, 0);
    tiskarnaLayout->addWidget(tiskRadio(QStringLiteral("Epson"), kIdcEpson, m_tiskarnaTlacitka,
                                        CBoExportTxtInfo::kJehlickova),
                              1, 0);
    tiskarnaLayout->addWidget(tiskRadio(QStringLiteral("Laserová tiskárna"), kIdcLaser,
                                        m_tiskarnaTlacitka, CBoExportTxtInfo::kLaserova),
                              2, 0);
    tiskarnaLayout->addWidget(new QLabel(QStringLiteral("Hustota tisku:")), 0, 1);
    const char* hustoty[] = {"šířka 80 znaků", "šířka 100 znaků", "šířka 120 znaků"};
    for (int i = 0; i < 3; ++i)
        tiskarnaLayout->addWidget(
            tiskRadio(QString::fromUtf8(hustoty[i]), kIdcHustota80 + i, m_hustotaTlacitka, i),
            i + 1, 1);
    auto* esc = new QGroupBox(QStringLiteral("ESC sekvence"));
    auto* escLayout = new QFormLayout(esc);
    escLayout->addRow(QStringLiteral("Formát:"), m_escEdit[0]);
    escLayout->addRow(QStringLiteral("Část 1:"), m_escEdit[1]);
    escLayout->addRow(QStringLiteral("Část 2:"), m_escEdit[2]);
    tiskarnaLayout->addWidget(esc, 4, 0, 1, 2);

    auto* pdfLayout = new QVBoxLayout(m_pdfSkupina);
    pdfLayout->addWidget(tiskRadio(QStringLiteral("Exportovat vše do jediného souboru"),
                                   kIdcJedenSoubor, m_rozdeleniTlacitka, 0));
    pdfLayout->addWidget(tiskRadio(
        QStringLiteral("Exportovat sestavu pro jednotlivé pracovníky do samostatných souborů"),
        kIdcPoPracovnicich, m_rozdeleniTlacitka, 1));
    pdfLayout->addWidget(tiskRadio(
        QStringLiteral("Exportovat sestavu pro jednotlivé skupiny do samostatných souborů"),
        kIdcPoSkupinach, m_rozdeleniTlacitka, 2));

    auto* vychozi = new QHBoxLayout;
    vychozi->addWidget(m_ulozitTlacitko);
    vychozi->addWidget(m_zobrazitTlacitko);

    auto* tlacitka = new QDialogButtonBox;
    QPushButton* exportTlacitko =
        tlacitka->addButton(QStringLiteral("Export"), QDialogButtonBox::AcceptRole);
    exportTlacitko->setObjectName(QString::number(kIdcExport));
    exportTlacitko->setDefault(true);
    QPushButton* zrusit =
        tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    zrusit->setObjectName(QString::number(kIdcCancel));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &CUiExportTiskDlg::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &CUiExportTiskDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(rozsah);
    layout->addWidget(souborSkupina);
    // The printer and the PDF choices share one place; one of them at most is shown.
    layout->addWidget(m_tiskarnaSkupina);
    layout->addWidget(m_pdfSkupina);
    layout->addLayout(vychozi);
    layout->addWidget(tlacitka);

    m_cilList->setCurrentIndex(m_cil);
    zapisOvladace();
    UpdateControls();
    ApplyTarget();

    connect(m_cilList, &QComboBox::activated, this, [this] { ApplyTarget(); });
    connect(m_tiskarnaTlacitka, &QButtonGroup::idClicked, this, [this] { ApplyTarget(); });
    connect(m_hustotaTlacitka, &QButtonGroup::idClicked, this, [this] { ApplyTarget(); });
    connect(m_rozdeleniTlacitka, &QButtonGroup::idClicked, this, [this] {
        nactiOvladace();
        UpdateControls();
    });
    connect(m_vsechny, &QRadioButton::clicked, this, &CUiExportTiskDlg::onVolbaStranek);
    connect(m_vyber, &QRadioButton::clicked, this, &CUiExportTiskDlg::onVolbaStranek);
    connect(m_strankyEdit, &QLineEdit::textEdited, this, &CUiExportTiskDlg::onStrankyEdited);
    connect(m_souborEdit, &QLineEdit::textEdited, this, [this] { nactiOvladace(); });
    connect(m_adresarEdit, &QLineEdit::textEdited, this, [this] { nactiOvladace(); });
    connect(m_prochazet, &QPushButton::clicked, this, &CUiExportTiskDlg::onProchazet);
    connect(m_ulozitTlacitko, &QPushButton::clicked, this, &CUiExportTiskDlg::onUlozit);
    connect(m_zobrazitTlacitko, &QPushButton::clicked, this, &CUiExportTiskDlg::onZobrazit);
}

CUiExportTiskDlg::~CUiExportTiskDlg() = default;

int CUiExportTiskDlg::navrhHustoty() const
{
    const int sirka = m_info.GetSirkaRadku();
    if (sirka <= 80)
        return CBoExportTxtInfo::kHustota80;
    return sirka <= 100 ? CBoExportTxtInfo::kHustota100 : CBoExportTxtInfo::kHustota120;
}

void CUiExportTiskDlg::nactiOvladace()
{
    m_cil = m_cilList->currentIndex();
    m_soubor = m_souborEdit->text();
    m_adresarPole = m_adresarEdit->text();
    m_tiskarna = m_tiskarnaTlacitka->checkedId();
    m_hustota = m_hustotaTlacitka->checkedId();
    m_escFormat = m_escEdit[0]->text();
    m_escCast1 = m_escEdit[1]->text();
    m_escCast2 = m_escEdit[2]->text();
    m_volbaStranek = m_vyber->isChecked() ? 1 : 0;
    m_stranky = m_strankyEdit->text();
    m_rozdeleni = qMax(m_rozdeleniTlacitka->checkedId(), 0);
}

void CUiExportTiskDlg::zapisOvladace()
{
    if (m_cilList->currentIndex() != m_cil)
        m_cilList->setCurrentIndex(m_cil);
    m_souborEdit->setText(m_soubor);
    m_adresarEdit->setText(m_adresarPole);
    const auto zaskrtnout = [](QButtonGroup* skupina, int id) {
        if (QAbstractButton* tlacitko = skupina->button(id))
            tlacitko->setChecked(true);
    };
    zaskrtnout(m_tiskarnaTlacitka, m_tiskarna);
    zaskrtnout(m_hustotaTlacitka, m_hustota);
    zaskrtnout(m_rozdeleniTlacitka, m_rozdeleni);
    m_escEdit[0]->setText(m_escFormat);
    m_escEdit[1]->setText(m_escCast1);
    m_escEdit[2]->setText(m_escCast2);
    m_vsechny->setChecked(m_volbaStranek == 0);
    m_vyber->setChecked(m_volbaStranek == 1);
    if (m_strankyEdit->text() != m_stranky)
        m_strankyEdit->setText(m_stranky);
    aktualizujBarvy();
}

void CUiExportTiskDlg::ApplyTarget()
{
    const int predchozi = m_cil;
    nactiOvladace();
    if (predchozi == CBoExportTxtInfo::kDisketa)
        m_adresarDisketa = m_adresarPole;
    else if (!tiskJeTiskarna(predchozi))
        m_adresarSoubor = m_adresarPole;
    if (tiskJeTiskarna(m_cil) && !tiskJeTiskarna(predchozi))
        m_hustota = navrhHustoty();
    // The control bytes are made again from the printer kind and density.
    CBoExportTxtInfo navrh(m_info.KodLst(), m_info.TypLst(), 0);
    navrh.SetTarget(m_cil, m_soubor,
                    m_cil == CBoExportTxtInfo::kDisketa ? m_adresarDisketa : m_adresarSoubor,
                    m_tiskarna, m_hustota);
    m_adresarPole = navrh.GetFolder();
    m_soubor = navrh.m_soubor;
    m_tiskarna = navrh.m_tiskarna;
    m_hustota = navrh.m_hustota;
    m_escFormat = navrh.m_escFormat;
    m_escCast1 = navrh.m_escCast1;
    m_escCast2 = navrh.m_escCast2;
    zapisOvladace();
    UpdateControls();
}

void CUiExportTiskDlg::UpdateControls()
{
    const bool pevnySoubor = m_cil == CBoExportTxtInfo::kXml || m_cil == CBoExportTxtInfo::kPdf;
    m_cilList->setEnabled(!pevnySoubor);
    m_vsechny->setEnabled(!pevnySoubor);
    m_vyber->setEnabled(!pevnySoubor);
    m_strankyEdit->setEnabled(!pevnySoubor);

    const quint16 kod = m_info.KodLst();
    const bool rozdelit =
        m_cil == CBoExportTxtInfo::kPdf || (m_cil == CBoExportTxtInfo::kXml && kod == 12);
    m_pdfSkupina->setVisible(rozdelit);
    if (rozdelit) {
        const bool poPracovnicich = CanSplitPerPracovnik(kod);
        const bool poSkupinach = CanSplitPerSkupina(kod);
        m_rozdeleniTlacitka->button(1)->setEnabled(poPracovnicich);
        m_rozdeleniTlacitka->button(2)->setEnabled(poSkupinach);
        m_rozdeleniTlacitka->button(0)->setEnabled(poPracovnicich || poSkupinach);
    }

    const bool tiskarna = tiskJeTiskarna(m_cil);
    m_tiskarnaSkupina->setVisible(tiskarna);
    m_ulozitTlacitko->setVisible(tiskarna);
    m_ulozitTlacitko->setEnabled(tiskarna);
    m_zobrazitTlacitko->setEnabled(!m_ulozeny.isEmpty());

    const bool soubor = m_cil == CBoExportTxtInfo::kSoubor || pevnySoubor;
    // The diskette is a folder the clerk chooses here.
    const bool adresar = soubor || m_cil == CBoExportTxtInfo::kDisketa;
    m_adresarEdit->setEnabled(adresar);
    m_prochazet->setEnabled(adresar);
    m_souborEdit->setEnabled(adresar);
    aktualizujBarvy();
}

void CUiExportTiskDlg::aktualizujBarvy()
{
    tiskPovinne(m_souborEdit, true, palette());
    tiskPovinne(m_adresarEdit, true, palette());
    tiskPovinne(m_strankyEdit, m_vyber->isChecked(), palette());
}

void CUiExportTiskDlg::onVolbaStranek()
{
    setUpdatesEnabled(false);
    nactiOvladace();
    if (m_volbaStranek == 0)
        m_stranky.clear();
    zapisOvladace();
    if (m_volbaStranek == 1)
        m_strankyEdit->setFocus();
    setUpdatesEnabled(true);
}

void CUiExportTiskDlg::onStrankyEdited()
{
    if (!m_vyber->isChecked()) {
        m_vyber->setChecked(true);
        aktualizujBarvy();
    }
    nactiOvladace();
}

void CUiExportTiskDlg::onProchazet()
{
    nactiOvladace();
    QString vybrany =
        VybratSlozkuVystupu(this, platform::tr(kTiskTitulAdresare), QStringLiteral("ExportSestavy"),
                            m_adresarPole, m_kontext, m_vyberAdresare);
    if (vybrany.isEmpty())
        return;
    if (!vybrany.endsWith(QLatin1Char('/')))
        vybrany += QLatin1Char('/');
    m_adresarPole = vybrany;
    m_adresarEdit->setText(m_adresarPole);
}

void CUiExportTiskDlg::onUlozit()
{
    nactiOvladace();
    QString radek;
    for (const int cislo : {int(m_info.KodLst()), m_cil, m_tiskarna, m_hustota})
        radek += QString::number(cislo) + QLatin1Char(' ');
    if (m_ulozit)
        m_ulozit(radek);
    m_ulozeny = radek;
    UpdateControls();
}

void CUiExportTiskDlg::onZobrazit()
{
    const QStringList casti = m_ulozeny.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (casti.size() < 4)
        return;
    const int cil = casti[1].toInt();
    if (cil < 0 || cil >= m_cilList->count())
        return;
    nactiOvladace();
    // The folder typed for the current target is kept before the saved target replaces it.
    if (m_cil == CBoExportTxtInfo::kDisketa)
        m_adresarDisketa = m_adresarPole;
    else if (!tiskJeTiskarna(m_cil))
        m_adresarSoubor = m_adresarPole;
    // Shown first, so that the saved density is not replaced by the proposed one.
    m_cil = cil;
    m_tiskarna = casti[2].toInt();
    m_hustota = casti[3].toInt();
    zapisOvladace();
    ApplyTarget();
}

void CUiExportTiskDlg::chyba(int id, QWidget* pole)
{
    QMessageBox::warning(this, windowTitle(), platform::tr(id), QMessageBox::Ok);
    if (pole)
        pole->setFocus();
}

void CUiExportTiskDlg::accept()
{
    nactiOvladace();
    const bool disketa = m_cil == CBoExportTxtInfo::kDisketa;
    if (disketa)
        m_adresarDisketa = m_adresarPole;
    else
        m_adresarSoubor = m_adresarPole;
    if (m_volbaStranek == 1 && m_stranky.isEmpty()) {
        chyba(kTiskChybiRozsah, m_strankyEdit);
        return;
    }
    QString stranky = m_stranky;
    stranky.remove(QLatin1Char(' '));
    CBoExportTxtInfo nove(m_info.KodLst(), m_info.TypLst(), 0);
    int kod = nove.SetSettings(m_cil, m_soubor, disketa ? m_adresarDisketa : m_adresarSoubor,
                               m_tiskarna, m_hustota, m_escFormat, m_escCast1, m_escCast2, stranky);
    // The diskette is a chosen folder: without one the file would land wherever the program
    // happens to run.
    if (kod == 0 && disketa && m_adresarDisketa.isEmpty())
        kod = CBoExportTxtInfo::kChybiAdresar;
    // A range typed backwards ("7-5") would send nothing of it.
    if (kod == 0)
        for (const auto& [od, po] : nove.m_intervaly.Intervals())
            if (od > po)
                kod = kTiskChybnyFormat;
    if (kod != 0) {
        QWidget* pole = nullptr;
        if (kod == CBoExportTxtInfo::kChybiSoubor)
            pole = m_souborEdit;
        else if (kod == CBoExportTxtInfo::kChybiAdresar)
            pole = m_adresarEdit;
        else if (kod == kTiskChybnyRozsah || kod == kTiskChybnyFormat)
            pole = m_strankyEdit;
        chyba(kod, pole);
        return;
    }
    m_info.PrevzitNastaveni(nove);
    m_info.m_rozdeleni = m_pdfSkupina->isVisible() ? m_rozdeleni : 0;
    QDialog::accept();
}
