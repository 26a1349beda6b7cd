#pragma once

#include <functional>
#include <stdexcept>

class CBoCasovyStav;
class CDaoProgress;
class CBoZruseniPrubehu;

// The clerk's Cancel of a job that writes all it changes in one transaction. It is raised after
// the step at work, so that the job's transaction scope, left by it, rolls back everything the
// job wrote: a firm-wide change never stays on some employees only.
class CBoPraceZrusena : public std::runtime_error
{
public:
    // "Zpracování bylo zrušeno, data zůstala beze změny."
    static constexpr int kZprava = 48310;

    CBoPraceZrusena();
};

// After a step of such a job: raises CBoPraceZrusena once the clerk has pressed Cancel.
void ZrusitPoKroku(CBoZruseniPrubehu& zruseni);

// Runs `prace` as one transaction of the period state's data set: what it writes is committed
// together when it ends, and a Cancel or a failure on the way rolls all of it back. The employee
// then open in the payroll engine is dropped without saving, `poVraceni` brings what the period
// state holds in memory back to the database, and the exception goes on to the caller.
void ProvestVJedneTransakci(CBoCasovyStav& stav, const std::function<void()>& prace,
                            const std::function<void()>& poVraceni = {});

// A walk over the employees under `progress` as one such transaction, Cancel looked at after
// each employee: `pruchod` runs the walk and hands it the step callback, which raises
// CBoPraceZrusena once the clerk has pressed Cancel. The employee open in the engine before is
// closed first, so that a Cancel rolls back only what the walk wrote.
void ProvestPruchodVJedneTransakci(
    CBoCasovyStav& stav, CDaoProgress& progress,
    const std::function<void(const std::function<void(int)>& poKroku)>& pruchod);
