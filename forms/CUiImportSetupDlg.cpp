/*
 * Builds a form of check boxes from one table and exchanges their states with the caller as a map
 * from profile name to bool. The constructor, GetKlice, the group buttons and the enabling of the
 * pay-out fields all walk that table, so a new row gets its box, key and button handling from it.
 * Two main switches of the pay-out group set the boxes below them when clicked, and povolitVyplatu
 * then brings the greyed state into line. One more value has no box and passes through m_skryty
 * from SetHodnoty to GetHodnoty.
 */
#include "forms/CUiImportSetupDlg.h"

#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The values index the title table, the column table and the constructor's arrays, and kSkPocet
// gives their size. A new group belongs before kSkPocet and needs an entry in both tables.
enum ImportSetupSkupina
{
    kSkOsobni,
    kSkAdresa,
    kSkVyplata,
    kSkPojisteni,
    kSkDeti,
    kSkPomer,
    kSkUvazek,
    kSkPocet
};

// One check box: its group, its UTF-8 label, its control id and the profile name under which its
// value travels.
struct ImportSetupPrepinac
{
    int skupina;
    const char* popis;
    int id;
    const char* klic;
};

constexpr const char* kImportSetupSkupiny[kSkPocet] = {
    "Osobní údaje", "Trvalá adresa",  "Výplata", "Zdravotní pojištění",
    "Děti",         "Pracovní poměr", "Úvazek"};

// Row order is the order of the boxes within a group and of the names from GetKlice. Labels may
// repeat ("Obec" stands in two groups), but ids and profile names must stay unique, since the
// boxes are looked up by them. The ids from 2552 to 2562 also decide which main switch a box
// follows.
constexpr ImportSetupPrepinac kImportSetupPrepinace[] = {
    {kSkOsobni, "Rodné číslo", 2526, "Param0103"},
    {kSkOsobni, "Cizozemské rodné číslo", 2548, "Param0135"},
    {kSkOsobni, "Rodné příjmení", 2527, "Param0104"},
    {kSkOsobni, "Příjmení", 2528, "Param0109"},
    {kSkOsobni, "Jméno", 2529, "Param0110"},
    {kSkOsobni, "Titul před jménem", 2530, "Param0111"},
    {kSkOsobni, "Titul za jménem", 2531, "Param0112"},
    {kSkOsobni, "Místo narození", 2532, "Param0114"},
    {kSkOsobni, "Stát narození", 2549, "Param0136"},
    {kSkOsobni, "Občanství", 2545, "Param0132"},
    {kSkOsobni, "Průkaz občanský", 2546, "Param0133"},
    {kSkOsobni, "Průkaz pas", 2547, "Param0134"},
    {kSkOsobni, "Rodinný stav", 2533, "Param0115"},
    {kSkOsobni, "Datum starobního důchodu", 2542, "Param0129"},
    {kSkOsobni, "Druh důchodu (starobní)", 2543, "Param0130"},
    {kSkOsobni, "Zdravotní stav", 2544, "Param0131"},
    {kSkAdresa, "Obec", 2534, "Param0120"},
    {kSkAdresa, "Část obce", 2535, "Param0121"},
    {kSkAdresa, "Domovní číslo", 2536, "Param0122"},
    {kSkAdresa, "Domovní číslo - Typ", 2537, "Param0123"},
    {kSkAdresa, "Ulice", 2538, "Param0124"},
    {kSkAdresa, "PSČ", 2539, "Param0125"},
    {kSkAdresa, "Název pošty", 2540, "Param0126"},
    {kSkAdresa, "Orientační číslo", 2541, "Param0127"},
    {kSkVyplata, "Způsob výplaty", 2551, "Param0203"},
    {kSkVyplata, "Adresa pro výplatu", 2563, "Param02AV"},
    {kSkVyplata, "Obec", 2552, "Param0204"},
    {kSkVyplata, "Část obce", 2553, "Param0205"},
    {kSkVyplata, "Domovní číslo", 2554, "Param0206"},
    {kSkVyplata, "Dom. číslo - Typ", 2555, "Param0207"},
    {kSkVyplata, "Ulice", 2556, "Param0208"},
    {kSkVyplata, "PSČ", 2557, "Param0209"},
    {kSkVyplata, "Název pošty", 2558, "Param0210"},
    {kSkVyplata, "Orientační číslo", 2559, "Param0211"},
    {kSkVyplata, "Bankovní spojení pro výplatu", 2564, "Param02BV"},
    {kSkVyplata, "Účet", 2560, "Param0213"},
    {kSkVyplata, "Kód banky", 2561, "Param0214"},
    {kSkVyplata, "Specifický symbol", 2562, "Param0217"},
    {kSkPojisteni, "Kód zdravotní pojišťovny", 2565, "Param0503"},
    {kSkPojisteni, "Číslo pojištěnce", 2566, "Param0505"},
    {kSkDeti, "Rodné číslo", 2567, "Param0904"},
    {kSkDeti, "Příjmení ", 2568, "Param0905"},
    {kSkDeti, "Jméno ", 2569, "Param0906"},
    {kSkDeti, "Titul před ", 2570, "Param0907"},
    {kSkDeti, "Titul za ", 2571, "Param0908"},
    {kSkPomer, "Název poměru", 2572, "Param1703"},
    {kSkPomer, "Datum začátku", 2573, "Param1704"},
    {kSkPomer, "Datum ukončení", 2574, "Param1705"},
    {kSkPomer, "Činnost podle sociálního pojištění", 2575, "Param1706"},
    {kSkPomer, "Plátce daně z příjmu", 2576, "Param1707"},
    {kSkPomer, "Sociálního pojištění", 2577, "Param1708"},
    {kSkPomer, "Zdravotního pojištění", 2578, "Param1709"},
    {kSkPomer, "Kód KZAM", 2579, "Param1714"},
    {kSkPomer, "Tarifní třída", 2580, "Param1718"},
    {kSkPomer, "Tarifní stupeň", 2581, "Param1719"},
    {kSkPomer, "Druh pracovně právního vztahu", 2582, "Param1721"},
    {kSkPomer, "Důvod nástupu", 2583, "Param1722"},
    {kSkPomer, "Důvod ukončení", 2584, "Param1724"},
    {kSkPomer, "Minimální zdravotní pojištění", 2585, "Param1734"},
    {kSkUvazek, "Plný úvazek", 2586, "Param1806"},
    {kSkUvazek, "Skutečný úvazek", 2587, "Param1807"},
};

