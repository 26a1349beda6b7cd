#pragma once

#include "app/CBoLoginSluzby.h"

#include <QString>
#include <functional>
#include <memory>

class CBoCasovyStav;
class CStaraDatabaze;

// The login's upgrade of older data sets: the version chain of the data set's schema, with the
// user asked and told through the login's messages, and each firm's data updates and the
// recalculation of its employees at its first login afterwards.
class CBoZulKonverze : public CBoZulUpgrade
{
public:
    // The older file taken over (its path, the new data set's); not taken over (its path, why);
    // why: the registration could not be saved.
    static constexpr int kStaraPrevzata = 15570;
    static constexpr int kStaraNeprevzata = 15571;
    static constexpr int kStaraNeregistrovana = 15572;

    explicit CBoZulKonverze(CBoCasovyStav& stav) : m_stav(stav) {}

    bool UpgradeDatabase(CDaoZulpasData& data, CBoLoginZpravy& zpravy, int ulozenaVerze,
                         int verzeProgramu, bool zeptat) override;
    bool UpgradeZastaven() const override { return m_zastaveno; }
    int RunPostUpgrade(CDaoZulpasData& data, qint32 verzeFirmy, int verzeProgramu,
                       bool releaseVerze) override;
    // After the question, the older file is read (never changed) into a new data set beside
    // it, of its name with ".db", which the chain brings to the program's version; only a
    // complete one is registered (the registration saved), else the login stops with why.
    bool PrevzitStarySoubor(CAoZulRegData& regData, CBoLoginZpravy& zpravy,
                            int verzeProgramu) override;

    // The rebuild of the report work tables of 9.00 on the data set opened under the owner
    // account, from the data-set settings dialog: the button's press is the clerk's answer, so
    // nothing is asked; after the upgrade's copy, only on a data set of 9.00 or 9.01; false when
    // it did not run.
    static bool RebuildDatabase(CDaoZulpasData& data, CBoLoginZpravy& zpravy);

    // How an older file is read: mdbtools' reader unless a test hands over its own; null with
    // the reason when the file cannot be read.
    using CteniStareDatabaze =
        std::function<std::unique_ptr<CStaraDatabaze>(const QString& soubor, QString& chyba)>;
    void SetCteniStareDatabaze(CteniStareDatabaze cteni) { m_cteni = std::move(cteni); }

private:
    CBoCasovyStav& m_stav;
    CteniStareDatabaze m_cteni;
    // Whether the user stopped the last upgrade with its window's Storno.
    bool m_zastaveno = false;
};
