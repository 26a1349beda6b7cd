/*
 * Hosts four pages that edit one model held by the dialog. A page fills its controls from the
 * model when it is shown and writes them back when it is left, so a tab change runs opustit on the
 * old page, zobrazit on the new one and then obnovitIkony. m_nStrana names the page whose controls
 * may hold edits the model does not have yet, which is why accept has to store that page before it
 * closes.
 */
#include "views/CUiPracPredvyber.h"

#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "views/CUiPracFiltruj.h"
#include "views/CUiPracNegaceSel.h"
#include "views/CUiPracOsCisla.h"
#include "views/CUiPracTrid.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The tab icon of a restricting page: a small filled funnel mark.
QIcon predvyberIkona()
{
    QPixmap obrazek(12, 12);
    // A new QPixmap has undefined content; without this fill the area around the funnel would show
    // arbitrary pixels.
    obrazek.fill(Qt::transparent);
    QPainter painter(&obrazek);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 40, 40));
    painter.setPen(Qt::NoPen);
    const QPointF body[] = {{0, 1}, {12, 1}, {7, 6}, {7, 11}, {5, 11}, {5, 6}};
    painter.drawPolygon(body, 6);
    return QIcon(obrazek);
}

} // namespace

// Members are initialised in the order of their declaration, so m_model and m_pStrany must stay
// declared before the pages, which take them as model and parent.
CUiPracPredvyber::CUiPracPredvyber(const CBoPracPredvyber::Hodnoty& hodnoty, bool po2008,
                                   const CBoFormKontext& kontext, QWidget* parent)
    : QDialog(parent), m_model(hodnoty), m_pStrany(new QTabWidget(this)),
      m_pFiltr(new CUiPracFiltruj(m_model, po2008, kontext, m_pStrany)),
      m_pTrid(new CUiPracTrid(m_model, m_pStrany)),
      m_pOsCisla(new CUiPracOsCisla(m_model, m_pStrany)),
      m_pNegace(new CUiPracNegaceSel(m_model, m_pStrany))
{
    setWindowTitle(platform::tr(kCaption));
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_pStrany->addTab(m_pFiltr, platform::tr(CUiPracFiltruj::kIdd));
    m_pStrany->addTab(m_pTrid, platform::tr(CUiPracTrid::kIdd));
    m_pStrany->addTab(m_pOsCisla, platform::tr(CUiPracOsCisla::kIdd));
    m_pStrany->addTab(m_pNegace, platform::tr(CUiPracNegaceSel::kNazev));
    m_pTrid->Nacist();
    m_pOsCisla->Nacist();
    m_pNegace->Nacist();
    m_pFiltr->Nacist();
    // Adding the first tab already changes the current index. Connected earlier, onStranaZmenena
    // would store the filter page before Nacist had filled it.
    connect(m_pStrany, &QTabWidget::currentChanged, this, &CUiPracPredvyber::onStranaZmenena);

    auto* tlacitka = new QDialogButtonBox(this);
    // A button with ResetRole triggers neither accepted nor rejected of the button box, so it gets
    // its own clicked connection below.
    QPushButton* zadny =
        tlacitka->addButton(platform::tr(kTextZadnyFiltr), QDialogButtonBox::ResetRole);
    SetDlgCtrlID(zadny, kIdZadnyFiltr);
    zadny->setMinimumWidth(80);
    QPushButton* ok = tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    SetDlgCtrlID(ok, 1);
    ok->setDefault(true);
    QPushButton* storno =
        tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    SetDlgCtrlID(storno, 2);
    connect(zadny, &QPushButton::clicked, this, &CUiPracPredvyber::onZadnyFiltr);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &CUiPracPredvyber::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pStrany);
    layout->addWidget(tlacitka);
    obnovitIkony();
}

quint32 CUiPracPredvyber::GetNegace() const
{
    return m_pNegace->GetNegace();
}

bool CUiPracPredvyber::HasTabIcon(int strana) const
{
    return !m_pStrany->tabIcon(strana).isNull();
}

// The filter page can refuse to be left; the other pages store and report success.
bool CUiPracPredvyber::opustit(int strana)
{
    switch (strana) {
    case kStranaFiltr:
        return m_pFiltr->Ulozit();
    case kStranaTrideni:
        m_pTrid->Ulozit();
        break;
    case kStranaOsCisla:
        m_pOsCisla->Ulozit();
        break;
    case kStranaNegace:
        m_pNegace->Ulozit();
        break;
    default:
        break;
    }
    return true;
}

void CUiPracPredvyber::zobrazit(int strana)
{
    switch (strana) {
    case kStranaFiltr:
        m_pFiltr->Nacist();
        break;
    case kStranaTrideni:
        m_pTrid->Nacist();
        break;
    case kStranaOsCisla:
        m_pOsCisla->Nacist();
        break;
    case kStranaNegace:
        m_pNegace->Nacist();
        break;
    default:
        break;
    }
}

void CUiPracPredvyber::onStranaZmenena(int strana)
{
    // The tab widget has already switched when the signal arrives, so the page to store is the one
    // in m_nStrana, not the argument.
    if (!opustit(m_nStrana)) {
        // A refused value keeps its page shown.
        const QSignalBlocker blokace(m_pStrany);
        // Going back would emit currentChanged again and store the refused page a second time; the
        // blocker holds that signal.
        m_pStrany->setCurrentIndex(m_nStrana);
        return;
    }
    m_nStrana = strana;
    zobrazit(strana);
    obnovitIkony();
}

// The icons follow the model and not the controls, so an edit shows on its tab once the page is
// left. The sort page gets none, as an order restricts nothing.
void CUiPracPredvyber::obnovitIkony()
{
    const QIcon ikona = predvyberIkona();
    m_pStrany->setTabIcon(kStranaFiltr, m_model.IsFiltrOmezuje() ? ikona : QIcon());
    m_pStrany->setTabIcon(kStranaOsCisla, m_model.IsOsCislaOmezuje() ? ikona : QIcon());
    m_pStrany->setTabIcon(kStranaNegace, m_model.IsNegaceOmezuje() ? ikona : QIcon());
}

void CUiPracPredvyber::accept()
{
    // A refused value keeps the dialog open.
    if (!opustit(m_nStrana))
        return;
    QDialog::accept();
}

void CUiPracPredvyber::onZadnyFiltr()
{
    m_model.Vymazat();
    zobrazit(m_nStrana);
    // The base accept is called directly: this class's accept would first write the controls of
    // the page in front over the cleared model.
    QDialog::accept();
}
