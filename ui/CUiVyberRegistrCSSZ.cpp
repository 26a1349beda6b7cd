/*
 * Fills the shared dialog with six actions and 34 item flags, and decides for each action which
 * flags are fixed and which controls may be used. Choosing an action clears the items and queues a
 * refresh; its save exchange takes over the new action and ends in vymenaAkce, where pevnePolozky
 * writes the fixed flags. The load exchange that follows brings them to the boxes. Flags and boxes
 * thus agree only after that second step.
 */
#include "ui/CUiVyberRegistrCSSZ.h"

#include "platform/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

constexpr int kRegistrTextyAkci = 1762; // the six actions, in the order of kRegistrAkce
constexpr int kRegistrOprava = 6616;    // "Oprava ze dne/Změna ke dni:"
constexpr int kRegistrZacatek = 6617;   // "Datum začátku prac.poměru:"
constexpr int kRegistrKonec = 6618;     // "Datum konce prac.poměru:"

// The value is stored with the entry, while the position picks its text: 12 stands at index 5, so
// its text is 1762 + 5 = 1767.
constexpr quint8 kRegistrAkce[] = {1, 2, 3, 4, 5, 12};
constexpr quint8 kRegistrSber = 4;

constexpr int kRegistrVsechnyTP = 31;
constexpr int kRegistrVsechnyCR = 32;
constexpr int kRegistrVsechnyCizi = 33;

// The table has an entry for each index from 0 to 30. Items 20 and 21 have no box and never ask
// for a text, but their places must stay or the later texts would shift. Indexes 31 to 33 share
// the last return.
QString registrTextPolozky(int i)
{
    static const char* const kTexty[] = {"Ulice",
                                         "Číslo popisné / orientační",
                                         "Pohlaví",
                                         "Obec",
                                         "PSČ (Post Code)",
                                         "Rodinný stav",
                                         "Místo narození",
                                         "Stát",
                                         "Počet dětí",
                                         "Státní občanství",
                                         "Předchozí příjmení",
                                         "Ulice",
                                         "Číslo popisné / orientační",
                                         "Obec",
                                         "PSČ (Post Code)",
                                         "IČ změstnavatele",
                                         "Stát, který IČ vydal",
                                         "Úvazek",
                                         "Datum vstupu do zaměstnání",
                                         "Datum ukončení zaměstnání",
                                         "",
                                         "",
                                         "Druh důchodu",
                                         "Důchod pobírán od",
                                         "Název",
                                         "Ulice",
                                         "Číslo popisné / orientační",
                                         "Obec",
                                         "Post Code",
                                         "Číslo pojištění",
                                         "Stát"};
    if (i < kRegistrVsechnyTP)
        return QString::fromUtf8(kTexty[i]);
    return QStringLiteral("Všechny položky");
}

} // namespace

CUiVyberRegistrCSSZ::CUiVyberRegistrCSSZ(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                                         QWidget* parent)
    : CUiVyberOznamuCSSZ(pomery, param, kIdd, kIdcPolozky, &registrTextPolozky, parent)
{
    setWindowTitle(QStringLiteral("Registr pojištěnců ČSSZ"));
    m_popisDatumu->setText(platform::tr(kRegistrOprava));
    for (std::size_t i = 0; i < std::size(kRegistrAkce); ++i)
        m_akceCombo->addItem(platform::tr(kRegistrTextyAkci + static_cast<int>(i)),
                             kRegistrAkce[i]);

    // Together the groups place each of the 32 boxes once; 20 and 21 are in none because they have
    // no box. A box left out here would stay without a parent, neither shown in the dialog nor
    // deleted with it.
    QGridLayout* mrizka = MrizkaPolozek();
    mrizka->addWidget(Skupina("Trvalý pobyt", {0, 1, 3, 4, 7, kRegistrVsechnyTP}), 0, 0);
    mrizka->addWidget(Skupina("Pobyt v ČR", {11, 12, 13, 14, kRegistrVsechnyCR}), 0, 1);
    mrizka->addWidget(
        Skupina("Cizozemský nositel pojištění", {24, 25, 26, 27, 28, 29, 30, kRegistrVsechnyCizi}),
        0, 2);
    mrizka->addWidget(Skupina("Osobní data", {2, 5, 6, 8, 9, 10}), 1, 0);
    mrizka->addWidget(Skupina("Informace o zaměstnání", {17, 18, 19, 22, 23}), 1, 1);
    mrizka->addWidget(Skupina("Zaměstnavatel", {15, 16}), 1, 2);

    // The load looks up the initial action 1 in the action box, so the entries have to be there by
    // now. It sets the boxes before pevnePolozky writes the flags, so they look cleared until the
    // next load, such as the one in SetObdobi.
    Dokoncit();
}

