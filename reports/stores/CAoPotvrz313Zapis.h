#pragma once

#include "db/recordsets/CAoP313Nesch.h"
#include "db/recordsets/CAoP313Pohl.h"
#include "db/recordsets/CAoP313Vedl.h"
#include "db/recordsets/CAoPotvrzHlav.h"

#include <QString>
#include <optional>
#include <vector>

// What one covered relation of an employment or labour-office certificate writes: its head with
// the employee's sort key, its relation row (none when the engine did not know the relation),
// its periods and its deductions (only the reported ones are stored).
struct CAoPotvrz313Zapis
{
    CAoPotvrzHlav hlava;
    QString trideni;
    std::optional<CAoP313Vedl> vedl;
    std::vector<CAoP313Nesch> nesch;
    std::vector<CAoP313Pohl> pohl;
};
