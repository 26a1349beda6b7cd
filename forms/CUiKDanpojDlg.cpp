/*
 * Lays out and binds the dialog for one tax or insurance item, with the item's code deciding which
 * set of controls appears. The public constructors turn the code into a template number, fill the
 * controller with a new or an existing item and then call Sestavit to create the controls.
 * RegisterControls ties the same control ids to controller fields, and UpdateControls derives
 * locks from the controller's state. These steps branch separately on the template number, so a
 * control added in Sestavit also needs its rule in the matching branch of RegisterControls.
 */
#include "forms/CUiKDanpojDlg.h"

#include "common/CBoMzdaS.h"
#include "forms/CUiHromadneDlgBar.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "ui/DlgItem.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Used both as the typing limit in Sestavit and as the rule length in RegisterControls, so the two
// cannot drift apart.
constexpr int kDelkaData = 10;
// Must match the marker in the labels passed to menaPopis exactly; otherwise the replacement finds
// nothing and the marker stays on screen.
constexpr char16_t kZnackaMeny[] = u"@@@";

// Asks for the calculation method only when a time state exists; without one the method counts as
// 0 and the item state is not touched.
quint8 danpojVypocet(const CBoFormKontext& kontext, quint16 kod)
{
    if (!kontext.GetCasovyStav())
        return 0;
    return kontext.GetSlozkyStav().GetVypocet(kod);
}

// The templates that carry the permanent flag and the four cost objects.
bool danpojNaklady(int templateId)
{
    // Written as a list of exceptions, so a new template gets the permanent flag and the cost
    // objects unless it is added here. Sestavit and RegisterControls both ask this function, which
    // keeps controls and rules in step.
    return templateId != CUiKDanpojDlg::kIddPrijem &&
           templateId != CUiKDanpojDlg::kIddStatPojisteni &&
           templateId != CUiKDanpojDlg::kIddPrijemPoj;
}

// Decides which templates get the "Smazat" button. Unlike danpojNaklady this is a positive list,
// so a new template has no such button until it is named here.
bool danpojSmazat(int templateId)
{
    switch (templateId) {
    case CUiKDanpojDlg::kIddZadaniDane:
    case CUiKDanpojDlg::kIddZadanaDan:
    case CUiKDanpojDlg::kIddZvlastniDan:
    case CUiKDanpojDlg::kIddStatPojisteni:
    case CUiKDanpojDlg::kIddZadanaDanObdobi:
        return true;
    default:
        return false;
    }
}

// The item value that the amount of the plain template stands for.
enum class DanpojCastka
{
    Sazba,
    Pocjed,
    Hodnota
};

// Used only for kIddZadaniDane, where a single box serves several item values. Code 3001 edits the
// rate field, 3017 the unit field, and a code outside both lists, such as 3005, the plain value.
DanpojCastka danpojCastka(quint16 kod)
{
    if (kod >= 3000 && kod <= 3002)
        return DanpojCastka::Sazba;
    if (kod == 3017 || kod == 3020 || kod == 3026)
        return DanpojCastka::Pocjed;
    return DanpojCastka::Hodnota;
}

// Keeps the user from typing and takes the box out of the tab order, while setText still works on
// it. Returns the same pointer so that it can wrap a creating call.
QLineEdit* jenCteni(QLineEdit* edit)
{
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

} // namespace

