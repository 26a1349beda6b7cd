// The logged-in user's own row: the note lines in which per-report settings are kept.

#include "db/CDaoTabulka.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"

namespace {

struct PoznamkaUzivatele
{
    qint32 uzivatel = 0;
    QString poznamka;
};

struct VazbaPoznamkyUzivatele
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("uuzivatel_id", r.uzivatel);
        CDaoVazbaRadku::TextDoSirky(p, "poznamka", r.poznamka);
    }
};

} // namespace

void CDaoZulpasDataFirma::SaveUzivatelPoznamka(qint32 firma, qint32 uzivatel,
                                               const QString& poznamka)
{
    CDaoTransScopeGuard scope(GetTransScope());
    TabulkaRadku<PoznamkaUzivatele, VazbaPoznamkyUzivatele, "UZIVATEL">().Update(
        *this, {firma}, {uzivatel, poznamka});
    scope.Commit();
}
