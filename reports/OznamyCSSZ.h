#pragma once

// What the notices and the register of the social security administration share: dates, the
// country texts, the office and the place of birth as the forms write them.

#include "common/CAoObdobi.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CAoPracPomerS;
class CAoPracovnik;
class CDBSestavy;

class CAoStavKonfig;
class CBoCasovyStav;
class CBoPracMes;

namespace oznamy_cssz {

bool IsPlatne(const COleDateTime& datum);
CAoObdobi GetMesic(const COleDateTime& datum);
// The date without its time; an invalid one as it is.
COleDateTime GetDen(const COleDateTime& datum);
// Whether a period-processing job of the period state runs (no dialog is shown then); false
// without a period state.
bool IsZpracovaniBezi(const CBoCasovyStav* stav);
// "CZ" for the Czech Republic, else the short text of the firm's country code.
QString GetTextStatu(CDBSestavy* sestavy, quint16 kod);
// The citizenship as the forms write it: "CZ" for the Czech Republic (codes 512 and 513), else
// the first two characters of the country's short text.
QString GetTextObcanstvi(CDBSestavy* sestavy, qint16 kod);

// The district code of an office whose district was never entered: item 0 of the districts.
constexpr qint16 kOkresNezadan = 4608;

// The office an employee month's assignment names: its place (else the municipality of its
// address), the leading number of its district's short text and the district code's id.
struct Urad
{
    QString nazev;
    qint16 okresKod = 0;
    qint16 okresId = kOkresNezadan;
    QString okresText;
};
// False without a data service, an office or its organisation. Without the office's
// organisation the district stays the one not entered, with its short text and number.
bool NajitUrad(CDBSestavy* sestavy, qint32 urad, Urad& vysledek);
// The social security office of the employee month: the one its assignment item 6101 names,
// else the firm's own office of the firm configuration `konfig`; 0 for neither.
qint32 GetUradMesice(const CBoPracMes& mesic, const CAoStavKonfig& konfig);

// The place of birth, followed by ", " and the country of birth when that is not the Czech
// Republic, cut to 20 characters.
QString GetMistoNarozeni(CDBSestavy* sestavy, const CAoPracovnik& pracovnik);

// The months and the employee the selection dialog of a run offers: the run's months (its last
// the first when it lies before it) and the run's only employee, 0 for none or several.
struct RozsahVyberu
{
    CAoObdobi od;
    CAoObdobi po;
    qint32 pracovnik = 0;
};
RozsahVyberu GetRozsahVyberu(const CAoObdobi& od, const CAoObdobi& do_,
                             const std::set<qint32>& pracovnici);

// Whether a relation comes into the run: one of `vybrane` (any with none chosen), no agreement
// to complete a job in `obdobi` and not ended before the run's first month `od`.
bool IsPomerBehu(const CAoPracPomerS& p, const std::set<quint16>& vybrane, const CAoObdobi& obdobi,
                 const CAoObdobi& od);
// Whether a relation lies after the run's last month `po` for the action: a registration (1)
// that starts after it or a deregistration (2) that ends after it, unless `budouci`; any other
// action a relation that starts after it.
bool IsPoBehu(quint8 akce, bool budouci, const CAoPracPomerS& p, const CAoObdobi& po);

// The rows gathered per employee and relation, in that order.
template <class Radek>
std::vector<Radek> GetRadky(const std::map<std::pair<qint32, quint16>, Radek>& radky)
{
    std::vector<Radek> v;
    v.reserve(radky.size());
    for (const auto& [klic, radek] : radky)
        v.push_back(radek);
    return v;
}

} // namespace oznamy_cssz
