/*
 * Runs the settings dialog of a report, split into numbered pages with one tab each. A tab starts
 * as an empty placeholder; its page is built when the tab is first shown, and Nacist then copies
 * the shared CBoSestParametry into the controls. Leaving a tab, or pressing OK on the current one,
 * calls Ulozit, which writes the controls back and returns false to keep the user on a page with a
 * refused value. Values of pages already left are therefore in the shared object before OK is
 * pressed.
 */
#include "ui/CUiSestParametry.h"

#include "common/CItemSink.h"
#include "platform/StringTable.h"
#include "reports/CBoSestParametry.h"
#include "ui/CBo2ListBoxes.h"
#include "ui/CComboBoxItems.h"
#include "ui/DlgItem.h"
#include "ui/FilePickers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

// The pictures of the page orientation in place of the dialog's icons.
const QString kNaVysku = QString(QChar(0x25AF));
const QString kNaSirku = QString(QChar(0x25AD));
// The payroll sheet, whose pages lie across.
constexpr quint16 kKodMzdovyList = 18;

// Numbers a control and returns the same typed pointer, so that making, numbering and assigning
// fit in one expression. The ids repeat between pages: 6401 is the group name on page 1 and a
// check box on page 29, and 6143 stands on pages 6 and 10. A lookup by id therefore has to start
// at the page, not at the dialog.
template <class T> T* sId(T* prvek, int id)
{
    SetDlgCtrlID(prvek, id);
    return prvek;
}

// Gives the tab title for a page number. The numbers here and in vytvoritStranku are the same set,
// and a new page needs a case in both: without one here its tab has an empty title, without one
// there the tab stays blank. Only page 2 looks at the report code, where 33 has a title of its
// own.
QString sestParPopis(int stranka, quint16 kod)
{
    switch (stranka) {
    case 1:
        return QStringLiteral("Společné parametry");
    case 2:
        return kod == 33 ? platform::tr(6532)
                         : QStringLiteral("Parametry výplatní listiny s výčetkou");
    case 3:
        return QStringLiteral("Export výplatního lístku");
    case 4:
        return QStringLiteral("Text na výplatním lístku");
    case 5:
        return QStringLiteral("Stránka výplatních lístků");
    case 6:
        return QStringLiteral("Příkazy k úhradě");
    case 7:
        return QStringLiteral("Vzhled mzdového listu");
    case 11:
        return QStringLiteral("Nastavení přehledu srážek");
    case 9:
        return QStringLiteral("Nastavení rekapitulace");
    case 35:
        return QStringLiteral("Účetní jednotky");
    case 28:
        return QStringLiteral("Nastavení zdrojů");
    case 10:
        return QStringLiteral("Výkazy o pojištění");
    case 38:
        return QStringLiteral("Jméno, Příjmení, Telefon pracovníka, který agendu vyřizuje");
    case 29:
        return QStringLiteral("Potvrzení zaměstnavatele");
    case 21:
        return QStringLiteral("Parametry evidenčního listu");
    case 22:
    case 31:
        return QStringLiteral("Parametry žádosti o dávky SSP");
    case 24:
        return QStringLiteral("Datum vyhotovení");
    case 25:
        return QStringLiteral("Nastavení informací o změnách");
    case 26:
    case 27:
        return QStringLiteral("Nastavení vyúčtování daně");
    case 33:
        return QStringLiteral("Výpočet daně z příjmu");
    case 36:
        return QStringLiteral("Korekce - účetní jednotky");
    case 37:
        return QStringLiteral("Potvrzení zaměstnavatele pro účely posouzení nároku na podporu v "
                              "nezaměstnanosti");
    case 32:
        return QStringLiteral("Parametry evidenčního listu 2");
    case 14:
        return QStringLiteral("Nastavení platebního média");
    case 12:
        return QStringLiteral("Vzhled stránek");
    case 13:
        return QStringLiteral("Nastavení uživatelské sestavy");
    case 20:
        return QStringLiteral("Nastavení přístupu");
    case 30:
        return QStringLiteral("Nastavení textového editoru");
    case 34:
        return QStringLiteral("Nastavení tabulkového procesoru");
    default:
        return QString();
    }
}

// Adds string-table texts in the order given. The pages that use it store the chosen position and
// not the text id: with {6550, 6551} a stored 1 means text 6551. Inserting an id in the middle
// would change what settings saved earlier mean.
void naplnit(QComboBox* combo, std::initializer_list<int> texty)
{
    for (const int id : texty)
        combo->addItem(platform::tr(id));
}

// Code-list combos of a page: the entry of each stored code chosen (none when the list does
// not offer it), and back the code of each chosen entry, a code no entry offers kept as read.
template <class T, std::size_t N>
void nacistPolozky(const std::array<QComboBox*, N>& seznamy, const std::array<T, N>& kody)
{
    // findData answers -1 for a missing code, and setCurrentIndex(-1) then clears the box instead
    // of leaving the entry chosen before. The lists must have their entries before this runs,
    // which is why the pages fill them in their constructors.
    for (std::size_t i = 0; i < N; ++i)
        seznamy[i]->setCurrentIndex(seznamy[i]->findData(quint32(kody[i])));
}

// With `nicJeNula` a list with nothing chosen (a stored entry it no longer offers) gives 0, as
// the clerk saw it; otherwise the stored code stays.
template <class T, std::size_t N>
void ulozitPolozky(const std::array<QComboBox*, N>& seznamy, std::array<T, N>& kody,
                   bool nicJeNula = false)
{
    // Take a stored code 7 that the list no longer offers, so that nothing is chosen. With
    // nicJeNula the code becomes 0; without it the 7 is left in place. The value is cast to the
    // element type of the code array, so the entries must carry codes that fit it.
    for (std::size_t i = 0; i < N; ++i)
        if (seznamy[i]->currentIndex() >= 0)
            kody[i] = T(seznamy[i]->currentData().toUInt());
        else if (nicJeNula)
            kody[i] = T(0);
}

// Labelled code lists of a page, one to a row of `mrizka`, with ids from `prvniId`; `naplnit`
// fills list i.
template <std::size_t N, class Naplnit>
void pridatSeznamy(QGridLayout* mrizka, std::array<QComboBox*, N>& seznamy,
                   const char16_t* const (&popisy)[N], int prvniId, Naplnit naplnit)
{
    // Both arrays share the size N, so a missing or surplus label does not compile. The row, the
    // control id and the number given to the filler all come from i: with prvniId 6390 the third
    // list has id 6392 and stands in row 2. CComboBoxItems wraps the combo box as the sink the
    // parameter object writes its entries into.
    for (std::size_t i = 0; i < N; ++i) {
        seznamy[i] = sId(new QComboBox, prvniId + int(i));
        CComboBoxItems polozky(seznamy[i]);
        naplnit(int(i), polozky);
        mrizka->addWidget(new QLabel(QString::fromUtf16(popisy[i])), int(i), 0);
        mrizka->addWidget(seznamy[i], int(i), 1);
    }
}

// A millimetre field of the print shift: whole millimetres that fit its byte.
QLineEdit* milimetry(int id)
{
    // The validator keeps letters out while typing but lets numbers up to 999 through, so 300 can
    // be entered. The limit of 255 is tested in the Ulozit of page 1, together with the case of an
    // empty field.
    auto* pole = sId(new QLineEdit, id);
    pole->setAlignment(Qt::AlignRight);
    pole->setValidator(new QIntValidator(0, 999, pole));
    pole->setMaxLength(3);
    return pole;
}

// ---- page 1: the common parameters ----
class UiSestParList1 : public UiSestParList
{
public:
    // Creates the full set of controls first and then hides or disables what this report does not
    // offer. Hidden controls still exist, so Nacist and Ulozit can go through them without null
    // checks, and a hidden check box carries its setting through a save.
    UiSestParList1(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        m_autoMesicni =
            sId(new QCheckBox(QStringLiteral("automaticky vytvořit při měsíčním zúčtování")), 6178);
        m_autoRocni =
            sId(new QCheckBox(QStringLiteral("automaticky vytvořit při ročním zúčtování")), 6181);
        m_autoDan = sId(new QCheckBox(QStringLiteral(
                            "automaticky vytvořit  při zúčtování daně  (tj. leden, únor, březen)")),
                        6176);
        hlavni->addWidget(m_autoMesicni);
        hlavni->addWidget(m_autoRocni);
        hlavni->addWidget(m_autoDan);
        auto* mrizka = new QGridLayout;
        m_trideni = sId(new QLineEdit, 6401);
        m_trideni->setMaxLength(50);
        mrizka->addWidget(new QLabel(QStringLiteral("Skupinový název:")), 0, 0);
        mrizka->addWidget(m_trideni, 0, 1);
        m_tridit = sId(new QComboBox, 6183);
        mrizka->addWidget(m_tridit, 1, 0, 1, 2);
        m_varianta = sId(new QComboBox, 6175);
        mrizka->addWidget(m_varianta, 2, 0, 1, 2);
        hlavni->addLayout(mrizka);

        auto* vzhled = new QGroupBox(QStringLiteral("Vzhled stránek"));
        auto* ikony = new QHBoxLayout(vzhled);
        for (int i = 0; i < 3; ++i) {
            m_ikony[i] = sId(new QLabel, 6152 + i);
            ikony->addWidget(m_ikony[i]);
        }
        ikony->addWidget(new QLabel(QStringLiteral("...")));
        hlavni->addWidget(vzhled);

        auto* okraje = new QGroupBox(QStringLiteral("Posun okrajů"));
        auto* posun = new QGridLayout(okraje);
        m_smerX = sId(new QComboBox, 6173);
        naplnit(m_smerX, {6550, 6551});
        m_posunX = milimetry(6185);
        m_smerY = sId(new QComboBox, 6174);
        naplnit(m_smerY, {6552, 6553});
        m_posunY = milimetry(6186);
        posun->addWidget(m_smerX, 0, 0);
        posun->addWidget(m_posunX, 0, 1);
        posun->addWidget(m_smerY, 1, 0);
        posun->addWidget(m_posunY, 1, 1);
        hlavni->addWidget(okraje);

        m_konverzePopis = new QLabel(QStringLiteral("Při exportu do textového souboru"));
        m_konverze = sId(new QComboBox, 6171);
        hlavni->addWidget(m_konverzePopis);
        hlavni->addWidget(m_konverze);
        m_bezHlavicky = sId(new QCheckBox(QStringLiteral("Netisknout záhlaví stránky")), 6188);
        m_bezLoga = sId(new QCheckBox(QStringLiteral("Netisknout Loga (Bitmapy)")), 6195);
        m_velkaPismena = sId(new QCheckBox(QStringLiteral("Text převést na velká písmena")), 6187);
        hlavni->addWidget(m_bezHlavicky);
        hlavni->addWidget(m_bezLoga);
        hlavni->addWidget(m_velkaPismena);

        auto* oou = new QGroupBox(QStringLiteral("V patě stránky sestavy zobrazovat text o OOÚ"));
        auto* oouRadky = new QVBoxLayout(oou);
        const std::pair<int, const char16_t*> volby[] = {
            {6327, u"nevypisovat text o ochraně osobních údajů"},
            {6323, u"na první stránce"},
            {6324, u"na všech stránkách"},
            {6325, u"na první stránce pracovníka"},
            {6326, u"na začátku skupiny stránek"}};
        int index = 0;
        // The button group numbers its buttons by their position in the table, 0 to 4, and that
        // position is what gets stored: 0 is no text, 1 the first page, 2 every page. The control
        // ids 6323 to 6327 play no part in the stored value, so the rows must keep their order.
        for (const auto& [id, text] : volby) {
            auto* tlacitko = sId(new QRadioButton(QString::fromUtf16(text)), id);
            m_oou.addButton(tlacitko, index++);
            oouRadky->addWidget(tlacitko);
        }
        hlavni->addWidget(oou);
        hlavni->addStretch();

        // What the report offers.
        const quint16 kod = m_parametry.GetKod();
        // The sort texts depend on the report code, so this list is empty for a report without
        // any. It has to be filled before Nacist selects the stored position in it.
        for (const int id : CBoSestParametry::SeznamTrideni(kod))
            m_tridit->addItem(platform::tr(id));
        m_tridit->setEnabled(CBoSestParametry::MaSeznamTrideni(kod));
        naplnit(m_varianta, {5571, 5572, 5573, 5574});
        m_varianta->setVisible(m_parametry.IsVarianta());
        if (m_parametry.IsTextExport()) {
            naplnit(m_konverze, {6086, 6087, 6088, 6089});
        } else {
            m_konverze->hide();
            m_konverzePopis->hide();
            m_velkaPismena->hide();
        }
        m_bezLoga->setVisible(m_parametry.IsLogo());
        const bool sprava = m_parametry.IsSpravaSestav();
        // Disabled controls go on showing their values, and Ulozit still reads them. A user
        // without this right therefore saves the group name and the choice of text back as they
        // were loaded.
        m_trideni->setEnabled(sprava);
        for (const int id : {6327, 6323, 6324})
            GetDlgItem(this, id)->setEnabled(sprava);
        // The last two choices are hidden but remain in the button group. A stored 3 or 4 still
        // checks its hidden button in Nacist, and checkedId returns the same number in Ulozit, so
        // the setting survives a save although no visible button is marked.
        GetDlgItem(this, 6325)->hide();
        GetDlgItem(this, 6326)->hide();
        // The sideways picture needs both the print flag kTiskNaSirku and page 12 among the
        // report's pages; with one of them alone the picture stays upright. For the payroll sheet
        // the block further down replaces the three pictures again.
        const QString ikona =
            (m_parametry.GetDefinice().GetTisknout() & CAoSestParam::kTiskNaSirku) &&
                    m_parametry.MaStranku(12)
                ? kNaSirku
                : kNaVysku;
        for (QLabel* i : m_ikony)
            i->setText(ikona);
        // The payroll sheet prints its inner pages across; its front page too unless it is
        // set upright.
        if (m_parametry.GetKod() == kKodMzdovyList) {
            m_ikony[0]->setText(m_parametry.GetStranka7().svisla ? kNaVysku : kNaSirku);
            m_ikony[1]->setText(kNaSirku);
            m_ikony[2]->setText(kNaSirku);
        }
    }

    void Nacist() override
    {
        const CBoSestParametry::Stranka1& s = m_parametry.GetStranka1();
        m_autoMesicni->setChecked(s.autoMesicni != 0);
        m_autoRocni->setChecked(s.autoRocni != 0);
        m_autoDan->setChecked(s.autoDan != 0);
        m_trideni->setText(s.trideni);
        m_tridit->setCurrentIndex(s.trideniIndex);
        m_varianta->setCurrentIndex(s.varianta);
        m_smerX->setCurrentIndex(s.smerX);
        m_smerY->setCurrentIndex(s.smerY);
        m_posunX->setText(QString::number(s.posunX));
        m_posunY->setText(QString::number(s.posunY));
        // The conversion list has entries only when the report has a text export. Without it, this
        // test and the one in Ulozit pass the value by, so what is stored stays as it is.
        if (m_parametry.IsTextExport())
            m_konverze->setCurrentIndex(s.konverze);
        m_bezHlavicky->setChecked(s.bezHlavicky != 0);
        m_bezLoga->setChecked(s.bezLoga != 0);
        m_velkaPismena->setChecked(s.velkaPismena != 0);
        // button() returns null for a number outside 0 to 4. Nothing is checked then, checkedId
        // later gives -1, and Ulozit stores 0, the choice without a text.
        if (QAbstractButton* b = m_oou.button(s.oou))
            b->setChecked(true);
    }