// Passes the template number to the base class but creates no controls. A public constructor
// delegates here, then loads the controller, then calls Sestavit.
CUiKDanpojDlg::CUiKDanpojDlg(int templateId, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(templateId, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
}

// The template is needed before the object exists, which is why GetDialogId is static and takes
// the context as an argument.
CUiKDanpojDlg::CUiKDanpojDlg(quint16 kod, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKDanpojDlg(GetDialogId(kod, kontext), kontext, parent)
{
    m_mapa.GetData().NewItem(kod);
    SetNavigace(false);
    Sestavit();
}

// A null item counts as code 0 for the choice of template; the pointer itself goes on to LoadItem
// unchanged.
CUiKDanpojDlg::CUiKDanpojDlg(CBoMzdaS* polozka, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKDanpojDlg(GetDialogId(polozka ? polozka->kod : 0, kontext), kontext, parent)
{
    m_mapa.GetData().LoadItem(polozka);
    SetNavigace(true);
    Sestavit();
}

int CUiKDanpojDlg::GetDialogId(quint16 kod, const CBoFormKontext& kontext)
{
    switch (danpojVypocet(kontext, kod)) {
    case Vypocet::DANE_ZALOHA:
        return kIddZaloha;
    case Vypocet::DANE_POJISTENI:
        return kIddPojistne;
    case Vypocet::DANE_ZADANADAN:
        // For this method 3010 opens template 13006, 3011 opens 13023 and another code the plain
        // 13005.
        return kod == 3010 ? kIddZadanaDan : kod == 3011 ? kIddZadanaDanObdobi : kIddZadaniDane;
    case Vypocet::DANE_ZVLASTNIDAN:
        return kIddZvlastniDan;
    case Vypocet::DANE_NATPRIJEM:
        return kIddNatPrijem;
    case Vypocet::DANE_PRIJEM:
        return kod == 3004 ? kIddPrijem : kIddZadaniDane;
    case Vypocet::DANE_SNIZENI_POJ:
        return kIddStatPojisteni;
    case Vypocet::DANE_PRIJEM_POJ:
        return kIddPrijemPoj;
    case Vypocet::DANE_DOPLAT_DANPOJ:
        // Code 3033 gives the tax form 13026; the method's other codes give the premium form
        // 13025. Both show the same controls under different labels.
        return kod == 3033 ? kIddOdvodDane : kIddOdvodPojistneho;
    // A method not listed above falls back to the form with a single amount.
    default:
        return kIddZadaniDane;
    }
}

// Several templates share a caption, for example 13022, 13011 and 13013. OnInitDialog appends the
// item's name, which tells them apart.
QString CUiKDanpojDlg::GetTitulek(int templateId)
{
    switch (templateId) {
    case kIddZaloha:
    case kIddNatPrijem:
    case kIddPrijem:
        return QStringLiteral("Oprava základu zálohové daně");
    case kIddPojistne:
        return QStringLiteral("Oprava pojistného");
    case kIddPrijemPoj:
        return QStringLiteral("Oprava navýšení příjmu daně");
    case kIddOdvodDane:
        return QStringLiteral("Odvod daně");
    case kIddOdvodPojistneho:
        return QStringLiteral("Odvod pojistného");
    default:
        return QStringLiteral("Zadání daně");
    }
}

// The controls of the chosen template, top to bottom in the order of their rules.
void CUiKDanpojDlg::Sestavit()
{
    const int idd = GetTemplateId();
    auto* sloupec = new QVBoxLayout(this);
    const auto cara = [&] {
        auto* linka = new QFrame(this);
        linka->setFrameShape(QFrame::HLine);
        linka->setFrameShadow(QFrame::Sunken);
        sloupec->addWidget(linka);
    };
    cara();
    auto* mrizka = new QGridLayout;
    sloupec->addLayout(mrizka);
    // Next free grid row. The helpers below capture it by reference and advance it, so the order
    // of their calls is the order on screen.
    int radek = 0;
    const auto edit = [&](const QString& popis, int id, int delka = 0) {
        return PridatEdit(this, mrizka, radek++, 0, popis, id, delka);
    };
    const auto check = [&](const QString& text, int id) {
        auto* box = new QCheckBox(text, this);
        SetDlgCtrlID(box, id);
        mrizka->addWidget(box, radek++, 1);
        return box;
    };
    const auto combo = [&](const QString& popis, int id) {
        return PridatPole(this, mrizka, radek++, 0, popis, new QComboBox, id);
    };
    // Group boxes go into the outer column, not the grid, so they stand below all grid rows even
    // if an edit is added after them. Each group has its own QButtonGroup, so a choice in one does
    // not clear the other.
    const auto radia = [&](const QString& titulek,
                           std::initializer_list<std::pair<int, QString>> tlacitka) {
        auto* box = new QGroupBox(titulek, this);
        auto* obsah = new QVBoxLayout(box);
        auto* skupina = new QButtonGroup(box);
        for (const auto& [id, text] : tlacitka) {
            auto* tlacitko = new QRadioButton(text, box);
            SetDlgCtrlID(tlacitko, id);
            skupina->addButton(tlacitko);
            obsah->addWidget(tlacitko);
        }
        sloupec->addWidget(box);
    };
    // Keeps the raw text with its marker in m_popisMeny for ObnovitPopisMeny. Templates that do
    // not call this leave it empty, and that is how they are told apart later. The label does not
    // advance radek, so label and amount share one row.
    const auto menaPopis = [&](const QString& text) {
        m_popisMeny = text;
        auto* popis = new QLabel(text, this);
        SetDlgCtrlID(popis, kIdPopisMeny);
        mrizka->addWidget(popis, radek, 0);
        auto* castka = new QLineEdit(this);
        SetDlgCtrlID(castka, kIdCiziCastka);
        popis->setBuddy(castka);
        mrizka->addWidget(castka, radek++, 1);
    };
    const auto mena = [&] {
        combo(QStringLiteral("Měna:"), kIdMena);
        jenCteni(edit(QStringLiteral("Kurz:"), kIdKurz));
    };

    switch (idd) {
    case kIddZadanaDan:
    case kIddZadanaDanObdobi:
        edit(QStringLiteral("Částka daně [Kč]:"), kIdCastka);
        radia(QString(), {{kIdBeznaDan, QStringLiteral("Daň z běžného období")},
                          {kIdMinulaObdobi, QStringLiteral("Daň z minulých období")}});
        // RegisterControls repeats this test; the two must agree, because template 13023 has no
        // second group.
        if (idd == kIddZadanaDan)
            radia(QString(), {{kIdDanPoSleve, QStringLiteral("Daň po slevě")},
                              {kIdBonus, QStringLiteral("Daňový bonus")},
                              {kIdDoplatekBonusu, QStringLiteral("Doplatek na daňovém bonusu")}});
        break;
    case kIddPojistne: {
        // The row reads as a sum, for example 300000 + 30000 = 330000. The three boxes only
        // display controller values; nothing is added up here.
        auto* zaklady = new QHBoxLayout;
        auto* popis = new QLabel(QStringLiteral("Roční vyměřovací základ:"), this);
        zaklady->addWidget(popis);
        const auto zaklad = [&](int id) {
            auto* pole = jenCteni(new QLineEdit(this));
            SetDlgCtrlID(pole, id);
            zaklady->addWidget(pole);
            return pole;
        };
        popis->setBuddy(zaklad(kIdZakladDrive));
        zaklady->addWidget(new QLabel(QStringLiteral("+"), this));
        zaklad(kIdZakladMesic);
        zaklady->addWidget(new QLabel(QStringLiteral("="), this));
        zaklad(kIdZakladCelkem);
        mrizka->addLayout(zaklady, radek++, 0, 1, 2);
        edit(QStringLiteral("Oprava (+/-) [Kč]:"), kIdOprava);
        jenCteni(edit(QStringLiteral("Vypočtený základ [Kč]:"), kIdZaklad));
        break;
    }
    case kIddPrijem:
        edit(QStringLiteral("Oprava (+/-) [Kč]:"), kIdOprava);
        jenCteni(edit(QStringLiteral("Vypočtený základ [Kč]:"), kIdZaklad));
        jenCteni(edit(QStringLiteral("Dílčí základ daně [Kč]:"), kIdDilciZaklad));
        break;
    case kIddPrijemPoj:
        menaPopis(QStringLiteral("Oprava (+/-) [@@@]:"));
        jenCteni(edit(QStringLiteral("Oprava (+/-) [Kč/Hal]:"), kIdOprava));
        jenCteni(edit(QStringLiteral("Základ pro navýšení [Kč]:"), kIdZaklad));
        edit(QStringLiteral("Oprava základu (+/-)[Kč]:"), kIdOpravaZakladu);
        jenCteni(edit(QStringLiteral("Dílčí základ daně [Kč/Hal]:"), kIdDilciZaklad));
        mena();
        break;
    case kIddOdvodPojistneho:
    case kIddOdvodDane: {
        // Both remittance forms share controls and ids, so only the label texts depend on this
        // flag.
        const bool dan = idd == kIddOdvodDane;
        menaPopis(dan ? QStringLiteral("Daň  (+/-) [@@@]:")
                      : QStringLiteral("Pojistné (+/-) [@@@]:"));
        jenCteni(edit(dan ? QStringLiteral("Daň  [Kč/Hal]:") : QStringLiteral("Pojistné [Kč/Hal]:"),
                      kIdOprava));
        mena();
        break;
    }
    case kIddNatPrijem:
        edit(QStringLiteral("Oprava (+/-) [Kč]:"), kIdOprava);
        jenCteni(edit(QStringLiteral("Vypočtený základ [Kč]:"), kIdZaklad));
        break;
    case kIddZaloha:
        edit(QStringLiteral("Oprava (+/-) [Kč]:"), kIdOprava);
        jenCteni(edit(QStringLiteral("Vypočtený základ [Kč]:"), kIdZaklad));
        check(QStringLiteral("Vyplatit daňový bonus"), kIdVyplatit);
        check(QStringLiteral("(Ne) Vyplatit daňový bonus"), kIdNevyplatit);
        break;
    case kIddZvlastniDan:
        edit(QStringLiteral("Sazba [%]:"), kIdSazba);
        // The base is typed here, whereas the other templates that have this control show it
        // read-only.
        edit(QStringLiteral("Základ [Kč]:"), kIdZaklad);
        check(QStringLiteral("Daň z minulých období"), kIdMinulaObdobi);
        break;
    case kIddStatPojisteni: {
        jenCteni(edit(QStringLiteral("Výše pojištění [Kč]:"), kIdVysePojisteni));
        // Puts a reason on one row and its two dates side by side on the next. It runs twice with
        // different ids, for two periods within one month.
        const auto duvod = [&](int idDuvod, int idOd, int idDo) {
            combo(QStringLiteral("Důvod platby zdravotního pojištění státem"), idDuvod);
            auto* obdobi = new QHBoxLayout;
            const auto datum = [&](const QString& text, int id) {
                auto* popis = new QLabel(text, this);
                auto* pole = new QLineEdit(this);
                pole->setMaxLength(kDelkaData);
                SetDlgCtrlID(pole, id);
                popis->setBuddy(pole);
                obdobi->addWidget(popis);
                obdobi->addWidget(pole);
            };
            datum(QStringLiteral("Evidovat od:"), idOd);
            datum(QStringLiteral("do:"), idDo);
            mrizka->addLayout(obdobi, radek++, 1);
        };
        duvod(kIdDuvod1, kIdOd1, kIdDo1);
        auto* poznamka = new QLabel(
            QStringLiteral("(Pokud pracovník v měsíci přechází z jedné kategorie evidence do "
                           "jiné je možné zadat další důvod společně s další dobou.)"),
            this);
        poznamka->setWordWrap(true);
        mrizka->addWidget(poznamka, radek++, 0, 1, 2);
        duvod(kIdDuvod2, kIdOd2, kIdDo2);
        break;
    }
    default:
        edit(QStringLiteral("Částka [Kč]:"), kIdCastka);
        break;
    }

    if (danpojNaklady(idd)) {
        cara();
        auto* trvale = new QCheckBox(QStringLiteral("Trvale"), this);
        SetDlgCtrlID(trvale, kIdTrvale);
        sloupec->addWidget(trvale);
        auto* naklady = new QGridLayout;
        sloupec->addLayout(naklady);
        PridatPole(this, naklady, 0, 0, QStringLiteral("Středisko:"), new QComboBox, kIdStred);
        PridatPole(this, naklady, 1, 0, QStringLiteral("Zdroj:"), new QComboBox, kIdZdroj);
        PridatPole(this, naklady, 0, 2, QStringLiteral("Činnost:"), new QComboBox, kIdCinnost);
        PridatPole(this, naklady, 1, 2, QStringLiteral("Zakázka:"), new QComboBox, kIdZakazka);
    }
    cara();
    // The stretch takes up spare height, so the buttons stay at the bottom edge when the dialog
    // grows.
    sloupec->addStretch();
    QLayout* tlacitka = RadekOkStorno(this);
    if (danpojSmazat(idd)) {
        auto* smazat = new QPushButton(QStringLiteral("Smazat"), this);
        // Push buttons in a QDialog are auto-default; switched off, Enter in a field cannot
        // trigger the deletion.
        smazat->setAutoDefault(false);
        SetDlgCtrlID(smazat, kIdSmazat);
        // The cast is unchecked and relies on RadekOkStorno building its row with a box layout.
        // Index 1 places the button right after the row's first entry.
        static_cast<QBoxLayout*>(tlacitka)->insertWidget(1, smazat);
    }
    sloupec->addLayout(tlacitka);
}

void CUiKDanpojDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKDanpojWiz& d = m_mapa.GetData();
    using W = CBoKDanpojWiz;
    const auto pole = [this](int id, int typ, KontrolaPole hodnota, quint32 stav = 0,
                             CBoKontrolaMapa<W, CAoKontrolaData>::Callback callback = nullptr,
                             int delka = 0) {
        m_mapa.AddRule(id, typ, hodnota, callback, false, stav, 0, delka);
    };
    // Further buttons of a radio group carry no field of their own. They name the group's first
    // button, whose rule holds the value: kIdBonus and kIdDoplatekBonusu both refer to
    // kIdDanPoSleve and so to m_druhDane.
    const auto radio = [this](int id, int prvni) {
        m_mapa.AddRule(id, 81, {}, nullptr, false, 0, prvni);
    };
    // Whole crowns typed: refused at the field when the computation cannot hold their
    // hundredths.
    const auto koruny = [&](int id, qint32* hodnota) {
        pole(id, 5, hodnota, 0, &W::ExchangeKoruny);
    };
    const int idd = GetTemplateId();
    // One control id can mean different fields in different templates: kIdZaklad is m_pocjed for
    // the premium but m_sazba for kIddPrijem. Check the branch before reusing a binding.
    switch (idd) {
    case kIddZadaniDane: {
        // The field is picked from m_kod at the moment of registration, so the item has to be in
        // the controller by then, as both public constructors ensure.
        const DanpojCastka castka = danpojCastka(d.m_kod);
        koruny(kIdCastka, castka == DanpojCastka::Sazba    ? &d.m_sazba
                          : castka == DanpojCastka::Pocjed ? &d.m_pocjed
                                                           : &d.m_hodnota);
        break;
    }
    case kIddZadanaDan:
    case kIddZadanaDanObdobi:
        koruny(kIdCastka, &d.m_hodnota);
        // The pair stores its choice in m_danMinula, the same field that kIddZvlastniDan binds to
        // a check box.
        pole(kIdBeznaDan, 81, &d.m_danMinula);
        radio(kIdMinulaObdobi, kIdBeznaDan);
        if (idd == kIddZadanaDan) {
            pole(kIdDanPoSleve, 81, &d.m_druhDane);
            radio(kIdBonus, kIdDanPoSleve);
            radio(kIdDoplatekBonusu, kIdDanPoSleve);
        }
        break;
    case kIddPojistne:
        pole(kIdZakladDrive, 5, &d.m_zakladDrive, kStavDisabled);
        pole(kIdZakladMesic, 5, &d.m_zakladMesic, kStavDisabled);
        pole(kIdZakladCelkem, 5, &d.m_zakladCelkem, kStavDisabled);
        koruny(kIdOprava, &d.m_sazba);
        pole(kIdZaklad, 5, &d.m_pocjed, kStavDisabled);
        break;
    case kIddPrijem:
        pole(kIdOprava, 10, &d.m_pocdalD);
        pole(kIdZaklad, 5, &d.m_sazba, kStavDisabled);
        pole(kIdDilciZaklad, 10, &d.m_pocjedD, kStavDisabled);
        break;
    case kIddPrijemPoj:
        pole(kIdCiziCastka, 10, &d.m_ciziOprava);
        pole(kIdOprava, 10, &d.m_pocdalD, kStavDisabled);
        pole(kIdZaklad, 5, &d.m_pocjed, kStavDisabled);
        // Whatever its name suggests, m_kopieZdroj holds the typed correction of the base in this
        // template.
        koruny(kIdOpravaZakladu, &d.m_kopieZdroj);
        pole(kIdDilciZaklad, 10, &d.m_sazbaD, kStavDisabled);
        pole(kIdMena, 54, &d.m_mena);
        pole(kIdKurz, 10, &d.m_kurz, kStavDisabled);
        break;
    case kIddOdvodPojistneho:
    case kIddOdvodDane:
        // Here m_pocdalD is the amount in currency and m_sazbaD the one in crowns, while
        // kIddPrijemPoj keeps the crowns in m_pocdalD and the currency amount in m_ciziOprava.
        pole(kIdCiziCastka, 10, &d.m_pocdalD);
        pole(kIdOprava, 10, &d.m_sazbaD, kStavDisabled);
        pole(kIdMena, 54, &d.m_mena);
        pole(kIdKurz, 10, &d.m_kurz, kStavDisabled);
        break;
    case kIddNatPrijem:
        // The roles are reversed against kIddPojistne: the correction goes to m_pocjed and the
        // computed base comes from m_sazba.
        koruny(kIdOprava, &d.m_pocjed);
        pole(kIdZaklad, 5, &d.m_sazba, kStavDisabled);
        break;
    case kIddZaloha:
        pole(kIdOprava, 10, &d.m_sazbaD);
        pole(kIdZaklad, 10, &d.m_pocjedD, kStavDisabled);
        // Two check boxes with separate flags rather than a radio pair, so both can be left clear.
        pole(kIdVyplatit, 80, &d.m_vyplatitBonus, 0, &W::OnVyplatit);
        pole(kIdNevyplatit, 80, &d.m_nevyplatitBonus, 0, &W::OnNevyplatit);
        break;
    case kIddZvlastniDan:
        pole(kIdSazba, 10, &d.m_sazbaDane);
        pole(kIdZaklad, 10, &d.m_pocjedD);
        pole(kIdMinulaObdobi, 80, &d.m_danMinula);
        break;
    case kIddStatPojisteni:
        // The rule sets no disabled state; the box is read-only because Sestavit wrapped it in
        // jenCteni.
        koruny(kIdVysePojisteni, &d.m_pocjed);
        pole(kIdOd1, 11, &d.m_od1, 0, &W::OnOd1, kDelkaData);
        pole(kIdDo1, 11, &d.m_do1, 0, &W::OnDo1, kDelkaData);
        pole(kIdOd2, 11, &d.m_od2, 0, &W::OnOd2, kDelkaData);
        pole(kIdDo2, 11, &d.m_do2, 0, &W::OnDo2, kDelkaData);
        pole(kIdDuvod1, 53, &d.m_duvod1);
        pole(kIdDuvod2, 53, &d.m_duvod2);
        break;
    default:
        break;
    }
    // Same condition as in Sestavit, so these rules are added only where the controls were
    // created.
    if (danpojNaklady(idd)) {
        pole(kIdTrvale, 80, &d.m_trvale);
        pole(kIdZdroj, 53, &d.m_cisloZdroj);
        pole(kIdStred, 53, &d.m_cisloStred);
        pole(kIdCinnost, 53, &d.m_cisloCinnost);
        pole(kIdZakazka, 53, &d.m_cisloZakazka);
    }
}

// Works on a copy of the stored text, so the marker survives for the next change of currency. With
// the code EUR, "[@@@]" is shown as "[EUR]".
void CUiKDanpojDlg::ObnovitPopisMeny()
{
    if (m_popisMeny.isEmpty())
        return;
    if (auto* popis = qobject_cast<QLabel*>(GetDlgItem(this, kIdPopisMeny)))
        popis->setText(QString(m_popisMeny)
                           .replace(QString::fromUtf16(kZnackaMeny), m_mapa.GetData().m_menaKod));
}

// Each lock is computed afresh from the controller instead of being toggled, so repeated calls
// give the same result.
void CUiKDanpojDlg::UpdateControls()
{
    const CBoKDanpojWiz& d = m_mapa.GetData();
    const int idd = GetTemplateId();
    ObnovitPopisMeny();
    m_mapa.SetLocked(kIdMinulaObdobi, d.m_kod == 3009);
    // Without a second reason its dates have nothing to belong to, so they stay locked while
    // m_duvod2 is 0.
    m_mapa.SetLocked(kIdOd2, d.m_duvod2 == 0);
    m_mapa.SetLocked(kIdDo2, d.m_duvod2 == 0);
    if (idd == kIddPojistne) {
        // The year is read only after the time state is known to exist. Code 3016 in 2008 makes
        // radek true and releases the annual bases; in 2007, or with another code such as 3017,
        // they are locked or disabled.
        const bool rok = Kontext().GetCasovyStav() && Kontext().GetRok() > 2007;
        const bool radek = (d.m_kod == 3016 || d.m_kod == 3025) && rok;
        for (const int id : {kIdZakladDrive, kIdZakladMesic, kIdZakladCelkem})
            m_mapa.SetLockedOrDisabled(id, !radek);
    }
    // These templates show the permanent flag but do not let it be changed. It stays open for the
    // entered taxes 13006 and 13023, the special rate and the two remittances.
    m_mapa.SetLocked(kIdTrvale, idd == kIddZadaniDane || idd == kIddPojistne || idd == kIddZaloha ||
                                    idd == kIddNatPrijem);
}

bool CUiKDanpojDlg::OnInitDialog()
{
    const quint16 kod = m_mapa.GetData().m_kod;
    // Without a time state the name is empty and the title ends after the slash.
    const QString nazev =
        Kontext().GetCasovyStav() ? Kontext().GetSlozkyStav().GetNazev(kod) : QString();
    setWindowTitle(GetTitulek(GetTemplateId()) + QStringLiteral(" / ") + nazev);
    CUiXKontrolaDlg::OnInitDialog();
    // The check keeps a repeated initialisation from attaching a second bar.
    if (!m_pBar)
        m_pBar = CUiHromadneDlgBar::Pripojit(this, kod, Kontext());
    ObnovitPopisMeny();
    return true;
}
