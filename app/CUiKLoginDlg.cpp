#include "app/CUiKLoginDlg.h"

#include "app/CAoZulRegData.h"
#include "app/CUiRegDataList.h"
#include "app/CUiUzivHesloDlg.h"
#include "common/CAoRegKey.h"
#include "common/RegistryValues.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Where the user's profile keeps the name of the last login.
QString loginDlgProfil()
{
    return QStringLiteral("Software\\Zukomar\\") +
           QString::fromLatin1(RegistryValues::kProduktKlic) + QStringLiteral("\\Settings");
}

const QString kPosledniJmeno = QStringLiteral("PosledniUzivatel");

constexpr int kTextObnova = 47896;
constexpr int kBezFirmy = 47897;
// The workgroup file may only be read: the count of failed logons it would keep lives in the
// user's own settings instead, which he can empty.
constexpr int kSkupinaJenCteni = 48770;

// Whether the program may write the file, also where the system's rights say it may but the
// disk may only be read (access() answers for the disk too, whoever runs it).
bool loginDlgZapisovatelny(const QString& cesta)
{
    return ::access(QFile::encodeName(cesta).constData(), W_OK) == 0;
}

} // namespace

CUiKLoginDlg::CUiKLoginDlg(CDaoZulpasData& data, CAoZulRegData& regData, CBoCasovyStav& stav,
                           CBoZulUpgrade& upgrade, int verzeProgramu, QWidget* parent)
    : QDialog(parent), m_data(data), m_regData(regData), m_stav(stav), m_zpravy(this),
      m_wiz(std::make_unique<CBoKLoginWiz>(data, regData, stav, m_zpravy, upgrade, verzeProgramu))
{
    // Built while a firm is open, the form holds that login (for the imports' archive and
    // login again).
    m_wiz->PrevzitPrihlaseni();

    setWindowTitle(QStringLiteral("Přihlášení"));
    auto* sloupec = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    m_pDataSada = new QComboBox(this);
    m_pFirma = new QComboBox(this);
    m_pJmeno = new QLineEdit(m_wiz->GetJmeno(), this);
    m_pHeslo = new QLineEdit(this);
    m_pHeslo->setEchoMode(QLineEdit::Password);
    SetDlgCtrlID(m_pDataSada, kIdDataSada);
    SetDlgCtrlID(m_pFirma, kIdFirma);
    SetDlgCtrlID(m_pJmeno, kIdJmeno);
    SetDlgCtrlID(m_pHeslo, kIdHeslo);
    formular->addRow(QStringLiteral("&Datová sada:"), m_pDataSada);
    formular->addRow(QStringLiteral("&Firma:"), m_pFirma);
    formular->addRow(QStringLiteral("&Uživatel:"), m_pJmeno);
    formular->addRow(QStringLiteral("&Heslo:"), m_pHeslo);
    sloupec->addLayout(formular);
    m_pSkupinaJenCteni = new QLabel(this);
    m_pSkupinaJenCteni->setWordWrap(true);
    SetDlgCtrlID(m_pSkupinaJenCteni, kIdSkupinaJenCteni);
    m_pSkupinaJenCteni->hide();
    sloupec->addWidget(m_pSkupinaJenCteni);
    // While a firm is open the form confirms the login to its data set; it cannot move away.
    m_pDataSada->setEnabled(stav.GetFirma() == 0);

    auto* radek = new QHBoxLayout;
    const auto tlacitko = [&](const QString& text, int id) {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        SetDlgCtrlID(button, id);
        radek->addWidget(button);
        return button;
    };
    QPushButton* nastaveni = tlacitko(QStringLiteral("&Nastavení..."), kIdNastaveni);
    QPushButton* novaFirma = tlacitko(QStringLiteral("Nová &firma..."), kIdNovaFirma);
    // Offered while the chosen data set is open and holds no firm.
    m_pObnova = tlacitko(platform::tr(kTextObnova), kIdObnova);
    m_pObnova->setEnabled(false);
    radek->addStretch();
    QPushButton* ok = tlacitko(QStringLiteral("OK"), kIdOk);
    QPushButton* storno = tlacitko(QStringLiteral("Storno"), kIdStorno);
    ok->setDefault(true);
    sloupec->addLayout(radek);

    connect(nastaveni, &QPushButton::clicked, this, [this] { OnNastaveni(); });
    connect(novaFirma, &QPushButton::clicked, this, [this] { OnNovaFirma(); });
    connect(m_pObnova, &QPushButton::clicked, this, [this] { OnObnova(); });
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(storno, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_pDataSada, &QComboBox::currentIndexChanged, this,
            [this](int index) { OnDataSada(index); });
}

CUiKLoginDlg::~CUiKLoginDlg() = default;

void CUiKLoginDlg::setVisible(bool visible)
{
    if (visible && !m_bNaplneno)
        LoadDataSady();
    QDialog::setVisible(visible);
}

