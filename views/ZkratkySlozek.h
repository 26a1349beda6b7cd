#pragma once

#include <QChar>
#include <QtGlobal>
#include <functional>
#include <map>
#include <vector>

class QShortcut;
class QWidget;

// The Ctrl+letter shortcuts of the wage components that have a shortcut letter, at most 50 in
// the catalogue's order, as children of `okno` acting while it has the focus; each runs
// `spustit` with the component's insert command, 50000 + its code.
std::vector<QShortcut*> VytvoritZkratkySlozek(QWidget* okno,
                                              const std::map<QChar, quint16>& pismena,
                                              const std::function<void(int prikaz)>& spustit);
