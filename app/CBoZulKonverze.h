#pragma once

#include "app/CBoLoginSluzby.h"

// The login's upgrade of older data sets: the version chain of the data set's schema, with the
// user asked and told through the login's messages.
class CBoZulKonverze : public CBoZulUpgrade
{
public:
    bool UpgradeDatabase(CDaoZulpasData& data, CBoLoginZpravy& zpravy, int ulozenaVerze,
                         int verzeProgramu, bool zeptat) override;
    // The firms' own data updates after an upgrade are not part of this program yet.
    int RunPostUpgrade(CDaoZulpasData&, qint32, int, bool) override { return 0; }
};
