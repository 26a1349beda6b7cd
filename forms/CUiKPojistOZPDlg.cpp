/*
 * Edits an employee's disability record and lets the issuing body be picked in two steps, first
 * its kind from a pop-up menu and then the organisation itself. The constructor lays out the
 * widgets, RegisterControls binds them to the controller in m_mapa, and LoadControls writes the
 * controller's values back after a pick. The issuer's name and address are disabled fields, so
 * they change through the controller and not by typing. Nothing is stored here; that is left to
 * the opener.
 */
#include "forms/CUiKPojistOZPDlg.h"

#include "common/Language.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/VyberOrganizace.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int kOzpTitulMenu = 7043;

QFrame* ozpCara(QWidget* okno)
{
    auto* cara = new QFrame(okno);
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    return cara;
}

} // namespace

CUiKPojistOZPDlg::CUiKPojistOZPDlg(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Evidence osob se zdravotním postižením"));
    auto* sloupec = new QVBoxLayout(this);
    auto* horni = new QGridLayout;
    sloupec->addLayout(horni);
    PridatPole(this, horni, 0, 0, QStringLiteral("Zdravot. stav:"), new QComboBox, kIdZdravStav);
    PridatPole(this, horni, 0, 2, QStringLiteral("OZP:"), new QComboBox, kIdKategorie);
    PridatEdit(this, horni, 1, 0, QStringLiteral("Platnost rozhodnutí o stavu OZP od:"), kIdOd, 10);
    PridatEdit(this, horni, 1, 2, QStringLiteral("Platí do:"), kIdDo, 10);
    auto* vydavatel = new QPushButton(QStringLiteral("Vydavatel..."));
    // Push buttons in a QDialog are auto-default, so without this Enter could open the issuer menu
    // while the button has the focus.
    vydavatel->setAutoDefault(false);
    PridatPole(this, horni, 1, 4, QString(), vydavatel, kIdVydavatel);
    connect(vydavatel, &QPushButton::clicked, this, [this] { OnVydavatel(); });
    PridatPole(this, horni, 2, 0, QStringLiteral("Stát registrace:"), new QComboBox, kIdStat);
    sloupec->addWidget(ozpCara(this));
    auto* dolni = new QGridLayout;
    sloupec->addLayout(dolni);
    PridatEdit(this, dolni, 0, 0, QStringLiteral("Vydavatel název:"), kIdNazev, 0);
    PridatEdit(this, dolni, 1, 0, QStringLiteral("Adresa:"), kIdAdresa, 0);
    sloupec->addWidget(ozpCara(this));
    sloupec->addLayout(RadekOkStorno(this));
}

// Builds the same form as for a new row, then copies the record into the controller and enables
// navigation. The widgets still get their values later, through the rules.
CUiKPojistOZPDlg::CUiKPojistOZPDlg(const CAoPojistitelS& zaznam, const CBoFormKontext& kontext,
                                   QWidget* parent)
    : CUiKPojistOZPDlg(kontext, parent)
{
    m_mapa.GetData().LoadPojistitel(zaznam);
    SetNavigace(true);
}

void CUiKPojistOZPDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPojistOZPWiz& d = m_mapa.GetData();
    m_mapa.AddRule(kIdStat, 54, &d.m_stat);
    m_mapa.AddRule(kIdZdravStav, 54, &d.m_zdravStav);
    m_mapa.AddRule(kIdKategorie, 54, &d.m_kategorie);
    // The closing 10 repeats the figure given to PridatEdit for both date fields; keep the two
    // places in step.
    m_mapa.AddRule(kIdOd, 11, &d.m_platiOd, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdDo, 11, &d.m_platiDo, nullptr, false, 0, 0, 10);
    m_mapa.AddRule(kIdNazev, 1, &d.m_nazevOrganizace, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdAdresa, 1, &d.m_adresaOrganizace, nullptr, false, kStavDisabled);
    m_mapa.AddRule(kIdVydavatel, 85);
    // An error about the dates is tied to the end date's control, although it concerns the pair.
    m_mapa.SetMessageControl(CBoKPojistitelZaklad::kChybaDatumy, kIdDo);
}

QMenu* CUiKPojistOZPDlg::VytvoritMenu()
{
    auto* menu = new QMenu(this);
    QString titulek = QStringLiteral("Vydavatelé");
    LoadStringJazyk(titulek, kOzpTitulMenu, 1);
    // The title is a disabled default item, shown bold.
    QAction* titul = menu->addAction(titulek);
    titul->setEnabled(false);
    QFont tucne = titul->font();
    tucne.setBold(true);
    titul->setFont(tucne);
    menu->setDefaultAction(titul);
    const struct
    {
        const char16_t* text;
        int prikaz;
    } polozky[] = {{u"&Správa sociálního zabezpečení", kCmdSpravaSZ},
                   {u"&Nositel cizozemského pojištění", kCmdCiziPojistitel},
                   {u"Úřad práce", kCmdUradPrace}};
    for (const auto& p : polozky) {
        QAction* akce = menu->addAction(QString::fromUtf16(p.text));
        akce->setData(p.prikaz);
        // The command is captured by value because p refers to an array that is gone by the time
        // the menu runs.
        connect(akce, &QAction::triggered, this,
                [this, prikaz = p.prikaz] { OnVydavatelDruh(prikaz); });
    }
    return menu;
}

void CUiKPojistOZPDlg::OnVydavatel()
{
    QWidget* tlacitko = GetDlgItem(this, kIdVydavatel);
    if (!tlacitko)
        return;
    // The menu also has the dialog as its QObject parent; deleting it here detaches it from that
    // parent, so it is not deleted twice and menus do not pile up with each click.
    const std::unique_ptr<QMenu> menu(VytvoritMenu());
    // exec blocks, and a chosen action runs OnVydavatelDruh before it returns, so the menu
    // outlives its handler. For a button 80 pixels wide the menu opens at the button's own point
    // (80, 1), converted to screen coordinates.
    menu->exec(tlacitko->mapToGlobal(QPoint(tlacitko->width(), 1)));
}

void CUiKPojistOZPDlg::OnVydavatelDruh(int prikaz)
{
    // Maps the command to the register's kind of organisation: 44463 gives 3, 44464 gives 12, and
    // anything else, 44465 included, gives 10.
    const quint8 druh = prikaz == kCmdSpravaSZ ? 3 : prikaz == kCmdCiziPojistitel ? 12 : 10;
    CBoKPojistOZPWiz& d = m_mapa.GetData();
    // Whatever was typed stays when the controls are filled again.
    m_mapa.ExchangeAll(true);
    // A result of 0 means no organisation was picked: the former issuer stays and the record is
    // not marked as modified.
    if (const qint32 org = VyberOrganizace(this, druh, Kontext()); org != 0) {
        d.SetVydavatel(org);
        d.MarkModified();
    }
    LoadControls();
}