    bool Ulozit() override
    {
        // Both shifts are tested before the first assignment below, so a refusal leaves the stored
        // page as it was. An empty field fails in toInt and is refused as well. Focus and
        // selection go to the field at fault, and the second field is looked at only once the
        // first one passes.
        for (QLineEdit* pole : {m_posunX, m_posunY}) {
            bool ok = false;
            const int hodnota = pole->text().toInt(&ok);
            if (!ok || hodnota < 0 || hodnota > 255) {
                QMessageBox::warning(
                    this, window()->windowTitle(),
                    QStringLiteral("Posun okrajů musí být celé číslo od 0 do 255 mm."));
                pole->setFocus();
                pole->selectAll();
                return false;
            }
        }
        CBoSestParametry::Stranka1& s = m_parametry.GetStranka1();
        s.autoMesicni = m_autoMesicni->isChecked() ? 1 : 0;
        s.autoRocni = m_autoRocni->isChecked() ? 1 : 0;
        s.autoDan = m_autoDan->isChecked() ? 1 : 0;
        s.trideni = m_trideni->text();
        s.trideniIndex = m_tridit->currentIndex();
        // currentIndex is -1 while nothing is chosen. The max turns that into 0, the first entry,
        // so these settings never receive a negative position.
        s.varianta = std::max(0, m_varianta->currentIndex());
        s.smerX = std::max(0, m_smerX->currentIndex());
        s.smerY = std::max(0, m_smerY->currentIndex());
        s.posunX = m_posunX->text().toInt();
        s.posunY = m_posunY->text().toInt();
        if (m_parametry.IsTextExport())
            s.konverze = std::max(0, m_konverze->currentIndex());
        s.bezHlavicky = m_bezHlavicky->isChecked() ? 1 : 0;
        s.bezLoga = m_bezLoga->isChecked() ? 1 : 0;
        s.velkaPismena = m_velkaPismena->isChecked() ? 1 : 0;
        s.oou = std::max(0, m_oou.checkedId());
        return true;
    }

private:
    QCheckBox* m_autoMesicni;
    QCheckBox* m_autoRocni;
    QCheckBox* m_autoDan;
    QLineEdit* m_trideni;
    QComboBox* m_tridit;
    QComboBox* m_varianta;
    QLabel* m_ikony[3];
    QComboBox* m_smerX;
    QLineEdit* m_posunX;
    QComboBox* m_smerY;
    QLineEdit* m_posunY;
    QLabel* m_konverzePopis;
    QComboBox* m_konverze;
    QCheckBox* m_bezHlavicky;
    QCheckBox* m_bezLoga;
    QCheckBox* m_velkaPismena;
    QButtonGroup m_oou;
};

QCheckBox* zaskrtavatko(int id, const char16_t* text)
{
    return sId(new QCheckBox(QString::fromUtf16(text)), id);
}

// ---- page 2: the payout list and the list of paid employees ----
class UiSestParList2 : public UiSestParList
{
public:
    UiSestParList2(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        m_dvojRadky = zaskrtavatko(6184, u"použít dvojnásobné řádkování (vysoké řádky)");
        m_bezCastek = zaskrtavatko(6179, u"nezobrazovat vyplácené částky");
        m_bezJmen = zaskrtavatko(6177, u"netisknout řádky se jmény pracovníků");
        m_bezVycetky = zaskrtavatko(6182, u"nezobrazovat výčetku za každým útvarem");
        for (QCheckBox* c : {m_dvojRadky, m_bezCastek, m_bezJmen, m_bezVycetky})
            hlavni->addWidget(c);
        auto* radek = new QHBoxLayout;
        m_bankovkaPopis = new QLabel(QStringLiteral("Maximální hodnota bankovky ve výčetce:"));
        m_bankovka = sId(new QComboBox, 6172);
        radek->addWidget(m_bankovkaPopis);
        radek->addWidget(m_bankovka);
        hlavni->addLayout(radek);
        m_hotove = zaskrtavatko(6189, u"Uvádět způsob výplaty (Osobně - Hotovost)");
        m_adresa = zaskrtavatko(6190, u"Uvádět způsob výplaty (Na Adresu)");
        m_banka = zaskrtavatko(6191, u"Uvádět způsob výplaty (Na Bankovní spojení)");
        for (QCheckBox* c : {m_hotove, m_adresa, m_banka})
            hlavni->addWidget(c);
        hlavni->addStretch();
        const quint16 kod = m_parametry.GetKod();
        // Reports 21 and 33 keep the line spacing and the three ways of payment, and lose the
        // banknote list with the boxes about amounts, names and the breakdown. Report 32 is the
        // other way round: it hides the ways of payment and offers 50 and 100 as the largest
        // banknote. Any other code offers 1000, 2000 and 5000 and hides nothing.
        if (kod == 21 || kod == 33) {
            for (QWidget* w : std::initializer_list<QWidget*>{m_bankovka, m_bankovkaPopis,
                                                              m_bezJmen, m_bezCastek, m_bezVycetky})
                w->hide();
        } else {
            if (kod == 32)
                for (QWidget* w : std::initializer_list<QWidget*>{m_hotove, m_adresa, m_banka})
                    w->hide();
            for (const int hodnota :
                 kod == 32 ? std::vector<int>{50, 100} : std::vector<int>{1000, 2000, 5000})
                m_bankovka->addItem(QString::number(hodnota), hodnota);
        }
        // The banknote is stored at the moment the user picks it, and Ulozit does not touch it.
        // activated fires for a user's choice and not for setCurrentIndex, so Nacist can select or
        // clear an entry without changing the stored value. A value that matches no entry thus
        // stays until another one is picked.
        connect(m_bankovka, &QComboBox::activated, this, [this](int index) {
            m_parametry.GetStranka2().bankovka = m_bankovka->itemData(index).toInt();
        });
    }

    void Nacist() override
    {
        const CBoSestParametry::Stranka2& s = m_parametry.GetStranka2();
        m_dvojRadky->setChecked(s.dvojRadky != 0);
        m_bezCastek->setChecked(s.bezCastek != 0);
        m_bezJmen->setChecked(s.bezJmen != 0);
        m_bezVycetky->setChecked(s.bezVycetky != 0);
        m_hotove->setChecked(s.hotove != 0);
        m_adresa->setChecked(s.adresa != 0);
        m_banka->setChecked(s.banka != 0);
        // The entry that begins with the stored value; none when there is none.
        m_bankovka->setCurrentIndex(-1);
        // The comparison is by the beginning of the entry's text: 2000 selects the entry "2000",
        // while 0 matches none of the entries and leaves the box empty. The first match wins, so
        // the order of the entries counts.
        for (int i = 0; i < m_bankovka->count(); ++i)
            if (m_bankovka->itemText(i).startsWith(QString::number(s.bankovka))) {
                m_bankovka->setCurrentIndex(i);
                break;
            }
    }

    bool Ulozit() override
    {
        CBoSestParametry::Stranka2& s = m_parametry.GetStranka2();
        s.dvojRadky = m_dvojRadky->isChecked() ? 1 : 0;
        s.bezCastek = m_bezCastek->isChecked() ? 1 : 0;
        s.bezJmen = m_bezJmen->isChecked() ? 1 : 0;
        s.bezVycetky = m_bezVycetky->isChecked() ? 1 : 0;
        // A number other than 0 and 1 read from the text stays while its box is not changed.
        const auto priznak = [](QCheckBox* c, qint32 byl) {
            // A checked box with a stored 3 gives 3 again, a checked box with a stored 0 gives 1,
            // and an unchecked box gives 0. Once a 0 has been saved the former number is gone, and
            // checking the box again yields 1.
            return c->isChecked() ? (byl != 0 ? byl : 1) : 0;
        };
        s.hotove = priznak(m_hotove, s.hotove);
        s.adresa = priznak(m_adresa, s.adresa);
        s.banka = priznak(m_banka, s.banka);
        return true;
    }

private:
    QCheckBox* m_dvojRadky;
    QCheckBox* m_bezCastek;
    QCheckBox* m_bezJmen;
    QCheckBox* m_bezVycetky;
    QLabel* m_bankovkaPopis;
    QComboBox* m_bankovka;
    QCheckBox* m_hotove;
    QCheckBox* m_adresa;
    QCheckBox* m_banka;
};

// ---- page 6: the payment orders ----
class UiSestParList6 : public UiSestParList
{
public:
    UiSestParList6(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* mrizka = new QGridLayout(this);
        m_formular = sId(new QComboBox, 6145);
        // The position in this list is the stored form number, from 0 to 3.
        naplnit(m_formular, {6205, 6206, 6207, 4990});
        m_pocet = sId(new QLineEdit, 6146);
        m_pocet->setValidator(new QIntValidator(0, 65535, m_pocet));
        m_splatnost = sId(new QLineEdit, 6143);
        m_splatnost->setMaxLength(20);
        m_maxCastka = sId(new QLineEdit, 6144);
        m_maxCastka->setValidator(new QIntValidator(m_maxCastka));
        const std::pair<const char16_t*, QWidget*> radky[] = {
            {u"Formulář:", m_formular},
            {u"Počet příkazů na jednom formuláři:", m_pocet},
            {u"Datum splatnosti nahradit:", m_splatnost},
            {u"Max částka na hr.příkazu:", m_maxCastka}};
        int radek = 0;
        for (const auto& [popis, prvek] : radky) {
            mrizka->addWidget(new QLabel(QString::fromUtf16(popis)), radek, 0);
            mrizka->addWidget(prvek, radek++, 1);
        }
        mrizka->setRowStretch(radek, 1);
    }

    void Nacist() override
    {
        const CBoSestParametry::Stranka6& s = m_parametry.GetStranka6();
        m_formular->setCurrentIndex(s.formular);
        m_pocet->setText(QString::number(s.pocet));
        m_splatnost->setText(s.splatnost);
        m_maxCastka->setText(QString::number(s.maxCastka));
    }

    bool Ulozit() override
    {
        bool ok = false;
        // Both numbers are converted and tested before anything is written, so a refusal leaves
        // the stored page untouched. The validators only restrict typing and let an unfinished
        // field stand; an empty one is caught here because toInt fails on it. The limits 0 and
        // 65535 are themselves accepted.
        const int pocet = m_pocet->text().toInt(&ok);
        if (!ok || pocet < 0 || pocet > 65535) {
            QMessageBox::warning(this, window()->windowTitle(),
                                 QStringLiteral("Zadejte celé číslo od 0 do 65535."));
            m_pocet->setFocus();
            return false;
        }
        const qint32 castka = m_maxCastka->text().toInt(&ok);
        if (!ok) {
            QMessageBox::warning(this, window()->windowTitle(),
                                 QStringLiteral("Zadejte celé číslo."));
            m_maxCastka->setFocus();
            return false;
        }
        CBoSestParametry::Stranka6& s = m_parametry.GetStranka6();
        s.formular = std::max(0, m_formular->currentIndex());
        s.pocet = pocet;
        s.splatnost = m_splatnost->text();
        s.maxCastka = castka;
        return true;
    }

private:
    QComboBox* m_formular;
    QLineEdit* m_pocet;
    QLineEdit* m_splatnost;
    QLineEdit* m_maxCastka;
};

// ---- page 7: the payroll sheet ----
class UiSestParList7 : public UiSestParList
{
public:
    UiSestParList7(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        m_poznamka = zaskrtavatko(6164, u"Tisknout na mzdovém listu poznámku");
        m_osobni = zaskrtavatko(6165, u"Tisknout na mzdovém listu osobní data");
        m_svisla = zaskrtavatko(6162, u"Úvodní strana mzdového listu je svislá");
        m_suda = zaskrtavatko(6163, u"Strany jednoho pracovníka doplnit na sudý počet");
        for (QCheckBox* c : {m_poznamka, m_osobni, m_svisla, m_suda})
            hlavni->addWidget(c);
        auto* ikony = new QHBoxLayout;
        m_ikona = sId(new QLabel, 6152);
        ikony->addWidget(m_ikona);
        ikony->addWidget(new QLabel(kNaSirku));
        ikony->addWidget(new QLabel(kNaSirku));
        ikony->addWidget(new QLabel(QStringLiteral("...")));
        ikony->addStretch();
        hlavni->addLayout(ikony);
        hlavni->addStretch();
        // The small picture of the front page follows the box while the user clicks. The two
        // pictures beside it are constant, since the inner pages of the payroll sheet lie across.
        connect(m_svisla, &QCheckBox::toggled, this,
                [this](bool svisla) { m_ikona->setText(svisla ? kNaVysku : kNaSirku); });
    }

    void Nacist() override
    {
        const CBoSestParametry::Stranka7& s = m_parametry.GetStranka7();
        m_poznamka->setChecked(s.poznamka != 0);
        m_osobni->setChecked(s.osobni != 0);
        m_svisla->setChecked(s.svisla != 0);
        m_suda->setChecked(s.suda != 0);
        // The picture is set here as well because toggled fires only on a change: a new box is
        // unchecked, so loading a stored 0 sends no signal and the label would stay empty.
        m_ikona->setText(s.svisla ? kNaVysku : kNaSirku);
    }

    bool Ulozit() override
    {
        CBoSestParametry::Stranka7& s = m_parametry.GetStranka7();
        s.poznamka = m_poznamka->isChecked() ? 1 : 0;
        s.osobni = m_osobni->isChecked() ? 1 : 0;
        s.svisla = m_svisla->isChecked() ? 1 : 0;
        s.suda = m_suda->isChecked() ? 1 : 0;
        return true;
    }

private:
    QCheckBox* m_poznamka;
    QCheckBox* m_osobni;
    QCheckBox* m_svisla;
    QCheckBox* m_suda;
    QLabel* m_ikona;
};

// A whole number typed into a field, within its range; the message and the focus when not.
bool cisloPole(QLineEdit* pole, quint32 od, quint32 az, quint32& hodnota)
{
    // The text is read into 64 bits, so 5000000000 is still a number and gets refused by the upper
    // limit instead of wrapping around in 32 bits. Both limits are part of the range. The result
    // is written on success only; after a refusal the caller's variable keeps what it held, which
    // the pages rely on when they stop at the first false.
    bool ok = false;
    const qulonglong cislo = pole->text().trimmed().toULongLong(&ok);
    if (!ok || cislo < od || cislo > az) {
        QMessageBox::warning(pole->window(), pole->window()->windowTitle(),
                             QStringLiteral("Zadejte celé číslo od %1 do %2.").arg(od).arg(az));
        pole->setFocus();
        pole->selectAll();
        return false;
    }
    hodnota = quint32(cislo);
    return true;
}

// No validator is attached, so anything can be typed; the check waits until the page calls
// cisloPole.
QLineEdit* ciselnePole(int id)
{
    auto* pole = sId(new QLineEdit, id);
    pole->setAlignment(Qt::AlignRight);
    return pole;
}

// ---- page 11: the deductions overview's export layout ----
class UiSestParList11 : public UiSestParList
{
public:
    UiSestParList11(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        // Builds one group box with its rows. The index into m_pole and the control id both grow
        // from prvni: in the group starting at 3, the second row is m_pole[4] with id 6209. The
        // three calls start at 0, 3 and 6 and fill the nine places without a gap, matching the
        // order of the stored numbers.
        const auto skupina =
            [&](const char16_t* nazev, int prvni,
                std::initializer_list<std::pair<const char16_t*, const char16_t*>> popisy) {
                auto* box = new QGroupBox(QString::fromUtf16(nazev));
                auto* mrizka = new QGridLayout(box);
                int radek = 0;
                for (const auto& [pred, za] : popisy) {
                    m_pole[std::size_t(prvni + radek)] = ciselnePole(6205 + prvni + radek);
                    mrizka->addWidget(new QLabel(QString::fromUtf16(pred)), radek, 0);
                    mrizka->addWidget(m_pole[std::size_t(prvni + radek)], radek, 1);
                    mrizka->addWidget(new QLabel(QString::fromUtf16(za)), radek, 2);
                    ++radek;
                }
                hlavni->addWidget(box);
            };
        skupina(u"Nastavení exportu", 0,
                {{u"Délka stránky:", u"řádků"},
                 {u"Šířka stránky:", u"znaků"},
                 {u"Šířka levého sloupce:", u"%"}});
        skupina(u"Levý sloupec", 3,
                {{u"Šířka 1.části:", u"%"}, {u"Šířka 2.části:", u"%"}, {u"Šířka 3.části:", u"%"}});
        skupina(u"Pravý sloupec", 6,
                {{u"Šířka 1.části:", u"%"}, {u"Šířka 2.části:", u"%"}, {u"Šířka 3.části:", u"%"}});
        auto* puvodni = sId(new QPushButton(QStringLiteral("Původní nastavení ")), 6214);
        // The default layout comes from string 6023, parsed in the same form as a stored page. It
        // goes straight into the shared parameters, and Nacist then shows it, including its
        // warning if the widths break the rule.
        connect(puvodni, &QPushButton::clicked, this, [this] {
            m_parametry.GetStranka11() = CBoSestParametry::CistStranku11(platform::tr(6023));
            Nacist();
        });
        hlavni->addWidget(puvodni, 0, Qt::AlignLeft);
        hlavni->addStretch();
    }

