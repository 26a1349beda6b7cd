/*
 * Keeps one constant table of keys and command numbers, lends it out as a read-only span and turns
 * its entries into shortcuts on a view. The shortcuts of a view share one callback, which tells
 * them apart by the command number alone.
 */
#include "views/KlavesyObrazovek.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <array>

namespace {

using KlavesaKO = QKeyCombination;

// The count is part of the type, so a new key needs a higher number too; a count above the entries
// given would add an empty one with command 0.
const std::array<KlavesaObrazovky, 27> kKlavesyObrazovek = {{
    {KlavesaKO(Qt::NoModifier, Qt::Key_Insert), 44023},
    {KlavesaKO(Qt::ControlModifier, Qt::Key_Q), 44023},
    {KlavesaKO(Qt::ControlModifier, Qt::Key_P), 44519},
    {KlavesaKO(Qt::NoModifier, Qt::Key_PageDown), 44026},
    {KlavesaKO(Qt::NoModifier, Qt::Key_PageUp), 44027},
    {KlavesaKO(Qt::NoModifier, Qt::Key_F2), 44005},
    {KlavesaKO(Qt::NoModifier, Qt::Key_F3), 44006},
    {KlavesaKO(Qt::NoModifier, Qt::Key_F4), 44007},
    {KlavesaKO(Qt::NoModifier, Qt::Key_F5), 44008},
    {KlavesaKO(Qt::NoModifier, Qt::Key_F6), 44009},
    {KlavesaKO(Qt::NoModifier, Qt::Key_F7), 44010},
    {KlavesaKO(Qt::NoModifier, Qt::Key_F8), 44011},
    {KlavesaKO(Qt::NoModifier, Qt::Key_F9), 44012},
    {KlavesaKO(Qt::NoModifier, Qt::Key_F11), 44013},
    {KlavesaKO(Qt::NoModifier, Qt::Key_F12), 44014},
    {KlavesaKO(Qt::AltModifier, Qt::Key_PageDown), 44033},
    {KlavesaKO(Qt::AltModifier, Qt::Key_PageUp), 44034},
    {KlavesaKO(Qt::ControlModifier, Qt::Key_F10), 44035},
    {KlavesaKO(Qt::AltModifier, Qt::Key_Right), 44032},
    {KlavesaKO(Qt::ControlModifier, Qt::Key_PageDown), 44015},
    {KlavesaKO(Qt::ControlModifier, Qt::Key_PageUp), 44016},
    {KlavesaKO(Qt::ControlModifier, Qt::Key_Right), 44017},
    {KlavesaKO(Qt::ControlModifier, Qt::Key_Tab), 44441},
    // Shift+Tab arrives as Backtab.
    {KlavesaKO(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab), 44442},
    {KlavesaKO(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Tab), 44442},
    {KlavesaKO(Qt::NoModifier, Qt::Key_F1), 0},
    {KlavesaKO(Qt::ShiftModifier, Qt::Key_F1), 0},
}};

} // namespace

std::span<const KlavesaObrazovky> KlavesyObrazovek()
{
    return kKlavesyObrazovek;
}

std::vector<QShortcut*> VytvoritKlavesyObrazovek(QWidget* pohled, std::function<void(int)> prikaz)
{
    std::vector<QShortcut*> klavesy;
    for (const KlavesaObrazovky& k : kKlavesyObrazovek) {
        // The view is the parent and deletes the shortcuts with itself, so the returned pointers
        // are not the caller's to free.
        auto* zkratka = new QShortcut(QKeySequence(k.klavesa), pohled);
        zkratka->setContext(Qt::WidgetWithChildrenShortcut);
        // Each connection holds its own copy of the callback and the number, so anything the
        // callback refers to must live as long as the shortcuts.
        QObject::connect(zkratka, &QShortcut::activated, pohled,
                         [prikaz, id = k.prikaz] { prikaz(id); });
        klavesy.push_back(zkratka);
    }
    return klavesy;
}
