#include "forms/CUiArchivImportPsh.h"

#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWizardPage>

namespace {

constexpr int kImportPruvodce = 6861;
constexpr int kImportVyzva = 6217;
constexpr int kImportVyzvaObnovy = 6398;
constexpr int kImportTitulek = 6216;
constexpr int kImportTitulekObnovy = 6401;
constexpr int kImportFiltr = 6220;
constexpr int kImportFiltrDbf = 6221;
constexpr int kImportFiltrObnovy = 6399;
constexpr int kImportTlacitko = 6172;
constexpr int kImportTlacitkoObnovy = 6170;
const QString kImportPosledni = QStringLiteral("Recent Import");

// The file page: finishing needs an input file.
class ImportSouborStranka : public QWizardPage
{
public:
    ImportSouborStranka(CUiArchivImportPsh& sheet, QLineEdit*& soubor, QGroupBox*& skupina,
                        std::array<QCheckBox*, 3>& volby)
        : m_sheet(sheet)
    {
        setTitle(QStringLiteral("Specifikace souboru"));
        auto* obsah = new QVBoxLayout(this);
        const bool obnova = sheet.GetDruh() == CUiArchivImportPsh::kObnova;
        auto* vyzva = new QLabel(platform::tr(obnova ? kImportVyzvaObnovy : kImportVyzva), this);
        SetDlgCtrlID(vyzva, CUiArchivImportPsh::kIdVyzva);
        obsah->addWidget(vyzva);
        auto* radek = new QHBoxLayout;
        soubor = new QLineEdit(this);
        SetDlgCtrlID(soubor, CUiArchivImportPsh::kIdSoubor);
        vyzva->setBuddy(soubor);
        radek->addWidget(soubor, 1);
        auto* prochazet = new QPushButton(QStringLiteral("Procházet..."), this);
        SetDlgCtrlID(prochazet, CUiArchivImportPsh::kIdProchazet);
        radek->addWidget(prochazet);
        obsah->addLayout(radek);
        skupina = new QGroupBox(this);
        SetDlgCtrlID(skupina, CUiArchivImportPsh::kIdSkupinaVoleb);
        auto* sloupec = new QVBoxLayout(skupina);
        for (std::size_t i = 0; i < volby.size(); ++i) {
            volby[i] = new QCheckBox(skupina);
            SetDlgCtrlID(volby[i], CUiArchivImportPsh::kIdVolby[i]);
            volby[i]->hide();
            sloupec->addWidget(volby[i]);
        }
        skupina->hide();
        obsah->addWidget(skupina);
        obsah->addStretch();
        connect(soubor, &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
        connect(prochazet, &QPushButton::clicked, this, [this] { m_sheet.OnProchazet(); });
        m_soubor = soubor;
    }

    void initializePage() override
    {
        const bool obnova = m_sheet.GetDruh() == CUiArchivImportPsh::kObnova;
        m_sheet.setButtonText(QWizard::FinishButton,
                              platform::tr(obnova ? kImportTlacitkoObnovy : kImportTlacitko));
        m_soubor->setFocus();
    }

    bool isComplete() const override { return !m_soubor->text().trimmed().isEmpty(); }

    bool validatePage() override
    {
        m_sheet.UlozitProfil();
        return true;
    }

private:
    CUiArchivImportPsh& m_sheet;
    QLineEdit* m_soubor = nullptr;
};

} // namespace

CUiArchivImportPsh::CUiArchivImportPsh(int druh, const Profil& profil, QWidget* parent)
    : QWizard(parent), m_druh(druh), m_profil(profil)
{
    setWindowTitle(platform::tr(kImportPruvodce));
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setWizardStyle(QWizard::ClassicStyle);
    setOptions(options() | QWizard::NoBackButtonOnStartPage);
    setButtonText(QWizard::CancelButton, QStringLiteral("Storno"));
    addPage(new ImportSouborStranka(*this, m_soubor, m_skupina, m_volby));
    if (pamatujeSoubor() && m_profil.store)
        m_soubor->setText(m_profil.store->readText(m_profil.klic, kImportPosledni));
}

CUiArchivImportPsh::~CUiArchivImportPsh() = default;

bool CUiArchivImportPsh::pamatujeSoubor() const
{
    return m_druh == kVymena || m_druh == kDataFirmy || m_druh == kDbf ||
           m_druh == kTextovySoubor || m_druh == kSazby;
}

void CUiArchivImportPsh::SetPopisVolby(int i, const QString& popis)
{
    if (i < 0 || i >= int(m_volby.size()))
        return;
    QCheckBox* volba = m_volby[std::size_t(i)];
    volba->setText(popis);
    volba->setVisible(!popis.isEmpty());
    volba->setEnabled(!popis.isEmpty());
    bool nejaka = false;
    for (const QCheckBox* v : m_volby)
        nejaka = nejaka || !v->text().isEmpty();
    m_skupina->setVisible(nejaka);
}

void CUiArchivImportPsh::SetVolba(int i, bool zaskrtnuto)
{
    if (i >= 0 && i < int(m_volby.size()))
        m_volby[std::size_t(i)]->setChecked(zaskrtnuto);
}

bool CUiArchivImportPsh::GetVolba(int i) const
{
    return i >= 0 && i < int(m_volby.size()) && m_volby[std::size_t(i)]->isChecked();
}

QString CUiArchivImportPsh::GetSoubor() const
{
    return m_soubor->text().trimmed();
}

int CUiArchivImportPsh::exec()
{
    return QWizard::exec() == QDialog::Accepted ? kDokonceno : QDialog::Rejected;
}

QString CUiArchivImportPsh::PrevestFiltr(const QString& filtr)
{
    const QStringList casti = filtr.split(u'|', Qt::SkipEmptyParts);
    QStringList vysledek;
    static const QRegularExpression kZavorka(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        QString popis = casti[i];
        popis.remove(kZavorka);
        QString vzory = casti[i + 1];
        vzory.replace(u';', u' ');
        vysledek << popis + QStringLiteral(" (") + vzory + u')';
    }
    return vysledek.join(QStringLiteral(";;"));
}

void CUiArchivImportPsh::OnProchazet()
{
    const QString soubor = GetSoubor();
    QString slozka = soubor.isEmpty() ? QString() : QFileInfo(soubor).absolutePath();
    int filtr = kImportFiltr;
    int titulek = kImportTitulek;
    if (m_druh == kDbf) {
        filtr = kImportFiltrDbf;
    } else if (m_druh == kObnova) {
        filtr = kImportFiltrObnovy;
        titulek = kImportTitulekObnovy;
        slozka = m_archiv;
    }
    const QString qtFiltr = PrevestFiltr(platform::tr(filtr));
    const QString vybrany =
        m_vyber ? m_vyber(slozka, qtFiltr, platform::tr(titulek))
                : QFileDialog::getOpenFileName(this, platform::tr(titulek), slozka, qtFiltr);
    if (!vybrany.isEmpty())
        m_soubor->setText(vybrany);
}

void CUiArchivImportPsh::UlozitProfil() const
{
    if (!pamatujeSoubor() || !m_profil.store || !m_profil.zapisovatelny ||
        !m_profil.store->isWritable())
        return;
    m_profil.store->setText(m_profil.klic, kImportPosledni, GetSoubor());
}
