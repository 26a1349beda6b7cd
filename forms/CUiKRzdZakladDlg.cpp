/*
 * Builds and runs the dialog with a year's taxable income, either another payer's confirmation or
 * the employer's own figures, chosen by m_bPlatce. Vytvorit creates the widgets, RegisterControls
 * ties their ids to fields of the controller held in m_mapa, and UpdateControls derives locks,
 * visible tab, month pictures and scroll bars from that controller. Handlers change the controller
 * first and then call LoadControls to show the result. The controller opens further dialogs
 * through three callbacks set in the constructor. Pripojit loads the record after construction and
 * before the dialog is shown.
 */
#include "forms/CUiKRzdZakladDlg.h"

#include "common/CAoDanRok.h"
#include "forms/CUiCalendarList.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiKSetflagDlg.h"
#include "forms/CUiRpBaseVyberDlg.h"
#include "forms/CUiRpDetiVyberDlg.h"
#include "forms/CUiRpStudVyberDlg.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaTlacitka.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>
#include <initializer_list>
#include <list>
#include <memory>

namespace {

using W = CBoKRzdPrijemWiz;
using D = CUiKRzdZakladDlg;

// The controls of the basic tab and of the extended tab (month rows apart).
constexpr int kRzdZakladni[] = {D::kIdZalPrijem,
                                D::kIdZalPojistne,
                                D::kIdZalZaklad,
                                D::kIdZaloha,
                                D::kIdCastkaDeti,
                                8149,
                                8146,
                                8150,
                                8147,
                                8151,
                                8148,
                                D::kIdPosunDeti,
                                D::kIdPoplSleva,
                                D::kIdDetiSleva,
                                D::kIdDetiBonus};
// Untaxed and withholding-tax fields of the basic tab. They are registered just for the employer's
// own income, so UpdateControls touches them under the same condition.
constexpr int kRzdZakladniVlastni[] = {D::kIdNezPrijem,  D::kIdNezPojistne,  D::kIdNezZaklad,
                                       D::kIdSrazPrijem, D::kIdSrazPojistne, D::kIdSrazZaklad,
                                       D::kIdSrazka};
constexpr int kRzdRozsirene[] = {8129, 8130, 8131, D::kIdCastkaInvalidita, 8162,
                                 8160, 8163, 8161, D::kIdPosunStudii,      D::kIdCastkaStudium};
// The month strips are listed apart from the other controls because UpdateControls switches them
// with SetLockedOrDisabled, not SetLocked.
constexpr int kRzdMesiceZakladni[] = {8142, 8143, 8144, 8145};
constexpr int kRzdMesiceRozsirene[] = {8152, 8153, 8154, 8158, 8159};

QLineEdit* rzdCastka(QWidget* okno, QGridLayout* m, int r, int s, const QString& popis, int id)
{
    return PridatEdit(okno, m, r, s, popis, id, 0);
}

} // namespace

