/*
 * Turns letter and code pairs into Ctrl shortcuts owned by the given widget and returns those it
 * created.
 */
#include "views/ZkratkySlozek.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <set>

namespace {

constexpr int kPrikazSlozky = 50000;
constexpr std::size_t kNejvyseZkratek = 50;

} // namespace

std::vector<QShortcut*> VytvoritZkratkySlozek(QWidget* okno,
                                              const std::vector<std::pair<QChar, quint16>>& pismena,
                                              const std::function<void(int prikaz)>& spustit)
{
    std::vector<QShortcut*> zkratky;
    std::set<QChar> pouzita;
    const std::size_t pocet = std::min(pismena.size(), kNejvyseZkratek);
    for (std::size_t i = 0; i < pocet; ++i) {
        const auto& [pismeno, kod] = pismena[i];
        // Letters are compared in upper case, so "a" and "A" collide. A skipped pair still uses up
        // one of the fifty places.
        if (!pouzita.insert(pismeno.toUpper()).second)
            continue;
        const int prikaz = kPrikazSlozky + kod;
        // For Latin letters the key code equals the upper-case character: "m" gives 77, Qt::Key_M.
        auto* zkratka =
            new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier,
                                                       Qt::Key(pismeno.toUpper().unicode()))),
                          okno);
        zkratka->setContext(Qt::WidgetShortcut);
        // The callback is captured by copy, since the shortcut lives on after this function
        // returns.
        QObject::connect(zkratka, &QShortcut::activated, okno,
                         [spustit, prikaz] { spustit(prikaz); });
        zkratky.push_back(zkratka);
    }
    return zkratky;
}
