/*
 * Builds a dialog over a CBoPomerKonec model and keeps the two in step. The constructor creates
 * the controls, naplnit copies the model's values into them and nastavitStavy applies the
 * visibility and enabling the model answers. A click on a choice or a relief goes through onKlik,
 * which hands the raw state of the controls to the model's Zmena and then shows whatever the model
 * made of it. On OK, accept runs precist before closing, so that GetHodnoty returns what the
 * controls showed.
 */
#include "views/CUiPomerKonecDlg.h"

#include "ui/DlgItem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// What a window's title bar takes beside its title: the icon, the three buttons and their
// margins.
constexpr int kTitulekLista = 160;

// The order is that of kIdSlevy, m_pSlevy and the model's m_slevy: one index selects the text, the
// control id, the box and the value.
const char* const kPomerKonecSlevy[4] = {"na poplatníka", "na invaliditu 1. a 2. stupně",
                                         "na invaliditu 3. stupně", "na průkaz ZTP/P"};

// A state other than kStavSkryt and kStavPovolen leaves the control visible but greyed.
void pomerKonecStav(QWidget* prvek, CBoPomerKonec::Stav stav)
{
    prvek->setVisible(stav != CBoPomerKonec::kStavSkryt);
    prvek->setEnabled(stav == CBoPomerKonec::kStavPovolen);
}

QFont pomerKonecTucne()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    font.setBold(true);
    return font;
}

} // namespace

// m_model is declared first in the class and so is built first; the controls after it in the list
// take their texts from it. Those texts are read once and do not follow later changes of the
// model.
CUiPomerKonecDlg::CUiPomerKonecDlg(const CBoPomerKonec::Vstup& vstup, QWidget* parent)
    : QDialog(parent), m_model(vstup), m_pProplatit(new QCheckBox(m_model.GetTextDovolena(), this)),
      m_pDnu(new QLabel(m_model.GetTextDnu(), this)),
      m_pOdMesice(new QLabel(QStringLiteral("Od měsíce:"), this)),
      m_pObdobi(new QLabel(m_model.GetTextObdobi(), this)), m_pVolba(new QButtonGroup(this)),
      m_pZobrazit(new QCheckBox(
          QStringLiteral("Zobrazit následně formulář   <<Prohlášení poplatníka>>"), this))
{
    setWindowTitle(QStringLiteral("Výběr akcí při změnách poměru"));
    // Without the holiday and the form box the choices alone leave the window narrower than
    // its title, which the bar then cuts: the bar shows the title in bold beside the icon
    // and the three buttons.
    QFont titulek = font();
    titulek.setBold(true);
    // A bold title 240 pixels wide gives a minimum width of 400.
    setMinimumWidth(QFontMetrics(titulek).horizontalAdvance(windowTitle()) + kTitulekLista);
    SetDlgCtrlID(m_pProplatit, kIdProplatit);
    SetDlgCtrlID(m_pDnu, kIdDnu);
    SetDlgCtrlID(m_pOdMesice, kIdOdMesice);
    SetDlgCtrlID(m_pObdobi, kIdObdobi);
    SetDlgCtrlID(m_pZobrazit, kIdZobrazit);
    for (QLabel* popisek : {m_pDnu, m_pOdMesice, m_pObdobi})
        popisek->setFont(pomerKonecTucne());
    // The position in this array is the value of the choice: 0 signed, 1 not signed, 2 the last
    // one. idVoleb must keep the same order.
    const QString volby[3] = {QStringLiteral("Podepsal prohlášení"), m_model.GetTextNepodepsal(),
                              m_model.GetTextZalohove()};
    const int idVoleb[3] = {kIdPodepsal, kIdNepodepsal, kIdZalohove};
    auto* layout = new QVBoxLayout(this);
    auto* dovolena = new QHBoxLayout;
    dovolena->addWidget(m_pProplatit);
    dovolena->addWidget(m_pDnu);
    dovolena->addStretch();
    layout->addLayout(dovolena);
    auto* obdobi = new QHBoxLayout;
    obdobi->addWidget(m_pOdMesice);
    obdobi->addWidget(m_pObdobi);
    obdobi->addStretch();
    layout->addLayout(obdobi);
    for (int i = 0; i < 3; ++i) {
        auto* tlacitko = new QRadioButton(volby[i], this);
        SetDlgCtrlID(tlacitko, idVoleb[i]);
        // The explicit id makes checkedId() return the model's choice directly, 0 to 2, or -1 when
        // no button is checked.
        m_pVolba->addButton(tlacitko, i);
        layout->addWidget(tlacitko);
        // clicked comes from the user and not from setChecked, so naplnit can set the buttons
        // without calling onKlik again.
        connect(tlacitko, &QRadioButton::clicked, this, &CUiPomerKonecDlg::onKlik);
    }
    for (int i = 0; i < 4; ++i) {
        m_pSlevy[i] = new QCheckBox(QString::fromUtf8(kPomerKonecSlevy[i]), this);
        SetDlgCtrlID(m_pSlevy[i], kIdSlevy[i]);
        layout->addWidget(m_pSlevy[i]);
        connect(m_pSlevy[i], &QCheckBox::clicked, this, &CUiPomerKonecDlg::onKlik);
    }
    layout->addWidget(m_pZobrazit);
    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* ok = tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    SetDlgCtrlID(ok, 1);
    ok->setDefault(true);
    QPushButton* storno =
        tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    SetDlgCtrlID(storno, 2);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &CUiPomerKonecDlg::accept);
    // Storno skips precist, but clicks already handled by onKlik stay in the model, so its values
    // count only after an accepted close.
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(tlacitka);
    // Both calls go through all the controls, the m_pSlevy array included, so they come after the
    // last one is created.
    naplnit();
    nastavitStavy();
}