// The template number follows the variant. The widgets are built first, then the callbacks are
// set, so both are ready when a derived constructor calls Pripojit. The callbacks capture this and
// are kept by the controller inside this dialog.
CUiKRzdZakladDlg::CUiKRzdZakladDlg(bool platce, const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(platce ? 18003 : 18034, parent, kontext), m_bPlatce(platce),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Příjem pro roční zúčtování daně"));
    Vytvorit();
    CBoKRzdPrijemWiz& w = m_mapa.GetData();
    // Picks months for one row. A cancelled dialog gives nullopt, which keeps it distinct from an
    // accepted choice of no months, whose mask is 0.
    w.SetEditorMesicu(
        [this](qint32 maska, qint32 nabidka, quint8 hodnota) -> std::optional<qint32> {
            CUiKSetflagDlg dlg(maska, nabidka, hodnota, Kontext(), this);
            if (dlg.exec() != CUiXKontrolaDlg::kIdOk)
                return std::nullopt;
            return dlg.GetMesice();
        });
    // Opens one child or school. The mask of the declaration's months goes in as the dialog's
    // validity argument, and the year comes from the controller at call time, so the record must
    // be loaded before this runs.
    w.SetEditorPrislusnika([this](const CAoRodinaS* rodina, const CAoProhlaseniPolozka* polozka,
                                  quint8 druhRodiny, qint32 maskaProhlaseni) {
        CUiKRodprisDlg dlg(polozka, rodina, druhRodiny, maskaProhlaseni, m_mapa.GetData().m_nRok,
                           Kontext(), this);
        W::Prislusnik vysledek;
        if (dlg.exec() != CUiXKontrolaDlg::kIdOk)
            return vysledek;
        // Acceptance alone is not enough: the entry must also be committed. A nonzero code leaves
        // the result unconfirmed, exactly as a cancel does, and the controller of the inner dialog
        // shows its message.
        if (const int kod = dlg.CommitData(); kod != 0) {
            // This code asks for no message box, but the commit still counts as failed.
            if (kod != kKodBezZpravy)
                dlg.GetKontroler().ShowError(kod);
            return vysledek;
        }
        // Filled in after a successful commit, so a confirmed result carries the subject's number
        // and the months as they stand once the entry has been committed.
        vysledek.potvrzeno = true;
        vysledek.cislo = dlg.GetKontroler().GetCislo();
        vysledek.maska = dlg.GetMaskaMesicu();
        return vysledek;
    });
    // Lets the clerk choose among existing relatives or schools. The candidates arrive as numbers
    // and are turned into records for the list.
    w.SetVyberPrislusnika([this](quint16 druh, const QList<quint16>& kandidati, quint16& vybrany) {
        CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
        // Declared before dlg, so the records outlive the dialog that is given them.
        std::list<CAoRodinaS> zaznamy = CUiRpBaseVyberDlg::Kandidati(stroj, kandidati);
        std::unique_ptr<CUiRpBaseVyberDlg> dlg;
        if (druh == W::kDite)
            dlg = std::make_unique<CUiRpDetiVyberDlg>(stroj, zaznamy, this);
        else
            dlg = std::make_unique<CUiRpStudVyberDlg>(stroj, zaznamy, this);
        const int vysledek = dlg->exec();
        // The selection is copied whatever way the dialog ended; the returned exec code tells the
        // caller whether it was accepted.
        vybrany = dlg->GetVybrany();
        return vysledek;
    });
}

// Creates the month strip of a row and, where the row has a button id, its button. Just the strip
// is returned and neither widget is put in a layout: the caller places the strip and fetches the
// button with GetDlgItem from the same parent.
QWidget* CUiKRzdZakladDlg::Radek(QWidget* rodic, int radek, const QString& text)
{
    auto* mesice = new CUiCalendarList(CUiCalendarList::kObrazkyPrijmy, 16, rodic);
    SetDlgCtrlID(mesice, kIdMesice[radek]);
    // OnInitDialog and UpdateControls go through this array without a null check, so Vytvorit must
    // call Radek for each row in both variants.
    m_mesice[radek] = mesice;
    if (kIdTlacitka[radek] != 0) {
        auto* tlacitko = new QPushButton(text, rodic);
        SetDlgCtrlID(tlacitko, kIdTlacitka[radek]);
        // The row number is captured by value, so one handler serves all the row buttons.
        connect(tlacitko, &QPushButton::clicked, this, [this, radek] { OnTlacitko(radek); });
    }
    return mesice;
}

