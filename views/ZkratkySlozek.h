#pragma once

#include <QChar>
#include <QtGlobal>
#include <functional>
#include <utility>
#include <vector>

class QShortcut;
class QWidget;

// The Ctrl+letter shortcuts of the wage components that have a shortcut letter: the first 50 of
// them in the catalogue's order, as children of `okno` acting while it has the focus; each runs
// `spustit` with the component's insert command, 50000 + its code. Of components sharing a
// letter the first one takes it.
std::vector<QShortcut*> VytvoritZkratkySlozek(QWidget* okno,
                                              const std::vector<std::pair<QChar, quint16>>& pismena,
                                              const std::function<void(int prikaz)>& spustit);
