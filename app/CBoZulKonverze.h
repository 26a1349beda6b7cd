#pragma once

#include "app/CBoLoginSluzby.h"

class CBoCasovyStav;

// The login's upgrade of older data sets: the version chain of the data set's schema, with the
// user asked and told through the login's messages, and each firm's data updates and the
// recalculation of its employees at its first login afterwards.
class CBoZulKonverze : public CBoZulUpgrade
{
public:
    explicit CBoZulKonverze(CBoCasovyStav& stav) : m_stav(stav) {}

    bool UpgradeDatabase(CDaoZulpasData& data, CBoLoginZpravy& zpravy, int ulozenaVerze,
                         int verzeProgramu, bool zeptat) override;
    int RunPostUpgrade(CDaoZulpasData& data, qint32 verzeFirmy, int verzeProgramu,
                       bool releaseVerze) override;

private:
    CBoCasovyStav& m_stav;
};
