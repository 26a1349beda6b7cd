/*
 * Builds rows of buttons and a read-only table for windows, and finds where a widget sits in a
 * row. TlacitkaRadekOkna climbs the parents and searches their nested layouts through
 * TlacitkaRadek; InsertNavButtons uses the place to insert its arrows, FindLeftmostButton to
 * compare buttons.
 */
#include "forms/KontrolaTlacitka.h"

#include "ui/DlgItem.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSize>
#include <QStandardItemModel>
#include <QStringList>
#include <QStyle>
#include <QTableView>

namespace {

constexpr int kTlacitkaDalsi = 900;
constexpr int kTlacitkaPredchozi = 901;

// The row layout that holds the widget, and the widget's place in it.
QBoxLayout* TlacitkaRadek(QLayout* layout, const QWidget* widget, int* index)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) {
            *index = i;
            // A widget held by another kind of layout, such as a grid, gives null here although
            // *index was written, so the index counts only when a layout is returned.
            return qobject_cast<QBoxLayout*>(layout);
        }
        // item->layout() is null for widgets and spacers, which the test at the top catches.
        if (QBoxLayout* vnoreny = TlacitkaRadek(item->layout(), widget, index))
            return vnoreny;
    }
    return nullptr;
}

QBoxLayout* TlacitkaRadekOkna(const QWidget* widget, int* index)
{
    for (const QWidget* rodic = widget->parentWidget(); rodic; rodic = rodic->parentWidget())
        if (QBoxLayout* radek = TlacitkaRadek(rodic->layout(), widget, index))
            return radek;
    return nullptr;
}

QPushButton* TlacitkaNove(QWidget* rodic, int id, QStyle::StandardPixmap obrazek)
{
    auto* button = new QPushButton(rodic);
    SetDlgCtrlID(button, id);
    button->setIcon(rodic->style()->standardIcon(obrazek));
    // A push button in a dialog is auto-default otherwise, and Enter in a field could press an
    // arrow.
    button->setAutoDefault(false);
    return button;
}

} // namespace

bool InsertNavButtons(QWidget* anchor, QPushButton*& predchozi, QPushButton*& dalsi)
{
    QWidget* rodic = anchor->parentWidget();
    predchozi = TlacitkaNove(rodic, kTlacitkaPredchozi, QStyle::SP_ArrowBack);
    dalsi = TlacitkaNove(rodic, kTlacitkaDalsi, QStyle::SP_ArrowForward);
    // As high as the buttons of the row, and no smaller than their arrows need: a style whose
    // icon buttons are wider than the row is high would cut the arrows.
    const int strana = anchor->sizeHint().height();
    const QSize velikost = predchozi->minimumSizeHint().expandedTo(QSize(strana, strana));
    predchozi->setFixedSize(velikost);
    dalsi->setFixedSize(velikost);
    int index = 0;
    QBoxLayout* radek = TlacitkaRadekOkna(anchor, &index);
    if (!radek)
        return false;
    // Both go in at the anchor's index, so the second one pushes the first to the right: with the
    // anchor at 2 the row ends as previous 2, next 3, anchor 4.
    radek->insertWidget(index, dalsi);
    radek->insertWidget(index, predchozi);
    return true;
}

QWidget* FindLeftmostButton(const QWidget* window, const int* ids, int count)
{
    QWidget* nejlevejsi = nullptr;
    int nejmensi = 0;
    for (int i = 0; i < count; ++i) {
        QWidget* button = GetDlgItem(window, ids[i]);
        if (!button || !button->isVisibleTo(window))
            continue;
        int index = 0;
        const QBoxLayout* radek = TlacitkaRadekOkna(button, &index);
        // The place in the row is known even before the window is laid out, when x() says nothing
        // yet; x() serves a button outside a row. Places are comparable only within one row, so
        // the ids should belong to the same one.
        const int poradi = radek ? index : button->x();
        if (!nejlevejsi || poradi < nejmensi) {
            nejlevejsi = button;
            nejmensi = poradi;
        }
    }
    return nejlevejsi;
}

QLayout* RadekOkStorno(QWidget* okno, const QString& storno)
{
    auto* radek = new QHBoxLayout;
    radek->addStretch();
    const auto tlacitko = [&](const QString& text, int id) {
        auto* button = new QPushButton(text, okno);
        button->setAutoDefault(false);
        SetDlgCtrlID(button, id);
        radek->addWidget(button);
    };
    tlacitko(QStringLiteral("OK"), 1);
    tlacitko(storno, 2);
    return radek;
}

QWidget* TabulkaHistorie(QWidget* okno, QStandardItemModel* model, const QStringList& hlavicky,
                         int id)
{
    model->setColumnCount(int(hlavicky.size()));
    model->setHorizontalHeaderLabels(hlavicky);
    auto* historie = new QTableView(okno);
    // The view does not take ownership of the model, which has to be kept alive elsewhere.
    historie->setModel(model);
    historie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    historie->setSelectionBehavior(QAbstractItemView::SelectRows);
    historie->verticalHeader()->hide();
    historie->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    historie->setFocusPolicy(Qt::NoFocus);
    SetDlgCtrlID(historie, id);
    return historie;
}
