/*
 * Builds the form of one item filter in one of several layouts picked by the filter type, and ties
 * its controls to the controller data held in m_mapa. The private constructor makes the widgets
 * under numeric ids; RegisterControls binds those ids to data fields and UpdateControls enables or
 * locks them, so the three places have to agree. The public constructors differ in how they fill
 * the controller, with a new item or an existing one. The label layout also has a check list,
 * loaded by the code held in the controller and reloaded when the user picks another label.
 */
#include "forms/CUiKPolfiltrDlg.h"

#include "forms/CUiKNavestiUzivFrm.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/PolFiltrData.h"
#include "forms/SlozkyMenuOkno.h"
#include "forms/SlozkyProhlizeni.h"
#include "payroll/rules/CAoFiltryNavesti.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using PfW = CBoKPolfiltrWiz;

// The order matters: entry i is the caption of the radio button kIdDanNe + i, placed in grid row 1
// + i. The loops that make, register and disable these buttons count to 5, so a new entry needs
// all of them changed.
const char16_t* const kPolfiltrDane[] = {u"Nedanit", u"Základní sazba", u"Roční sazba",
                                         u"Zvláštní sazba", u"Zvláštní sazba (super)"};

// Numbers a widget and hands it back, so it can be created and placed in one expression. The
// widgets come without a parent and get one when their layout is attached to the form.
QWidget* polfiltrPrvek(QWidget* prvek, int id)
{
    SetDlgCtrlID(prvek, id);
    return prvek;
}

} // namespace

// Types that differ by 100 share a layout, so 3 and 103 both give 12011. Any other type gives
// 15007, including the 0 used for a null item; the constructor tests only for 12007 and 12008, so
// 15007 gets the same controls as 12011.
int CUiKPolfiltrDlg::GetDialogId(quint8 typFiltru)
{
    switch (typFiltru) {
    case 1:
    case 101:
        return 12007;
    case 2:
    case 102:
        return 12008;
    case 3:
    case 103:
        return 12011;
    default:
        return 15007;
    }
}

