#pragma once

#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>
#include <QWidget>

// What the clerk sees of a window: the fields, labels and buttons that overlap, lie outside
// the window or are drawn smaller than their text needs (a label cut short, the tops of its
// accents cut off). Each fault is one line naming the widget; an empty list is a window in
// which nothing is hidden.
namespace prekryv {

// A control the clerk reads or works with; containers and the inner parts of compound widgets
// (the edit of a combo box, the viewport of a list) are not controls of their own.
inline bool jeOvladac(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTextEdit*>(p) ||
            qobject_cast<const QPlainTextEdit*>(p) || qobject_cast<const QTabBar*>(p))
            return false;
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

inline QString nazev(const QWidget* w)
{
    QString text = w->property("text").toString();
    if (text.isEmpty())
        if (auto* combo = qobject_cast<const QComboBox*>(w))
            text = combo->currentText();
    if (text.isEmpty())
        if (auto* skupina = qobject_cast<const QGroupBox*>(w))
            text = skupina->title();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), text.left(40),
             QString::number(GetDlgCtrlID(w)));
}

// The part of the window the widget is seen in: the widget's rectangle cut by its parents'
// (a widget in a scrolled area is seen only where the area shows it).
inline QRect videno(const QWidget* w, const QWidget* okno)
{
    QRect r(w->mapTo(okno, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
        r &= QRect(p->mapTo(okno, QPoint(0, 0)), p->size());
    return r;
}

// Leaves the scrolled areas of the window out of the check of lying inside: their content
// can be scrolled to.
inline bool veSkrolovani(const QWidget* w, const QWidget* okno)
{
    for (const QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
        if (qobject_cast<const QScrollArea*>(p))
            return true;
    return false;
}

inline QStringList chyby(QWidget* okno)
{
    QStringList vysledek;
    struct Pole
    {
        const QWidget* w;
        QRect r;
    };
    QList<Pole> pole;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(okno) || !jeOvladac(w))
            continue;
        // A dialog opened over the window is a window of its own, checked as such.
        if (w->window() != okno->window())
            continue;
        // A control on a tab that is not shown is checked when its tab is.
        if (!w->isVisible())
            continue;
        const QSize minimum = w->minimumSizeHint();
        const QRect r(w->mapTo(okno, QPoint(0, 0)), w->size());
        if (auto* popisek = qobject_cast<const QLabel*>(w);
            popisek && (popisek->text().isEmpty() || popisek->wordWrap())) {
            // An empty label takes no room; a wrapped one is as wide as it is given, but needs
            // the height of its lines at that width.
            if (!popisek->text().isEmpty() && w->height() < popisek->heightForWidth(w->width()) - 1)
                vysledek << QStringLiteral("cut: %1 %2x%3, its lines need %4")
                                .arg(nazev(w))
                                .arg(w->width())
                                .arg(w->height())
                                .arg(popisek->heightForWidth(w->width()));
        }
        // A pixel short of the hint is a rounding between the hints a widget keeps and
        // hides nothing of its text.
        else if (minimum.isValid() &&
                 (w->width() < minimum.width() - 1 || w->height() < minimum.height() - 1))
            vysledek << QStringLiteral("cut: %1 %2x%3 < %4x%5")
                            .arg(nazev(w))
                            .arg(w->width())
                            .arg(w->height())
                            .arg(minimum.width())
                            .arg(minimum.height());
        if (!veSkrolovani(w, okno) && !okno->rect().contains(r))
            vysledek << QStringLiteral("outside: %1").arg(nazev(w));
        pole.append({w, videno(w, okno)});
    }
    for (qsizetype i = 0; i < pole.size(); ++i)
        for (qsizetype j = i + 1; j < pole.size(); ++j)
            if (pole[i].r.intersects(pole[j].r) && !pole[i].w->isAncestorOf(pole[j].w) &&
                !pole[j].w->isAncestorOf(pole[i].w))
                vysledek
                    << QStringLiteral("overlap: %1 / %2").arg(nazev(pole[i].w), nazev(pole[j].w));
    return vysledek;
}

// What of the window lies beyond the screen it opens on: a window larger than the screen's
// free area, a button of it (OK, Storno) that the clerk cannot reach on the screen.
inline QStringList chybyObrazovky(const QWidget* okno)
{
    const QScreen* obrazovka = okno->screen();
    if (!obrazovka)
        return {QStringLiteral("no screen")};
    const QRect plocha = obrazovka->availableGeometry();
    QStringList vysledek;
    if (okno->width() > plocha.width() || okno->height() > plocha.height())
        vysledek << QStringLiteral("larger than the screen %1x%2: %3x%4")
                        .arg(plocha.width())
                        .arg(plocha.height())
                        .arg(okno->width())
                        .arg(okno->height());
    for (const QAbstractButton* tlacitko : okno->findChildren<QAbstractButton*>()) {
        if (!tlacitko->isVisible() || !jeOvladac(tlacitko) || veSkrolovani(tlacitko, okno) ||
            tlacitko->window() != okno->window())
            continue;
        const QRect r(tlacitko->mapToGlobal(QPoint(0, 0)), tlacitko->size());
        if (!plocha.contains(r))
            vysledek << QStringLiteral("off the screen: %1").arg(nazev(tlacitko));
    }
    return vysledek;
}

// The list titles of the window cut short: a list header shows each column's title whole.
inline QStringList chybyHlavicek(QWidget* stranka)
{
    QStringList vysledek;
    for (QTreeView* seznam : stranka->findChildren<QTreeView*>()) {
        if (!seznam->isVisible() || seznam->header()->isHidden())
            continue;
        QHeaderView* hlavicka = seznam->header();
        for (int sloupec = 0; sloupec < hlavicka->count(); ++sloupec) {
            if (hlavicka->isSectionHidden(sloupec) || hlavicka->sectionSize(sloupec) == 0)
                continue;
            const QString titul = seznam->model()->headerData(sloupec, Qt::Horizontal).toString();
            const int potreba = hlavicka->fontMetrics().horizontalAdvance(titul);
            if (hlavicka->sectionSize(sloupec) < potreba)
                vysledek << QStringLiteral("header cut: \"%1\" %2 < %3")
                                .arg(titul)
                                .arg(hlavicka->sectionSize(sloupec))
                                .arg(potreba);
        }
    }
    return vysledek;
}

// The tab titles of the window that its tab bars do not show whole (a bar too narrow for its
// tabs scrolls them behind its arrows).
inline QStringList chybyKaret(QWidget* stranka)
{
    QStringList vysledek;
    for (const QTabBar* lista : stranka->findChildren<QTabBar*>()) {
        if (!lista->isVisible())
            continue;
        for (int i = 0; i < lista->count(); ++i)
            if (!lista->rect().contains(lista->tabRect(i)))
                vysledek << QStringLiteral("tab cut: \"%1\" %2 in a bar of %3")
                                .arg(lista->tabText(i))
                                .arg(lista->tabRect(i).right())
                                .arg(lista->width());
    }
    return vysledek;
}

// The faults of the window, each of its tabs shown in turn, and the list and tab titles cut
// short.
inline QStringList chybySKartami(QWidget* stranka)
{
    QStringList vysledek = chyby(stranka);
    for (QTabWidget* karty : stranka->findChildren<QTabWidget*>()) {
        if (!karty->isVisible())
            continue;
        for (int i = 0; i < karty->count(); ++i) {
            if (!karty->isTabEnabled(i))
                continue;
            karty->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QString& chyba : chyby(stranka))
                if (!vysledek.contains(chyba))
                    vysledek << chyba;
        }
    }
    return vysledek + chybyHlavicek(stranka) + chybyKaret(stranka);
}

} // namespace prekryv
