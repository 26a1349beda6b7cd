/*
 * Edits the settings of one database connection, either a new one or one already registered. Both
 * public constructors first run the private one, which builds the controls and initializes the
 * data, and then set the mode or load the named data set. RegisterControls binds the controls to
 * the CBoKRegdataWiz object in m_mapa, and UpdateControls opens only the fields that suit the
 * database kind and the state of the registration. Saving is left to the opener.
 */
#include "app/CUiKRegdataDlg.h"

#include "app/CAoZulRegData.h"
#include "app/CUiLoginZpravy.h"
#include "ui/DlgItem.h"
#include "ui/FilePickers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shared by the two public constructors. It leaves open whether the form is for a new or a
// registered data set, so each of them must settle that in its own body.
CUiKRegdataDlg::CUiKRegdataDlg(const CZulpasDoc& doc, const QString& skupina,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_mapa(GetOkno(), nullptr, 0, {})
{
    const CAoZulRegData reg(skupina);
    // Init is told whether the application key could be opened with the argument true, the same
    // test by which the connection list decides if it may write.
    m_mapa.GetData().Init(doc, skupina, reg.OpenAppKey(true).has_value());
    setWindowTitle(QStringLiteral("Nastavení databázového zdroje"));
    auto* sloupec = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    const auto edit = [&](const QString& popis, int id, bool heslo) {
        auto* pole = new QLineEdit(this);
        if (heslo)
            pole->setEchoMode(QLineEdit::Password);
        SetDlgCtrlID(pole, id);
        formular->addRow(popis, pole);
    };
    edit(QStringLiteral("Název:"), kIdNazev, false);
    auto* druh = new QComboBox(this);
    SetDlgCtrlID(druh, kIdDruh);
    formular->addRow(QStringLiteral("Typ:"), druh);
    // The typed path of the database file has its picker beside it.
    auto* soubor = new QLineEdit(this);
    SetDlgCtrlID(soubor, kIdSoubor);
    auto* souborRadek = new QHBoxLayout;
    souborRadek->addWidget(soubor);
    auto* vyber = new QPushButton(QStringLiteral("..."), this);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field
    // could then open the file picker.
    vyber->setAutoDefault(false);
    SetDlgCtrlID(vyber, kIdSouborVyber);
    souborRadek->addWidget(vyber);
    formular->addRow(QStringLiteral("Databázový soubor:"), souborRadek);
    // The field is captured as a pointer. It is a child of the dialog, and the connection ends
    // with the dialog too, so the pointer stays valid for each click.
    connect(vyber, &QPushButton::clicked, this, [this, soubor] { VybratSoubor(soubor); });
    edit(QStringLiteral("Název zdroje dat ODBC:"), kIdDsn, false);
    edit(QStringLiteral("Server:"), kIdServer, false);
    edit(QStringLiteral("Uživatel:"), kIdUzivatel, false);
    edit(QStringLiteral("Heslo:"), kIdHeslo, true);
    edit(QStringLiteral("Vlastník:"), kIdVlastnik, false);
    edit(QStringLiteral("Heslo vlastníka:"), kIdHesloVlastnika, true);
    sloupec->addLayout(formular);
    const auto volba = [&](const QString& text, int id) {
        auto* pole = new QCheckBox(text, this);
        SetDlgCtrlID(pole, id);
        sloupec->addWidget(pole);
    };
    volba(QStringLiteral("Výhradní přístup k databázi"), kIdExclusive);
    volba(QStringLiteral("Vytvořit zástupce pro spuštění"), kIdZastupce);

    auto* radek = new QHBoxLayout;
    const auto tlacitko = [&](const QString& text, int id) {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        SetDlgCtrlID(button, id);
        radek->addWidget(button);
        return button;
    };
    QPushButton* konverze = tlacitko(QStringLiteral("Konvertovat 9.00"), kIdKonvertovat900);
    connect(konverze, &QPushButton::clicked, this, [this] { Konvertovat900(); });
    radek->addStretch();
    tlacitko(QStringLiteral("OK"), kIdOk);
    tlacitko(QStringLiteral("Storno"), kIdCancel);
    sloupec->addLayout(radek);
}

// The delegated constructor has finished by the time the body runs, so SetNova works on data that
// Init has already prepared.
CUiKRegdataDlg::CUiKRegdataDlg(const CZulpasDoc& doc, const QString& skupina, int mode,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiKRegdataDlg(doc, skupina, kontext, parent)
{
    m_mapa.GetData().SetNova(mode);
}

// The name selects the stored settings to load, and must come after Init for the same reason.
CUiKRegdataDlg::CUiKRegdataDlg(const CZulpasDoc& doc, const QString& skupina, const QString& nazev,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiKRegdataDlg(doc, skupina, kontext, parent)
{
    m_mapa.GetData().LoadDataSada(nazev);
}

// The name is the only rule here with the fifth argument set to true. Text fields pass a length of
// 255, except the two passwords, whose rules pass none.
void CUiKRegdataDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKRegdataWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdNazev, 1, &data.m_nazev, nullptr, true, 0, 0, 255);
    m_mapa.AddRule(kIdDruh, 53, &data.m_druh);
    m_mapa.AddRule(kIdSoubor, 1, &data.m_soubor, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdDsn, 1, &data.m_dsn, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdServer, 1, &data.m_server, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdUzivatel, 1, &data.m_uzivatel, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdHeslo, 1, &data.m_heslo);
    m_mapa.AddRule(kIdVlastnik, 1, &data.m_vlastnik, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdHesloVlastnika, 1, &data.m_hesloVlastnika);
    m_mapa.AddRule(kIdExclusive, 87, &data.m_exclusive);
    m_mapa.AddRule(kIdZastupce, 87, &data.m_zastupce);
}

// Starts the picker from what is already typed. With "/data/firma.db" in the field it opens in
// "/data" with "firma.db" as the offered name. An empty field passes no folder at all, because
// absolutePath of an empty path would not be a choice made by the user. A relative path is
// resolved against the current directory.
void CUiKRegdataDlg::VybratSoubor(QLineEdit* soubor)
{
    QString cesta = soubor->text().trimmed();
    const QFileInfo info(cesta);
    const std::optional<QString> slozka =
        cesta.isEmpty() ? std::nullopt : std::optional<QString>(info.absolutePath());
    // The filter is a label and a pattern, each closed by a null character, with one more null to
    // end the list.
    const QString filtr = QStringLiteral("Databázový soubor SQLite") + QChar(0) +
                          QStringLiteral("*.db") + QChar(0) + QChar(0);
    // The field changes only when the picker reports a choice, so a cancelled dialog keeps the
    // typed path.
    if (BrowseForSoubor(this, cesta, QStringLiteral("Databázový soubor"), filtr, slozka, false,
                        false, info.fileName()))
        soubor->setText(cesta);
}

// The message object lives only for this call and shows its boxes over this form, so the
// conversion must not keep a reference to it.
void CUiKRegdataDlg::Konvertovat900()
{
    CUiLoginZpravy zpravy(this);
    m_mapa.GetData().Konvertovat900(zpravy);
}

void CUiKRegdataDlg::UpdateControls()
{
    const CBoKRegdataWiz& data = m_mapa.GetData();
    // A registered data set keeps its name: it is the key of its settings.
    m_mapa.SetDisabled(kIdNazev, !data.IsNova());
    // The kind splits the fields into two groups. A desktop database has a file and no ODBC source
    // or server, and any other kind is the reverse. For a registered desktop set the file field
    // and the conversion button are open, while the name, source and server are greyed.
    const bool desktop = data.m_druh == CBoKRegdataWiz::kDesktop;
    m_mapa.SetDisabled(kIdSoubor, !desktop);
    // The picker button has no rule in the map, so it is enabled directly to keep step with its
    // field.
    if (QWidget* vyber = GetDlgItem(this, kIdSouborVyber))
        vyber->setEnabled(desktop);
    m_mapa.SetDisabled(kIdDsn, desktop);
    m_mapa.SetDisabled(kIdServer, desktop);
    // Only a registered desktop data set, as its settings are stored, can be rebuilt.
    if (QWidget* konverze = GetDlgItem(this, kIdKonvertovat900))
        konverze->setEnabled(!data.IsNova() && desktop);
}