void CUiKLoginDlg::LoadDataSady()
{
    m_bNaplneno = true;
    QStringList nazvy;
    if (const std::optional<CAoRegKey> klic = m_regData.OpenAppKey(false))
        nazvy = klic->subKeys(m_regData.GetAppNazev());
    QString vybrana = m_regData.GetDataNazev();
    if (!nazvy.contains(vybrana))
        vybrana = nazvy.isEmpty() ? QString() : nazvy.first();
    m_bPlnim = true;
    m_pDataSada->clear();
    m_pDataSada->addItems(nazvy);
    m_pDataSada->setCurrentIndex(int(nazvy.indexOf(vybrana)));
    m_bPlnim = false;
    if (vybrana.isEmpty()) {
        m_pFirma->clear();
        m_pObnova->setEnabled(false);
    } else {
        OtevritDataSadu(vybrana);
    }
}

void CUiKLoginDlg::OnDataSada(int index)
{
    if (m_bPlnim || index < 0)
        return;
    OtevritDataSadu(m_pDataSada->itemText(index));
}

void CUiKLoginDlg::UkazatSkupinuJenCteni()
{
    const QString skupina = m_regData.GetSystemDB();
    const bool jenCteni =
        !skupina.isEmpty() && QFileInfo::exists(skupina) && !loginDlgZapisovatelny(skupina);
    if (jenCteni)
        m_pSkupinaJenCteni->setText(
            platform::tr(kSkupinaJenCteni).arg(QDir::toNativeSeparators(skupina)));
    m_pSkupinaJenCteni->setVisible(jenCteni);
}

bool CUiKLoginDlg::OtevritDataSadu(const QString& nazev)
{
    const CBoKLoginWiz::OtevreniSady otevreni = m_wiz->OtevritDataSadu(nazev);
    UkazatSkupinuJenCteni();
    if (otevreni != CBoKLoginWiz::OtevreniSady::Otevreno) {
        m_pFirma->clear();
        m_pObnova->setEnabled(false);
        if (otevreni == CBoKLoginWiz::OtevreniSady::Drzena)
            ChybaFormulare(QStringLiteral("Datovou sadu „%1“ právě používá jiný běh programu "
                                          "Zulpas, který ji má otevřenou výhradně. Vyberte "
                                          "jinou datovou sadu nebo to zkuste později.")
                               .arg(nazev),
                           m_pDataSada);
        return false;
    }
    LoadFirmy();
    return true;
}

void CUiKLoginDlg::LoadFirmy()
{
    const qint32 vybrana =
        m_pFirma->currentIndex() >= 0 ? m_pFirma->currentData().toInt() : m_wiz->GetFirma();
    m_pFirma->clear();
    for (const auto& [id, nazev] : m_wiz->GetFirmy())
        m_pFirma->addItem(nazev, id);
    const int index = m_pFirma->findData(vybrana);
    m_pFirma->setCurrentIndex(index >= 0 ? index : (m_pFirma->count() > 0 ? 0 : -1));
    m_pObnova->setEnabled(CBoKLoginWiz::IsSadaBezFirmy(m_data));
}

void CUiKLoginDlg::ChybaFormulare(const QString& text, QWidget* pole)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok,
                    this);
    box.exec();
    if (pole)
        pole->setFocus();
}

void CUiKLoginDlg::NaplnitKontroler()
{
    m_wiz->SetFirma(m_pFirma->currentData().toInt());
    m_wiz->SetJmeno(m_pJmeno->text());
    m_wiz->SetHeslo(m_pHeslo->text());
}

bool CUiKLoginDlg::PripravitDataSadu()
{
    if (m_pDataSada->currentIndex() < 0) {
        ChybaFormulare(QStringLiteral("Není zaregistrována žádná datová sada; přidejte ji "
                                      "tlačítkem Nastavení."),
                       m_pDataSada);
        return false;
    }
    return m_wiz->IsPripojeno() || OtevritDataSadu(m_pDataSada->currentText());
}

void CUiKLoginDlg::accept()
{
    if (!PripravitDataSadu())
        return;
    if (m_pFirma->count() == 0) {
        // A data set without a firm yet: the clerk's way on is a new firm or an archive
        // restored into it.
        ChybaFormulare(platform::tr(kBezFirmy), GetDlgItem(this, kIdNovaFirma));
        return;
    }
    if (m_pFirma->currentIndex() < 0) {
        ChybaFormulare(QStringLiteral("Vyberte firmu."), m_pFirma);
        return;
    }
    NaplnitKontroler();
    switch (m_wiz->Login()) {
    case CBoKLoginWiz::Vysledek::Prihlasen:
        break;
    case CBoKLoginWiz::Vysledek::NoveHeslo:
        if (!DokoncitNoveHeslo())
            return;
        break;
    case CBoKLoginWiz::Vysledek::Odmitnut:
        m_pHeslo->selectAll();
        m_pHeslo->setFocus();
        return;
    }
    m_pHeslo->clear();
    done(QDialog::Accepted);
}