void CUiVyberRegistrCSSZ::onAkce()
{
    // A new action starts from no item; its fixed set comes with the next exchange.
    std::fill(m_polozky.begin(), m_polozky.end(), false);
    // The flags alone wouldn't do: the queued save copies the boxes into them and would bring the
    // old checks back.
    for (QCheckBox* box : m_polozkyCheck)
        if (box)
            box->setChecked(false);
    obnovitPozdeji(true);
}

// Writes flags, not boxes. As it also runs at the end of each save, the fixed set wins over
// whatever the boxes held at that moment.
void CUiVyberRegistrCSSZ::pevnePolozky()
{
    const auto nastavit = [this](int od, int po, bool hodnota) {
        for (int i = od; i <= po; ++i)
            m_polozky[i] = hodnota;
    };
    switch (m_akce) {
    case 1:
    case kRegistrSber:
        // Both bounds are inclusive, so 0 to 33 also covers the boxless 20 and 21 and the three
        // group boxes.
        nastavit(0, kPolozek - 1, true);
        m_polozky[19] = false; // no end of employment
        break;
    case 2:
        nastavit(0, kPolozek - 1, false);
        m_polozky[19] = true; // the end of employment only
        break;
    case 12:
        nastavit(0, kPolozek - 1, true);
        break;
    // Items 20 and 21 are skipped by the save, so they are false here only because onAkce cleared
    // them when the action changed.
    default:
        break; // a change or a correction carries the clerk's items
    }
    // Of the six offered actions, only 3 and 5 leave the boxes enabled.
    const bool povolit = !AkceVyberu(m_akce) && m_akce != kRegistrSber;
    for (QCheckBox* box : m_polozkyCheck)
        if (box)
            box->setEnabled(povolit);
}

void CUiVyberRegistrCSSZ::vymenaAkce(bool vyber)
{
    // A collection takes the relations begun before the run, never later ones.
    if (m_akce == kRegistrSber) {
        m_budouci = false;
        m_budouciCheck->setChecked(false);
    }
    m_budouciCheck->setEnabled(m_akce != kRegistrSber);
    m_popisDatumu->setText(platform::tr(m_akce == 1 || m_akce == 12 ? kRegistrZacatek
                                        : m_akce == 2               ? kRegistrKonec
                                                                    : kRegistrOprava));
    // Actions 1, 2 and 12 open the date only while the filter is on, 3 and 5 regardless of it, and
    // 4 not at all.
    m_datumEdit->setEnabled((m_filtr && vyber) || m_akce == 3 || m_akce == 5);
    // The boxes are exchanged first, so they show the fixed set from the next load on.
    pevnePolozky();
}

// Works one way: a group box passes its state to its items, but clearing item 3 afterwards leaves
// box 31 checked. Any other item just gets the refresh.
void CUiVyberRegistrCSSZ::onPolozka(int i)
{
    if (i == kRegistrVsechnyTP)
        ZaskrtnoutJako(i, {0, 1, 3, 4, 7});
    else if (i == kRegistrVsechnyCR)
        ZaskrtnoutJako(i, {11, 12, 13, 14});
    else if (i == kRegistrVsechnyCizi)
        ZaskrtnoutJako(i, {24, 25, 26, 27, 28, 29, 30});
    obnovitPozdeji(true);
}
