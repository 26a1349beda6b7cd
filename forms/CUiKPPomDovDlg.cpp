/*
 * Shows a year's holiday account as pairs of controls, the initial value beside its correction,
 * and writes the corrections through the controller in m_mapa. The table kOpravaRadky drives the
 * layout: the constructor walks it and makes two controls per row. RegisterControls repeats the
 * same id pairs by hand, in the same order, to tie them to the controller, so a row added to one
 * needs its line in the other. OnPouzit, OnVratit and OnCancel act on the controller first and
 * then call ObnovitStav, so that the holiday form's controller follows.
 */
#include "forms/CUiKPPomDovDlg.h"

#include "forms/CBoKXDovolWiz.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// Where a row stands: the left column "Dny dovolené" or its inner box of the days, the right
// column "Dny dodatkové", its inner box of the days settled, or the following year's box in that.
enum class OpravaSkupina
{
    Dovolena,
    DovolenaDny,
    Dodatkova,
    Zuctovano,
    DalsiRok
};

// One line of the form. typ decides which widget opravaPrvek makes and has to match the type given
// for the same two ids in RegisterControls.
struct OpravaRadek
{
    const char16_t* popis;
    int idPuvodni;
    int idOprava;
    int typ;
    OpravaSkupina skupina;
};

// The order is that of creation and, within a box, from top to bottom. The two ids are not always
// neighbours: the twelfths pair 5247 with 5250 and 5248 with 5249, so a correction's id must be
// looked up, not computed. The Zuctovano rows come before the DalsiRok rows, which puts the
// following year's box beneath them.
constexpr OpravaRadek kOpravaRadky[] = {
    {u"Uzavřený  záznam   ", 5357, 5358, 80, OpravaSkupina::Dovolena},
    {u"Bez nároku               ", 5238, 5239, 80, OpravaSkupina::DovolenaDny},
    {u"Nárok od:", 5367, 5368, 11, OpravaSkupina::DovolenaDny},
    {u"Nárok do:", 5305, 5306, 11, OpravaSkupina::DovolenaDny},
    {u"D v a n á c t i n y:", 5247, 5250, 8, OpravaSkupina::DovolenaDny},
    {u"Nekrátit podle doby  ", 5326, 5327, 80, OpravaSkupina::DovolenaDny},
    {u"Nárok od:", 5365, 5366, 11, OpravaSkupina::Dodatkova},
    {u"Nárok do:", 5303, 5304, 11, OpravaSkupina::Dodatkova},
    {u"D v a n á c t i n y:", 5248, 5249, 8, OpravaSkupina::Dodatkova},
    {u"Nekrátit podle doby  ", 5276, 5277, 80, OpravaSkupina::Dodatkova},
    {u"J e n  za  odpr. dobu", 5301, 5302, 80, OpravaSkupina::DovolenaDny},
    {u"L e t o š n í:", 5261, 5262, 27, OpravaSkupina::DovolenaDny},
    {u"P o č e t  s m ě n:", 5288, 5289, 27, OpravaSkupina::DovolenaDny},
    {u"L e t o š n í (úvaz):", 5265, 5266, 27, OpravaSkupina::DovolenaDny},
    {u"Z á k l a d n í:", 5292, 5293, 27, OpravaSkupina::DovolenaDny},
    {u"L o ň s k á:", 5267, 5268, 27, OpravaSkupina::DovolenaDny},
    {u"D o d a t k o v á:", 5245, 5246, 27, OpravaSkupina::Dodatkova},
    {u"J i n á:", 5251, 5252, 27, OpravaSkupina::DovolenaDny},
    {u"K r á c e n í (pom.):", 5257, 5258, 27, OpravaSkupina::Dovolena},
    {u"K r á c e n í (pom.):", 5255, 5256, 27, OpravaSkupina::Dodatkova},
    {u"K r á c e n í (abs.):", 5259, 5260, 27, OpravaSkupina::Dovolena},
    {u"N e k r á t i t (dov.):", 5274, 5275, 27, OpravaSkupina::Dovolena},
    {u"V y č e r p á n o:", 5243, 5244, 27, OpravaSkupina::Zuctovano},
    {u"P r o p l a c e n o:", 5283, 5284, 27, OpravaSkupina::Zuctovano},
    {u"V r á c e n o:", 5290, 5291, 27, OpravaSkupina::Zuctovano},
    {u"K r á c e n o:", 5253, 5254, 27, OpravaSkupina::Zuctovano},
    {u"V y č e r p á n o:", 5314, 5315, 27, OpravaSkupina::DalsiRok},
    {u"P r o p l a c e n o:", 5319, 5320, 27, OpravaSkupina::DalsiRok},
    {u"V r á c e n o:", 5321, 5322, 27, OpravaSkupina::DalsiRok},
    {u"K r á c e n o:", 5317, 5318, 27, OpravaSkupina::DalsiRok},
};