    void Nacist() override
    {
        // The values are shown even when the width check fails, so the user can correct them. The
        // same check in Ulozit refuses to save them.
        const CBoSestParametry::Stranka11& s = m_parametry.GetStranka11();
        for (std::size_t i = 0; i < m_pole.size(); ++i)
            m_pole[i]->setText(QString::number(s.hodnoty[i]));
        // Stored widths that break the rule are said as the page opens.
        if (const int zprava = CBoSestParametry::KontrolaSirek(s))
            QMessageBox::warning(this, window()->windowTitle(), platform::tr(zprava));
    }

    bool Ulozit() override
    {
        // The numbers are collected in a separate object and copied over at the end, so a refusal
        // halfway leaves the stored page whole. Index 2, the width of the left column, must lie
        // between 20 and 80 percent; the other eight take any unsigned 32-bit number here and
        // depend on the width check that follows.
        CBoSestParametry::Stranka11 nove;
        for (std::size_t i = 0; i < m_pole.size(); ++i)
            if (!cisloPole(m_pole[i], i == 2 ? 20 : 0, i == 2 ? 80 : 0xFFFFFFFFu, nove.hodnoty[i]))
                return false;
        if (const int zprava = CBoSestParametry::KontrolaSirek(nove)) {
            QMessageBox::warning(this, window()->windowTitle(), platform::tr(zprava));
            // The width check returns a message id, not the field at fault, so the focus goes to
            // the first width of the left column.
            m_pole[3]->setFocus();
            return false;
        }
        m_parametry.GetStranka11() = nove;
        return true;
    }

private:
    std::array<QLineEdit*, 9> m_pole{};
};

// ---- page 14: the files of a payment medium ----
class UiSestParList14 : public UiSestParList
{
public:
    UiSestParList14(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* mrizka = new QGridLayout(this);
        m_omezit = zaskrtavatko(6196, u"Max.počet plateb v souboru platebního média");
        m_rada = zaskrtavatko(6197, u"Číselná řada v názvu souboru (AAAAAA-####9.AAA)");
        m_maxPlateb = ciselnePole(6198);
        m_podrobne = zaskrtavatko(6346, u"Podrobný rozpis pojistného na pracovní poměry");
        m_maxPolozek = ciselnePole(6347);
        mrizka->addWidget(m_omezit, 0, 0, 1, 3);
        mrizka->addWidget(m_rada, 1, 0, 1, 3);
        mrizka->addWidget(new QLabel(QStringLiteral("Max. počet plateb:")), 2, 0);
        mrizka->addWidget(m_maxPlateb, 2, 1);
        mrizka->addWidget(new QLabel(QStringLiteral("v souboru")), 2, 2);
        mrizka->addWidget(m_podrobne, 3, 0, 1, 3);
        mrizka->addWidget(new QLabel(QStringLiteral("Max. počet položek:")), 4, 0);
        mrizka->addWidget(m_maxPolozek, 4, 1);
        mrizka->addWidget(new QLabel(QStringLiteral("ve skupině")), 4, 2);
        mrizka->setRowStretch(5, 1);
    }

    void Nacist() override
    {
        const CBoSestParametry::Stranka14& s = m_parametry.GetStranka14();
        m_omezit->setChecked(s.omezitPlatby != 0);
        m_rada->setChecked(s.ciselnaRada != 0);
        m_maxPlateb->setText(QString::number(s.maxPlateb));
        m_podrobne->setChecked(s.podrobne != 0);
        m_maxPolozek->setText(QString::number(s.maxPolozek));
    }

    bool Ulozit() override
    {
        // Both fields are checked into local variables before the first assignment. The || stops
        // at the first refusal, so the user gets one message at a time.
        quint32 plateb = 0;
        quint32 polozek = 0;
        if (!cisloPole(m_maxPlateb, 0, 65535, plateb) ||
            !cisloPole(m_maxPolozek, 0, 65535, polozek))
            return false;
        CBoSestParametry::Stranka14& s = m_parametry.GetStranka14();
        s.omezitPlatby = m_omezit->isChecked() ? 1 : 0;
        s.ciselnaRada = m_rada->isChecked() ? 1 : 0;
        // The upper limit 65535 given to cisloPole is what makes this narrowing lossless.
        s.maxPlateb = quint16(plateb);
        s.podrobne = m_podrobne->isChecked() ? 1 : 0;
        s.maxPolozek = quint16(polozek);
        return true;
    }

private:
    QCheckBox* m_omezit;
    QCheckBox* m_rada;
    QLineEdit* m_maxPlateb;
    QCheckBox* m_podrobne;
    QLineEdit* m_maxPolozek;
};

// A number field of a page: its control, where its value lies and its range.
struct CisloStranky
{
    // Also the suffix of the object names of the two labels, so page 5 can find a whole row by
    // this number.
    int id;
    const char16_t* popis;
    const char16_t* jednotka;
    // Points into the page's own working copy. Assigning a new value to that copy keeps its
    // address, so the pointer stays good across Nacist; a copy created elsewhere or moved would
    // leave it dangling.
    int* hodnota;
    // Both limits are inclusive and are passed to cisloPole as they stand. The type is unsigned,
    // so a field described by this struct cannot accept a negative number.
    quint32 od;
    quint32 az;
    // Null until pridatCisla creates the field. Loading and saving dereference it without a test,
    // so the rows have to be laid out first.
    QLineEdit* pole = nullptr;
};

// Lays out one row per entry and puts the new field back into the entry, which is why the vector
// is taken by reference and not as const. Replacing the vector afterwards would lose the fields.
void pridatCisla(QGridLayout* mrizka, std::vector<CisloStranky>& cisla, int radek = 0)
{
    for (CisloStranky& c : cisla) {
        c.pole = ciselnePole(c.id);
        auto* popis = new QLabel(QString::fromUtf16(c.popis));
        auto* jednotka = new QLabel(QString::fromUtf16(c.jednotka));
        // The labels get names built from the control id, for example "popis6291". Page 5 looks
        // them up by these names to hide a row together with its field, so the pattern must be the
        // same in both places.
        popis->setObjectName(QStringLiteral("popis%1").arg(c.id));
        jednotka->setObjectName(QStringLiteral("jednotka%1").arg(c.id));
        mrizka->addWidget(popis, radek, 0);
        mrizka->addWidget(c.pole, radek, 1);
        mrizka->addWidget(jednotka, radek, 2);
        ++radek;
    }
}

// ---- page 3: the pay slip's text export ----
// Page 3's width checks in the order of its fields: 0, or the message of the first that fails.
int kontrolaStranky3(const CBoSestParametry::Stranka3& s)
{
    // This joint check serves the moment when a complete page has just been loaded. Ulozit calls
    // the two parts separately, because there the header has to be judged before the later fields
    // have been read.
    if (const int zprava = CBoSestParametry::KontrolaHlavicky(s))
        return zprava;
    return CBoSestParametry::KontrolaSloupcu(s);
}

// Edits a working copy whose numbers are reached through the table m_cisla. Nacist copies the
// parameters in and shows them, Ulozit reads the fields back in table order with checks in
// between, and the copy returns to the parameters only when the last check has passed.
class UiSestParList3 : public UiSestParList
{
public:
    UiSestParList3(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        auto* mrizka = new QGridLayout;
        CBoSestParametry::Stranka3& s = m_kopie;
        // The order of the rows is also the order of checking. Rows f) and g) must come before h),
        // where the header's widths are tested, and c) must come before d), whose lower limit is
        // the value of c) just read: with 30 lines for the whole slip, d) accepts 30 to 100 and
        // refuses 25.
        m_cisla = {{6304, u"f) Šířka levé části hlavičky:", u"%", &s.cisla[6], 10, 90},
                   {6305, u"g) Šířka prostřední části hlavičky:", u"%", &s.cisla[7], 10, 90},
                   {6299, u"a) První lístek začíná na:", u"řádce", &s.cisla[1], 1, 100},
                   {6298, u"Počet lístků na stránce:", u"", &s.cisla[0], 1, 10},
                   {6303, u"e) Šířka výplatního lístku:", u"znaků", &s.cisla[5], 40, 140},
                   {6300, u"b) Délka hlavičky:", u"řádků", &s.cisla[2], 4, 100},
                   {6301, u"c) Počet řádků celého lístku:", u"", &s.cisla[3], 13, 100},
                   {6302, u"d) Další lístek začíná na:", u"řádce", &s.cisla[4], 13, 100},
                   {6306, u"h) Šířka levé části skryté oblasti:", u"%", &s.cisla[8], 20, 80},
                   {6307, u"i) Šířka levého sloupce:", u"%", &s.cisla[9], 10, 90},
                   {6308, u"j) Šířka prostředního sloupce:", u"%", &s.cisla[10], 10, 90}};
        pridatCisla(mrizka, m_cisla);
        m_trideni = sId(new QComboBox, 6296);
        naplnit(m_trideni, {6731, 6732, 6733, 6734, 6735, 6736, 6740});
        mrizka->addWidget(new QLabel(QStringLiteral("Třídit:")), int(m_cisla.size()), 0);
        mrizka->addWidget(m_trideni, int(m_cisla.size()), 1, 1, 2);
        hlavni->addLayout(mrizka);
        auto* puvodni = sId(new QPushButton(QStringLiteral("Původní nastavení ")), 6294);
        connect(puvodni, &QPushButton::clicked, this, [this] {
            // String 6020 holds the defaults for this page and also for page 5, each taking its
            // own part through its own parser. Here they go directly into the shared parameters,
            // and Nacist refreshes the working copy from there.
            m_parametry.GetStranka3() = CBoSestParametry::CistStranku3(platform::tr(6020));
            Nacist();
        });
        hlavni->addWidget(puvodni, 0, Qt::AlignLeft);
        hlavni->addStretch();
    }

    void Nacist() override
    {
        // The assignment replaces the contents but not the object, so the pointers in m_cisla now
        // see the loaded numbers. It has to come before the loop, which reads through them.
        m_kopie = m_parametry.GetStranka3();
        for (const CisloStranky& c : m_cisla)
            c.pole->setText(QString::number(*c.hodnota));
        m_trideni->setCurrentIndex(m_kopie.trideni);
        // Stored widths that break a rule are said as the page opens, the header's first.
        if (const int zprava = kontrolaStranky3(m_kopie))
            QMessageBox::warning(this, window()->windowTitle(), platform::tr(zprava));
    }

    bool Ulozit() override
    {
        const auto odmitnout = [this](int zprava) {
            QMessageBox::warning(this, window()->windowTitle(), platform::tr(zprava));
            return false;
        };
        // The header's widths are checked right after the sort list, before the fields of the
        // hidden area and the columns, as the page's fields are taken in their order.
        for (CisloStranky& c : m_cisla) {
            // Reached when the loop comes to row h), with the eight rows before it already in the
            // copy. The header check can therefore judge the new widths of f) and g), and its
            // message appears before any complaint about rows h) to j).
            if (c.id == kPrvniSloupcu) {
                m_kopie.trideni = m_trideni->currentIndex();
                if (const int zprava = CBoSestParametry::KontrolaHlavicky(m_kopie))
                    return odmitnout(zprava);
            }
            // d) starts at the earliest after the whole slip.
            const quint32 od = c.id == 6302 ? quint32(std::max(0, m_kopie.cisla[3])) : c.od;
            quint32 hodnota = 0;
            if (!cisloPole(c.pole, od, c.az, hodnota))
                return false;
            *c.hodnota = qint32(hodnota);
        }
        if (const int zprava = CBoSestParametry::KontrolaSloupcu(m_kopie))
            return odmitnout(zprava);
        // The only write to the shared parameters in this method. After an earlier refusal some
        // new numbers remain in the copy, but the fields still show what was typed and are read
        // again at the next attempt.
        m_parametry.GetStranka3() = m_kopie;
        return true;
    }

private:
    // h), the first field after the sort list.
    static constexpr int kPrvniSloupcu = 6306;
    // The entries of m_cisla point to members of this object, so it must live as long as they do
    // and may be changed only by assigning to it.
    CBoSestParametry::Stranka3 m_kopie;
    std::vector<CisloStranky> m_cisla;
    QComboBox* m_trideni;
};

// ---- page 4: the texts on the pay slip ----
class UiSestParList4 : public UiSestParList
{
public:
    UiSestParList4(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        auto* mrizka = new QGridLayout;
        m_zpracovani = sId(new QLineEdit, 6309);
        m_zpracovani->setMaxLength(120);
        mrizka->addWidget(new QLabel(QStringLiteral("Text o zpracování:")), 0, 0);
        mrizka->addWidget(m_zpracovani, 0, 1);
        mrizka->addWidget(new QLabel(QStringLiteral("Vzor textu:")), 1, 0);
        mrizka->addWidget(new QLabel(QStringLiteral("Zpracovala: Jana Nováková, tel. 555 123 456")),
                          1, 1);
        hlavni->addLayout(mrizka);
        auto* zprava = new QGroupBox(QStringLiteral("Zpráva pro pracovníky"));
        auto* zpravaRadky = new QVBoxLayout(zprava);
        m_zprava = sId(new QPlainTextEdit, 6310);
        m_zprava->setTabChangesFocus(true);
        zpravaRadky->addWidget(m_zprava);
        hlavni->addWidget(zprava);
        connect(m_zprava, &QPlainTextEdit::textChanged, this, [this] {
            // The message keeps to its 510 characters.
            const QString text = m_zprava->toPlainText();
            if (text.size() > kMaxZprava) {
                // setPlainText would emit textChanged and enter this handler again; the blocker
                // prevents the second run. Pasting a text that brings the message to 600
                // characters keeps the first 510. The cursor is moved to the end because
                // setPlainText puts it back to the start, in front of what the user has just
                // typed.
                QSignalBlocker blok(m_zprava);
                m_zprava->setPlainText(text.left(kMaxZprava));
                m_zprava->moveCursor(QTextCursor::End);
            }
        });
        auto* seznamy = new QGridLayout;
        m_misto = sId(new QComboBox, 6316);
        // This list is stored by position, unlike the two lists below it, which are stored by the
        // code in their item data.
        naplnit(m_misto, {6637, 6638, 6639, 6640, 6641});
        m_mezd = sId(new QComboBox, 6317);
        m_dohod = sId(new QComboBox, 6319);
        // Pairs of a stored code and its text, in the order shown to the user. Codes and positions
        // differ: the second entry has code 11, and code 1 stands in the eighth place. Entries may
        // be reordered freely as long as each keeps its code, because loading and saving go
        // through the item data.
        const std::pair<int, int> sloupce[] = {
            {0, 6624}, {11, 6625}, {12, 6626}, {13, 6627}, {14, 6628}, {15, 6629}, {16, 6630},
            {1, 6631}, {2, 6632},  {3, 6633},  {4, 6634},  {5, 6635},  {6, 6636}};
        for (QComboBox* c : {m_mezd, m_dohod})
            for (const auto& [data, text] : sloupce)
                c->addItem(platform::tr(text), data);
        const std::pair<const char16_t*, QComboBox*> radky[] = {
            {u"Text k identifikaci výplatního místa:", m_misto},
            {u"Text ve sloupci č.2 rozpisu mezd:", m_mezd},
            {u"Text ve sloupci č.2 rozpisu dohod:", m_dohod}};
        int radek = 0;
        for (const auto& [popis, combo] : radky) {
            seznamy->addWidget(new QLabel(QString::fromUtf16(popis)), radek, 0);
            seznamy->addWidget(combo, radek++, 1);
        }
        hlavni->addLayout(seznamy);
        const std::pair<int, const char16_t*> volby[] = {
            {6311,
             u"Zobrazit mzdové náklady (Hrubá mzda + (SP,ZP Zaměstnavatel) + Příspěvky pojištění)"},
            {6318, u"Nezobrazovat pracovní fond a odpracovanou, neodpracovanou dobu v hodinách"},
            {6312, u"Zobrazit adresu pracovníka"},
            {6313, u"Zobrazit výši nároku na dovolenou"},
            {6314, u"Zobrazit výši ročního platu (pokud je zadána)"},
            {6315, u"Zobrazit u výplaty na bankovní účet identifikaci účtu"}};
        // The place in the table is the index into the stored choices, not the control id: id 6318
        // stands second and is therefore volby[1]. A new box belongs at the end, and the size of
        // m_volby must grow with it.
        for (std::size_t i = 0; i < m_volby.size(); ++i) {
            m_volby[i] = zaskrtavatko(volby[i].first, volby[i].second);
            hlavni->addWidget(m_volby[i]);
        }
    }

