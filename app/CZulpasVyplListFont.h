#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {
class SettingsStore;
}

// The face of the pay slip on the screen: four menu commands choose it (face choices 0, 1, 2
// and 4 of the print device) and the choice is kept in the user's Settings key as
// "VyplListFont", read when the document opens and written at once when it changes.
class CZulpasVyplListFont
{
public:
    static constexpr int kPrvniPrikaz = 44536;
    static constexpr int kPocetPrikazu = 4;

    // The menu text of a command; empty for any other command.
    static QString GetText(int prikaz);
    static bool IsPrikaz(int prikaz);

    // Reads the choice; a missing or unknown value keeps face 0.
    void Load(const platform::SettingsStore& store, const QString& key);
    qint16 GetVolba() const { return m_volba; }
    bool IsChecked(int prikaz) const;
    // Chooses the command's face and writes it when `zapsat` (the Settings may be written).
    void Prikaz(int prikaz, platform::SettingsStore& store, const QString& key, bool zapsat);

private:
    qint16 m_volba = 0;
};
