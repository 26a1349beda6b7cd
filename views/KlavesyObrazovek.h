#pragma once

#include <QKeyCombination>
#include <functional>
#include <span>
#include <vector>

class QShortcut;
class QWidget;

// A view's help topic is its id moved into the help's range of views.
constexpr int kNapovedaObrazovky = 0x20000;

// One key of the key table of the employee screens and the command it gives (0: the help
// topic of the view).
struct KlavesaObrazovky
{
    QKeyCombination klavesa;
    int prikaz;
};

// The key table of the employee screens: insert (Insert, Ctrl+Q), the item report (Ctrl+P),
// page down and up, the screens' navigation keys (F2 to F12, Alt and Ctrl with the arrows, page
// keys and Tab, Ctrl+F10), then the help keys F1 and Shift+F1.
std::span<const KlavesaObrazovky> KlavesyObrazovek();

// Makes a shortcut of every key of the table on the view (within the view and its children);
// each hands its command to `prikaz` (0 for help).
std::vector<QShortcut*> VytvoritKlavesyObrazovek(QWidget* pohled, std::function<void(int)> prikaz);