void CUiPomerKonecDlg::naplnit()
{
    m_pProplatit->setChecked(m_model.m_proplatit != 0);
    // No choice (-1) leaves every radio button clear.
    m_pVolba->setExclusive(false);
    // An exclusive group refuses to clear its checked button. With exclusivity left on, going from
    // choice 1 back to -1 would leave button 1 checked.
    for (int i = 0; i < 3; ++i)
        m_pVolba->button(i)->setChecked(m_model.m_volba == i);
    m_pVolba->setExclusive(true);
    for (int i = 0; i < 4; ++i)
        m_pSlevy[i]->setChecked(m_model.m_slevy[i] != 0);
    m_pZobrazit->setChecked(m_model.m_zobrazit != 0);
}

// The fields are written directly, without Zmena: the model's rules have already run on the
// clicks, and here the final state is only taken over.
void CUiPomerKonecDlg::precist()
{
    m_model.m_proplatit = m_pProplatit->isChecked() ? 1 : 0;
    bool slevy[4];
    for (int i = 0; i < 4; ++i)
        slevy[i] = m_pSlevy[i]->isChecked();
    const int volba = m_pVolba->checkedId();
    // Reading the controls keeps the choice and the reliefs as they stand.
    for (int i = 0; i < 4; ++i)
        m_model.m_slevy[i] = slevy[i] ? 1 : 0;
    m_model.m_volba = volba;
    // Clearing an earlier choice is carried over too: a result of 1 becomes -1 when no button is
    // checked.
    if (m_model.m_vysledek != -1 || volba != -1)
        m_model.m_vysledek = volba;
    m_model.m_zobrazit = m_pZobrazit->isChecked() ? 1 : 0;
}

void CUiPomerKonecDlg::onKlik()
{
    bool slevy[4];
    for (int i = 0; i < 4; ++i)
        slevy[i] = m_pSlevy[i]->isChecked();
    // These two boxes are not connected to onKlik. Without reading them here, naplnit below would
    // set them back to the older values in the model and lose the user's tick.
    m_model.m_proplatit = m_pProplatit->isChecked() ? 1 : 0;
    m_model.m_zobrazit = m_pZobrazit->isChecked() ? 1 : 0;
    m_model.Zmena(m_pVolba->checkedId(), slevy);
    naplnit();
    nastavitStavy();
}

// A control that is hidden or greyed keeps its check mark, and precist reads it all the same.
void CUiPomerKonecDlg::nastavitStavy()
{
    pomerKonecStav(m_pProplatit, m_model.GetStavDovolene());
    pomerKonecStav(m_pDnu, m_model.GetStavDovolene());
    for (QWidget* prvek : {static_cast<QWidget*>(m_pOdMesice), static_cast<QWidget*>(m_pObdobi)})
        pomerKonecStav(prvek, m_model.GetStavProhlaseni());
    for (int i = 0; i < 3; ++i)
        pomerKonecStav(m_pVolba->button(i), m_model.GetStavProhlaseni());
    for (QCheckBox* sleva : m_pSlevy)
        pomerKonecStav(sleva, m_model.GetStavSlev());
    pomerKonecStav(m_pZobrazit, m_model.GetStavZobrazit());
}

void CUiPomerKonecDlg::accept()
{
    // Must precede QDialog::accept, which ends exec() and lets the caller read the model.
    precist();
    QDialog::accept();
}
