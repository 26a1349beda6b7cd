#pragma once

#include <QtGlobal>

class CAoZulRegData;
class CBoLoginZpravy;
class CBoZulUpgrade;
class CDaoZulpasData;

// The login state of the chosen data set: whether its data and a firm's data fit this program,
// the upgrade of older data and the firm's step after it.
class CBoZulLogStat
{
public:
    // Message ids of the refusals.
    static constexpr int kPrilisStara = 15537;
    static constexpr int kNepouzivat = 6830;
    static constexpr int kKonverzeSelhala = 15538;
    // The user stopped the upgrade: the version the data set keeps, the login not completed.
    static constexpr int kKonverzeZastavena = 48370;
    // The data set's database holds an object the program's schema does not define.
    static constexpr int kSchemaOdlisne = 47943;
    // A stored value above this carries the pre-release flag.
    static constexpr qint32 kPriznakTest = 10000;

    CBoZulLogStat(CDaoZulpasData& data, CBoZulUpgrade& upgrade, CBoLoginZpravy& zpravy,
                  int verzeProgramu, bool testProgram = false);

    // 0 the data are current; 1 and 2 they can be upgraded; 3 too old; 4 not for this program.
    static quint8 ClassifyDatabaseVersion(quint16 verze, quint16 verzeProgramu, bool testData,
                                          bool testProgram);
    // The class of the open data set's STAV_DATABAZE.verze (4 when it cannot be read).
    quint8 ClassifyDatabase();
    // Checks the open data set, upgrading older data. 0 when the data can be used, else the id
    // of the message that was shown; the data set is open again under the user account when
    // an upgrade was tried. A data set that can be used gets the report work tables and saved
    // queries it lacks.
    int CheckDatabase(bool zeptat);
    // The same for a firm's data version (its low word); 0 or the message id shown. A firm that
    // can be upgraded is accepted: its step after the login upgrades it.
    int CheckFirma(qint32 firma);
    // The firm's step after the login; 0 without calling it when no data set is open or the
    // firm's version is 0.
    int RunPostUpgrade(qint32 firma);
    // Before the data set is opened: an older desktop database file registered as its database
    // is taken over into a data set of this program; false when the login cannot go on.
    bool PrevzitStarySoubor(CAoZulRegData& regData);

private:
    int refuse(quint8 trida, quint16 verze);
    // The open desktop data set against the program's schema of its version: 0, or the id of
    // the message that named the first object that differs.
    int checkSchema(quint16 verze);
    // Adds the work tables and saved queries that the data set lacks.
    void doplnitPracovniTabulky();

    CDaoZulpasData& m_data;
    CBoZulUpgrade& m_upgrade;
    CBoLoginZpravy& m_zpravy;
    int m_verzeProgramu;
    bool m_testProgram;
};
