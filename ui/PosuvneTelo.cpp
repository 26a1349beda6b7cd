#include "ui/PosuvneTelo.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QLayoutItem>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace {

const QString kNazev = QStringLiteral("posuvneTelo");
const QString kNazevHlidace = QStringLiteral("hlidacTela");

bool maTlacitko(QLayoutItem* polozka)
{
    if (QWidget* w = polozka->widget())
        return qobject_cast<QAbstractButton*>(w) || !w->findChildren<QAbstractButton*>().isEmpty();
    if (QLayout* vrstva = polozka->layout())
        for (int i = 0; i < vrstva->count(); ++i)
            if (maTlacitko(vrstva->itemAt(i)))
                return true;
    return false;
}

// The widgets of the item, taken into the body; a nested layout takes its widgets along.
void presunout(QLayoutItem* polozka, QVBoxLayout* telo)
{
    if (QWidget* w = polozka->widget()) {
        telo->addWidget(w, 0, polozka->alignment());
        delete polozka;
    } else if (QLayout* vrstva = polozka->layout()) {
        telo->addLayout(vrstva);
    } else if (polozka->spacerItem()) {
        telo->addItem(polozka);
    } else {
        delete polozka;
    }
}

// The dialog's vertical top layout whose last item holds its buttons; null for any other.
QBoxLayout* hlavniVrstva(QDialog* dialog)
{
    auto* hlavni = qobject_cast<QBoxLayout*>(dialog->layout());
    if (!hlavni || hlavni->direction() != QBoxLayout::TopToBottom || hlavni->count() < 2 ||
        !maTlacitko(hlavni->itemAt(hlavni->count() - 1)))
        return nullptr;
    return hlavni;
}

// The size the whole form asks for, taken while its body still lies in the window.
QSize potreba(QDialog* dialog, QBoxLayout* hlavni)
{
    QSize velikost = dialog->sizeHint();
    if (hlavni->hasHeightForWidth())
        velikost.setHeight(hlavni->totalHeightForWidth(velikost.width()));
    // A hint below the least the fields need (a wrapped text, a page of tabs) gives way to it.
    velikost = velikost.expandedTo(dialog->minimumSizeHint());
    // A size given before opening is kept where the body needs no more.
    if (dialog->testAttribute(Qt::WA_Resized))
        velikost = velikost.expandedTo(dialog->size());
    return velikost;
}

// The screen's free area less the window's title bar; invalid without a screen.
QSize volnaPlocha(const QDialog* dialog)
{
    const QScreen* obrazovka = dialog->screen();
    if (!obrazovka)
        return {};
    return obrazovka->availableGeometry().size() -
           QSize(0, dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog));
}

// Moves every item of the top layout but the last into a frameless scroll area put in their
// place.
QScrollArea* zabalit(QDialog* dialog, QBoxLayout* hlavni)
{
    auto* oblast = new QScrollArea(dialog);
    oblast->setObjectName(kNazev);
    oblast->setFrameShape(QFrame::NoFrame);
    oblast->setWidgetResizable(true);
    oblast->setFocusPolicy(Qt::NoFocus);
    auto* telo = new QWidget;
    telo->setAutoFillBackground(false);
    auto* vrstva = new QVBoxLayout(telo);
    vrstva->setContentsMargins(0, 0, 0, 0);
    vrstva->setSpacing(hlavni->spacing());
    while (hlavni->count() > 1)
        presunout(hlavni->takeAt(0), vrstva);
    oblast->setWidget(telo);
    oblast->viewport()->setAutoFillBackground(false);
    hlavni->insertWidget(0, oblast, 1);
    // In an open form the area would wait for the event loop to show itself, the fields
    // vanishing meanwhile.
    if (dialog->isVisible())
        oblast->show();
    return oblast;
}

