#pragma once

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringView>

// The health insurers built into the string table (ids 5908 to 5923), each four lines: code,
// cancellation date (YYYYMMDD or empty), short name, name.
constexpr int kPrvniPojistovna = 5908;
constexpr int kPocetPojistoven = 16;

// Splits one item. The display text is the name, marked "(zrušeno k ...)" when the item was
// cancelled before `obdobi`; the code is its first three characters ("111" for "1110").
// Returns the number of the code line.
int ParseCiselnikPolozka(const CAoObdobi& obdobi, QStringView polozka, QString& text,
                         QString& zkratka, QString& kod3, COleDateTime& zruseno);

// The index 0 to 15 of the item with the three-character code that is in force in `obdobi`:
// an item cancelled before the period gives way to a later item with the same code. 0 when
// no item has the code.
int FindCiselnikPolozka(const CAoObdobi& obdobi, QStringView kod3);
