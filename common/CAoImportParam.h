#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace platform {
class SettingsStore;
}

// The user's import switches: which fields of which exchange records an import may overwrite.
// Each switch is kept in the profile under "Param" + two-digit record + two-digit field
// ("Param0109" guards the surname of record 1); a missing key counts as on.
class CAoImportParam
{
public:
    static constexpr int kPocet = 63;

    // Every switch on.
    CAoImportParam();
    virtual ~CAoImportParam() = default;
    CAoImportParam(const CAoImportParam&) = default;
    CAoImportParam& operator=(const CAoImportParam&) = default;

    // Reads every switch from the values of `section` (a key of the user's profile, e.g.
    // "Software\Zukomar\Zulpas pro Windows\Settings"): on unless its value is 0.
    void Load(const platform::SettingsStore& profile, const QString& section);

    // The switch that guards field `pole` of record `veta`; true for every record and field
    // that no switch guards.
    bool IsPoleEnabled(int veta, int pole) const;
    // Whether any switch guards field `pole` of some record: where none does, every record's
    // field is enabled.
    static bool IsPoleHlidane(int pole);
    // Whether every switch that guards field `pole` of some record is on: the field is then
    // enabled whatever the record.
    bool IsPoleVsudeZapnuto(int pole) const;

    // The profile key of switch `index` (0 to kPocet - 1), in the order of the settings dialog.
    static QString GetKlic(int index);

private:
    std::array<bool, kPocet> m_prepinace;
    // The switches turned off, one bit for each by its index.
    quint64 m_vypnute = 0;
};