// Kept out of the table because a row there would give it a check box and let the buttons change
// it.
const QString& importSetupSkryty()
{
    static const QString klic = QStringLiteral("Param0128");
    return klic;
}

// The payment-address switches follow "Adresa pro výplatu", the account's follow "Bankovní
// spojení pro výplatu".
bool importSetupPodAdresou(int id)
{
    // Ids 2551 (the way of payment) and 2563 (the main switch itself) lie outside the range, so
    // neither is greyed along with the address.
    return id >= 2552 && id <= 2559;
}

bool importSetupPodSpojenim(int id)
{
    // The main switch 2564 is outside this range too; otherwise clearing it would grey it and the
    // user could not turn it on again.
    return id >= 2560 && id <= 2562;
}

} // namespace

CUiImportSetupDlg::CUiImportSetupDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Nastavení importu"));
    auto* obsah = new QVBoxLayout(this);
    // Four columns of groups, each as high as its own groups, so that the form fits a laptop
    // screen: the personal data; the address, the insurer and the children; the pay-out; the
    // relation and its working time.
    auto* radaSloupcu = new QHBoxLayout;
    obsah->addLayout(radaSloupcu);
    constexpr int kSloupcuOkna = 4;
    // Indexed by group: kSkPojisteni is 3 and entry 3 holds 1, so the insurer goes into the second
    // column, under the address.
    constexpr int kImportSetupSloupec[kSkPocet] = {0, 1, 2, 1, 1, 3, 3};
    QVBoxLayout* sloupceOkna[kSloupcuOkna] = {};
    for (QVBoxLayout*& sloupec : sloupceOkna) {
        sloupec = new QVBoxLayout;
        radaSloupcu->addLayout(sloupec);
    }
    QVBoxLayout* sloupce[kSkPocet] = {};
    QGroupBox* skupiny[kSkPocet] = {};
    for (int s = 0; s < kSkPocet; ++s) {
        skupiny[s] = new QGroupBox(QString::fromUtf8(kImportSetupSkupiny[s]), this);
        sloupce[s] = new QVBoxLayout(skupiny[s]);
        sloupceOkna[kImportSetupSloupec[s]]->addWidget(skupiny[s]);
    }
    // The stretch has to follow the group boxes; it takes up the spare height below them and keeps
    // shorter columns at the top.
    for (QVBoxLayout* sloupec : sloupceOkna)
        sloupec->addStretch();
    for (const ImportSetupPrepinac& p : kImportSetupPrepinace) {
        auto* box = new QCheckBox(QString::fromUtf8(p.popis), skupiny[p.skupina]);
        SetDlgCtrlID(box, p.id);
        if (importSetupPodAdresou(p.id) || importSetupPodSpojenim(p.id))
            box->setContentsMargins(16, 0, 0, 0);
        sloupce[p.skupina]->addWidget(box);
        m_prepinace.insert(QString::fromLatin1(p.klic), box);
    }
    // Makes a button that switches one group on or off; a skupina of -1 means the whole form. The
    // click handler copies skupina and zapnuto, so it does not depend on this local lambda later.
    const auto tlacitko = [this](QBoxLayout* kam, const QString& text, int id, int skupina,
                                 bool zapnuto) {
        auto* b = new QPushButton(text, this);
        SetDlgCtrlID(b, id);
        b->setAutoDefault(false);
        kam->addWidget(b);
        connect(b, &QPushButton::clicked, this,
                [this, skupina, zapnuto] { nastavit(skupina, zapnuto); });
    };
    // The insurer and the children have no buttons of their own and are reached by the form-wide
    // pair below.
    for (const auto& [skupina, vse, nic] :
         {std::tuple{int(kSkOsobni), kIdOsobniVse, kIdOsobniNic},
          std::tuple{int(kSkAdresa), kIdAdresaVse, kIdAdresaNic},
          std::tuple{int(kSkVyplata), kIdVyplataVse, kIdVyplataNic},
          std::tuple{int(kSkPomer), kIdPomerVse, kIdPomerNic}}) {
        auto* radek = new QHBoxLayout;
        tlacitko(radek, QStringLiteral("Všechny údaje"), vse, skupina, true);
        tlacitko(radek, QStringLiteral("Žádné údaje"), nic, skupina, false);
        sloupce[skupina]->addLayout(radek);
    }
    auto* spodek = new QHBoxLayout;
    tlacitko(spodek, QStringLiteral("Všechny údaje"), kIdVse, -1, true);
    tlacitko(spodek, QStringLiteral("Žádné údaje"), kIdNic, -1, false);
    spodek->addStretch();
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    spodek->addWidget(box);
    obsah->addLayout(spodek);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The signal is clicked and not toggled, so a user's click passes the state on to the
    // dependent boxes while setChecked from code does not. A loaded map with "Param02AV" on and
    // "Param0204" off therefore keeps "Param0204" off. The boxes are found by control id, so this
    // must run after the table loop.
    for (const int id : {kIdAdresaVyplaty, kIdSpojeniVyplaty}) {
        QCheckBox* hlavni = qobject_cast<QCheckBox*>(GetDlgItem(this, id));
        connect(hlavni, &QCheckBox::clicked, this, [this, id](bool zapnuto) {
            for (const ImportSetupPrepinac& p : kImportSetupPrepinace)
                if (id == kIdAdresaVyplaty ? importSetupPodAdresou(p.id)
                                           : importSetupPodSpojenim(p.id))
                    m_prepinace.value(QString::fromLatin1(p.klic))->setChecked(zapnuto);
            povolitVyplatu();
        });
    }
    // An empty map turns all switches on, which is the state shown until the caller sets its own
    // values.
    SetHodnoty({});
}