// Lays out both variants from one body. The two tab pages are plain widgets below the tab bar, not
// pages owned by it; UpdateControls shows one and hides the other.
void CUiKRzdZakladDlg::Vytvorit()
{
    auto* hlavni = new QVBoxLayout(this);
    auto* nadpis = new QHBoxLayout;
    nadpis->addWidget(new QLabel(
        QStringLiteral("Potvrzení o zdanitelných příjmech ze závislé činnosti za zdaňovací "
                       "období:"),
        this));
    m_rok = new QLabel(this);
    SetDlgCtrlID(m_rok, kIdRok);
    nadpis->addWidget(m_rok);
    nadpis->addStretch();
    hlavni->addLayout(nadpis);

    if (m_bPlatce) {
        auto* platce = new QGroupBox(
            QStringLiteral("Jméno a adresa plátce ---------- Daň. ident. číslo plátce"), this);
        auto* m = new QGridLayout(platce);
        PridatEdit(platce, m, 0, 0, QString(), kIdPlatce, 0);
        PridatEdit(platce, m, 0, 2, QString(), kIdDic, 0);
        m->setColumnStretch(1, 3);
        m->setColumnStretch(3, 1);
        hlavni->addWidget(platce);
    }
    auto* mesice = new QGridLayout;
    PridatPole(this, mesice, 0, 0, QStringLiteral("Příjmy pobíral v měsících od"), new QComboBox,
               kIdMesicOd);
    PridatPole(this, mesice, 0, 2, QStringLiteral("do"), new QComboBox, kIdMesicDo);
    hlavni->addLayout(mesice);
    auto* prohlaseni = new QHBoxLayout;
    // Must come before the GetDlgItem call below, because Radek creates the button which that call
    // looks up.
    QWidget* radek0 =
        Radek(this, W::kRadekProhlaseni,
              QStringLiteral("Podepsal prohlášení na tyto měsíce zdaňovacího období:"));
    prohlaseni->addWidget(GetDlgItem(this, kIdProhlaseni));
    prohlaseni->addWidget(radek0);
    hlavni->addLayout(prohlaseni);

    m_zalozky = new QTabBar(this);
    SetDlgCtrlID(m_zalozky, kIdZalozky);
    m_zalozky->addTab(platform::tr(5451));
    m_zalozky->addTab(platform::tr(5452));
    hlavni->addWidget(m_zalozky);
    // Connected after the tabs are added: QTabBar emits currentChanged for its first tab, and the
    // handler would then reload controls before the pages exist.
    connect(m_zalozky, &QTabBar::currentChanged, this, [this](int index) {
        // Index 0 is the basic tab and 1 the extended one; UpdateControls reads this field, not
        // the tab bar.
        m_mapa.GetData().m_nZalozka = index;
        LoadControls();
    });

    // The basic tab.
    m_zakladni = new QWidget(this);
    auto* z = new QGridLayout(m_zakladni);
    int r = 0;
    if (m_bPlatce) {
        z->addWidget(new QLabel(QStringLiteral("Částka v Kč"), m_zakladni), r, 1);
        rzdCastka(m_zakladni, z, ++r, 0,
                  QStringLiteral("Úhrn příjmů ze závislé činnosti a funkčních požitků"),
                  kIdZalPrijem);
        // Stays on the row of the income amount, since r is not advanced; the month strip follows
        // in the next column.
        z->addWidget(new QLabel(QStringLiteral("Zúčtováno v měsících"), m_zakladni), r, 2);
        z->addWidget(Radek(m_zakladni, W::kRadekPrijmy, QString()), r, 3);
        rzdCastka(m_zakladni, z, ++r, 0,
                  QStringLiteral("Úhrn pojistného dle zákona o daních z příjmů (§ 6 odst. 13)"),
                  kIdZalPojistne);
        rzdCastka(m_zakladni, z, ++r, 0, QStringLiteral("Základ daně"), kIdZalZaklad);
        rzdCastka(m_zakladni, z, ++r, 0, QStringLiteral("Úhrn měsíčních záloh na daň"), kIdZaloha);
        // The confirmation of the other payer has both sums in rows of their own: a clerk who
        // copies the advances withheld after the reliefs would have them granted twice.
        auto* vysvetleni = new QLabel(platform::tr(kIdZalohaVysvetleni), m_zakladni);
        vysvetleni->setWordWrap(true);
        SetDlgCtrlID(vysvetleni, kIdZalohaVysvetleni);
        z->addWidget(vysvetleni, r, 2, 1, 2);
    } else {
        z->addWidget(new QLabel(QStringLiteral("Nezdaněno"), m_zakladni), r, 1);
        z->addWidget(new QLabel(QStringLiteral("Zálohová daň"), m_zakladni), r, 2);
        z->addWidget(new QLabel(QStringLiteral("Srážková daň"), m_zakladni), r, 3);
        // Puts one kind of amount for the three tax regimes on a single row. The row counter moves
        // first, so r still names the row just filled when the lambda returns.
        const auto radek3 = [&](const QString& popis, int a, int b, int c) {
            ++r;
            rzdCastka(m_zakladni, z, r, 0, popis, a);
            if (b != 0)
                rzdCastka(m_zakladni, z, r, 1, QString(), b);
            rzdCastka(m_zakladni, z, r, 2, QString(), c);
        };
        radek3(QStringLiteral("Úhrn příjmů ze závislé činnosti a funkčních požitků"), kIdNezPrijem,
               kIdZalPrijem, kIdSrazPrijem);
        radek3(QStringLiteral("Pojistné dle zákona o daních z příjmů"), kIdNezPojistne,
               kIdZalPojistne, kIdSrazPojistne);
        radek3(QStringLiteral("Základ daně"), kIdNezZaklad, kIdZalZaklad, kIdSrazZaklad);
        ++r;
        // Starts one column further right than the rows above, as the untaxed regime has no tax
        // amount.
        rzdCastka(m_zakladni, z, r, 1, QStringLiteral("Úhrn měsíčních záloh na daň"), kIdZaloha);
        rzdCastka(m_zakladni, z, r, 2, QString(), kIdSrazka);
        ++r;
        z->addWidget(new QLabel(QStringLiteral("Zúčtováno v měsících"), m_zakladni), r, 0);
        z->addWidget(Radek(m_zakladni, W::kRadekPrijmy, QString()), r, 1, 1, 3);
    }
    auto* deti = new QGroupBox(QStringLiteral("Děti uplatněné jako vyživované pro výpočet daně"),
                               m_zakladni);
    auto* d = new QGridLayout(deti);
    // Three visible rows act as a window on a list of children that may be longer. Radek runs
    // first in each pass because it creates the button placed on the next line.
    for (int i = 0; i < 3; ++i) {
        QWidget* mesiceDite = Radek(deti, W::kRadekDeti + i, QString());
        d->addWidget(GetDlgItem(deti, kIdTlacitka[W::kRadekDeti + i]), i, 0);
        PridatEdit(deti, d, i, 1, QString(), kIdJmena[i], 0);
        d->addWidget(mesiceDite, i, 3);
    }
    m_posunDeti = new QScrollBar(Qt::Vertical, deti);
    SetDlgCtrlID(m_posunDeti, kIdPosunDeti);
    d->addWidget(m_posunDeti, 0, 4, 3, 1);
    rzdCastka(deti, d, 3, 1, QStringLiteral("Částka v Kč"), kIdCastkaDeti);
    z->addWidget(deti, ++r, 0, 1, 4);
    rzdCastka(m_zakladni, z, ++r, 0,
              QStringLiteral("Uplatněné slevy na dani (§35ba) v úhrnné výši"), kIdPoplSleva);
    rzdCastka(m_zakladni, z, ++r, 0, QStringLiteral("Uplatněné slevy na dani (§35c) v úhrnné výši"),
              kIdDetiSleva);
    rzdCastka(m_zakladni, z, ++r, 0, QStringLiteral("Vyplacené daňové bonusy v úhrnné výši"),
              kIdDetiBonus);
    hlavni->addWidget(m_zakladni);

    // The extended tab.
    m_rozsirene = new QWidget(this);
    auto* e = new QVBoxLayout(m_rozsirene);
    auto* invalidita = new QGroupBox(
        QStringLiteral("Invalidita (ZTP/P) poplatníka uplatněná pro výpočet daně"), m_rozsirene);
    auto* i = new QGridLayout(invalidita);
    const QString invTexty[] = {QStringLiteral("na invaliditu 1. a 2. stupně"),
                                QStringLiteral("na invaliditu 3. stupně"),
                                QStringLiteral("na průkaz ZTP/P")};
    // The disability rows are numbers 2 to 4, in the order of invTexty. OnTlacitko relies on the
    // same numbers to derive the kind of relief.
    for (int n = 0; n < 3; ++n) {
        QWidget* radek = Radek(invalidita, 2 + n, invTexty[n]);
        i->addWidget(GetDlgItem(invalidita, kIdTlacitka[2 + n]), n, 0);
        i->addWidget(radek, n, 1);
    }
    rzdCastka(invalidita, i, 3, 0, QStringLiteral("Částka v Kč"), kIdCastkaInvalidita);
    e->addWidget(invalidita);
    auto* studium =
        new QGroupBox(QStringLiteral("Poplatník uplatnil pro výpočet daně, že je žákem nebo "
                                     "studentem soustavně se připravujícím na budoucí povolání"),
                      m_rozsirene);
    auto* s = new QGridLayout(studium);
    for (int n = 0; n < 2; ++n) {
        QWidget* radek = Radek(studium, W::kRadekStudia + n, QString());
        s->addWidget(GetDlgItem(studium, kIdTlacitka[W::kRadekStudia + n]), n, 0);
        // The name ids share one array: indexes 0 to 2 belong to the children and 3 to 4 to the
        // studies.
        PridatEdit(studium, s, n, 1, QString(), kIdJmena[3 + n], 0);
        s->addWidget(radek, n, 3);
    }
    m_posunStudii = new QScrollBar(Qt::Vertical, studium);
    SetDlgCtrlID(m_posunStudii, kIdPosunStudii);
    s->addWidget(m_posunStudii, 0, 4, 2, 1);
    rzdCastka(studium, s, 2, 1, QStringLiteral("Částka v Kč"), kIdCastkaStudium);
    e->addWidget(studium);
    if (!m_bPlatce) {
        auto* prispevky = new QGridLayout;
        rzdCastka(m_rozsirene, prispevky, 0, 0,
                  QStringLiteral("Suma příspěvků zaměstnavatele na penzijní připojištění"),
                  kIdPenzPpr);
        rzdCastka(m_rozsirene, prispevky, 1, 0,
                  QStringLiteral("Suma příspěvků zaměstnavatele na soukromé životní pojištění"),
                  kIdKzivPpr);
        e->addLayout(prispevky);
    }
    hlavni->addWidget(m_rozsirene);
    hlavni->addStretch();

    auto* tlacitka = new QHBoxLayout;
    if (m_bPlatce) {
        auto* smazat = new QPushButton(QStringLiteral("Smazat tento příjem"), this);
        SetDlgCtrlID(smazat, kIdSmazat);
        connect(smazat, &QPushButton::clicked, this, [this] { OnSmazat(); });
        tlacitka->addWidget(smazat);
    }
    tlacitka->addLayout(RadekOkStorno(this));
    hlavni->addLayout(tlacitka);

    // The bar's value is the scroll position in the list of children. A value equal to the
    // controller's position is ignored, so nothing is reloaded when there is no move.
    connect(m_posunDeti, &QScrollBar::valueChanged, this, [this](int hodnota) {
        CBoKRzdPrijemWiz& w = m_mapa.GetData();
        if (quint32(hodnota) != w.GetPosunDeti()) {
            w.ScrollDeti(W::kPozice, hodnota);
            LoadControls();
        }
    });
    // Works as for the children, with the position of the studies.
    connect(m_posunStudii, &QScrollBar::valueChanged, this, [this](int hodnota) {
        CBoKRzdPrijemWiz& w = m_mapa.GetData();
        if (quint32(hodnota) != w.GetPosunStudii()) {
            w.ScrollStudium(W::kPozice, hodnota);
            LoadControls();
        }
    });
}

