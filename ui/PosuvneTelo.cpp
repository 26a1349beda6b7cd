#include "ui/PosuvneTelo.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialog>
#include <QLayoutItem>
#include <QScreen>
#include <QScrollArea>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace {

const QString kNazev = QStringLiteral("posuvneTelo");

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

} // namespace

namespace posuvne_telo {

QScrollArea* Obalit(QDialog* dialog)
{
    if (auto* hotova = dialog->findChild<QScrollArea*>(kNazev, Qt::FindDirectChildrenOnly))
        return hotova;
    auto* hlavni = qobject_cast<QBoxLayout*>(dialog->layout());
    if (!hlavni || hlavni->direction() != QBoxLayout::TopToBottom || hlavni->count() < 2 ||
        !maTlacitko(hlavni->itemAt(hlavni->count() - 1)))
        return nullptr;
    // The size the whole form asks for, taken while its body still lies in the window.
    QSize velikost = dialog->sizeHint();
    if (hlavni->hasHeightForWidth())
        velikost.setHeight(hlavni->totalHeightForWidth(velikost.width()));
    // A hint below the least the fields need (a wrapped text, a page of tabs) gives way to it.
    velikost = velikost.expandedTo(dialog->minimumSizeHint());
    // A size given before opening is kept where the body needs no more.
    if (dialog->testAttribute(Qt::WA_Resized))
        velikost = velikost.expandedTo(dialog->size());

    const QScreen* obrazovka = dialog->screen();
    if (!obrazovka)
        return nullptr;
    // The window's title bar takes its share of the screen too.
    const QSize plocha =
        obrazovka->availableGeometry().size() -
        QSize(0, dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog));
    if (velikost.height() <= plocha.height() && velikost.width() <= plocha.width())
        return nullptr;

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

} // namespace posuvne_telo