// Sees the requests of an open form to lay itself out anew. Rows shown as the clerk types make
// the layouts grow the window, some at once, the rest when the request is served, and always
// from its top-left corner, moving the buttons at its foot away from the cursor. The watch
// keeps them in place: a form that would outgrow the screen keeps the size it had and scrolls
// its body; one that still fits grows towards its top-left corner as far as the screen lets.
class Hlidac : public QObject
{
public:
    explicit Hlidac(QDialog* dialog) : QObject(dialog), m_dialog(dialog)
    {
        setObjectName(kNazevHlidace);
    }

    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (objekt == m_dialog && udalost->type() == QEvent::LayoutRequest && m_dialog->isVisible())
            zkontrolovat();
        return false;
    }

private:
    void zkontrolovat()
    {
        if (m_dialog->findChild<QScrollArea*>(kNazev, Qt::FindDirectChildrenOnly))
            return;
        QBoxLayout* hlavni = hlavniVrstva(m_dialog);
        const QScreen* obrazovka = m_dialog->screen();
        if (!hlavni || !obrazovka)
            return;
        const QSize plocha = volnaPlocha(m_dialog);
        const QSize ted = m_dialog->size();
        if (!m_velikost.isValid())
            m_velikost = ted;
        // What the layouts grew at once since the last request: exactly to the least size they
        // need (a size the clerk drags the window to is his own).
        QSize pred = m_velikost;
        if (!(ted.width() > pred.width() && ted.width() == m_dialog->minimumWidth()))
            pred.setWidth(ted.width());
        if (!(ted.height() > pred.height() && ted.height() == m_dialog->minimumHeight()))
            pred.setHeight(ted.height());
        const QSize velikost = potreba(m_dialog, hlavni);
        if (velikost.height() > plocha.height() || velikost.width() > plocha.width()) {
            zabalit(m_dialog, hlavni);
            m_dialog->resize(pred.boundedTo(plocha));
            return;
        }
        // And what serving this request will grow.
        const QSize bude = ted.expandedTo(hlavni->totalMinimumSize());
        const QSize narust = bude - pred;
        if (narust.width() > 0 || narust.height() > 0) {
            const QRect volno = obrazovka->availableGeometry();
            QPoint kam =
                m_dialog->pos() - QPoint(qMax(0, narust.width()), qMax(0, narust.height()));
            kam.setX(qMax(kam.x(), volno.left()));
            kam.setY(qMax(kam.y(), volno.top()));
            m_dialog->move(kam);
        }
        m_velikost = bude;
    }

    QDialog* m_dialog;
    // The window's size as the previous request left it.
    QSize m_velikost;
};

} // namespace

namespace posuvne_telo {

QScrollArea* Obalit(QDialog* dialog)
{
    if (auto* hotova = dialog->findChild<QScrollArea*>(kNazev, Qt::FindDirectChildrenOnly))
        return hotova;
    QBoxLayout* hlavni = hlavniVrstva(dialog);
    if (!hlavni)
        return nullptr;
    QSize velikost = potreba(dialog, hlavni);
    const QSize plocha = volnaPlocha(dialog);
    if (!plocha.isValid() ||
        (velikost.height() <= plocha.height() && velikost.width() <= plocha.width()))
        return nullptr;

    QScrollArea* oblast = zabalit(dialog, hlavni);
    // The form opens as large as the screen allows, with room for the scroll bar beside or
    // below the body; what does not fit, and what grows later, scrolls.
    const int pruh = dialog->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, oblast);
    if (velikost.height() > plocha.height())
        velikost.rwidth() += pruh;
    if (velikost.width() > plocha.width())
        velikost.rheight() += pruh;
    velikost = velikost.boundedTo(plocha);
    dialog->resize(velikost);
    return oblast;
}

QScrollArea* Hlidat(QDialog* dialog)
{
    if (!dialog->findChild<QObject*>(kNazevHlidace, Qt::FindDirectChildrenOnly))
        dialog->installEventFilter(new Hlidac(dialog));
    return Obalit(dialog);
}

} // namespace posuvne_telo