// GetDialogId is static and can therefore supply the base class argument before the object is
// built. The base has to come first, because m_mapa already uses GetOkno() and Kontext().
CUiKPolfiltrDlg::CUiKPolfiltrDlg(quint8 typFiltru, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(GetDialogId(typFiltru), parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext())), m_typ(typFiltru)
{
    auto* hlavni = new QVBoxLayout(this);
    const int sablona = GetDialogId(typFiltru);
    if (sablona == 12007) {
        setWindowTitle(QStringLiteral("Výběr položek podle kategorie, druhu, kódu"));
        auto* mrizka = new QGridLayout;
        mrizka->addWidget(polfiltrPrvek(new QRadioButton(QStringLiteral("Výběr kategorie, druh")),
                                        PfW::kIdVyberKategorie),
                          0, 0, 1, 4);
        PridatPole(this, mrizka, 1, 0, QStringLiteral("Kategorie:"), new QComboBox,
                   PfW::kIdKategorie);
        PridatPole(this, mrizka, 1, 2, QStringLiteral("Druh:"), new QComboBox, PfW::kIdDruh);
        mrizka->addWidget(
            polfiltrPrvek(new QRadioButton(QStringLiteral("Výběr položky")), PfW::kIdVyberPolozky),
            2, 0, 1, 4);
        PridatPole(this, mrizka, 3, 0, QStringLiteral("Kategorie:"), new QComboBox,
                   PfW::kIdKategoriePolozky);
        auto* polozka = new QPushButton(QStringLiteral("Položka"), this);
        SetDlgCtrlID(polozka, PfW::kIdPolozka);
        connect(polozka, &QPushButton::clicked, this, &CUiKPolfiltrDlg::OnPolozka);
        mrizka->addWidget(polozka, 3, 2);
        PridatEdit(this, mrizka, 4, 0, QString(), PfW::kIdNazevPolozky, 0, 3);
        mrizka->addWidget(
            polfiltrPrvek(new QRadioButton(QStringLiteral("Výběr položek intervalem kódů (počát. "
                                                          "kód včetně, koneč. kód včetně)")),
                          PfW::kIdVyberIntervalu),
            5, 0, 1, 4);
        PridatEdit(this, mrizka, 6, 0, QStringLiteral("Počáteční kód:"), PfW::kIdKodOd, 4);
        PridatEdit(this, mrizka, 6, 2, QString(), PfW::kIdNazevOd, 0);
        PridatEdit(this, mrizka, 7, 0, QStringLiteral("Konečný kód:"), PfW::kIdKodDo, 4);
        PridatEdit(this, mrizka, 7, 2, QString(), PfW::kIdNazevDo, 0);
        hlavni->addLayout(mrizka);
    } else if (sablona == 12008) {
        setWindowTitle(QStringLiteral("Výběr položek podle zápočtu"));
        // Makes one group with its check box in row 0 and the choices below it, two to a row: two
        // choices land in row 1, and a third would start row 2. The grid is handed back through
        // obsah so that the caller can add more to it.
        const auto skupina = [&](const QString& nadpis, int idZaskrtnuti,
                                 std::initializer_list<std::pair<int, QString>> volby,
                                 QGridLayout*& obsah) {
            // Radio buttons exclude each other within one parent, so each group needs its own box.
            // Placed directly on the form, a choice for the social insurance would clear the one
            // for the health insurance.
            auto* box = new QGroupBox(this);
            obsah = new QGridLayout(box);
            obsah->addWidget(polfiltrPrvek(new QCheckBox(nadpis), idZaskrtnuti), 0, 0, 1, 3);
            int sloupec = 0;
            int radek = 1;
            for (const auto& [id, text] : volby) {
                obsah->addWidget(polfiltrPrvek(new QRadioButton(text), id), radek, sloupec);
                if (++sloupec == 2) {
                    sloupec = 0;
                    ++radek;
                }
            }
            hlavni->addWidget(box);
        };
        QGridLayout* soc = nullptr;
        QGridLayout* zdr = nullptr;
        QGridLayout* dan = nullptr;
        skupina(QStringLiteral("Vybrat podle zápočtu sociálního pojištění"), PfW::kIdSoc,
                {{PfW::kIdSocAno, QStringLiteral("Zápočet ano")},
                 {PfW::kIdSocNe, QStringLiteral("Zápočet ne")}},
                soc);
        skupina(QStringLiteral("Vybrat podle zápočtu zdravotního pojištění"), PfW::kIdZdr,
                {{PfW::kIdZdrAno, QStringLiteral("Zápočet ano")},
                 {PfW::kIdZdrNe, QStringLiteral("Zápočet ne")}},
                zdr);
        // The list of choices is empty because the five tax buttons go one below another, which
        // leaves room beside them for the rates.
        skupina(QStringLiteral("Vybrat podle zápočtu daně"), PfW::kIdDan, {}, dan);
        for (int i = 0; i < 5; ++i)
            dan->addWidget(polfiltrPrvek(new QRadioButton(QString::fromUtf16(kPolfiltrDane[i])),
                                         PfW::kIdDanNe + i),
                           1 + i, 0);
        // The rate fields stand beside their buttons: button 3 is in row 1 + 3 = 4 and button 4 in
        // row 5. UpdateControls unlocks them by the same numbers.
        PridatEdit(this, dan, 4, 1, QStringLiteral("sazba v %"), PfW::kIdSazba, 6);
        PridatEdit(this, dan, 5, 1, QStringLiteral("sazba v %"), PfW::kIdSazbaSuper, 6);
    } else {
        setWindowTitle(QStringLiteral("Výběr položek podle jiného uživatelského návěští"));
        auto* mrizka = new QGridLayout;
        PridatPole(this, mrizka, 0, 0, QStringLiteral("Uživatelské návěští:"), new QComboBox,
                   PfW::kIdNavesti);
        hlavni->addLayout(mrizka);
        // The list exists in this layout only. In the others m_seznam stays null, which is why the
        // methods that use it test it first.
        m_seznam = new QTreeWidget(this);
        SetDlgCtrlID(m_seznam, PfW::kIdSeznam);
        m_seznam->setRootIsDecorated(false);
        m_seznam->setAllColumnsShowFocus(true);
        m_seznam->setHeaderLabels({QStringLiteral("Složka"), QStringLiteral("Název")});
        m_seznam->setColumnWidth(0, 55);
        m_seznam->setColumnWidth(1, 300);
        // A component's definition, read-only, from a double click on its row.
        connect(m_seznam, &QTreeWidget::itemDoubleClicked, this, [this] { OnDblclkSeznam(); });
        hlavni->addWidget(m_seznam);
    }
    hlavni->addWidget(polfiltrPrvek(new QCheckBox(QStringLiteral("Negace")), PfW::kIdNegace));
    hlavni->addLayout(RadekOkStorno(this));
}