// Reads just the table, so a caller can learn which profile values to load before any dialog
// exists.
QStringList CUiImportSetupDlg::GetKlice()
{
    QStringList klice;
    for (const ImportSetupPrepinac& p : kImportSetupPrepinace)
        klice << QString::fromLatin1(p.klic);
    return klice << importSetupSkryty();
}

QCheckBox* CUiImportSetupDlg::GetPrepinac(const QString& klic) const
{
    return m_prepinace.value(klic);
}

// Walks the boxes and not the map, so names in the map that belong to no switch are ignored.
void CUiImportSetupDlg::SetHodnoty(const QMap<QString, bool>& hodnoty)
{
    for (auto it = m_prepinace.begin(); it != m_prepinace.end(); ++it)
        it.value()->setChecked(hodnoty.value(it.key(), true));
    m_skryty = hodnoty.value(importSetupSkryty(), true);
    povolitVyplatu();
}

// A greyed box is reported by its tick like the others; being disabled does not turn its value
// off.
QMap<QString, bool> CUiImportSetupDlg::GetHodnoty() const
{
    QMap<QString, bool> hodnoty;
    for (auto it = m_prepinace.begin(); it != m_prepinace.end(); ++it)
        hodnoty.insert(it.key(), it.value()->isChecked());
    hodnoty.insert(importSetupSkryty(), m_skryty);
    return hodnoty;
}

// For the pay-out group the loop sets the main switches and their dependants alike, as setChecked
// does not trigger the click handlers. The greyed state must be refreshed afterwards for the same
// reason.
void CUiImportSetupDlg::nastavit(int skupina, bool zapnuto)
{
    // The unseen switch is never changed; "Pracovní poměr" leaves "Úvazek" as it is.
    for (const ImportSetupPrepinac& p : kImportSetupPrepinace)
        if (skupina < 0 || p.skupina == skupina)
            m_prepinace.value(QString::fromLatin1(p.klic))->setChecked(zapnuto);
    povolitVyplatu();
}

// Changes just whether the dependent boxes can be clicked, not their ticks. Anything that sets the
// two main switches from code has to call it.
void CUiImportSetupDlg::povolitVyplatu()
{
    // Both names must remain in the table: GetPrepinac gives null for an unknown one and the
    // result is used at once.
    const bool adresa = GetPrepinac(QStringLiteral("Param02AV"))->isChecked();
    const bool spojeni = GetPrepinac(QStringLiteral("Param02BV"))->isChecked();
    for (const ImportSetupPrepinac& p : kImportSetupPrepinace) {
        QCheckBox* box = m_prepinace.value(QString::fromLatin1(p.klic));
        if (importSetupPodAdresou(p.id))
            box->setEnabled(adresa);
        else if (importSetupPodSpojenim(p.id))
            box->setEnabled(spojeni);
    }
}
