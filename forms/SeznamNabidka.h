#pragma once

#include <QMenu>
#include <QString>
#include <functional>

class QWidget;

// The context menu of the item list on a medium page: a greyed title as its default entry,
// then the page's commands, each handed to the page's command handler.
class SeznamNabidka
{
public:
    // `strana`: the page that owns the menu and receives the commands through `prikaz`.
    SeznamNabidka(QWidget* strana, const QString& titulek, std::function<void(int)> prikaz);

    // A command, greyed when `sedy`; the entry carries the command id as its data.
    void Polozka(const QString& text, int prikaz, bool sedy);
    // "Opravit" for the chosen row and "Zrušit" for it unless the data are read-only, then a
    // separator before the commands that add rows.
    void OpravitZrusit(int opravit, int zrusit, bool cteni, bool bezVyberu);
    // Hands the menu to `spustit` when set (a test reads it there); otherwise, with `uKurzoru`,
    // shows it at the cursor.
    void Spustit(const std::function<void(QMenu&)>& spustit, bool uKurzoru);

private:
    QMenu m_menu;
    QWidget* m_strana;
    std::function<void(int)> m_prikaz;
};
