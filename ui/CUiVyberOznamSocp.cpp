/*
 * Adds to the common notice dialog what is particular to this notice: the actions, the item labels
 * and their groups, and the rules between them. An item is known everywhere by its index, 0 to 35,
 * which links its label, its box and its value in `m_polozky`. Choosing an action saves the
 * dialog, then presets and locks the items and loads them back into the boxes. Clicking an item
 * may tick or clear related boxes.
 */
#include "ui/CUiVyberOznamSocp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace {

// The foreign insurer's boxes: its name and its country, and the insurance number.
constexpr int kCiziPrvni = 23;
constexpr int kCiziNazev = 23;
constexpr int kCiziStat = 28;
constexpr int kCiziCislo = 29;
// Items 33 to 35 carry no data of their own: they are the boxes that tick a whole group, the
// permanent address, the contact address and the foreign insurer.
constexpr int kVsechnyTrvaly = 33;
constexpr int kVsechnyKontakt = 34;
constexpr int kVsechnyCizi = 35;

// The code is stored as the item's data and drives the switches below. Codes 4 and 11 are not
// offered, and 12 covers a start and an end in one notice.
const std::pair<quint8, const char*> kOznamAkce[] = {
    {1, "  [1] - Nástup"},
    {2, "  [2] - Skončení"},
    {3, "  [3] - Změna"},
    {5, "  [5] - Oprava"},
    {6, "  [6] - Převod"},
    {7, "  [7] - Skončení z důvodu přerušení"},
    {8, "  [8] - Návrat po přerušení"},
    {9, "  [9] - Vznik příslušnosti k českým právním předpisům"},
    {10, " [10] - Skončení příslušnosti k českým právním předpisům"},
    {12, "[1,2] - Nástup a skončení"},
};

const char* const kOznamAdresa[] = {
    "Ulice", "Číslo popisné / orientační", "PSČ (Post Code)", "Obec", "Pošta", "Stát"};

QString oznamTextPolozky(int i)
{
    static const char* const kOstatni[] = {
        "Datum ukončení zaměstnání", "Titul", "Předchozí příjmení", "Místo narození", "Pohlaví",
        "Státní občanství"};
    static const char* const kDalsi[] = {"Místo výkonu činnosti", "Zaměstnání malého rozsahu",
                                         "IČ změstnavatele", "Druh důchodu", "Důchod pobírán od"};
    static const char* const kCizi[] = {"Název",          "Ulice", "Číslo popisné / orientační",
                                        "Post Code",      "Obec",  "Stát",
                                        "Číslo pojištění"};
    static const char* const kZdravotni[] = {
        "Kód zdravotní pojišťovny", "Předchozí orgán provádějící nemocenské pojištění (mimo ČSSZ)",
        "Současný orgán provádějící nemocenské pojištění (mimo ČSSZ)"};
    if (i < 6)
        return QString::fromUtf8(kOstatni[i]);
    // The two addresses share one set of labels in the same order: items 9 and 15 both give (i -
    // 6) % 6 = 3, "Obec".
    if (i < 18)
        return QString::fromUtf8(kOznamAdresa[(i - 6) % 6]);
    if (i < 23)
        return QString::fromUtf8(kDalsi[i - 18]);
    if (i < 30)
        return QString::fromUtf8(kCizi[i - 23]);
    if (i < 33)
        return QString::fromUtf8(kZdravotni[i - 30]);
    return QStringLiteral("Všechny položky");
}

// Actions 7 and 8 fall to the default and leave the label empty.
QString oznamPopisDatumu(quint8 akce)
{
    switch (akce) {
    case 1:
    case 12:
        return QStringLiteral("Datum začátku prac.poměru:");
    case 2:
        return QStringLiteral("Datum konce prac.poměru:");
    case 3:
        return QStringLiteral("Změna ke dni:");
    case 5:
        return QStringLiteral("Oprava ze dne:");
    case 6:
        return QStringLiteral("Převod ke dni:");
    case 9:
    case 10:
        return QStringLiteral("Datum platnosti akce ke dni:");
    default:
        return QString();
    }
}

} // namespace

