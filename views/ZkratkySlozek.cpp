#include "views/ZkratkySlozek.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace {

constexpr int kPrikazSlozky = 50000;
constexpr std::size_t kNejvyseZkratek = 50;

} // namespace

std::vector<QShortcut*> VytvoritZkratkySlozek(QWidget* okno,
                                              const std::map<QChar, quint16>& pismena,
                                              const std::function<void(int prikaz)>& spustit)
{
    std::vector<QShortcut*> zkratky;
    for (const auto& [pismeno, kod] : pismena) {
        if (zkratky.size() >= kNejvyseZkratek)
            break;
        const int prikaz = kPrikazSlozky + kod;
        auto* zkratka =
            new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier,
                                                       Qt::Key(pismeno.toUpper().unicode()))),
                          okno);
        zkratka->setContext(Qt::WidgetShortcut);
        QObject::connect(zkratka, &QShortcut::activated, okno,
                         [spustit, prikaz] { spustit(prikaz); });
        zkratky.push_back(zkratka);
    }
    return zkratky;
}