    void Nacist() override
    {
        const CBoSestParametry::Stranka4& s = m_parametry.GetStranka4();
        m_zpracovani->setText(s.zpracovani);
        m_zprava->setPlainText(s.zprava);
        m_misto->setCurrentIndex(s.misto);
        // A code that is not in the table gives -1 and an empty box. Saving the page then stores 0
        // for it, which is the code of the first entry.
        m_mezd->setCurrentIndex(m_mezd->findData(s.sloupecMezd));
        m_dohod->setCurrentIndex(m_dohod->findData(s.sloupecDohod));
        for (std::size_t i = 0; i < m_volby.size(); ++i)
            m_volby[i]->setChecked(s.volby[i] != 0);
    }

    bool Ulozit() override
    {
        CBoSestParametry::Stranka4& s = m_parametry.GetStranka4();
        s.zpracovani = m_zpracovani->text();
        // The text is cut once more at saving, so the limit holds however the text came into the
        // field.
        s.zprava = m_zprava->toPlainText().left(kMaxZprava);
        s.misto = m_misto->currentIndex();
        // A combo with nothing chosen gives 0.
        s.sloupecMezd = m_mezd->currentIndex() < 0 ? 0 : m_mezd->currentData().toInt();
        s.sloupecDohod = m_dohod->currentIndex() < 0 ? 0 : m_dohod->currentData().toInt();
        for (std::size_t i = 0; i < m_volby.size(); ++i)
            s.volby[i] = m_volby[i]->isChecked() ? 1 : 0;
        return true;
    }

private:
    static constexpr int kMaxZprava = 510;
    QLineEdit* m_zpracovani;
    QPlainTextEdit* m_zprava;
    QComboBox* m_misto;
    QComboBox* m_mezd;
    QComboBox* m_dohod;
    std::array<QCheckBox*, 6> m_volby{};
};

// ---- page 5: the placement of printed pay slips ----
class UiSestParList5 : public UiSestParList
{
public:
    // The page works on a copy that the fields point into. The two check boxes and the defaults
    // button follow one pattern: take the controls into the copy, change what the choice implies,
    // and show the copy again. The shared parameters change only in Ulozit.
    UiSestParList5(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        m_jeden = zaskrtavatko(6147, u"Pouze 1 VL na stránku");
        m_obalka = zaskrtavatko(6148, u"Tisk VL pro vložení do obálky");
        hlavni->addWidget(m_jeden);
        hlavni->addWidget(m_obalka);
        m_rozdelit =
            sId(new QRadioButton(QStringLiteral(
                    "Pokud je maximální výška VL překročena, tak se VL rozdělí na více částí")),
                6333);
        m_prodlouzit =
            sId(new QRadioButton(QStringLiteral(
                    "Pokud je maximální výška VL překročena, tak se VL prodlouží do části "
                    "pro druhý VL")),
                6332);
        hlavni->addWidget(m_rozdelit);
        hlavni->addWidget(m_prodlouzit);
        auto* mrizka = new QGridLayout;
        CBoSestParametry::Stranka5& s = m_kopie;
        // The rows stand in the order B, D, A, C, while the copy holds A to D at indexes 0 to 3,
        // so each row names its element explicitly. The two heights need at least 4 lines, the two
        // starting lines may be 0, and 53 is the last line for the four of them.
        m_cisla = {{6290, u"B - maximální výška 1VL", u"řádce", &s.abcd[1], 4, 53},
                   {6292, u"D - maximální výška 2VL", u"řádků", &s.abcd[3], 4, 53},
                   {6289, u"A - začátek 1 VL na ", u"řádce", &s.abcd[0], 0, 53},
                   {6291, u"C - začátek 2 VL na ", u"řádků", &s.abcd[2], 0, 53}};
        pridatCisla(mrizka, m_cisla);
        hlavni->addLayout(mrizka);
        m_dva = sId(new QLabel(kNaVysku + kNaVysku), 6287);
        m_jedenObr = sId(new QLabel(kNaVysku), 6288);
        hlavni->addWidget(m_dva);
        hlavni->addWidget(m_jedenObr);
        auto* puvodni = sId(new QPushButton(QStringLiteral("Původní nastavení ")), 6293);
        connect(puvodni, &QPushButton::clicked, this, [this] {
            // The parser gets the copy and fills it in place, then the page is redrawn from it.
            // Unlike on page 3, the shared parameters are not touched until the page is saved.
            CBoSestParametry::CistStranku5(platform::tr(6020), m_kopie);
            zobrazit();
        });
        hlavni->addWidget(puvodni, 0, Qt::AlignLeft);
        hlavni->addStretch();
        // clicked reports a user's action only. The setChecked calls in zobrazit do not raise it,
        // so redrawing cannot start this handler again. The typed numbers are taken over first, or
        // the redraw would put the old ones back.
        connect(m_jeden, &QCheckBox::clicked, this, [this] {
            prevzit();
            if (!m_kopie.jedenNaStranku) {
                m_kopie.abcd[3] = 27;
                m_kopie.abcd[2] = 31;
                m_kopie.prekroceni = 0;
            }
            zobrazit();
        });
        connect(m_obalka, &QCheckBox::clicked, this, [this] {
            prevzit();
            if (m_kopie.obalka) {
                m_kopie.jedenNaStranku = 1;
                m_kopie.abcd[1] = 27;
                m_kopie.abcd[0] = 20;
                m_kopie.prekroceni = 0;
            }
            zobrazit();
        });
    }

    void Nacist() override
    {
        m_kopie = m_parametry.GetStranka5();
        zobrazit();
    }

    bool Ulozit() override
    {
        // isHidden tells whether the field itself was hidden, which zobrazit does for rows C and D
        // with a single slip. isVisible would be false also when a parent is not on the screen,
        // and the rows would then be skipped by mistake. Skipped rows keep their numbers in the
        // copy.
        for (CisloStranky& c : m_cisla) {
            // The second slip's fields count only while two slips share a page.
            if (c.pole->isHidden())
                continue;
            quint32 hodnota = 0;
            if (!cisloPole(c.pole, c.od, c.az, hodnota))
                return false;
            *c.hodnota = int(hodnota);
        }
        // Taken after the numbers have passed, directly before the copy goes back to the
        // parameters.
        prevzitVolby();
        m_parametry.GetStranka5() = m_kopie;
        return true;
    }

private:
    // The controls into the copy, fields that are not whole numbers left as they were.
    void prevzit()
    {
        // A quiet version of the reading in Ulozit: no message and no range test, because it runs
        // in the middle of a click. A number out of range, such as 99, goes into the copy and back
        // to the field, and is refused when the page is saved.
        for (CisloStranky& c : m_cisla) {
            bool ok = false;
            const int hodnota = c.pole->text().toInt(&ok);
            if (ok)
                *c.hodnota = hodnota;
        }
        prevzitVolby();
    }

    void prevzitVolby()
    {
        // prekroceni is 1 when the slip may run on into the place of the second one, and 0 when it
        // is divided. Reading one of the two radio buttons is enough, as checking one clears the
        // other.
        m_kopie.jedenNaStranku = m_jeden->isChecked() ? 1 : 0;
        m_kopie.obalka = m_obalka->isChecked() ? 1 : 0;
        m_kopie.prekroceni = m_prodlouzit->isChecked() ? 1 : 0;
    }

    void zobrazit()
    {
        // Draws the whole page from the copy, so the copy must be up to date before the call. The
        // boxes are set first because the visibility further down is derived from their state and
        // not from the copy.
        m_jeden->setChecked(m_kopie.jedenNaStranku != 0);
        m_obalka->setChecked(m_kopie.obalka != 0);
        (m_kopie.prekroceni ? m_prodlouzit : m_rozdelit)->setChecked(true);
        for (const CisloStranky& c : m_cisla)
            c.pole->setText(QString::number(*c.hodnota));
        // With the envelope chosen, one slip per page is compulsory, so the box stays checked and
        // locked.
        m_jeden->setEnabled(!m_obalka->isChecked());
        const bool dva = !m_jeden->isChecked();
        m_rozdelit->setVisible(dva);
        m_rozdelit->setEnabled(dva);
        // Rows C and D vanish together with their labels. The names must match those given in
        // pridatCisla: findChild returns null for an unknown name, and the call on it would crash.
        for (const int id : {6291, 6292}) {
            GetDlgItem(this, id)->setVisible(dva);
            findChild<QLabel*>(QStringLiteral("popis%1").arg(id))->setVisible(dva);
            findChild<QLabel*>(QStringLiteral("jednotka%1").arg(id))->setVisible(dva);
        }
        m_dva->setVisible(dva);
        m_jedenObr->setVisible(!dva);
    }

    CBoSestParametry::Stranka5 m_kopie;
    std::vector<CisloStranky> m_cisla;
    QCheckBox* m_jeden;
    QCheckBox* m_obalka;
    QRadioButton* m_rozdelit;
    QRadioButton* m_prodlouzit;
    QLabel* m_dva;
    QLabel* m_jedenObr;
};

// ---- page 9: the recapitulation ----
class UiSestParList9 : public UiSestParList
{
public:
    // Keeps two tables of numbers over one working copy, because the number of columns stands in
    // the upper grid and the three export numbers in a group box of their own. The tables are
    // loaded and checked the same way.
    UiSestParList9(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        CBoSestParametry::Stranka9& s = m_kopie;
        auto* horni = new QGridLayout;
        m_sloupcu = {{6221, u"Počet sloupců:", u"", &s.sloupcu, 1, 20}};
        pridatCisla(horni, m_sloupcu);
        hlavni->addLayout(horni);
        auto* export_ = new QGroupBox(QStringLiteral("Nastavení exportu"));
        auto* mrizka = new QGridLayout(export_);
        // The upper limit 0x7FFFFFFF is the largest value of a 32-bit int, the type the pointers
        // lead to, so the cast when saving cannot turn a number negative.
        m_cisla = {{6219, u"Délka stránky:", u"řádků", &s.delka, 0, 0x7FFFFFFF},
                   {6218, u"Šířka stránky:", u"znaků", &s.sirka, 0, 0x7FFFFFFF},
                   {6220, u"Šířka textového sloupce:", u"%", &s.textovy, 10, 90}};
        pridatCisla(mrizka, m_cisla);
        hlavni->addWidget(export_);
        m_celkem = zaskrtavatko(6223, u"Sloupec \"Celkem\" tisknout také na samostatnou stránku");
        hlavni->addWidget(m_celkem);
        auto* radek = new QHBoxLayout;
        m_rozpocetPopis = new QLabel(QStringLiteral("Útvar pro rozpočet SP:"));
        m_rozpocet = sId(new QComboBox, 6225);
        radek->addWidget(m_rozpocetPopis);
        radek->addWidget(m_rozpocet, 1);
        hlavni->addLayout(radek);
        m_podrobneSP = zaskrtavatko(6226, u"Podrobný rozpis SP");
        m_puvodni = zaskrtavatko(6227, u"Vytvářet rekapitulaci v původním formátu");
        m_tarif = zaskrtavatko(6228, u"Uvádět složky Platový tarif i Zvýšení tar.platu");
        m_mezisoucet =
            zaskrtavatko(6224, u"Přidávat mezisoučet Platového tarifu a Zvýšení tar.platu");
        m_pomery = zaskrtavatko(6346, u"Podrobný rozpis pojistného na pracovní poměry");
        for (QCheckBox* c : {m_podrobneSP, m_puvodni, m_tarif, m_mezisoucet, m_pomery})
            hlavni->addWidget(c);
        auto* puvodni = sId(new QPushButton(QStringLiteral("Původní nastavení ")), 6222);
        // The defaults go into the copy and the fields only. The shared parameters still hold the
        // earlier layout until Ulozit succeeds.
        connect(puvodni, &QPushButton::clicked, this, [this] {
            // Only the layout's four numbers; the boxes and the budget unit stay.
            CBoSestParametry::CistRozvrzeni9(platform::tr(6022), m_kopie);
            for (const CisloStranky& c : m_sloupcu)
                c.pole->setText(QString::number(*c.hodnota));
            for (const CisloStranky& c : m_cisla)
                c.pole->setText(QString::number(*c.hodnota));
        });
        hlavni->addWidget(puvodni, 0, Qt::AlignLeft);
        hlavni->addStretch();
        // The units are filled in at construction, before Nacist looks for the stored one. The
        // list is filled whether or not it is visible, so loading and saving treat both cases
        // alike.
        CComboBoxItems polozky(m_rozpocet);
        m_parametry.NaplnitRozpocet(polozky);
        m_rozpocet->setVisible(m_parametry.IsRozpocet());
        m_rozpocetPopis->setVisible(m_parametry.IsRozpocet());
    }

    void Nacist() override
    {
        m_kopie = m_parametry.GetStranka9();
        for (const CisloStranky& c : m_sloupcu)
            c.pole->setText(QString::number(*c.hodnota));
        for (const CisloStranky& c : m_cisla)
            c.pole->setText(QString::number(*c.hodnota));
        // This setting lies outside the page's structure, so it is read from the parameters and
        // not from the copy; Ulozit writes it separately as well.
        m_celkem->setChecked(m_parametry.GetCelkem() != 0);
        // A stored unit that is not offered selects nothing.
        m_rozpocet->setCurrentIndex(m_rozpocet->findData(quint32(m_kopie.rozpocet)));
        m_podrobneSP->setChecked(m_kopie.podrobneSP != 0);
        m_puvodni->setChecked(m_kopie.puvodni != 0);
        m_tarif->setChecked(m_kopie.tarif != 0);
        m_mezisoucet->setChecked(m_kopie.mezisoucet != 0);
        m_pomery->setChecked(m_kopie.podrobnePomery != 0);
    }

    bool Ulozit() override
    {
        // The numbers are checked first, the upper table before the export one. Each accepted
        // number goes into the copy at once, but the shared parameters are reached only after the
        // last one has passed.
        for (std::vector<CisloStranky>* skupina : {&m_sloupcu, &m_cisla})
            for (CisloStranky& c : *skupina) {
                quint32 hodnota = 0;
                if (!cisloPole(c.pole, c.od, c.az, hodnota))
                    return false;
                *c.hodnota = int(hodnota);
            }
        // What the clerk sees is what is kept: with no unit chosen (a stored one no longer
        // offered in this period) the report has none.
        m_kopie.rozpocet =
            m_rozpocet->currentIndex() >= 0 ? qint32(m_rozpocet->currentData().toUInt()) : 0;
        m_kopie.podrobneSP = m_podrobneSP->isChecked() ? 1 : 0;
        m_kopie.puvodni = m_puvodni->isChecked() ? 1 : 0;
        m_kopie.tarif = m_tarif->isChecked() ? 1 : 0;
        m_kopie.mezisoucet = m_mezisoucet->isChecked() ? 1 : 0;
        m_kopie.podrobnePomery = m_pomery->isChecked() ? 1 : 0;
        // From here nothing can fail, so the separate setting and the copy are stored together or
        // not at all.
        m_parametry.GetCelkem() = m_celkem->isChecked() ? 1 : 0;
        m_parametry.GetStranka9() = m_kopie;
        return true;
    }

private:
    CBoSestParametry::Stranka9 m_kopie;
    std::vector<CisloStranky> m_sloupcu;
    std::vector<CisloStranky> m_cisla;
    QCheckBox* m_celkem;
    QLabel* m_rozpocetPopis;
    QComboBox* m_rozpocet;
    QCheckBox* m_podrobneSP;
    QCheckBox* m_puvodni;
    QCheckBox* m_tarif;
    QCheckBox* m_mezisoucet;
    QCheckBox* m_pomery;
};

