#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

class CBoCasovyStav;
class CBoDavkyPracovniku;
class CDaoProgress;
class CBoZruseniPrubehu;

// A walk over employees that stores each one as the engine closes him. Each employee's turn,
// from his opening to his closing, is a unit of its own (a savepoint): a failure takes back only
// that employee's changes, leaves him as he was and the walk goes on with the next one. The
// employees are committed in batches of a few hundred milliseconds of work, so that a commit
// costs once per batch; a killed program loses at most the batch not yet committed. The clerk's
// Cancel, looked at after each employee, commits the open batch and stops the walk: the
// employees done by then stay stored.
class CBoPruchodPracovniku
{
public:
    // "Zpracování bylo zrušeno. Pracovníci zpracovaní do té doby (%1) zůstávají uloženi,
    // ostatní jsou beze změny."
    static constexpr int kZpravaZruseno = 48560;
    // "Tyto pracovníky se nepodařilo zpracovat, zůstávají beze změny:"
    static constexpr int kZpravaChyby = 48561;
    // "Uložení pracovníka bylo odmítnuto."
    static constexpr int kZpravaOdmitnuto = 48562;

    // What the walk does with an employee the engine holds open; false when he is to be left
    // as he is (closed without a save).
    using Krok = std::function<bool()>;

    CBoPruchodPracovniku(CBoCasovyStav& stav, CDaoProgress& progress, CBoZruseniPrubehu& zruseni);

    // The work a batch holds at the most before it is committed.
    static constexpr qint64 kDavkaMs = 300;

    // What follows an employee's save once it is committed, with the employee.
    using PoUlozeni = std::function<void(qint32 pracovnik)>;

    // Opens each employee in turn, runs `krok` on him and closes him with his save, advancing
    // the window by one step; `poUlozeni` follows each save that was committed, when its batch
    // is. An employee the engine cannot open is passed over. False when the clerk cancelled.
    bool Projit(const std::vector<qint32>& pracovnici, const Krok& krok,
                const PoUlozeni& poUlozeni = {});

    bool IsZruseno() const { return m_zruseno; }
    // What the clerk is told at the end: that the walk was cancelled and what it kept, and
    // which employees failed; empty when it went through without a failure.
    QString Zprava() const;

private:
    CBoCasovyStav& m_stav;
    CDaoProgress& m_progress;
    CBoZruseniPrubehu& m_zruseni;
    bool m_zruseno = false;
    // The employees stored by the walk.
    int m_ulozeno = 0;
    // The employees whose turn failed, each with why.
    QStringList m_chyby;

    // One employee's turn in the open batch; true when his save went in.
    bool tah(CBoDavkyPracovniku& davky, qint32 id, QString& kdo, const Krok& krok);
};