// The shifts of the year are kept but not corrected here.
constexpr int kIdSmenyPuvodni = 5288;
constexpr int kIdSmenyOprava = 5289;

QWidget* opravaPrvek(int typ)
{
    if (typ == 80)
        return new QCheckBox;
    auto* edit = new QLineEdit;
    // Type 11 holds a date, and "30.12.2009" is exactly 10 characters long. The other line edits
    // get 4, the length the day rules also carry in RegisterControls.
    edit->setMaxLength(typ == 11 ? 10 : 4);
    // The width is measured in the edit's own font on a sample date with one trailing space, plus
    // 12 pixels, to leave room for a full date.
    if (typ == 11)
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("30.12.2009 ")) +
                              12);
    return edit;
}

} // namespace

// The engine and the holiday controller are kept without ownership, so both must outlive the
// dialog. The holiday controller may be null, the engine is a reference and may not.
CUiKPPomDovDlg::CUiKPPomDovDlg(CBoMzdyStroj& stroj, CBoKXDovolWiz* dovolena, quint16 cisloPP,
                               quint16 rok, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_stroj(stroj), m_pDovolena(dovolena),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Pracovní poměr - Dovolená"));
    auto* hlavni = new QHBoxLayout(this);
    auto* levy = new QVBoxLayout;
    auto* pravy = new QVBoxLayout;
    hlavni->addLayout(levy);
    hlavni->addLayout(pravy);
    // The column boxes head their correction controls with "Opravy"; an inner box takes the
    // next row of the box around it when its first row comes.
    struct Skupina
    {
        QGroupBox* box = nullptr;
        QGridLayout* mrizka = nullptr;
        // The grid still waiting to take this box; null for a column box, and null again once an
        // inner box has been placed.
        QGridLayout* vnejsi = nullptr;
    };
    const auto sloupec = [this](const QString& titulek, QBoxLayout* kam) {
        auto* box = new QGroupBox(titulek, this);
        auto* mrizka = new QGridLayout(box);
        kam->addWidget(box);
        mrizka->addWidget(new QLabel(QStringLiteral("Opravy"), box), 0, 2);
        return Skupina{box, mrizka, nullptr};
    };
    // The box gets its parent but no place in a layout yet; vnejsi remembers the grid that will
    // take it. Placing it here would fix its row before the rows meant to stand above it exist.
    const auto vnitrni = [](const QString& titulek, const Skupina& vnejsi) {
        auto* box = new QGroupBox(titulek, vnejsi.box);
        return Skupina{box, new QGridLayout(box), vnejsi.mrizka};
    };
    const Skupina levaDovolena = sloupec(QStringLiteral("Dny dovolené"), levy);
    const Skupina dodatkova = sloupec(QStringLiteral("Dny dodatkové"), pravy);
    Skupina dovolenaDny = vnitrni(QStringLiteral("Dny dovolené"), levaDovolena);
    Skupina zuctovano = vnitrni(QStringLiteral("Dny dovolené"), dodatkova);
    Skupina dalsiRok = vnitrni(QStringLiteral("V dalším roce"), zuctovano);
    levy->addStretch();
    pravy->addStretch();

    // Each label is made right before the initial value, so that it hides with it.
    for (const OpravaRadek& r : kOpravaRadky) {
        Skupina* vnitrniBox = r.skupina == OpravaSkupina::DovolenaDny ? &dovolenaDny
                              : r.skupina == OpravaSkupina::Zuctovano ? &zuctovano
                              : r.skupina == OpravaSkupina::DalsiRok  ? &dalsiRok
                                                                      : nullptr;
        // The first row of an inner box puts the box into the next free row of the outer grid,
        // across three columns. Clearing vnejsi keeps later rows from placing it again. In the
        // left column the heading is row 0, the closed-record row is row 1, the inner box becomes
        // row 2, and 5257 later lands in row 3 below it.
        if (vnitrniBox && vnitrniBox->vnejsi) {
            vnitrniBox->vnejsi->addWidget(vnitrniBox->box, vnitrniBox->vnejsi->rowCount(), 0, 1, 3);
            vnitrniBox->vnejsi = nullptr;
        }
        QGridLayout* mrizka = vnitrniBox                              ? vnitrniBox->mrizka
                              : r.skupina == OpravaSkupina::Dodatkova ? dodatkova.mrizka
                                                                      : levaDovolena.mrizka;
        const int radek = mrizka->rowCount();
        QWidget* puvodni = PridatPole(this, mrizka, radek, 0, QString::fromUtf16(r.popis),
                                      opravaPrvek(r.typ), r.idPuvodni);
        // The grey values are for comparison only.
        puvodni->setFocusPolicy(Qt::NoFocus);
        QPalette sede = puvodni->palette();
        sede.setColor(QPalette::Base, sede.color(QPalette::Window));
        puvodni->setPalette(sede);
        // The label is empty because the one made with the initial value serves the pair. Both
        // calls use the radek read before either control was added; asking for rowCount again here
        // would put the correction on a row of its own.
        PridatPole(this, mrizka, radek, 1, QString(), opravaPrvek(r.typ), r.idOprava);
    }
    // Added after the stretch, so the check box sits at the bottom of the left column.
    auto* uzavreno = new QCheckBox(QStringLiteral("Přepočty krácení uzavřeny"), this);
    SetDlgCtrlID(uzavreno, kIdKraceniUzavreno);
    levy->addWidget(uzavreno);

    m_pRok = new QLabel(this);
    SetDlgCtrlID(m_pRok, kIdRok);
    // The account belongs to the year before the period in use: a rok of 2010 shows 2009.
    m_pRok->setText(QString::number(int(rok) - 1));
    pravy->insertWidget(0, m_pRok, 0, Qt::AlignRight);
    auto* tlacitka = new QHBoxLayout;
    const auto tlacitko = [&](const QString& text, int id, void (CUiKPPomDovDlg::*akce)()) {
        auto* b = new QPushButton(text, this);
        // Push buttons in a Qt dialog are auto-default unless told otherwise, and Enter in a field
        // could then press one of these.
        b->setAutoDefault(false);
        SetDlgCtrlID(b, id);
        connect(b, &QPushButton::clicked, this, [this, akce] { (this->*akce)(); });
        tlacitka->addWidget(b);
    };
    tlacitko(QStringLiteral("Použít"), kIdPouzit, &CUiKPPomDovDlg::OnPouzit);
    tlacitko(QStringLiteral("Vrátit"), kIdVratit, &CUiKPPomDovDlg::OnVratit);
    // Index 1 is right under the year label just put at index 0. The confirm and cancel buttons
    // are appended after the stretch instead and end up at the bottom.
    pravy->insertLayout(1, tlacitka);
    pravy->addLayout(RadekOkStorno(this));

    m_mapa.GetData().LoadDovRok(stroj, cisloPP, rok);
}

void CUiKPPomDovDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKPPomDovWiz& d = m_mapa.GetData();
    CAoPomerDovRok& p = d.m_puvodni;
    CAoPomerDovRok& o = d.m_oprava;
    m_mapa.AddRule(kIdKraceniUzavreno, 80, &d.m_kraceniUzavreno, nullptr, false, kStavDisabled);
    // The initial values first, then the corrections in the same order.
    for (const bool oprava : {false, true}) {
        CAoPomerDovRok& r = oprava ? o : p;
        const quint32 stav = oprava ? 0 : kStavDisabled;
        // Registers one control of a pair per pass. The first pass ties 5261 to letosni of
        // m_puvodni as disabled, the second ties 5262 to letosni of m_oprava with state 0. A
        // nonzero vlastni replaces the state in both passes, as the shifts do with kStavLocked; 0
        // means that none was given.
        const auto pole = [&](int idPuv, int idOpr, int typ, KontrolaPole puv, KontrolaPole opr,
                              int forma = 0, int delka = 0, quint32 vlastni = 0) {
            m_mapa.AddRule(oprava ? idOpr : idPuv, typ, oprava ? opr : puv, nullptr, false,
                           vlastni != 0 ? vlastni : stav, forma, delka);
        };
        // The flags and the twelfths have separate Puv and Opr members in the controller. Dates
        // and days pass the same member twice instead, because r itself switches between the two
        // rows with the pass.
        pole(5357, 5358, 80, &d.m_uzavrenoPuv, &d.m_uzavrenoOpr);
        pole(5238, 5239, 80, &d.m_bezNarokuPuv, &d.m_bezNarokuOpr);
        pole(5367, 5368, 11, &r.pdovzac, &r.pdovzac, 0, 10);
        pole(5305, 5306, 11, &r.pdovkon, &r.pdovkon, 0, 10);
        pole(5247, 5250, 8, &d.m_dvanactPuv, &d.m_dvanactOpr, 2);
        pole(5326, 5327, 80, &d.m_nekratitPuv, &d.m_nekratitOpr);
        pole(5365, 5366, 11, &r.pdodzac, &r.pdodzac, 0, 10);
        pole(5303, 5304, 11, &r.pdodkon, &r.pdodkon, 0, 10);
        pole(5248, 5249, 8, &d.m_ddvanactPuv, &d.m_ddvanactOpr, 2);
        pole(5276, 5277, 80, &d.m_nekratitDodPuv, &d.m_nekratitDodOpr);
        pole(5301, 5302, 80, &d.m_jenOdpracPuv, &d.m_jenOdpracOpr);
        const auto dny = [&](int idPuv, int idOpr, qint16* hodnota, quint32 vlastni = 0) {
            pole(idPuv, idOpr, 27, hodnota, hodnota, 1, 4, vlastni);
        };
        dny(5261, 5262, &r.letosni);
        dny(kIdSmenyPuvodni, kIdSmenyOprava, &r.uvsmrok, kStavLocked);
        dny(5265, 5266, &r.letuvaz);
        dny(5292, 5293, &r.letzakl);
        dny(5267, 5268, &r.lonska);
        dny(5245, 5246, &r.dletuvaz);
        dny(5251, 5252, &r.jina);
        dny(5257, 5258, &r.kraceno);
        dny(5255, 5256, &r.dkraceno);
        dny(5259, 5260, &r.kracnep);
        dny(5274, 5275, &r.nekrnep);
        dny(5243, 5244, &r.vycerpzuctov);
        dny(5283, 5284, &r.proplzuctov);
        dny(5290, 5291, &r.vraczuctov);
        dny(5253, 5254, &r.kraczuctov);
        dny(5314, 5315, &r.l_vycerpzuctov);
        dny(5319, 5320, &r.l_proplzuctov);
        dny(5321, 5322, &r.l_vraczuctov);
        dny(5317, 5318, &r.l_kraczuctov);
    }
    // 5250 is the correction of the twelfths in the holiday column, so the message belongs to that
    // field and not to 5249 in the column of the additional holiday.
    m_mapa.SetMessageControl(CBoKPPomDovWiz::kChybaDvanactiny, 5250);
}