CUiKPolfiltrDlg::CUiKPolfiltrDlg(qint32 vlastnik, quint16 kod, quint8 typFiltru,
                                 CAoMapTypVecFiltr* filtry, const CBoFormKontext& kontext,
                                 QWidget* parent)
    : CUiKPolfiltrDlg(typFiltru, kontext, parent)
{
    // RegisterControls asks the controller which rules to add, so the controller has to be filled
    // before that runs.
    m_mapa.GetData().SetNova(vlastnik, kod, typFiltru, filtry);
    SetNavigace(false);
}

CUiKPolfiltrDlg::CUiKPolfiltrDlg(CAoFiltrPolozka* polozka, CAoMapTypVecFiltr* filtry,
                                 const CBoFormKontext& kontext, QWidget* parent)
    : CUiKPolfiltrDlg(polozka ? polozka->typ_filtru : quint8(0), kontext, parent)
{
    m_mapa.GetData().SetPolozka(polozka, filtry);
    SetNavigace(true);
    // The combo box signals activated only when the user chooses, so without this call a label
    // already stored would open with an empty check list.
    if (m_seznam && m_mapa.GetData().m_kodPolozky != 0)
        NactiKontrolniSeznam();
}

void CUiKPolfiltrDlg::OnDblclkSeznam()
{
    if (m_seznam)
        ProhlizetDefiniceSlozek(Kontext(), m_seznam, m_stranka, this);
}

