/*
 * Builds the rows of the organisation forms and carries a chosen tax office into the controller.
 * Rozvrh holds just the window: its row methods create controls there, tag them with ids and add
 * them to the form layout of a group, which the caller first gets from Skupina. The rule templates
 * in the header name the controls by the same ids, so a row and its rule must change together.
 * Rows appear in call order.
 */
#include "forms/OrgdataOvladace.h"

#include "common/AdresarProgramu.h"
#include "forms/KlasifikaceVyber.h"
#include "forms/ParametryFirmy.h"
#include "forms/TlacitkoCislaDomu.h"
#include "ui/DlgItem.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace orgdata {

namespace {

// Creates a control and gives it its id in one step, so that it does not enter a layout
// unnumbered. The type needs a constructor that takes just a parent.
template <class Ovladac> Ovladac* vytvorit(QWidget* rodic, int id)
{
    auto* ovladac = new Ovladac(rodic);
    SetDlgCtrlID(ovladac, id);
    return ovladac;
}

} // namespace

void Rozvrh::Text(QBoxLayout* sloupec, const QString& text)
{
    auto* popis = vytvorit<QLabel>(m_okno, kIdText);
    popis->setText(text);
    // Without wrapping, a long text on one line would dictate the width of the whole window.
    popis->setWordWrap(true);
    sloupec->addWidget(popis);
    auto* cara = new QFrame(m_okno);
    cara->setFrameShape(QFrame::HLine);
    sloupec->addWidget(cara);
}

QFormLayout* Rozvrh::Skupina(QBoxLayout* sloupec, const QString& nazev)
{
    auto* skupina = new QGroupBox(nazev, m_okno);
    // The layout is installed on the group box at once, so controls created as children of the
    // window become children of the box when a row is added.
    auto* radky = new QFormLayout(skupina);
    sloupec->addWidget(skupina);
    return radky;
}

void Rozvrh::Edit(QFormLayout* skupina, const QString& popis, int id)
{
    // Qt's default tab order follows creation, so the control's place among its neighbours is
    // decided here and not by the layout.
    auto* label = new QLabel(popis, m_okno);
    auto* pole = vytvorit<QLineEdit>(m_okno, id);
    label->setBuddy(pole);
    skupina->addRow(label, pole);
}

void Rozvrh::Combo(QFormLayout* skupina, const QString& popis, int id)
{
    auto* label = new QLabel(popis, m_okno);
    auto* pole = vytvorit<QComboBox>(m_okno, id);
    label->setBuddy(pole);
    skupina->addRow(label, pole);
}

void Rozvrh::Popisek(QFormLayout* skupina, const QString& popis, int id, const QString& text)
{
    auto* pole = vytvorit<QLabel>(m_okno, id);
    pole->setText(text);
    skupina->addRow(new QLabel(popis, m_okno), pole);
}

void Rozvrh::Prepinac(QFormLayout* skupina, const QString& text, int id)
{
    auto* pole = vytvorit<QCheckBox>(m_okno, id);
    pole->setText(text);
    // The empty caption puts the check box in the field column, in line with the edits of the
    // other rows.
    skupina->addRow(QString(), pole);
}

// The label belongs to the first edit, which gets two thirds of the row's spare width (stretch 2
// to 1). The edits enter a layout that has no parent yet and move into the group with addRow.
void Rozvrh::Dvojice(QFormLayout* skupina, const QString& popis, int prvni, int druhy)
{
    auto* label = new QLabel(popis, m_okno);
    auto* radek = new QHBoxLayout;
    auto* pole = vytvorit<QLineEdit>(m_okno, prvni);
    label->setBuddy(pole);
    radek->addWidget(pole, 2);
    radek->addWidget(vytvorit<QLineEdit>(m_okno, druhy), 1);
    skupina->addRow(label, radek);
}

// The button stands in the label column in place of a caption, and the number and the office's
// name share the field column.
void Rozvrh::CisloFU(QFormLayout* skupina)
{
    auto* ufo = vytvorit<QPushButton>(m_okno, kIdUfo);
    ufo->setText(QStringLiteral("UFO..."));
    // In a dialog a push button is otherwise an auto-default one, and Enter pressed in an edit
    // could open the office list.
    ufo->setAutoDefault(false);
    auto* radek = new QHBoxLayout;
    radek->addWidget(vytvorit<QLineEdit>(m_okno, kIdCisloFU));
    auto* nazev = vytvorit<QLabel>(m_okno, kIdNazevFU);
    nazev->setText(QStringLiteral("Místo finančního úřadu..."));
    // The name takes the spare width and the number edit keeps its natural size.
    radek->addWidget(nazev, 1);
    skupina->addRow(ufo, radek);
}