// Loads the controller from an existing record, or starts a new one when rok is null; rokPrijmu
// matters just in the second case. The record serves as a key of year and payer number for finding
// its position.
void CUiKRzdZakladDlg::Pripojit(const CAoDanRok* rok, quint16 rokPrijmu)
{
    CBoKRzdPrijemWiz& w = m_mapa.GetData();
    // Without a period state the controller stays as constructed, and the payroll engine is not
    // asked for.
    if (!Kontext().GetCasovyStav())
        return;
    CBoMzdyStroj& stroj = Kontext().GetMzdyStroj();
    if (rok)
        w.InitFromRecord(stroj, stroj.FindDanRokPlatcePos(rok->rok, rok->cislo_platce));
    else
        w.InitNew(stroj, rokPrijmu);
    // The employer's own income is shown only, and so is the settlement's own record.
    const quint8 jenCist =
        m_bPlatce ? CAoDanRok::kPlatceZuctovani : CAoDanRok::kPlatceZamestnavatel;
    // Tested after loading, because m_cPlatce is set by then. OnSmazat also honours the read-only
    // state.
    if (w.m_cPlatce == jenCist)
        w.SetReadOnly(true);
}

// Columns of the strips are set up before the final LoadControls, which fills them with months.
bool CUiKRzdZakladDlg::OnInitDialog()
{
    m_rok->setText(QString::number(m_mapa.GetData().m_nRok));
    const bool vysledek = CUiXKontrolaDlg::OnInitDialog();
    QFont pismo(QStringLiteral("DejaVu Sans"), 12);
    pismo.setBold(true);
    m_rok->setFont(pismo);
    for (CUiCalendarList* mesice : m_mesice)
        mesice->SetupColumns();
    LoadControls();
    return vysledek;
}

