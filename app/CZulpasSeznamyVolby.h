#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace platform {
class SettingsStore;
}

// The View-menu options of the employee's monthly lists: per list, how an insert chooses the
// component (0 the component menu, 1 a typed code, 2 a typed mnemonic) and whether a removal
// asks first. The average-earnings list and the pay slip share one insert mode and have no
// removal question. Each option has its menu commands and its value in the user's Settings key,
// from which it is read when the document opens and to which a change is written at once.
class CZulpasSeznamyVolby
{
public:
    static constexpr int kRezimMenu = 0;
    static constexpr int kRezimKod = 1;
    static constexpr int kRezimUzivKod = 2;

    struct Seznam
    {
        int viewId;
        const char* nazev; // the submenu's title
        int prvniRezim;    // the commands of the insert modes 0 to 2 follow one another
        const char* rezimHodnota;
        int dotaz; // the command of the removal question; 0 for none
        const char* dotazHodnota;
        int prvniSloupec; // the commands of the three cost-object columns; 0 for none
    };
    static const Seznam kSeznamy[6];
    // The pay slip takes the insert mode of the average-earnings list.
    static constexpr int kViewPrumery = 44085;
    static constexpr int kViewVyplListek = 44135;
    // The texts of the three insert modes and of the removal question.
    static QString GetTextRezimu(int rezim);
    static QString GetTextDotazu();
    // The column bits of the row builders, in the order of their commands, and their texts.
    static constexpr quint16 kSloupce[3] = {1, 2, 4};
    static QString GetTextSloupce(int poradi);

    // Reads every option from the key; a missing or unknown value keeps its default (a typed
    // code, asking first).
    void Load(const platform::SettingsStore& store, const QString& key);

    int GetRezim(int viewId) const;
    bool IsDotaz(int viewId) const;
    // The list's column-option word: bit 1 cost centre, 2 activity, 4 job order.
    quint16 GetSloupce(int viewId) const;

    // Whether the command is one of the options'.
    static bool IsPrikaz(int prikaz);
    bool IsChecked(int prikaz) const;
    // Chooses the insert mode or turns the question or a column over, and writes the insert
    // mode's or the question's value when `zapsat` (the user's Settings may be written).
    void Prikaz(int prikaz, platform::SettingsStore& store, const QString& key, bool zapsat);

private:
    static const Seznam* najit(int prikaz);
    static const Seznam* najitSeznam(int viewId);

    QHash<int, int> m_rezimy;
    QHash<int, bool> m_dotazy;
    QHash<int, quint16> m_sloupce;
};