// ---- page 28: the funding sources of a budget report ----
class UiSestParList28 : public UiSestParList
{
public:
    UiSestParList28(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        auto* box = new QGroupBox(QStringLiteral(" Přiřazení zdrojů "));
        auto* mrizka = new QGridLayout(box);
        const char16_t* const popisy[] = {u"Zdroj pro státní rozpočet (včetně <nezadáno>):",
                                          u"Zdroj pro jiné činnosti (dříve HČ):", u"Zdroj pro ESF:",
                                          u"Zdroj pro fond odměn:", u"Zdroj pro ostatní zdroje:"};
        // The five lists get the same sources; the list number is ignored by this filler. Rows and
        // stored codes correspond by index, so the labels must keep their order.
        pridatSeznamy(mrizka, m_zdroje, popisy, 6390,
                      [this](int, CItemSink& seznam) { m_parametry.NaplnitZdroje(seznam); });
        hlavni->addWidget(box);
        hlavni->addStretch();
    }

    void Nacist() override { nacistPolozky(m_zdroje, m_parametry.GetStranka28().zdroje); }

    bool Ulozit() override
    {
        // The last argument makes an empty choice count as 0, so a source that is no longer
        // offered is dropped on saving and not kept unseen.
        ulozitPolozky(m_zdroje, m_parametry.GetStranka28().zdroje, true);
        return true;
    }

private:
    std::array<QComboBox*, 5> m_zdroje{};
};

// ---- page 35: the accounting units ----
class UiSestParList35 : public UiSestParList
{
public:
    UiSestParList35(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        auto* box = new QGroupBox(QStringLiteral("Nastavení účetních jednotek"));
        auto* mrizka = new QGridLayout(box);
        // The unit types and their codes (another set for the accounting of report 99).
        const bool korekce = m_parametry.GetKod() == 99;
        // Each text has two codes, the first for ordinary reports and the second for report 99.
        // The same number can mean different things: 102 is text 6876 in the first set and text
        // 7060 in the second. A stored code must therefore be read with the report code in mind.
        // Code 0, no unit, is common to both.
        const std::pair<int, std::pair<int, int>> typy[] = {{6528, {0, 0}},
                                                            {7060, {110, 102}},
                                                            {6719, {100, 103}},
                                                            {5962, {101, 104}},
                                                            {6876, {102, 105}}};
        for (std::size_t i = 0; i < m_typy.size(); ++i) {
            // The four rows offer the same types and differ in the control id, 6439 to 6442, and
            // in the stored element they belong to.
            m_typy[i] = sId(new QComboBox, 6439 + int(i));
            for (const auto& [text, kody] : typy)
                m_typy[i]->addItem(platform::tr(text), korekce ? kody.second : kody.first);
            mrizka->addWidget(new QLabel(QStringLiteral("Typ účetní jednotky (ř.%1):").arg(i + 1)),
                              int(i), 0);
            mrizka->addWidget(m_typy[i], int(i), 1);
        }
        hlavni->addWidget(box);
        hlavni->addStretch();
    }

    void Nacist() override
    {
        for (std::size_t i = 0; i < m_typy.size(); ++i)
            m_typy[i]->setCurrentIndex(
                m_typy[i]->findData(int(m_parametry.GetStranka35().typy[i])));
    }

    bool Ulozit() override
    {
        // A type no entry offers is saved as none, as the clerk saw it.
        for (std::size_t i = 0; i < m_typy.size(); ++i)
            m_parametry.GetStranka35().typy[i] =
                m_typy[i]->currentIndex() >= 0 ? quint16(m_typy[i]->currentData().toInt()) : 0;
        return true;
    }

private:
    std::array<QComboBox*, 4> m_typy{};
};

// ---- page 10: the insurance statements ----
class UiSestParList10 : public UiSestParList
{
public:
    UiSestParList10(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        const std::pair<int, const char16_t*> volby[] = {
            {6233, u"Jako datum určený k výplatě uvádět skutečný den výplaty"},
            {6234,
             u"Jako datum určený k výplatě uvádět předpokládaný den výplaty (i nepracovní den)"}};
        int index = 0;
        // The first button gets the group number 0, the actual day of payment, and the second 1,
        // the expected day. That number is what is stored.
        for (const auto& [id, text] : volby) {
            auto* b = sId(new QRadioButton(QString::fromUtf16(text)), id);
            m_den.addButton(b, index++);
            hlavni->addWidget(b);
        }
        m_prazdne = zaskrtavatko(6235, u"Tisknout prázdné formuláře pro velkou organizaci");
        hlavni->addWidget(m_prazdne);
        auto* radek = new QHBoxLayout;
        m_splatnost = sId(new QLineEdit, 6143);
        m_splatnost->setMaxLength(20);
        radek->addWidget(new QLabel(QStringLiteral("Datum splatnosti nahradit:")));
        radek->addWidget(m_splatnost);
        hlavni->addLayout(radek);
        hlavni->addStretch();
    }

    void Nacist() override
    {
        const CBoSestParametry::Stranka10& s = m_parametry.GetStranka10();
        // For a stored number other than 0 and 1 there is no button, so none is checked.
        if (QAbstractButton* b = m_den.button(s.denVyplaty))
            b->setChecked(true);
        m_prazdne->setChecked(s.prazdneFormulare != 0);
        m_splatnost->setText(s.splatnost);
    }

    bool Ulozit() override
    {
        CBoSestParametry::Stranka10& s = m_parametry.GetStranka10();
        // checkedId is -1 while no button is checked. Skipping the assignment then keeps a stored
        // number this page cannot show, instead of replacing it with -1.
        if (m_den.checkedId() >= 0)
            s.denVyplaty = m_den.checkedId();
        s.prazdneFormulare = m_prazdne->isChecked() ? 1 : 0;
        s.splatnost = m_splatnost->text();
        return true;
    }

private:
    QButtonGroup m_den;
    QCheckBox* m_prazdne;
    QLineEdit* m_splatnost;
};

// ---- page 29: the employer's confirmation ----
class UiSestParList29 : public UiSestParList
{
public:
    UiSestParList29(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        // Line order; the group (0 pages, 1 content, 2 none) and the visibility switch (-1 none).
        struct Polozka
        {
            int id;
            const char16_t* text;
            int skupina;
            int prepinac;
        };
        // The row number is the index into the stored lines and must not change, although the rows
        // are spread over three places on the page. The last column names a visibility switch;
        // several rows share one, for example switch 2 governs the number of the identity card,
        // the birth number and the date of birth.
        const Polozka polozky[] = {
            {6395, u"Tisknout první stránku", 0, 0},
            {6396, u"Tisknout druhou stránku", 0, 0},
            {6397, u"Pracovní neschopnosti", 1, 1},
            {6398, u"Číslo OP", 1, 2},
            {6400, u"Rodné číslo", 1, 2},
            {6370, u"Datum narození", 1, 2},
            {6371, u"Vzdělání", 1, 3},
            {6372, u"Kvalifikace", 1, 3},
            {6399, u"Použít údaj o zápisu zaměstnavatele v Obchodním rejstříku", 2, -1},
            {6401, u"Zaměstnání(KZAM)", 1, 3},
            {6373, u"Datum vystavení", 1, -1},
            {6374, u"Zdravotní poj.", 1, -1}};
        auto* stranky = new QGroupBox(QStringLiteral("Výběr tisku stránek"));
        auto* obsah = new QGroupBox(QStringLiteral("Výběr tisku obsahu potvrzení "));
        auto* strankyRadky = new QVBoxLayout(stranky);
        auto* obsahRadky = new QGridLayout(obsah);
        hlavni->addWidget(stranky);
        hlavni->addWidget(obsah);
        // The switches are read while the page is being built. A change of them later has no
        // effect on a page that already exists.
        const auto& viditelne = m_parametry.GetStranka29().viditelne;
        int obsahIndex = 0;
        for (std::size_t i = 0; i < m_tisk.size(); ++i) {
            const Polozka& p = polozky[i];
            m_tisk[i] = zaskrtavatko(p.id, p.text);
            if (p.skupina == 0)
                strankyRadky->addWidget(m_tisk[i]);
            else if (p.skupina == 1) {
                // The content group has its own counter, because rows of other groups are mixed in
                // between. Its third member has counter 2 and goes to row 1, column 0. Hidden
                // members are counted too and keep their cell.
                obsahRadky->addWidget(m_tisk[i], obsahIndex / 2, obsahIndex % 2);
                ++obsahIndex;
            } else
                hlavni->addWidget(m_tisk[i]);
            // A hidden item is also disabled; its line is still read and written.
            if (p.prepinac >= 0 && !viditelne[std::size_t(p.prepinac)]) {
                // With switch 0 off, the box for the first page is only greyed and the one for the
                // second page disappears. For the remaining switches the box is hidden. Hiding
                // does not clear a box, so its state goes back as it was loaded.
                m_tisk[i]->setEnabled(false);
                if (p.prepinac != 0 || p.id == 6396)
                    m_tisk[i]->hide();
            }
        }
        auto* jina = new QGroupBox(QStringLiteral("Jiná sdělení"));
        auto* jinaRadky = new QVBoxLayout(jina);
        m_jina = sId(new QPlainTextEdit, 6321);
        m_jina->setTabChangesFocus(true);
        jinaRadky->addWidget(m_jina);
        hlavni->addWidget(jina);
        connect(m_jina, &QPlainTextEdit::textChanged, this, [this] {
            const QString text = m_jina->toPlainText();
            // Works as on page 4: the text is cut to its first 510 characters with signals
            // blocked, so the handler does not run for its own change, and the cursor returns to
            // the end.
            if (text.size() > kMaxText) {
                QSignalBlocker blok(m_jina);
                m_jina->setPlainText(text.left(kMaxText));
                m_jina->moveCursor(QTextCursor::End);
            }
        });
    }

    void Nacist() override
    {
        const CBoSestParametry::Stranka29& s = m_parametry.GetStranka29();
        for (std::size_t i = 0; i < m_tisk.size(); ++i)
            m_tisk[i]->setChecked(s.tisk[i] != 0);
        m_jina->setPlainText(s.jinaSdeleni);
    }

    bool Ulozit() override
    {
        CBoSestParametry::Stranka29& s = m_parametry.GetStranka29();
        for (std::size_t i = 0; i < m_tisk.size(); ++i)
            s.tisk[i] = m_tisk[i]->isChecked() ? 1 : 0;
        s.jinaSdeleni = m_jina->toPlainText().left(kMaxText);
        return true;
    }

private:
    static constexpr int kMaxText = 510;
    std::array<QCheckBox*, 12> m_tisk{};
    QPlainTextEdit* m_jina;
};

// ---- page 38: the clerk who handles the agenda ----
class UiSestParList38 : public UiSestParList
{
public:
    UiSestParList38(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* mrizka = new QGridLayout(this);
        const std::pair<int, const char16_t*> pole[] = {{6458, u"Celé jméno pracovníka:"},
                                                        {6459, u"Příjmení:"},
                                                        {6460, u"Jméno:"},
                                                        {6461, u"Telefon:"},
                                                        {6462, u"Telefonní linka:"},
                                                        {6463, u"Funkce:"}};
        // The table order is the order of the stored texts: index 0 is the full name, index 5 the
        // function. The texts are stored as typed, without a check or a length limit on this page.
        for (std::size_t i = 0; i < m_pole.size(); ++i) {
            m_pole[i] = sId(new QLineEdit, pole[i].first);
            mrizka->addWidget(new QLabel(QString::fromUtf16(pole[i].second)), int(i), 0);
            mrizka->addWidget(m_pole[i], int(i), 1);
        }
        mrizka->setRowStretch(int(m_pole.size()), 1);
    }

    void Nacist() override
    {
        for (std::size_t i = 0; i < m_pole.size(); ++i)
            m_pole[i]->setText(m_parametry.GetStranka38().texty[i]);
    }

    bool Ulozit() override
    {
        for (std::size_t i = 0; i < m_pole.size(); ++i)
            m_parametry.GetStranka38().texty[i] = m_pole[i]->text();
        return true;
    }

private:
    std::array<QLineEdit*, 6> m_pole{};
};

// ---- page 21: the pension record sheet's forms ----
class UiSestParList21 : public UiSestParList
{
public:
    UiSestParList21(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        const std::pair<int, const char16_t*> volby[] = {
            {6099, u"Při tisku do formuláře použít korekci pro šikmý formulář"},
            {6097, u"Tisknout dvě kopie formuláře na formát A4"},
            {6100, u"Rozdělit poměry podle druhů na více ELDP"},
            {6102, u"Filtrovat pracovníky podle typu ELDP"},
            {6104, u"Tisknout testovací stránku"},
            {6365, u"Tisknout dva RELDP na formát A4"}};
        // The second number is the first choice of the group, and each group takes two in a row:
        // the groups start at 0, 2 and 4 and share out the six boxes. A choice added in the middle
        // of the table would shift both the groups and the stored indexes.
        const std::pair<const char16_t*, std::size_t> skupiny[] = {
            {u"Formuláře RELDP", 0},
            {u"Tisk údajů do originálního formuláře", 2},
            {u"Volby pro vytvoření RELDP", 4}};
        for (const auto& [nazev, od] : skupiny) {
            auto* box = new QGroupBox(QString::fromUtf16(nazev));
            auto* radky = new QVBoxLayout(box);
            for (std::size_t i = od; i < od + 2; ++i) {
                m_volby[i] = zaskrtavatko(volby[i].first, volby[i].second);
                radky->addWidget(m_volby[i]);
            }
            hlavni->addWidget(box);
        }
        hlavni->addStretch();
    }

    void Nacist() override
    {
        for (std::size_t i = 0; i < m_volby.size(); ++i)
            m_volby[i]->setChecked(m_parametry.GetStranka21().volby[i] != 0);
    }

    bool Ulozit() override
    {
        for (std::size_t i = 0; i < m_volby.size(); ++i)
            m_parametry.GetStranka21().volby[i] = m_volby[i]->isChecked() ? 1 : 0;
        return true;
    }

private:
    std::array<QCheckBox*, 6> m_volby{};
};

// ---- page 32: the shift of the pension record sheet's cross area ----
class UiSestParList32 : public UiSestParList
{
public:
    UiSestParList32(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        auto* box = new QGroupBox(QStringLiteral("Posun oblasti křížků"));
        auto* mrizka = new QGridLayout(box);
        m_smerX = sId(new QComboBox, 1040);
        // The position is the stored direction: 0 right and 1 left here, 0 down and 1 up in the
        // second list. The amount is in tenths of a millimetre, so 25 means 2.5 mm.
        m_smerX->addItems(
            {QStringLiteral("doprava [1/10 mm]"), QStringLiteral("doleva  [1/10 mm]")});
        m_posunX = ciselnePole(1044);
        m_smerY = sId(new QComboBox, 1041);
        m_smerY->addItems(
            {QStringLiteral("dolu    [1/10 mm]"), QStringLiteral("nahoru  [1/10 mm]")});
        m_posunY = ciselnePole(1045);
        mrizka->addWidget(m_smerX, 0, 0);
        mrizka->addWidget(m_posunX, 0, 1);
        mrizka->addWidget(m_smerY, 1, 0);
        mrizka->addWidget(m_posunY, 1, 1);
        hlavni->addWidget(box);
        hlavni->addStretch();
    }

    void Nacist() override
    {
        // This page shares its structure with page 21. Each of the two reads and writes only its
        // own members, so saving one leaves the other's values alone.
        const CBoSestParametry::Stranka21& s = m_parametry.GetStranka21();
        m_smerX->setCurrentIndex(s.smerX);
        m_posunX->setText(QString::number(s.posunX));
        m_smerY->setCurrentIndex(s.smerY);
        m_posunY->setText(QString::number(s.posunY));
    }

    bool Ulozit() override
    {
        quint32 x = 0;
        quint32 y = 0;
        // Both amounts are checked before the structure is touched. They cannot be negative; the
        // direction lists carry the sign. The upper limit keeps the casts to int below exact.
        if (!cisloPole(m_posunX, 0, 0x7FFFFFFF, x) || !cisloPole(m_posunY, 0, 0x7FFFFFFF, y))
            return false;
        CBoSestParametry::Stranka21& s = m_parametry.GetStranka21();
        s.smerX = std::max(0, m_smerX->currentIndex());
        s.posunX = int(x);
        s.smerY = std::max(0, m_smerY->currentIndex());
        s.posunY = int(y);
        return true;
    }

private:
    QComboBox* m_smerX;
    QLineEdit* m_posunX;
    QComboBox* m_smerY;
    QLineEdit* m_posunY;
};