bool CUiKPPomDovDlg::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    // Set after the base class's initialisation, so that nothing done there can replace the
    // label's font.
    QFont pismo(QStringLiteral("DejaVu Sans"), 12);
    pismo.setBold(true);
    m_pRok->setFont(pismo);
    return vysledek;
}

// Has the holiday form's controller load its state from the employment relation as the engine now
// holds it. It must follow the write, since an earlier call would read the old figures. Without a
// holiday controller it does nothing.
void CUiKPPomDovDlg::ObnovitStav()
{
    if (m_pDovolena)
        m_pDovolena->LoadStav(m_stroj, m_stroj.GetPomer(m_mapa.GetData().GetCisloPP()));
}

// Three steps can stop the write, and each returns without a refresh: a failed exchange, a result
// other than 0 from the question, and an error from ApplyOpravy, which is also shown. The exchange
// comes first because ApplyOpravy takes no arguments and works from what the controller holds. The
// dialog stays open afterwards.
void CUiKPPomDovDlg::OnPouzit()
{
    CBoKPPomDovWiz& d = m_mapa.GetData();
    // What is typed counts even when the field has not been left yet.
    if (m_mapa.ExchangeAll(true) != 0)
        return;
    if (d.ReportResult(CBoKPPomDovWiz::kOtazkaPouzit) != 0)
        return;
    if (const int kod = d.ApplyOpravy(); kod != 0) {
        d.ShowError(kod);
        return;
    }
    ObnovitStav();
    if (m_obnovaPohledu)
        m_obnovaPohledu();
}

// No exchange or question comes first, as what is typed in the correction fields plays no part in
// putting the initial values back.
void CUiKPPomDovDlg::OnVratit()
{
    m_mapa.GetData().VratitPuvodni();
    ObnovitStav();
    if (m_obnovaPohledu)
        m_obnovaPohledu();
}

// A correction already written by "Použít" would outlive the cancel, so the initial values go back
// before the base class handles it. If letosni was 20 and 25 was applied, cancelling brings back
// 20.
void CUiKPPomDovDlg::OnCancel()
{
    m_mapa.GetData().VratitPuvodni();
    ObnovitStav();
    CUiXKontrolaDlg::OnCancel();
}