// Binds ids to controller fields. A control registered for one variant must be used in
// UpdateControls under the same m_bPlatce condition.
void CUiKRzdZakladDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKRzdPrijemWiz& w = m_mapa.GetData();
    // The m_n amounts use the default type 5, while the m_d amounts pass 10 explicitly.
    const auto castka = [&](int id, KontrolaPole pole, int typ = 5, quint32 stav = 0) {
        m_mapa.AddRule(id, typ, pole, nullptr, false, stav, 1);
    };
    // These controls have no field to load or store; the rule lets UpdateControls lock them by id.
    const auto prikaz = [&](std::initializer_list<int> ids, quint32 stav) {
        for (const int id : ids)
            m_mapa.AddRule(id, 85, {}, nullptr, false, stav);
    };
    m_mapa.AddRule(kIdZalozky, 85, {});
    if (m_bPlatce) {
        m_mapa.AddRule(kIdSmazat, 85, {});
        m_mapa.AddRule(kIdPlatce, 1, &w.m_strPlatce, nullptr, true);
        m_mapa.AddRule(kIdDic, 1, &w.m_strDic);
    }
    // The two month limits are the rules here that name a controller handler, so a change of
    // either is passed on to OnMesicOd or OnMesicDo.
    m_mapa.AddRule(kIdMesicOd, 53, &w.m_nMesicOd, &W::OnMesicOd, true);
    m_mapa.AddRule(kIdMesicDo, 53, &w.m_nMesicDo, &W::OnMesicDo, true);
    prikaz({8135, 8142}, kStavDisabled);
    prikaz({kIdProhlaseni}, 0);
    if (!m_bPlatce) {
        castka(kIdNezPrijem, &w.m_nNezPrijem);
        castka(kIdNezPojistne, &w.m_dNezPojistne, 10);
        // The tax base is registered disabled, unlike the income and insurance above it.
        castka(kIdNezZaklad, &w.m_dNezZaklad, 10, kStavDisabled);
    }
    castka(kIdZalPrijem, &w.m_nZalPrijem);
    castka(kIdZalPojistne, &w.m_dZalPojistne, 10);
    castka(kIdZalZaklad, &w.m_dZalZaklad, 10, kStavDisabled);
    castka(kIdZaloha, &w.m_nZaloha);
    if (!m_bPlatce) {
        castka(kIdSrazPrijem, &w.m_nSrazPrijem);
        castka(kIdSrazPojistne, &w.m_dSrazPojistne, 10);
        castka(kIdSrazZaklad, &w.m_dSrazZaklad, 10, kStavDisabled);
        castka(kIdSrazka, &w.m_nSrazka);
    }
    prikaz({8152, 8153, 8154}, kStavDisabled);
    prikaz({8129, 8130, 8131}, 0);
    castka(kIdCastkaInvalidita, &w.m_nCastkaInvalidita, 5, kStavDisabled);
    prikaz({8149, 8150, 8151}, 0);
    prikaz({kIdPosunDeti}, kStavVlastni);
    // The index in m_astrRadek equals the one in kIdJmena: 0 to 2 for children here, 3 and 4 for
    // studies further down.
    for (int n = 0; n < 3; ++n)
        m_mapa.AddRule(kIdJmena[n], 1, &w.m_astrRadek[n], nullptr, false, kStavDisabled);
    prikaz({8143, 8144, 8145}, kStavDisabled);
    castka(kIdCastkaDeti, &w.m_nCastkaDeti, 5, kStavDisabled);
    prikaz({8162, 8163, kIdPosunStudii}, 0);
    for (int n = 3; n < 5; ++n)
        m_mapa.AddRule(kIdJmena[n], 1, &w.m_astrRadek[n], nullptr, false, kStavDisabled);
    prikaz({8158, 8159}, kStavDisabled);
    castka(kIdCastkaStudium, &w.m_nCastkaStudium, 5, kStavDisabled);
    castka(kIdPoplSleva, &w.m_nPoplSleva, 5, kStavDisabled);
    castka(kIdDetiSleva, &w.m_nDetiSleva, 5, kStavDisabled);
    castka(kIdDetiBonus, &w.m_nDetiBonus, 5, kStavDisabled);
    if (!m_bPlatce) {
        castka(kIdPenzPpr, &w.m_nPenzPpr, 5, kStavDisabled);
        castka(kIdKzivPpr, &w.m_nKzivPpr, 5, kStavDisabled);
    }
}