// Gives the map the addresses of the controller's fields. The branch is chosen by the controller,
// while the widgets were chosen by GetDialogId, so both have to sort a filter type into the same
// layout.
void CUiKPolfiltrDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    PfW& d = m_mapa.GetData();
    if (d.IsVyberKodu()) {
        // The three radio buttons share m_typVyberu, and the rules of the second and third name
        // the first one's id. UpdateControls reads the value as 0 for category and kind, 1 for a
        // single item and 2 for a code interval.
        m_mapa.AddRule(PfW::kIdVyberKategorie, 81, &d.m_typVyberu);
        m_mapa.AddRule(PfW::kIdKategorie, 55, &d.m_kategorie, &PfW::OnKategorie, true);
        m_mapa.AddRule(PfW::kIdDruh, 55, &d.m_druh);
        m_mapa.AddRule(PfW::kIdVyberPolozky, 81, &d.m_typVyberu, nullptr, false, 0,
                       PfW::kIdVyberKategorie);
        m_mapa.AddRule(PfW::kIdKategoriePolozky, 55, &d.m_kategoriePolozky, &PfW::OnKategorie,
                       true);
        m_mapa.AddRule(PfW::kIdPolozka, 85);
        // The name fields only display: they are registered as disabled and UpdateControls never
        // enables them.
        m_mapa.AddRule(PfW::kIdNazevPolozky, 1, &d.m_nazevPolozky, nullptr, false, kStavDisabled);
        m_mapa.AddRule(PfW::kIdVyberIntervalu, 81, &d.m_typVyberu, nullptr, false, 0,
                       PfW::kIdVyberKategorie);
        m_mapa.AddRule(PfW::kIdKodOd, 7, &d.m_kodOd, &PfW::OnKodOd, true);
        m_mapa.AddRule(PfW::kIdNazevOd, 1, &d.m_nazevOd, nullptr, false, kStavDisabled);
        m_mapa.AddRule(PfW::kIdKodDo, 7, &d.m_kodDo, &PfW::OnKodDo, true);
        m_mapa.AddRule(PfW::kIdNazevDo, 1, &d.m_nazevDo, nullptr, false, kStavDisabled);
        m_mapa.SetMessageControl(PfW::kChybaBezKategorie, PfW::kIdKategorie);
        m_mapa.SetMessageControl(PfW::kChybaPolozka, PfW::kIdPolozka);
        // Both interval errors lead to the start code, even when it is the order of the two codes
        // that is wrong.
        m_mapa.SetMessageControl(PfW::kChybaInterval, PfW::kIdKodOd);
        m_mapa.SetMessageControl(PfW::kChybaPoradiIntervalu, PfW::kIdKodOd);
    } else if (d.IsVyberZapoctu()) {
        m_mapa.AddRule(PfW::kIdSoc, 80, &d.m_soc, &PfW::OnSoc);
        m_mapa.AddRule(PfW::kIdSocAno, 81, &d.m_socVolba);
        m_mapa.AddRule(PfW::kIdSocNe, 81, &d.m_socVolba, nullptr, false, 0, PfW::kIdSocAno);
        m_mapa.AddRule(PfW::kIdZdr, 80, &d.m_zdr, &PfW::OnZdr);
        m_mapa.AddRule(PfW::kIdZdrAno, 81, &d.m_zdrVolba);
        m_mapa.AddRule(PfW::kIdZdrNe, 81, &d.m_zdrVolba, nullptr, false, 0, PfW::kIdZdrAno);
        m_mapa.AddRule(PfW::kIdDan, 80, &d.m_dan, &PfW::OnDan);
        m_mapa.AddRule(PfW::kIdDanNe, 81, &d.m_danVolba);
        // Starts at 1 because the first button has its own rule above; the others refer to it as
        // the head of their group.
        for (int i = 1; i < 5; ++i)
            m_mapa.AddRule(PfW::kIdDanNe + i, 81, &d.m_danVolba, nullptr, false, 0, PfW::kIdDanNe);
        m_mapa.AddRule(PfW::kIdSazba, 10, &d.m_sazba, nullptr, false, 0, 2);
        m_mapa.AddRule(PfW::kIdSazbaSuper, 10, &d.m_sazbaSuper, nullptr, false, 0, 2);
        m_mapa.SetMessageControl(PfW::kChybaBezVarianty, PfW::kIdSoc);
    } else if (d.IsVyberNavesti()) {
        m_mapa.AddRule(PfW::kIdNavesti, 54, &d.m_kodPolozky, nullptr, true);
        m_mapa.SetMessageControl(PfW::kChybaBezNavesti, PfW::kIdNavesti);
        m_mapa.SetMessageControl(PfW::kChybaCyklus, PfW::kIdNavesti);
        // The slot stores the chosen code itself, because NactiKontrolniSeznam reads m_kodPolozky
        // and must not depend on when the rule transfers it. A row without data gives 0, which
        // just empties the list.
        if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(this, PfW::kIdNavesti)))
            connect(combo, &QComboBox::activated, this, [this, combo] {
                m_mapa.GetData().m_kodPolozky = quint16(combo->currentData().toInt());
                NactiKontrolniSeznam();
            });
    }
    m_mapa.AddRule(PfW::kIdNegace, 80, &d.m_negace);
}