// ---- pages 22 and 31: confirmations of a benefit application per page ----
class UiSestParListPotvrzeni : public UiSestParList
{
public:
    // Serves two pages. With tri the page offers 3, 2 or 1 confirmations and stores its choice for
    // page 22; without it, it offers 2 or 1 and stores it for page 31.
    UiSestParListPotvrzeni(CBoSestParametry& p, QWidget* parent, bool tri)
        : UiSestParList(p, parent), m_tri(tri)
    {
        auto* hlavni = new QVBoxLayout(this);
        auto* box = new QGroupBox(QStringLiteral("Počet potvrzení na stránku"));
        auto* radky = new QVBoxLayout(box);
        std::vector<std::pair<int, const char*>> volby;
        if (tri)
            volby.emplace_back(6193, "3   potvrzení na stránku");
        volby.emplace_back(6192, "2   potvrzení na stránku");
        volby.emplace_back(6194, "1   potvrzení na stránku");
        // What is stored is the position, not the count printed. With three choices 0 means 3 per
        // page and 1 means 2; with two choices 0 means 2 and 1 means 1. The two stored numbers
        // therefore cannot be exchanged.
        int index = 0;
        for (const auto& [id, text] : volby) {
            auto* b = sId(new QRadioButton(QString::fromLatin1(text)), id);
            m_volba.addButton(b, index++);
            radky->addWidget(b);
        }
        hlavni->addWidget(box);
        hlavni->addStretch();
    }

    void Nacist() override
    {
        // A stored position without a button leaves the choice empty, and Ulozit then does not
        // overwrite it.
        if (QAbstractButton* b = m_volba.button(pocet()))
            b->setChecked(true);
    }

    bool Ulozit() override
    {
        if (m_volba.checkedId() >= 0)
            pocet() = m_volba.checkedId();
        return true;
    }

private:
    // Returns a reference, so the same function serves reading and assigning. The member depends
    // on the variant, so the two pages do not overwrite each other.
    int& pocet()
    {
        return m_tri ? m_parametry.GetStrankyDavek().pocet22
                     : m_parametry.GetStrankyDavek().pocet31;
    }

    bool m_tri;
    QButtonGroup m_volba;
};

// ---- page 24: the issue date ----
class UiSestParList24 : public UiSestParList
{
public:
    UiSestParList24(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* mrizka = new QGridLayout(this);
        m_datum = sId(new QLineEdit, 6200);
        m_datum->setMaxLength(20);
        mrizka->addWidget(new QLabel(QStringLiteral("Datum vyhotovení nahradit:")), 0, 0);
        mrizka->addWidget(m_datum, 0, 1);
        mrizka->setRowStretch(1, 1);
    }

    void Nacist() override { m_datum->setText(m_parametry.GetStrankyDavek().datum); }

    bool Ulozit() override
    {
        // The text is kept as typed, at most 20 characters, and is not checked to be a date. The
        // structure also serves pages 22, 25 and 31; this page writes only its own member.
        m_parametry.GetStrankyDavek().datum = m_datum->text();
        return true;
    }

private:
    QLineEdit* m_datum;
};

// ---- page 25: the notices of changes in the support period ----
class UiSestParList25 : public UiSestParList
{
public:
    UiSestParList25(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* mrizka = new QGridLayout(this);
        m_prah = ciselnePole(6155);
        mrizka->addWidget(
            new QLabel(QStringLiteral("Vypisovat hlášení při překročení [dny podpůrčí doby]:")), 0,
            0);
        mrizka->addWidget(m_prah, 0, 1);
        mrizka->setRowStretch(1, 1);
    }

    void Nacist() override { m_prah->setText(QString::number(m_parametry.GetStrankyDavek().prah)); }

    bool Ulozit() override
    {
        // The threshold is a whole number of days from 0 up. A refusal leaves the stored value and
        // keeps the user on the page.
        quint32 prah = 0;
        if (!cisloPole(m_prah, 0, 0x7FFFFFFF, prah))
            return false;
        m_parametry.GetStrankyDavek().prah = qint32(prah);
        return true;
    }

private:
    QLineEdit* m_prah;
};

// ---- page 12: the page orientation ----
class UiSestParList12 : public UiSestParList
{
public:
    UiSestParList12(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        auto* skupina = new QGroupBox(QStringLiteral("Orientace"));
        auto* radky = new QGridLayout(skupina);
        m_naVysku = sId(new QRadioButton(QStringLiteral("na výšku")), 6216);
        m_naSirku = sId(new QRadioButton(QStringLiteral("na šířku")), 6217);
        m_obrVysku = sId(new QLabel(kNaVysku), 6151);
        m_obrSirku = sId(new QLabel(kNaSirku), 6150);
        radky->addWidget(m_naVysku, 0, 0);
        radky->addWidget(m_naSirku, 1, 0);
        radky->addWidget(m_obrVysku, 0, 1, 2, 1);
        radky->addWidget(m_obrSirku, 0, 2, 2, 1);
        hlavni->addWidget(skupina);
        hlavni->addStretch();
        // Watching one of the two buttons is enough: they stand in the same group box, so checking
        // one unchecks the other and toggled fires either way.
        connect(m_naSirku, &QRadioButton::toggled, this, [this] { obrazky(); });
    }

    void Nacist() override
    {
        (m_parametry.GetOrientace() ? m_naSirku : m_naVysku)->setChecked(true);
        // Called directly because loading the upright orientation may not change the state of the
        // watched button, and without a signal both pictures would stay visible.
        obrazky();
    }

    bool Ulozit() override
    {
        m_parametry.GetOrientace() = m_naSirku->isChecked() ? 1 : 0;
        return true;
    }

private:
    void obrazky()
    {
        m_obrVysku->setVisible(!m_naSirku->isChecked());
        m_obrSirku->setVisible(m_naSirku->isChecked());
    }

    QRadioButton* m_naVysku;
    QRadioButton* m_naSirku;
    QLabel* m_obrVysku;
    QLabel* m_obrSirku;
};

// ---- page 13: the summary of a user report ----
class UiSestParList13 : public UiSestParList
{
public:
    UiSestParList13(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        m_sumarni = sId(new QCheckBox(QStringLiteral("Přidat sumární stránku")), 6262);
        m_jenStranka = sId(new QCheckBox(QStringLiteral("Tisknout pouze sumární stránku")), 6263);
        m_jenRadky = sId(new QCheckBox(QStringLiteral("Tisknout pouze sumární řádky")), 6264);
        m_skupiny = sId(
            new QCheckBox(QStringLiteral("Tisknout hodnoty skupin (místo Celkem za ...)")), 6142);
        hlavni->addWidget(m_sumarni);
        auto* odsazeni = new QHBoxLayout;
        odsazeni->addSpacing(20);
        odsazeni->addWidget(m_jenStranka);
        hlavni->addLayout(odsazeni);
        hlavni->addWidget(m_jenRadky);
        hlavni->addWidget(m_skupiny);
        hlavni->addStretch();
        // Printing only the summary page makes sense when there is one. Switching the summary page
        // off clears the dependent box as well as disabling it, since Ulozit looks at whether a
        // box is checked and not at whether it is enabled.
        connect(m_sumarni, &QCheckBox::toggled, this, [this](bool zapnuto) {
            m_jenStranka->setEnabled(zapnuto);
            if (!zapnuto)
                m_jenStranka->setChecked(false);
        });
    }

    void Nacist() override
    {
        const CBoSestParametry::Stranka13& s = m_parametry.GetStranka13();
        m_sumarni->setChecked(s.sumarniStranka != 0);
        m_jenStranka->setChecked(s.jenSumarniStranka != 0);
        m_jenRadky->setChecked(s.jenSumarniRadky != 0);
        m_skupiny->setChecked(s.hodnotySkupin != 0);
        // Set explicitly because toggled is not sent when the loaded value equals the present one:
        // a new box is unchecked, so a stored 0 would leave the dependent box enabled.
        m_jenStranka->setEnabled(s.sumarniStranka != 0);
    }

    bool Ulozit() override
    {
        CBoSestParametry::Stranka13& s = m_parametry.GetStranka13();
        s.sumarniStranka = m_sumarni->isChecked() ? 1 : 0;
        s.jenSumarniStranka = m_jenStranka->isChecked() ? 1 : 0;
        s.jenSumarniRadky = m_jenRadky->isChecked() ? 1 : 0;
        s.hodnotySkupin = m_skupiny->isChecked() ? 1 : 0;
        return true;
    }

private:
    QCheckBox* m_sumarni;
    QCheckBox* m_jenStranka;
    QCheckBox* m_jenRadky;
    QCheckBox* m_skupiny;
};

// ---- page 20: which other users of the firm have the report ----
class UiSestParList20 : public UiSestParList
{
public:
    // Fills the two lists already in the constructor: the users are read from the data, then those
    // with access go to the chosen side and the others to the available side. Nacist has nothing
    // left to do but display them, and Ulozit asks for the differences.
    UiSestParList20(CBoSestParametry& p, QWidget* parent, const CBoFormKontext& kontext)
        : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        auto* skupina = new QGroupBox(QStringLiteral("Nastavení oprávnění přístupu k sestavě"));
        auto* mrizka = new QGridLayout(skupina);
        m_bez = sId(new QListWidget, 6161);
        m_s = sId(new QListWidget, 6160);
        for (QListWidget* l : {m_bez, m_s}) {
            l->setSortingEnabled(true);
            l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        }
        mrizka->addWidget(new QLabel(QStringLiteral("Nepřístupná uživatelům:")), 0, 0);
        mrizka->addWidget(new QLabel(QStringLiteral("Přístupná uživatelům:")), 0, 2);
        mrizka->addWidget(m_bez, 1, 0);
        mrizka->addWidget(m_s, 1, 2);
        auto* tlacitka = new QVBoxLayout;
        const std::pair<int, const char*> prikazy[] = {
            {CBo2ListBoxes::kCmdMoveSelectedToChosen, ">"},
            {CBo2ListBoxes::kCmdMoveSelectedToAvailable, "<"},
            {CBo2ListBoxes::kCmdMoveAllToChosen, ">>"},
            {CBo2ListBoxes::kCmdMoveAllToAvailable, "<<"}};
        // The first list is the chosen side, the second the available one. The arrow buttons carry
        // the command numbers of this class as control ids, so a click can be passed on unchanged.
        m_vyber = std::make_unique<CBo2ListBoxes>(m_s, m_bez);
        for (const auto& [id, text] : prikazy) {
            auto* tlacitko = sId(new QPushButton(QString::fromLatin1(text)), id);
            // The init-capture copies the id into the lambda; the binding id itself lives only for
            // one turn of the loop, while the click comes much later.
            connect(tlacitko, &QPushButton::clicked, this,
                    [this, id = id] { m_vyber->OnCommand(id); });
            tlacitka->addWidget(tlacitko);
        }
        mrizka->addLayout(tlacitka, 1, 1);
        hlavni->addWidget(skupina);
        // Without a data connection the reading is skipped, and the lists show whatever the
        // parameters already hold.
        if (CDaoZulpasData* data = kontext.GetData())
            m_parametry.NacistUzivatele(*data);
        m_vyber->GetVybrane() = m_parametry.GetMaji();
        m_vyber->GetDostupne() = m_parametry.GetNemaji();
    }

    void Nacist() override { m_vyber->Refresh(); }

    bool Ulozit() override
    {
        // Only the changes are handed over: the users newly given access and the users who lost
        // it. The stored list as a whole is not rewritten here.
        std::vector<qint32> pridani;
        std::vector<qint32> odebrani;
        m_vyber->GetAdded(pridani);
        m_vyber->GetRemoved(odebrani);
        m_parametry.SetPristup(std::move(pridani), std::move(odebrani));
        return true;
    }

private:
    QListWidget* m_bez;
    QListWidget* m_s;
    // Destroyed together with the page's members, before the QWidget base deletes the list
    // widgets, so the widgets exist for as long as this object does.
    std::unique_ptr<CBo2ListBoxes> m_vyber;
};

// ---- pages 30 and 34: reports made from a document template ----
// What both template pages show: name, group name, template and output folder, each path with
// its "..." button; the page below them is the page's own.
class UiSestParListDokument : public UiSestParList
{
public:
    // What a page browses for: the template's filter (zero-separated pairs), the folders under
    // the program directory where the pickers start, the output folder picker's title.
    struct Volby
    {
        // Pairs of a description and a pattern separated by zero characters, as Filtr builds them.
        QString filtr;
        // Both folder names are appended to the program path as they stand. They serve as a start
        // only while the matching field is empty.
        QString sablony;
        QString vystupy;
        int titulekSlozky;
        // Stops typing in the name field, not setText, so choosing a template can still fill in an
        // empty name.
        bool nazevJenCteni;
    };

    // Builds the part shared by both template pages and leaves the layout open: a derived page
    // appends its own group and the closing stretch to m_hlavni. The reference to the document
    // part belongs to the parameter object, so that object must outlive the page.
    UiSestParListDokument(CBoSestParametry& p, CBoSestParametry::StrankaDokumentu& stranka,
                          Volby volby, QWidget* parent, const CBoFormKontext& kontext)
        : UiSestParList(p, parent), m_stranka(stranka), m_volby(std::move(volby)),
          m_kontext(kontext)
    {
        m_hlavni = new QVBoxLayout(this);
        auto* mrizka = new QGridLayout;
        m_nazev = sId(new QLineEdit, 6166);
        m_nazev->setReadOnly(m_volby.nazevJenCteni);
        m_trideni = sId(new QLineEdit, 6350);
        m_trideniPopis = new QLabel(QStringLiteral("Skupinový název:"));
        m_sablona = sId(new QLineEdit, 6139);
        m_slozka = sId(new QLineEdit, 6349);
        auto* sablonaVyber = sId(new QPushButton(QStringLiteral("...")), 6348);
        auto* slozkaVyber = sId(new QPushButton(QStringLiteral("...")), 6140);
        mrizka->addWidget(new QLabel(QStringLiteral("Název sestavy:")), 0, 0);
        mrizka->addWidget(m_nazev, 0, 1, 1, 2);
        mrizka->addWidget(m_trideniPopis, 1, 0);
        mrizka->addWidget(m_trideni, 1, 1, 1, 2);
        mrizka->addWidget(new QLabel(QStringLiteral("Soubor s definicí sestavy:")), 2, 0);
        mrizka->addWidget(m_sablona, 2, 1);
        mrizka->addWidget(sablonaVyber, 2, 2);
        mrizka->addWidget(new QLabel(QStringLiteral("Adresář pro výstupní soubor:")), 3, 0);
        mrizka->addWidget(m_slozka, 3, 1);
        mrizka->addWidget(slozkaVyber, 3, 2);
        m_hlavni->addLayout(mrizka);
        connect(sablonaVyber, &QPushButton::clicked, this, [this] { OnSablona(); });
        connect(slozkaVyber, &QPushButton::clicked, this, [this] { OnSlozka(); });
    }

    void Nacist() override
    {
        m_nazev->setText(m_stranka.nazev);
        m_trideni->setText(m_stranka.trideni);
        // The label and the field are hidden together. The hidden field is still filled, so saving
        // returns the group name as it was loaded.
        m_trideni->setVisible(!m_stranka.skrytTrideni);
        m_trideni->setEnabled(!m_stranka.skrytTrideni);
        m_trideniPopis->setVisible(!m_stranka.skrytTrideni);
        m_sablona->setText(m_stranka.sablona);
        m_slozka->setText(m_stranka.slozka);
    }

    bool Ulozit() override
    {
        // A name of spaces alone counts as empty and is refused before anything is stored. The
        // paths are not checked here: an empty template or folder is saved as it is.
        if (m_nazev->text().trimmed().isEmpty()) {
            QMessageBox::warning(this, window()->windowTitle(), platform::tr(15428));
            m_nazev->setFocus();
            return false;
        }
        m_stranka.nazev = m_nazev->text().trimmed();
        m_stranka.trideni = m_trideni->text();
        m_stranka.sablona = m_sablona->text();
        m_stranka.slozka = m_slozka->text();
        return true;
    }