// Recomputes the whole state from the controller, so it can run after any change. Whole tabs are
// switched first and single rows or sums afterwards; in the reverse order the general pass would
// override the exceptions.
void CUiKRzdZakladDlg::UpdateControls()
{
    CBoKRzdPrijemWiz& w = m_mapa.GetData();
    // An empty mask means no month with income. Then both pages are hidden and the tab bar is
    // locked, whatever tab was chosen.
    const bool bezPrijmu = w.GetMaska(W::kRadekPrijmy) == 0;
    const bool rozsirene = w.m_nZalozka == 1;
    if (m_bPlatce)
        m_mapa.SetLocked(kIdSmazat, bezPrijmu);
    m_mapa.SetLocked(kIdZalozky, bezPrijmu);
    const auto zamknout = [this](const auto& ids, bool flag) {
        for (const int id : ids)
            m_mapa.SetLocked(id, flag);
    };
    const auto mesice = [this](const auto& ids, bool flag) {
        for (const int id : ids)
            m_mapa.SetLockedOrDisabled(id, flag);
    };
    const int prispevky[] = {kIdPenzPpr, kIdKzivPpr};
    if (bezPrijmu) {
        zamknout(kRzdZakladni, true);
        zamknout(kRzdRozsirene, true);
        mesice(kRzdMesiceZakladni, true);
        mesice(kRzdMesiceRozsirene, true);
        if (!m_bPlatce) {
            zamknout(kRzdZakladniVlastni, true);
            zamknout(prispevky, true);
        }
    } else {
        // Each tab is locked while the other is open. With m_nZalozka 1, the basic controls get
        // true and the extended ones false.
        zamknout(kRzdZakladni, rozsirene);
        if (!m_bPlatce) {
            zamknout(kRzdZakladniVlastni, rozsirene);
            zamknout(prispevky, !rozsirene);
        }
        zamknout(kRzdRozsirene, !rozsirene);
        mesice(kRzdMesiceZakladni, rozsirene);
        mesice(kRzdMesiceRozsirene, !rozsirene);
        // Of the family rows only those with an entry and the one for adding show.
        const auto radky = [&](int prvni, int pocet) {
            for (int radek = prvni; radek < prvni + pocet; ++radek) {
                const bool polozka = w.GetPolozka(radek) != nullptr;
                // The button stays available for an entry or for the row that adds one. With one
                // child and no scrolling, the first row shows everything, the second just its
                // button and the third nothing.
                m_mapa.SetLocked(kIdTlacitka[radek],
                                 !polozka && w.GetObrazek(radek) != W::kObrazekNova);
                // Counting from the first child row gives 0 to 2 for children and 3 to 4 for
                // studies, so the study rows must directly follow the three child rows.
                const int jmeno = kIdJmena[radek - W::kRadekDeti];
                m_mapa.SetLockedOrDisabled(jmeno, !polozka);
                m_mapa.SetLockedOrDisabled(kIdMesice[radek], !polozka);
            }
        };
        if (rozsirene) {
            // The general pass above has just unlocked the tab, so the sums that are not typed in
            // are disabled after it.
            m_mapa.SetDisabled(kIdCastkaInvalidita, true);
            m_mapa.SetDisabled(kIdCastkaStudium, true);
            radky(W::kRadekStudia, 2);
            // One study and the adding row fit in the two visible rows, so scrolling starts with
            // the second study.
            m_mapa.SetLocked(kIdPosunStudii, w.GetPocetStudii() < 2);
        } else {
            m_mapa.SetDisabled(kIdZalZaklad, true);
            m_mapa.SetDisabled(kIdCastkaDeti, true);
            radky(W::kRadekDeti, 3);
            // Two children and the adding row fill the three visible rows; a third child makes
            // scrolling necessary.
            m_mapa.SetLocked(kIdPosunDeti, w.GetPocetDeti() < 3);
        }
    }
    m_zakladni->setVisible(!bezPrijmu && !rozsirene);
    m_rozsirene->setVisible(!bezPrijmu && rozsirene);

    // The rows' months: the declaration's ticked where income was received, the income months,
    // and every other row against the declaration's months.
    const quint32 prohlaseni = quint32(w.GetMaska(W::kRadekProhlaseni));
    const quint32 prijmy = quint32(w.GetMaska(W::kRadekPrijmy));
    // Rows other than the declaration and the income are compared with the declaration's months,
    // so a change of the declaration alters their pictures too.
    for (int radek = 0; radek < W::kRadky; ++radek) {
        CUiCalendarList* list = m_mesice[radek];
        if (radek == W::kRadekProhlaseni)
            list->SetMonthsTwoMasks(prohlaseni, prijmy, true, 2);
        else if (radek == W::kRadekPrijmy)
            list->SetMonthsTwoMasks(prijmy, prijmy, true, 3);
        else
            list->SetMonthsTwoMasks(quint32(w.GetMaska(radek)), prohlaseni, false, 3);
        list->Refresh();
    }
    // Starts at the child rows, because the disability buttons keep the fixed captions given in
    // Vytvorit. A row with neither an entry nor the adding picture gets an empty caption.
    for (int radek = W::kRadekDeti; radek < W::kRadky; ++radek) {
        if (auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(this, kIdTlacitka[radek])))
            tlacitko->setText(w.GetObrazek(radek) == W::kObrazekOprava
                                  ? QStringLiteral("Otevřít...")
                              : w.GetObrazek(radek) == W::kObrazekNova ? QStringLiteral("Nový...")
                                                                       : QString());
    }
    // Changing the range or value would emit valueChanged, and the handler would scroll the
    // controller and reload the controls from inside this update.
    const QSignalBlocker blokDeti(m_posunDeti);
    // The maximum leaves room for the adding row: with 4 children it is 2, so the last position
    // shows children 3 and 4 and the row for a new one.
    m_posunDeti->setRange(0, w.GetPocetDeti() > 2 ? int(w.GetPocetDeti()) - 2 : 0);
    m_posunDeti->setPageStep(3);
    // Set after the range, since Qt clamps the value to the limits valid at that moment.
    m_posunDeti->setValue(int(w.GetPosunDeti()));
    const QSignalBlocker blokStudii(m_posunStudii);
    // With 3 studies the maximum is 2, where the two rows show the third study and the adding row.
    m_posunStudii->setRange(0, w.GetPocetStudii() > 1 ? int(w.GetPocetStudii()) - 1 : 0);
    m_posunStudii->setPageStep(2);
    m_posunStudii->setValue(int(w.GetPosunStudii()));
}