void CUiKPolfiltrDlg::UpdateControls()
{
    const PfW& d = m_mapa.GetData();
    if (d.IsVyberKodu()) {
        m_mapa.SetDisabled(PfW::kIdKategorie, d.m_typVyberu != 0);
        // The kind depends on a category as well as on the selection type. With m_typVyberu 0 and
        // m_kategorie 0, the category is open and the kind stays disabled.
        m_mapa.SetDisabled(PfW::kIdDruh, d.m_typVyberu != 0 || d.m_kategorie == 0);
        m_mapa.SetDisabled(PfW::kIdKategoriePolozky, d.m_typVyberu != 1);
        m_mapa.SetDisabled(PfW::kIdPolozka, d.m_typVyberu != 1 || d.m_kategoriePolozky == 0);
        m_mapa.SetDisabled(PfW::kIdKodOd, d.m_typVyberu != 2);
        m_mapa.SetDisabled(PfW::kIdKodDo, d.m_typVyberu != 2);
    } else if (d.IsVyberZapoctu()) {
        m_mapa.SetDisabled(PfW::kIdSocAno, !d.m_soc);
        m_mapa.SetDisabled(PfW::kIdSocNe, !d.m_soc);
        m_mapa.SetDisabled(PfW::kIdZdrAno, !d.m_zdr);
        m_mapa.SetDisabled(PfW::kIdZdrNe, !d.m_zdr);
        for (int i = 0; i < 5; ++i)
            m_mapa.SetDisabled(PfW::kIdDanNe + i, !d.m_dan);
        // At most one rate is open: choice 3 unlocks the first, choice 4 the second, and choices 0
        // to 2 or an unticked tax group lock both.
        m_mapa.SetLocked(PfW::kIdSazba, !(d.m_dan && d.m_danVolba == 3));
        m_mapa.SetLocked(PfW::kIdSazbaSuper, !(d.m_dan && d.m_danVolba == 4));
    }
    // The filter of a user report is not negated.
    m_mapa.SetLocked(PfW::kIdNegace, d.m_vlastnik == 0);
}

// Does nothing without a category, the same condition under which UpdateControls disables the
// button. The picked item comes back through the callback, which reduces the command to a code:
// 50123 and 60123 both give 123. This holds for codes below 10000 only.
void CUiKPolfiltrDlg::OnPolozka()
{
    const quint8 kategorie = m_mapa.GetData().m_kategoriePolozky;
    if (kategorie == 0)
        return;
    ZobrazitSlozkyMenu(
        Kontext(), GetDlgItem(this, PfW::kIdPolozka),
        [this](int prikaz) {
            // 50000 + code, or 60000 + code for the per-relation insurance items.
            m_mapa.GetData().SetPolozkaKod(quint16(prikaz % 10000));
            // The item comes from a menu and not from a bound control, so the change is marked by
            // hand and the controls are refilled from the data.
            m_mapa.GetData().MarkModified();
            LoadControls();
        },
        CBoSlozkyMenu::Ucel::FiltrPolozek, 0, kategorie, kategorie);
}

void CUiKPolfiltrDlg::NactiKontrolniSeznam()
{
    if (!m_seznam)
        return;
    // Cleared before the code is tested, so that choosing no label does not leave the previous
    // label's components on show.
    m_seznam->clear();
    const quint16 kod = m_mapa.GetData().m_kodPolozky;
    if (kod == 0)
        return;
    // This set lives only for the call, so the rows must not keep pointers into it.
    CAoFiltryNavesti filtry;
    PolFiltrData::NacistNavesti(Kontext(), kod, filtry);
    CUiKNavestiUzivFrm::NaplnSeznamSlozek(m_seznam, filtry, nullptr, Kontext());
}
