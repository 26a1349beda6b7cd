/*
 * Builds a modal popup of payee kinds and turns the picked entry into a number.
 * VybratPrijemceZMenu returns a command id, which DruhPrijemce maps to the organisation kind, so
 * both depend on the same five command constants.
 */
#include "forms/PrijemceMenu.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QPoint>
#include <QWidget>

namespace {

constexpr int kCmdPojistovny = 44456;
constexpr int kCmdPenzijniFondy = 44457;
constexpr int kCmdFirmy = 44458;
constexpr int kCmdOsoby = 44459;
constexpr int kCmdZivotniPojistovny = 44460;

} // namespace

int VybratPrijemceZMenu(QWidget* tlacitko, const QString& titulek)
{
    QMenu menu(tlacitko);
    QAction* nadpis = menu.addAction(titulek);
    nadpis->setEnabled(false);
    QFont tucne = nadpis->font();
    tucne.setBold(true);
    nadpis->setFont(tucne);
    const struct
    {
        int prikaz;
        const char* text;
    } polozky[] = {{kCmdPojistovny, "Pojisťovny"},
                   {kCmdPenzijniFondy, "Penzijní fondy"},
                   {kCmdZivotniPojistovny, "Životní pojišťovny"},
                   {kCmdFirmy, "Firmy"},
                   {0, nullptr},
                   {kCmdOsoby, "Osoby"}};
    for (const auto& p : polozky) {
        // A command of 0 marks the separator, here the one before "Osoby". No real entry may use
        // 0, because the return value also uses it for no choice.
        if (p.prikaz == 0) {
            menu.addSeparator();
            continue;
        }
        menu.addAction(QString::fromUtf8(p.text))->setData(p.prikaz);
    }
    QAction* vybrana = menu.exec(tlacitko->mapToGlobal(QPoint(tlacitko->width(), 1)));
    // exec gives null when the menu is dismissed. The disabled title cannot be picked, so a
    // returned action has a command in its data.
    return vybrana ? vybrana->data().toInt() : 0;
}

quint8 DruhPrijemce(int prikaz)
{
    switch (prikaz) {
    case kCmdPojistovny:
        return 6;
    case kCmdPenzijniFondy:
        return 7;
    case kCmdFirmy:
        return 8;
    case kCmdOsoby:
        return 9;
    case kCmdZivotniPojistovny:
        return 11;
    default:
        return 0;
    }
}
