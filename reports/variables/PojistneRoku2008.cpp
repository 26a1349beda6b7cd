/*
 * Reads single insurance figures for one employment relation out of tables that the employee month
 * fills on request. Each public function fixes two things, the table (social or health) and the
 * position within the relation's row, and leaves the work to one shared template. The template
 * picks the month, has it fill a local table, and looks the relation up by number.
 */
#include "reports/variables/PojistneRoku2008.h"

#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/variables/SlozkaValue.h"

#include <map>

namespace {

// The value of row `radek` of the relation's entry in the month's social or health table.
template <class Radek>
qint32 pojistne2008Hodnota(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag, quint16 seznam,
                           std::size_t radek,
                           void (CBoPracMes::*napln)(std::map<quint16, Radek>&) const)
{
    // The selector may yield no month, so the pointer has to be tested before the member call
    // below.
    const CBoPracMes* mesic = VyberPracMes(stroj, mesicFlag, seznam);
    if (!mesic)
        return 0;
    std::map<quint16, Radek> tabulka;
    (mesic->*napln)(tabulka);
    const auto it = tabulka.find(cisloPp);
    // A result of 0 has three possible meanings: no month, no entry for the relation, or an entry
    // whose figure is 0.
    return it == tabulka.end() ? 0 : it->second[radek];
}

} // namespace

qint32 GetSocPojZaklad2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag, quint16 seznam)
{
    return pojistne2008Hodnota(stroj, cisloPp, mesicFlag, seznam, 0,
                               &CBoPracMes::SplitPojisteniSoc);
}

qint32 GetSocPojPracovnik2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag, quint16 seznam)
{
    // The positions read here are 0, 2 and 3 in both tables; position 1 is not used by these
    // functions.
    return pojistne2008Hodnota(stroj, cisloPp, mesicFlag, seznam, 2,
                               &CBoPracMes::SplitPojisteniSoc);
}

qint32 GetSocPojZamestnavatel2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag,
                                  quint16 seznam)
{
    return pojistne2008Hodnota(stroj, cisloPp, mesicFlag, seznam, 3,
                               &CBoPracMes::SplitPojisteniSoc);
}

qint32 GetZdrPojZaklad2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag, quint16 seznam)
{
    return pojistne2008Hodnota(stroj, cisloPp, mesicFlag, seznam, 0,
                               &CBoPracMes::SplitPojisteniZdr);
}

qint32 GetZdrPojPracovnik2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag, quint16 seznam)
{
    return pojistne2008Hodnota(stroj, cisloPp, mesicFlag, seznam, 2,
                               &CBoPracMes::SplitPojisteniZdr);
}

qint32 GetZdrPojZamestnavatel2008(CBoMzdyStroj& stroj, quint16 cisloPp, bool mesicFlag,
                                  quint16 seznam)
{
    return pojistne2008Hodnota(stroj, cisloPp, mesicFlag, seznam, 3,
                               &CBoPracMes::SplitPojisteniZdr);
}