void Rozvrh::Adresa(QBoxLayout* sloupec)
{
    QFormLayout* adresa = Skupina(sloupec, QStringLiteral("Adresa"));
    Edit(adresa, QStringLiteral("Obec:"), kIdObec);
    {
        auto* label = new QLabel(QStringLiteral("Dom.čís.:"), m_okno);
        auto* radek = new QHBoxLayout;
        auto* cislo = vytvorit<QLineEdit>(m_okno, kIdCisloDomu);
        label->setBuddy(cislo);
        radek->addWidget(cislo);
        // The push-like switch between the descriptive and the registration number.
        QToolButton* evidencni = NoveTlacitkoCislaDomu(m_okno);
        // The button is made outside vytvorit, so its id is set here; RegistrovatAdresu binds the
        // switch under this id.
        SetDlgCtrlID(evidencni, kIdEvidencni);
        radek->addWidget(evidencni);
        adresa->addRow(label, radek);
    }
    Edit(adresa, QStringLiteral("Část:"), kIdCast);
    Edit(adresa, QStringLiteral("Ulice:"), kIdUlice);
    Edit(adresa, QStringLiteral("Orient.čís:"), kIdOrient);
    Dvojice(adresa, QStringLiteral("PSČ, Pošta:"), kIdPsc, kIdPosta);
    Combo(adresa, QStringLiteral("Stát:"), kIdStatAdresy);
}

// The two flags are independent: `predcisli` changes just the account row, `zamestnavatel` just
// the symbol rows at the end. The account and bank code edits get the same ids in both branches,
// so one set of bank rules serves both.
void Rozvrh::Banka(QBoxLayout* sloupec, bool predcisli, bool zamestnavatel)
{
    QFormLayout* banka = Skupina(sloupec, QStringLiteral("Bankovní spojení"));
    if (predcisli) {
        // The tax office's accounts differ by their prefix only, which stands before the
        // account number.
        QFont tucne = m_okno->font();
        // A copy of the window's font keeps its family and size, and only the weight differs.
        tucne.setBold(true);
        auto* predcisla = new QVBoxLayout;
        predcisla->setSpacing(0);
        // The list gives the order on screen from top to bottom. The ids do not follow it: they
        // run 7041, 7039, 7040.
        for (const auto& [id, text] :
             {std::pair{kIdPredcisli1, "713 - "}, std::pair{kIdPredcisli2, "7720 - "},
              std::pair{kIdPredcisli3, "3797 - "}}) {
            auto* label = vytvorit<QLabel>(m_okno, id);
            label->setText(QString::fromUtf8(text));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setFont(tucne);
            predcisla->addWidget(label);
        }
        auto* label = new QLabel(QStringLiteral("Číslo účtu:"), m_okno);
        auto* radek = new QHBoxLayout;
        auto* ucet = vytvorit<QLineEdit>(m_okno, kIdUcet);
        label->setBuddy(ucet);
        radek->addLayout(predcisla);
        radek->addWidget(ucet, 2);
        radek->addWidget(vytvorit<QLineEdit>(m_okno, kIdUstav), 1);
        banka->addRow(label, radek);
    } else {
        Dvojice(banka, QStringLiteral("Číslo účtu:"), kIdUcet, kIdUstav);
    }
    Combo(banka, QStringLiteral("Banka:"), kIdBanka);
    Popisek(banka, QString(), kIdInfoBanky, QStringLiteral("INFORMACE O BANCE, ADRESA"));
    // The left edits are bound to the address record, the right ones to organisation fields: dic,
    // zkratka and ico_kod, from the top row down. RegistrovatBanku must get the same flag, or the
    // right column has no rules.
    if (zamestnavatel) {
        Dvojice(banka, QStringLiteral("Konst. symb. Zaměst/nec, Zaměst/tel:"), kIdKonsymb,
                kIdSymbolKZ);
        Dvojice(banka, QStringLiteral("Variab. symb. Zaměst/nec, Zaměst/tel:"), kIdVarsymb,
                kIdOkres);
        Dvojice(banka, QStringLiteral("Spec. symb. Zaměst/nec, Zaměst/tel:"), kIdSpecsymb,
                kIdSymbolSZ);
        // Going on would create the three symbol edits a second time under the same ids.
        return;
    }
    Edit(banka, QStringLiteral("Konst. symb.:"), kIdKonsymb);
    Edit(banka, QStringLiteral("Variab. symb.:"), kIdVarsymb);
    Edit(banka, QStringLiteral("Spec. symb.:"), kIdSpecsymb);
}

// The present number goes into the selection as its starting code. A selection that is not
// confirmed leaves the controller as it was.
bool VybratFinancniUrad(QWidget* parent, CBoKOrgdataWiz& data)
{
    const QString cesta = GetCestaKlasifikace(QString::fromUtf16(CBoKOrgdataWiz::kSouborFinUradu));
    KlasifikaceVyber vyber;
    if (!VybratKlasifikaci(data.GetKontext(), parent, cesta, data.GetOrganizace().ico_kod,
                           QStringLiteral("Chyba při načítání XML souboru\n") + cesta, vyber,
                           KlasifikaceDruh::FinancniUrady))
        return false;
    // Number and name are replaced together so that they describe the same office. The form's
    // controls are not refreshed here; that is left to the caller.
    data.GetOrganizace().ico_kod = vyber.kod;
    data.m_nazevFU = vyber.text;
    data.SetModified(true);
    return true;
}

} // namespace orgdata