    // "..." of the template: an existing file; the report is named after it while it has no
    // name.
    void OnSablona()
    {
        // The picker opens in the folder of the present template, or, with none entered, in the
        // template folder under the program directory. If the user cancels, neither the path nor
        // the name changes.
        const QString soubor = m_sablona->text();
        const QString slozka = soubor.isEmpty() ? m_parametry.GetKontext().program + m_volby.sablony
                                                : QFileInfo(soubor).absolutePath();
        QString vybrany;
        if (!BrowseForSoubor(this, vybrany, std::nullopt, m_volby.filtr, slozka, true, true,
                             std::nullopt))
            return;
        m_sablona->setText(vybrany);
        // completeBaseName drops only the last extension, so "mzdy.2020.docx" gives "mzdy.2020". A
        // name that is already there is left alone, even if another template is chosen.
        if (m_nazev->text().isEmpty())
            m_nazev->setText(QFileInfo(vybrany).completeBaseName());
    }

    // "..." of the output folder.
    void OnSlozka()
    {
        // The variable passes the starting folder in and brings the chosen one back. The field is
        // updated only after the picker reports success.
        QString slozka = m_slozka->text().isEmpty()
                             ? m_parametry.GetKontext().program + m_volby.vystupy
                             : m_slozka->text();
        if (BrowseForAdresar(this, m_volby.titulekSlozky, slozka, false,
                             QStringLiteral("VystupSestavy"), m_kontext))
            m_slozka->setText(slozka);
    }

    // A zero-separated filter of one kind of document and every file.
    static QString Filtr(const QString& popis, const QString& vzor)
    {
        // For the .docx page the result is description, zero, "*.docx", zero, then the pair for
        // all files, and two zeros at the end. The zeros are added as QChar(0), because a zero
        // inside an ordinary literal would end the text early.
        return popis + QChar(0) + vzor + QChar(0) + QStringLiteral("All Documents (*.*)") +
               QChar(0) + QStringLiteral("*.*") + QChar(0) + QChar(0);
    }

protected:
    // Open to the derived pages, which add their groups below the shared fields.
    QVBoxLayout* m_hlavni;

private:
    // Refers into the parameter object, not to a copy, so what Ulozit of this class writes is in
    // force at once, before the derived page stores its own part.
    CBoSestParametry::StrankaDokumentu& m_stranka;
    Volby m_volby;
    CBoFormKontext m_kontext;
    QLineEdit* m_nazev;
    QLineEdit* m_trideni;
    QLabel* m_trideniPopis;
    QLineEdit* m_sablona;
    QLineEdit* m_slozka;
};

// Page 30: a word-processor report, and the parts of the employee form that offer it. Binary
// word-processor documents are not read: the templates are .docx files.
class UiSestParList30 : public UiSestParListDokument
{
public:
    // Adds two lists to the shared part: the places of the employee form that could offer the
    // report and those that do. They use the same helper as the users on page 20, but are filled
    // in Nacist, from flags and not from a database.
    UiSestParList30(CBoSestParametry& p, QWidget* parent, const CBoFormKontext& kontext)
        : UiSestParListDokument(p, p.GetStranka30(),
                                {Filtr(QStringLiteral("Dokumenty textového editoru (*.docx)"),
                                       QStringLiteral("*.docx")),
                                 QStringLiteral("WORD_TEMPLATES/"), QStringLiteral("WORD_SESTAVY/"),
                                 7768, false},
                                parent, kontext)
    {
        auto* skupina = new QGroupBox(QStringLiteral("Přístup z formuláře pracovníka"));
        auto* seznamy = new QGridLayout(skupina);
        m_moznosti = sId(new QListWidget, 6161);
        m_pristupne = sId(new QListWidget, 6160);
        for (QListWidget* l : {m_moznosti, m_pristupne}) {
            l->setSortingEnabled(true);
            l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        }
        seznamy->addWidget(new QLabel(QStringLiteral("Možnosti nastavení:")), 0, 0);
        seznamy->addWidget(new QLabel(QStringLiteral("Přístupné ve formuláři:")), 0, 2);
        seznamy->addWidget(m_moznosti, 1, 0);
        seznamy->addWidget(m_pristupne, 1, 2);
        auto* tlacitka = new QVBoxLayout;
        m_vyber = std::make_unique<CBo2ListBoxes>(m_pristupne, m_moznosti);
        const std::pair<int, const char*> prikazy[] = {
            {CBo2ListBoxes::kCmdMoveSelectedToChosen, ">"},
            {CBo2ListBoxes::kCmdMoveSelectedToAvailable, "<"},
            {CBo2ListBoxes::kCmdMoveAllToChosen, ">>"},
            {CBo2ListBoxes::kCmdMoveAllToAvailable, "<<"}};
        for (const auto& [id, text] : prikazy) {
            auto* tlacitko = sId(new QPushButton(QString::fromLatin1(text)), id);
            connect(tlacitko, &QPushButton::clicked, this,
                    [this, id = id] { m_vyber->OnCommand(id); });
            tlacitka->addWidget(tlacitko);
        }
        seznamy->addLayout(tlacitka, 1, 1);
        m_hlavni->addWidget(skupina);
        m_hlavni->addStretch();
    }

    // The four parts of the employee form, by key.
    static QString Moznost(int klic)
    {
        // The keys start at 1, and the default branch stands for key 4. A fifth part would need
        // its own case, or it would get the text of the fourth.
        switch (klic) {
        case 1:
            return QStringLiteral("Osobní (základní) údaje");
        case 2:
            return QStringLiteral("Pracovní poměr");
        case 3:
            return QStringLiteral("Personální údaje");
        default:
            return QStringLiteral("Výplatní lístek");
        }
    }

    void Nacist() override
    {
        UiSestParListDokument::Nacist();
        const CBoSestParametry::Stranka30& s = m_parametry.GetStranka30();
        // Both sides are emptied first, so a second load does not leave a part on the side where
        // the user had moved it.
        m_vyber->GetVybrane().clear();
        m_vyber->GetDostupne().clear();
        // Key and flag are one apart: key 2 belongs to pristupne[1]. A set flag puts the part on
        // the chosen side, a cleared one on the available side, so each part appears exactly once.
        for (int klic = 1; klic <= int(s.pristupne.size()); ++klic)
            (s.pristupne[std::size_t(klic - 1)] ? m_vyber->GetVybrane()
                                                : m_vyber->GetDostupne())[klic] = Moznost(klic);
        m_vyber->Refresh();
    }

    bool Ulozit() override
    {
        // The shared part goes first and can refuse because of an empty name. The lists are not
        // stored in that case.
        if (!UiSestParListDokument::Ulozit())
            return false;
        CBoSestParametry::Stranka30& s = m_parametry.GetStranka30();
        // The flags are cleared and then set for the chosen keys, so parts the user has taken away
        // need no handling of their own. The range test keeps a foreign key from writing outside
        // the array.
        s.pristupne.fill(false);
        for (const auto& [klic, text] : m_vyber->GetVybrane())
            if (klic >= 1 && klic <= int(s.pristupne.size()))
                s.pristupne[std::size_t(klic - 1)] = true;
        return true;
    }

private:
    QListWidget* m_moznosti;
    QListWidget* m_pristupne;
    std::unique_ptr<CBo2ListBoxes> m_vyber;
};

// Page 34: a user report written into a spreadsheet template, and its worksheet. The
// templates are .xlsx files.
class UiSestParList34 : public UiSestParListDokument
{
public:
    // Differs from page 30 by its filter and folders, by a name that cannot be typed, and by the
    // worksheet name added below the shared fields.
    UiSestParList34(CBoSestParametry& p, QWidget* parent, const CBoFormKontext& kontext)
        : UiSestParListDokument(p, p.GetStranka34(),
                                {Filtr(QStringLiteral("Sešity tabulkového procesoru (*.xlsx)"),
                                       QStringLiteral("*.xlsx")),
                                 QStringLiteral("EXCEL_TEMPLATES/"),
                                 QStringLiteral("EXCEL_SESTAVY/"), 9539, true},
                                parent, kontext)
    {
        auto* skupina = new QGroupBox(QStringLiteral("Možnosti nastavení"));
        auto* radek = new QHBoxLayout(skupina);
        m_list = sId(new QLineEdit, 6351);
        radek->addWidget(new QLabel(QStringLiteral("List (Worksheet):")));
        radek->addWidget(m_list, 1);
        m_hlavni->addWidget(skupina);
        m_hlavni->addStretch();
    }

    void Nacist() override
    {
        UiSestParListDokument::Nacist();
        m_list->setText(m_parametry.GetStranka34().list);
    }

    bool Ulozit() override
    {
        // The worksheet name is stored only after the shared part has been accepted. It is not
        // checked, so an empty name can be saved.
        if (!UiSestParListDokument::Ulozit())
            return false;
        m_parametry.GetStranka34().list = m_list->text();
        return true;
    }

private:
    QLineEdit* m_list;
};

// ---- pages 26 and 27: the employer's tax settlement, full and short ----
class UiSestParListVyuctovani : public UiSestParList
{
public:
    // One class serves the full and the short page. The short one does not create some of the
    // controls, and their pointers stay null; loading and saving skip them by the flag or by a
    // null test. Both variants work on the same stored structure.
    UiSestParListVyuctovani(CBoSestParametry& p, QWidget* parent, bool kratka)
        : UiSestParList(p, parent), m_kratka(kratka)
    {
        // The thirteen rows and twelve months need more room than the sheet has: they scroll.
        auto* rolovani = new QScrollArea;
        rolovani->setWidgetResizable(true);
        rolovani->setFrameShape(QFrame::NoFrame);
        rolovani->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* obsah = new QWidget;
        rolovani->setWidget(obsah);
        (new QVBoxLayout(this))->addWidget(rolovani);
        auto* hlavni = new QVBoxLayout(obsah);
        auto* zmeny = new QGroupBox(QStringLiteral("Posuzovat jako změnu daňové povinnosti"));
        auto* mrizkaZmen = new QGridLayout(zmeny);
        const char16_t* const popisy[] = {
            u"( + ) Změna příjmu v minulosti",   u"( - ) Změna příjmu v minulosti",
            u"( + ) Sleva §35ba v minulosti",    u"( - ) Sleva §35ba v minulosti",
            u"( + ) Sleva §35c v minulosti",     u"( - ) Sleva §35c v minulosti",
            u"Změna srážkové daně na zálohovou", u"Změna zálohové daně na srážkovou"};
        int poradi = 0;
        // The index i ties a box to its id and its stored element, while poradi counts only the
        // boxes really placed. On the short page i = 6 is the third box and stands in row 1,
        // column 0, yet it keeps id 6340 and zmeny[6].
        for (std::size_t i = 0; i < m_zmeny.size(); ++i) {
            // The short page has only the income changes and the changes of the tax kind.
            if (kratka && i >= 2 && i < 6)
                continue;
            m_zmeny[i] = zaskrtavatko(6334 + int(i), popisy[i]);
            mrizkaZmen->addWidget(m_zmeny[i], poradi / 2, poradi % 2);
            ++poradi;
        }
        hlavni->addWidget(zmeny);
        auto* volby = new QGridLayout;
        if (!kratka) {
            m_misto = sId(new QComboBox, 6342);
            m_obec = sId(new QComboBox, 6343);
            for (QComboBox* combo : {m_misto, m_obec})
                naplnit(combo, {7078, 7079, 7080, 7081, 7082, 7083, 7084, 7085, 7086});
            volby->addWidget(new QLabel(QStringLiteral("Místo pracoviště:")), 0, 0);
            volby->addWidget(m_misto, 0, 1);
            volby->addWidget(new QLabel(QStringLiteral("Obec pracoviště:")), 1, 0);
            volby->addWidget(m_obec, 1, 1);
            m_bezSloupcu = zaskrtavatko(6344, u"Nevyplňovat sloupce č. 6,7,8");
            volby->addWidget(m_bezSloupcu, 2, 0, 1, 2);
        }
        m_vyplata = zaskrtavatko(6345, u"Výplata (1. + 2.) část celkem");
        volby->addWidget(m_vyplata, 3, 0, 1, 2);
        hlavni->addLayout(volby);
        auto* odvody = new QGroupBox(
            QStringLiteral("Nahradit text ve sloupcích odvedeno celkem a datum odvodu"));
        auto* mrizkaOdvodu = new QGridLayout(odvody);
        // Thirteen rows, each with a date and an amount side by side. The row number in the label
        // is padded to two digits, so r = 0 reads 01. The ids run in two separate series, dates
        // from 6371 and amounts from 6351.
        for (std::size_t r = 0; r < m_datumy.size(); ++r) {
            m_datumy[r] = sId(new QLineEdit, 6371 + int(r));
            m_castky[r] = sId(new QLineEdit, 6351 + int(r));
            m_datumy[r]->setMinimumWidth(90);
            m_castky[r]->setMinimumWidth(90);
            const int radek = int(r);
            const int sloupec = 0;
            mrizkaOdvodu->addWidget(new QLabel(QStringLiteral("(ř.%1) odvedeno datum / Kč :")
                                                   .arg(r + 1, 2, 10, QLatin1Char('0'))),
                                    radek, sloupec);
            mrizkaOdvodu->addWidget(m_datumy[r], radek, sloupec + 1);
            mrizkaOdvodu->addWidget(m_castky[r], radek, sloupec + 2);
        }
        hlavni->addWidget(odvody);
        if (!kratka) {
            auto* pocty = new QGroupBox(
                QStringLiteral("Nahradit text pro údaje - 05 Počet zaměstnanců podle §6 odst. 2"));
            auto* mrizkaMesicu = new QGridLayout(pocty);
            mrizkaMesicu->addWidget(new QLabel(QStringLiteral("měsíce (1.-12.) :")), 0, 0, 2, 1);
            for (std::size_t m = 0; m < m_mesice.size(); ++m) {
                m_mesice[m] = sId(new QLineEdit, 6464 + int(m));
                // Two rows of six months, with column 0 taken by the label: August, m = 7, stands
                // in row 1, column 2.
                mrizkaMesicu->addWidget(m_mesice[m], int(m) / 6, 1 + int(m) % 6);
            }
            hlavni->addWidget(pocty);
        }
        hlavni->addStretch();
    }

    void Nacist() override
    {
        const CBoSestParametry::Stranka26& s = m_parametry.GetStranka26();
        // On the short page the boxes 2 to 5 do not exist, so the null test is needed before each
        // use.
        for (std::size_t i = 0; i < m_zmeny.size(); ++i)
            if (m_zmeny[i])
                m_zmeny[i]->setChecked(s.zmeny[i] != 0);
        if (!m_kratka) {
            // A stored position outside the list shows as nothing chosen. Ulozit changes the
            // position only when something is chosen, so the stored number survives unless the
            // user picks an entry.
            m_misto->setCurrentIndex(s.misto >= 0 && s.misto < m_misto->count() ? s.misto : -1);
            m_obec->setCurrentIndex(s.obec >= 0 && s.obec < m_obec->count() ? s.obec : -1);
            m_bezSloupcu->setChecked(s.bezSloupcu != 0);
            for (std::size_t m = 0; m < m_mesice.size(); ++m)
                m_mesice[m]->setText(s.mesice[m]);
        }
        m_vyplata->setChecked(s.vyplataCelkem != 0);
        for (std::size_t r = 0; r < m_datumy.size(); ++r) {
            m_datumy[r]->setText(s.datumy[r]);
            m_castky[r]->setText(s.castky[r]);
        }
    }