CUiVyberOznamSocp::CUiVyberOznamSocp(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                                     QWidget* parent)
    : CUiVyberOznamuCSSZ(pomery, param, kIdd, kIdcPolozky, &oznamTextPolozky, parent)
{
    setWindowTitle(QStringLiteral("Oznámení o nástupu do zaměstnání ČSSZ"));
    m_popisDatumu->setText(QStringLiteral("Datum platnosti akce ke dni:"));
    for (const auto& [kod, text] : kOznamAkce)
        m_akceCombo->addItem(QString::fromUtf8(text), kod);

    // Together the groups take each index from 0 to 35 exactly once; a new item must be added to
    // one of them to appear in the grid.
    QGridLayout* mrizka = MrizkaPolozek();
    mrizka->addWidget(Skupina("Trvalý pobyt", {6, 7, 8, 9, 10, 11, kVsechnyTrvaly}), 0, 0);
    mrizka->addWidget(Skupina("Kontaktní adresa", {12, 13, 14, 15, 16, 17, kVsechnyKontakt}), 0, 1);
    mrizka->addWidget(
        Skupina("Cizozemský nositel pojištění", {23, 24, 25, 26, 27, 28, 29, kVsechnyCizi}), 0, 2);
    mrizka->addWidget(Skupina("Informace o zaměstnání", {0, 18, 19, 21, 22}), 0, 3);
    mrizka->addWidget(Skupina("Osobní data", {1, 2, 3, 4, 5}), 1, 0);
    mrizka->addWidget(Skupina("Informace o zdravotním pojištění", {30, 31, 32}), 1, 1, 1, 2);
    mrizka->addWidget(Skupina("Zaměstnavatel", {20}), 1, 3);

    SetPolozkyAkce(m_akce);
    Dokoncit();
}

void CUiVyberOznamSocp::onAkce()
{
    // The save comes first because it brings the chosen action into `m_akce`, which the queued
    // step then reads.
    if (!ulozit())
        return;
    // The action's fixed items once the combo's own handling is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            SetPolozkyAkce(m_akce);
            nacist();
        },
        Qt::QueuedConnection);
}

// Writes the presets into `m_polozky`, where they stay unseen until the next load, but enables or
// locks the boxes at once. An unknown action changes neither.
void CUiVyberOznamSocp::SetPolozkyAkce(quint8 akce)
{
    const auto nastavit = [this](int od, int po, bool hodnota) {
        for (int i = od; i <= po; ++i)
            m_polozky[i] = hodnota;
    };
    bool povolit = true;
    switch (akce) {
    case 1:
    case 12:
        nastavit(0, kPolozek - 1, true);
        // Item 0 is the date the employment ended, so it is ticked for the combined action 12 and
        // not for a plain start.
        m_polozky[0] = akce == 12;
        povolit = false;
        break;
    case 2:
        nastavit(0, kPolozek - 1, false);
        m_polozky[0] = m_polozky[1] = true;
        povolit = false;
        break;
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
        nastavit(0, kPolozek - 1, false);
        m_polozky[1] = true;
        break;
    case 9:
    case 10:
        nastavit(0, kPolozek - 1, false);
        m_polozky[1] = true;
        // The whole foreign insurer group, 23 to 29, is ticked together with its "all items" box.
        nastavit(kCiziPrvni, kCiziCislo, true);
        m_polozky[kVsechnyCizi] = true;
        break;
    default:
        return;
    }
    for (int i = 0; i < kPolozek; ++i) {
        bool povoleno = povolit;
        // For action 9 the insurer's name (23) and country (28) are locked as ticked; action 10
        // locks the insurance number (29) too. The other boxes stay free.
        if (akce == 9 || akce == 10)
            povoleno = i != kCiziNazev && i != kCiziStat && (akce == 9 || i != kCiziCislo);
        m_polozkyCheck[i]->setEnabled(povoleno);
    }
}

void CUiVyberOznamSocp::vymenaAkce(bool vyber)
{
    m_popisDatumu->setText(oznamPopisDatumu(m_akce));
    // Actions 3, 5, 6, 9 and 10 take a date in every case. The others, such as 1 or 7, take one
    // only with the filter on and `vyber` true.
    const bool sDatem = (m_filtr && vyber) || m_akce == 3 || m_akce == 5 || m_akce == 6 ||
                        m_akce == 9 || m_akce == 10;
    m_datumEdit->setEnabled(sDatem);
}

void CUiVyberOznamSocp::onPolozka(int i)
{
    const bool zaskrtnuto = m_polozkyCheck[i]->isChecked();
    // A group's "all items" box passes its own state on, so clearing it clears the group as well.
    if (i == kVsechnyTrvaly)
        ZaskrtnoutJako(i, {6, 7, 8, 9, 10, 11});
    else if (i == kVsechnyKontakt)
        ZaskrtnoutJako(i, {12, 13, 14, 15, 16, 17});
    else if (i == kVsechnyCizi)
        ZaskrtnoutJako(i, {23, 24, 25, 26, 27, 28, 29}, true);
    else if (i >= kCiziPrvni && i <= kCiziCislo && i != kCiziStat && zaskrtnuto)
        // An item of the foreign insurer means nothing without its country.
        m_polozkyCheck[kCiziStat]->setChecked(true);
    else if (i == kCiziStat && !zaskrtnuto)
        for (const int j : {23, 24, 25, 26, 27, 29, kVsechnyCizi})
            m_polozkyCheck[j]->setChecked(false);
    obnovitPozdeji(true);
}