bool CUiKLoginDlg::DokoncitNoveHeslo()
{
    CUiUzivHesloDlg dialog(this);
    dialog.SetJmeno(m_pJmeno->text());
    dialog.SetDuvod(QStringLiteral("Heslo uživatele %1 je prázdné nebo je nastavil správce. "
                                   "Před prvním přihlášením si zvolte nové heslo, které znáte "
                                   "jen vy.")
                        .arg(m_pJmeno->text()));
    dialog.SetNahrazuje(m_pHeslo->text());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    switch (m_wiz->ZmenitHeslo(dialog.GetHeslo())) {
    case CBoKLoginWiz::Vysledek::Prihlasen:
        return true;
    case CBoKLoginWiz::Vysledek::NoveHeslo:
        ChybaFormulare(QStringLiteral("Nové heslo nelze uložit."), m_pHeslo);
        return false;
    case CBoKLoginWiz::Vysledek::Odmitnut:
        break;
    }
    return false;
}

void CUiKLoginDlg::OnNovaFirma()
{
    if (!PripravitDataSadu())
        return;
    // The new firm is made in data this program can use.
    if (m_wiz->GetLogStat().CheckDatabase(true) != 0)
        return;
    // A new firm gets a head with every right: where firms exist, the user who makes one logs
    // in with the right to administer them. The first firm of an empty data set needs none.
    if (m_pFirma->count() > 0) {
        if (m_pFirma->currentIndex() < 0) {
            ChybaFormulare(QStringLiteral("Vyberte firmu."), m_pFirma);
            return;
        }
        NaplnitKontroler();
        const int spravce = m_wiz->OveritSpravceFirem();
        m_pHeslo->clear();
        if (spravce == CBoKLoginWiz::kBezSpravy)
            ChybaFormulare(QStringLiteral("Novou firmu může založit jen uživatel s právem správy "
                                          "firem. Zadejte jeho jméno a heslo."),
                           m_pJmeno);
        else if (spravce == CBoKLoginWiz::kHesloKeZmene)
            ChybaFormulare(QStringLiteral("Heslo uživatele %1 je nutné nejdříve změnit "
                                          "přihlášením k firmě.")
                               .arg(m_pJmeno->text()),
                           m_pHeslo);
        else if (spravce != 0)
            m_pHeslo->setFocus();
        if (spravce != 0)
            return;
    }
    done(kNovaFirma);
}

void CUiKLoginDlg::OnObnova()
{
    if (!PripravitDataSadu())
        return;
    // Without a firm there is no user whose rights could allow a restore, and nothing the
    // archive could overwrite: the form restores only into a data set that holds no firm.
    // Where firms are, the restore is the logged-in administrator's, in the main window.
    if (!CBoKLoginWiz::IsSadaBezFirmy(m_data)) {
        LoadFirmy();
        ChybaFormulare(platform::tr(CBoKLoginWiz::kObnovaJenBezFirmy), m_pFirma);
        return;
    }
    m_pHeslo->clear();
    done(kObnova);
}

void CUiKLoginDlg::OnNastaveni()
{
    CUiRegDataList seznam(m_pDoc, m_regData.GetAppNazev(), CBoFormKontext(m_stav), this);
    seznam.exec();
    LoadDataSady();
}

int CUiKLoginDlg::RunLogin()
{
    if (!m_bNaplneno)
        LoadDataSady();
    const int vysledek = exec();
    if (vysledek == QDialog::Accepted && m_wiz->IsPrihlasen())
        return kPrihlaseno;
    if (vysledek == kNovaFirma || vysledek == kObnova)
        return vysledek;
    return kZruseno;
}

int RunLoginDialog(CDaoZulpasData& data, CAoZulRegData& regData, CBoCasovyStav& stav,
                   CBoZulUpgrade& upgrade, int verzeProgramu, QWidget* parent, const QString& jmeno,
                   const CZulpasDoc* doc, int* fazeZpracovani)
{
    CUiKLoginDlg dialog(data, regData, stav, upgrade, verzeProgramu, parent);
    dialog.SetDokument(doc);
    // The name given on the command line, else the one of the last login on this computer.
    platform::SettingsStore profil(platform::SettingsScope::User);
    const QString nabidnout =
        jmeno.isEmpty() ? profil.readText(loginDlgProfil(), kPosledniJmeno) : jmeno;
    if (!nabidnout.isEmpty()) {
        dialog.GetKontroler().SetJmeno(nabidnout);
        if (auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(&dialog, CUiKLoginDlg::kIdJmeno)))
            pole->setText(nabidnout);
        if (QWidget* heslo = GetDlgItem(&dialog, CUiKLoginDlg::kIdHeslo))
            heslo->setFocus();
    }
    const int vysledek = dialog.RunLogin();
    if (vysledek == CUiKLoginDlg::kPrihlaseno && profil.isWritable())
        profil.setText(loginDlgProfil(), kPosledniJmeno, dialog.GetKontroler().GetJmeno());
    if (fazeZpracovani)
        *fazeZpracovani = dialog.GetKontroler().GetFazeZpracovani();
    return vysledek;
}