    bool Ulozit() override
    {
        // Starts from the stored page and not from an empty one, so what the short page does not
        // show (places, months and four of the boxes) goes back unchanged.
        CBoSestParametry::Stranka26 nove = m_parametry.GetStranka26();
        for (std::size_t i = 0; i < m_zmeny.size(); ++i)
            if (m_zmeny[i])
                nove.zmeny[i] = m_zmeny[i]->isChecked() ? 1 : 0;
        if (!m_kratka) {
            // An index the list does not offer stays as it was read.
            if (m_misto->currentIndex() >= 0)
                nove.misto = m_misto->currentIndex();
            if (m_obec->currentIndex() >= 0)
                nove.obec = m_obec->currentIndex();
            nove.bezSloupcu = m_bezSloupcu->isChecked() ? 1 : 0;
            for (std::size_t m = 0; m < m_mesice.size(); ++m)
                nove.mesice[m] = m_mesice[m]->text();
        }
        nove.vyplataCelkem = m_vyplata->isChecked() ? 1 : 0;
        for (std::size_t r = 0; r < m_datumy.size(); ++r) {
            nove.datumy[r] = m_datumy[r]->text();
            nove.castky[r] = m_castky[r]->text();
        }
        // The stored text has a fixed room: what does not fit would be cut off unseen.
        if (CBoSestParametry::ZapsatStranku26(nove, m_kratka).size() >
            CBoSestParametry::kMistoLstParam) {
            // Reached when the page written out as text is longer than kMistoLstParam characters.
            // The limit concerns the page as a whole, so no single field is to blame and the focus
            // goes to the first amount. Nothing has been stored yet, since the new values are
            // still in the local object.
            QMessageBox::warning(this, window()->windowTitle(), platform::tr(61850));
            m_castky[0]->setFocus();
            return false;
        }
        m_parametry.GetStranka26() = nove;
        return true;
    }

private:
    bool m_kratka;
    // Elements 2 to 5 remain null on the short page.
    std::array<QCheckBox*, 8> m_zmeny{};
    // This list and the two controls after it exist on the full page only; code that uses them
    // must test m_kratka first.
    QComboBox* m_misto = nullptr;
    QComboBox* m_obec = nullptr;
    QCheckBox* m_bezSloupcu = nullptr;
    QCheckBox* m_vyplata = nullptr;
    std::array<QLineEdit*, 13> m_datumy{};
    std::array<QLineEdit*, 13> m_castky{};
    std::array<QLineEdit*, 12> m_mesice{};
};

// Page 26, the full variant with the places of work and the monthly counts.
class UiSestParList26 : public UiSestParListVyuctovani
{
public:
    UiSestParList26(CBoSestParametry& p, QWidget* parent)
        : UiSestParListVyuctovani(p, parent, false)
    {
    }
};

// Page 27, the short variant; the flag true leaves out the controls it does not use.
class UiSestParList27 : public UiSestParListVyuctovani
{
public:
    UiSestParList27(CBoSestParametry& p, QWidget* parent) : UiSestParListVyuctovani(p, parent, true)
    {
    }
};

// ---- page 33: the income tax computation ----
class UiSestParList33 : public UiSestParList
{
public:
    UiSestParList33(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        auto* podminky = new QGroupBox(QStringLiteral("Podmínky pro vytvoření"));
        auto* radky = new QVBoxLayout(podminky);
        m_jenZuctovani = zaskrtavatko(6395, u"Jen pro pracovníky zúčtované v měsíci vytvoření");
        radky->addWidget(m_jenZuctovani);
        hlavni->addWidget(podminky);
        hlavni->addStretch();
    }

    // The page has a single setting, kept as a plain number and not in a structure of its own; a
    // value other than 0 shows as checked and is saved as 1.
    void Nacist() override { m_jenZuctovani->setChecked(m_parametry.GetStranka33() != 0); }

    bool Ulozit() override
    {
        m_parametry.GetStranka33() = m_jenZuctovani->isChecked() ? 1 : 0;
        return true;
    }

private:
    QCheckBox* m_jenZuctovani;
};

// ---- page 37: the reasons on the employer's confirmation for the labour office ----
class UiSestParList37 : public UiSestParList
{
public:
    UiSestParList37(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        // The reasons' texts are long: a line's three variants stand under one another, and
        // the lines in two columns, so that each list is as wide as its texts on the screen.
        auto* hlavni = new QGridLayout(this);
        const char16_t* const radky[] = {
            u"řádek č.1 - zaměstnanec porušil povinnosti ...",
            u"řádek č.2 - organizační důvody ...", u"řádek č.3 - zdravotní důvody ...",
            u"řádek č.4 - zaměstnavatel porušil podstatnou povinnost ...",
            u"řádek č.5 - zaměstnanec skončil zaměstnání sám ..."};
        constexpr int kSloupcu = 2;
        for (std::size_t r = 0; r < std::size(radky); ++r) {
            auto* box = new QGroupBox(QString::fromUtf16(radky[r]));
            auto* mrizka = new QGridLayout(box);
            for (int v = 0; v < 3; ++v) {
                const std::size_t i = r * 3 + std::size_t(v);
                m_duvody[i] = sId(new QComboBox, 6443 + int(i));
                // The fifteen lists are filled with the same reasons, before Nacist looks up the
                // stored codes in them.
                CComboBoxItems polozky(m_duvody[i]);
                m_parametry.NaplnitDuvody(polozky);
                // Wide enough for its texts before it is first shown, so the sheet grows
                // to them.
                m_duvody[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                mrizka->addWidget(new QLabel(QStringLiteral("Varianta č.%1:").arg(v + 1)), v, 0);
                mrizka->addWidget(m_duvody[i], v, 1);
            }
            mrizka->setColumnStretch(1, 1);
            hlavni->addWidget(box, int(r) / kSloupcu, int(r) % kSloupcu, Qt::AlignTop);
        }
        // The first row below the boxes takes the spare height. Five boxes in two columns need (5
        // + 2 - 1) / 2 = 3 rows, numbered 0 to 2, so row 3 is stretched.
        hlavni->setRowStretch(int(std::size(radky) + kSloupcu - 1) / kSloupcu, 1);
    }

    void Nacist() override { nacistPolozky(m_duvody, m_parametry.GetStranka37().duvody); }

    bool Ulozit() override
    {
        // A reason cancelled since shows as nothing chosen and is stored as none, as shown.
        ulozitPolozky(m_duvody, m_parametry.GetStranka37().duvody, true);
        return true;
    }

private:
    std::array<QComboBox*, 15> m_duvody{};
};

// ---- page 36: the accounting units of the corrections ----
class UiSestParList36 : public UiSestParList
{
public:
    UiSestParList36(CBoSestParametry& p, QWidget* parent) : UiSestParList(p, parent)
    {
        auto* hlavni = new QVBoxLayout(this);
        auto* box = new QGroupBox(QStringLiteral("Účetní jednotky - Korekce"));
        auto* mrizka = new QGridLayout(box);
        const char16_t* const popisy[] = {u"Zdroj:", u"Středisko:", u"Činnost:", u"Zakázka:"};
        // The filler gets the list number, because each of the four lists offers a different kind
        // of unit: 0 sources, 1 centres, 2 activities, 3 orders. The labels must stay in that
        // order.
        pridatSeznamy(mrizka, m_jednotky, popisy, 6439,
                      [this](int i, CItemSink& seznam) { m_parametry.NaplnitKorekce(i, seznam); });
        m_bezNakladu = zaskrtavatko(6476, u"Potlačit distribuci nákladů");
        m_bezOdvodu = zaskrtavatko(6477, u"Potlačit distribuci odvodů");
        // The lists occupy rows 0 to 3 of the grid, so the two boxes start at row 4.
        mrizka->addWidget(m_bezNakladu, 4, 0, 1, 2);
        mrizka->addWidget(m_bezOdvodu, 5, 0, 1, 2);
        hlavni->addWidget(box);
        hlavni->addStretch();
    }

    void Nacist() override
    {
        const CBoSestParametry::Stranka36& s = m_parametry.GetStranka36();
        nacistPolozky(m_jednotky, s.jednotky);
        m_bezNakladu->setChecked(s.bezNakladu != 0);
        m_bezOdvodu->setChecked(s.bezOdvodu != 0);
    }

    bool Ulozit() override
    {
        CBoSestParametry::Stranka36& s = m_parametry.GetStranka36();
        // An empty choice is stored as 0, so a unit no longer offered does not stay in the
        // settings unseen.
        ulozitPolozky(m_jednotky, s.jednotky, true);
        s.bezNakladu = m_bezNakladu->isChecked() ? 1 : 0;
        s.bezOdvodu = m_bezOdvodu->isChecked() ? 1 : 0;
        return true;
    }

private:
    std::array<QComboBox*, 4> m_jednotky{};
    QCheckBox* m_bezNakladu;
    QCheckBox* m_bezOdvodu;
};

// Turns a page number into its page, with the placeholder as parent and therefore as owner. The
// page comes back unfilled; the caller lays it out and calls Nacist. Only pages 20, 30 and 34 need
// the context, for the data connection or the folder picker.
UiSestParList* vytvoritStranku(int cislo, CBoSestParametry& parametry, QWidget* misto,
                               const CBoFormKontext& kontext)
{
    switch (cislo) {
    case 1:
        return new UiSestParList1(parametry, misto);
    case 2:
        return new UiSestParList2(parametry, misto);
    case 3:
        return new UiSestParList3(parametry, misto);
    case 4:
        return new UiSestParList4(parametry, misto);
    case 5:
        return new UiSestParList5(parametry, misto);
    case 6:
        return new UiSestParList6(parametry, misto);
    case 7:
        return new UiSestParList7(parametry, misto);
    case 11:
        return new UiSestParList11(parametry, misto);
    case 9:
        return new UiSestParList9(parametry, misto);
    case 35:
        return new UiSestParList35(parametry, misto);
    case 28:
        return new UiSestParList28(parametry, misto);
    case 10:
        return new UiSestParList10(parametry, misto);
    case 38:
        return new UiSestParList38(parametry, misto);
    case 29:
        return new UiSestParList29(parametry, misto);
    case 21:
        return new UiSestParList21(parametry, misto);
    case 22:
        return new UiSestParListPotvrzeni(parametry, misto, true);
    case 24:
        return new UiSestParList24(parametry, misto);
    case 25:
        return new UiSestParList25(parametry, misto);
    case 26:
        return new UiSestParList26(parametry, misto);
    case 27:
        return new UiSestParList27(parametry, misto);
    case 33:
        return new UiSestParList33(parametry, misto);
    case 36:
        return new UiSestParList36(parametry, misto);
    case 37:
        return new UiSestParList37(parametry, misto);
    case 31:
        return new UiSestParListPotvrzeni(parametry, misto, false);
    case 32:
        return new UiSestParList32(parametry, misto);
    case 14:
        return new UiSestParList14(parametry, misto);
    case 12:
        return new UiSestParList12(parametry, misto);
    case 13:
        return new UiSestParList13(parametry, misto);
    case 20:
        return new UiSestParList20(parametry, misto, kontext);
    case 30:
        return new UiSestParList30(parametry, misto, kontext);
    case 34:
        return new UiSestParList34(parametry, misto, kontext);
    default:
        // An unknown number is not an error: the dialog leaves that tab empty.
        return nullptr;
    }
}

} // namespace

// Opens the report's complete set of pages: the 0 passed on stands for no restriction to a single
// page.
CUiSestParametry::CUiSestParametry(CBoSestParametry& parametry, const CBoFormKontext& kontext,
                                   QWidget* parent)
    : CUiSestParametry(parametry, 0, platform::tr(5581), kontext, parent)
{
}

// Makes the tabs with empty placeholders and then builds the page of the current tab only. A value
// of jedina other than 0 keeps just the tab with that number, and the caller supplies the window
// title. The parameters are held by reference, so they must outlive the dialog.
CUiSestParametry::CUiSestParametry(CBoSestParametry& parametry, int jedina, const QString& titulek,
                                   const CBoFormKontext& kontext, QWidget* parent)
    : QDialog(parent), CUiKontextOkna(kontext), m_parametry(parametry)
{
    setWindowTitle(titulek);
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    auto* hlavni = new QVBoxLayout(this);
    m_zalozky = new QTabWidget(this);
    hlavni->addWidget(m_zalozky);
    // The order of the tabs follows the report's list of pages. Numbers that do not belong to this
    // window are passed over, so a tab's position says nothing about its page number.
    for (const int cislo : m_parametry.GetStranky()) {
        if (!m_parametry.JeStrankaOkna(cislo) || (jedina != 0 && cislo != jedina))
            continue;
        auto* misto = new QWidget;
        // The page number is stored on the placeholder, because later only the tab index is known.
        // zobrazit and GetStranka read it back from here.
        misto->setProperty("stranka", cislo);
        new QVBoxLayout(misto);
        m_zalozky->addTab(misto, sestParPopis(cislo, m_parametry.GetKod()));
    }
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    hlavni->addWidget(tlacitka);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &CUiSestParametry::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &CUiSestParametry::reject);
    // Connected after the tabs have been added. The first addTab already changes the current tab,
    // and with an earlier connection zobrazit would run in the middle of the loop.
    connect(m_zalozky, &QTabWidget::currentChanged, this, &CUiSestParametry::zobrazit);
    // As wide as the titles of its pages need, so that none hides behind the bar's arrows, on
    // the screen it opens on.
    const QMargins okraje = hlavni->contentsMargins();
    int sirka = m_zalozky->tabBar()->sizeHint().width() + okraje.left() + okraje.right() +
                2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    if (const QScreen* obrazovka = screen())
        sirka = std::min(sirka, obrazovka->availableGeometry().width());
    // The width lies between 680 and what the titles need, limited by the screen: titles of 1500
    // pixels on a screen 1280 wide give 1280, and titles of 400 give 680.
    resize(std::max(680, sirka), 600);
    // Shows the first page by hand, as no signal has reached the dialog yet. With no tabs the
    // index is -1, and the call returns at once.
    zobrazit(m_zalozky->currentIndex());
}

CUiSestParametry::~CUiSestParametry() = default;

// Finds a page by its number and not by its tab. The answer is null in two cases: the report has
// no such tab, or the tab has not been shown yet and its page does not exist.
UiSestParList* CUiSestParametry::GetStranka(int cislo) const
{
    for (int i = 0; i < m_zalozky->count(); ++i)
        if (m_zalozky->widget(i)->property("stranka").toInt() == cislo) {
            const auto it = m_stranky.find(i);
            return it == m_stranky.end() ? nullptr : it->second;
        }
    return nullptr;
}

void CUiSestParametry::zobrazit(int index)
{
    // setCurrentIndex below emits currentChanged at once and calls this method again; m_vracim
    // lets that nested call end here. A negative index means there is no tab to show.
    if (m_vracim || index < 0)
        return;
    // Leaving a page takes its controls; a refused value keeps the clerk on it.
    if (m_aktivni >= 0 && m_aktivni != index) {
        // A tab whose page could not be created has no entry in m_stranky, so there is nothing to
        // save and the user may leave it.
        const auto it = m_stranky.find(m_aktivni);
        if (it != m_stranky.end() && !it->second->Ulozit()) {
            // The tab widget has already switched when the signal arrives, so a refusal has to
            // switch it back. m_aktivni has not been changed yet and still names the page to
            // return to.
            m_vracim = true;
            m_zalozky->setCurrentIndex(m_aktivni);
            m_vracim = false;
            return;
        }
    }
    // Set only after the page being left has been saved, so it always names the tab whose controls
    // are not yet in the parameters.
    m_aktivni = index;
    // A page is built and loaded once. On a return its controls are shown as they were left, and
    // Nacist is not repeated, so a page does not pick up changes made to the parameters elsewhere
    // in the meantime.
    if (m_stranky.count(index))
        return;
    QWidget* misto = m_zalozky->widget(index);
    // The placeholder owns the page.
    UiSestParList* stranka =
        vytvoritStranku(misto->property("stranka").toInt(), m_parametry, misto, Kontext());
    if (!stranka)
        return;
    // The page goes into the layout before it is loaded, so a warning raised by Nacist already
    // finds the dialog as its window and takes its title.
    misto->layout()->addWidget(stranka);
    stranka->Nacist();
    stranka->show();
    // A page made once the sheet is open may need more room than the pages before it: the
    // sheet grows to it now, before the clerk sees the page squeezed.
    m_zalozky->updateGeometry();
    layout()->activate();
    // The map is keyed by tab index and holds plain pointers; the placeholders own the pages, so
    // nothing has to be deleted here.
    m_stranky[index] = stranka;
}

// Only the current page has to be saved, because the others were saved when the user left them and
// tabs never opened have no controls to read. A refusal returns without closing the dialog, and
// the user stays on the page that reported it.
void CUiSestParametry::accept()
{
    const auto it = m_stranky.find(m_aktivni);
    if (it != m_stranky.end() && !it->second->Ulozit())
        return;
    QDialog::accept();
}
