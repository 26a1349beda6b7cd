#pragma once

// The chart of accounts and the accounting media as the accounting operations take and give
// them.

#include "common/CAoUcet.h"

#include <QString>
#include <QtGlobal>
#include <map>

// Accounts by their key ucet_kod.
using CDaoUcty = std::map<qint32, CAoUcet>;