// Splits the row buttons in two groups: the declaration and disability rows edit a month mask, the
// others open a child or a study.
void CUiKRzdZakladDlg::OnTlacitko(int radek)
{
    CBoKRzdPrijemWiz& w = m_mapa.GetData();
    if (radek == W::kRadekProhlaseni || (radek >= 2 && radek <= 4)) {
        // Disability kinds are consecutive from kInvalidita, so row 3 gives kInvalidita + 1.
        const quint16 druh =
            radek == W::kRadekProhlaseni ? W::kProhlaseni : quint16(W::kInvalidita + radek - 2);
        // Reloads just when the edit reports a change, so a cancelled month dialog leaves the
        // controls as they are.
        if (w.EditMesice(radek, druh))
            LoadControls();
        return;
    }
    // No result is used here, so the controls are reloaded in any case. Rows from kRadekStudia up
    // are studies, the remaining ones children.
    w.OnPolozkaPrislusnika(radek >= W::kRadekStudia ? W::kStudium : W::kDite, radek);
    LoadControls();
}

void CUiKRzdZakladDlg::OnSmazat()
{
    CBoKRzdPrijemWiz& w = m_mapa.GetData();
    // Repeats the read-only test at the point of deletion, since UpdateControls locks the button
    // by the income months and not by this state.
    if (w.IsReadOnly())
        return;
    w.DeletePrijem();
    // Closes with a result of its own, so the opener can tell a deleted income from one accepted
    // or cancelled.
    done(kVysledekSmazano);
}
