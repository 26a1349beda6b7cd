#pragma once

#include "common/CAoVeta.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <tuple>

class CAoImportParam;
class CBoFormKontext;

// A code-list field of an exchange record: the item's exchange code (`czm_vkod`) names the
// item of the context's firm's code list of kind `druh`. True and `cil` the item's identifier when
// the field is given and names an item; a field that names none, or is empty, leaves `cil`.
bool GetVetaPoleCiselnik(const CBoFormKontext& kontext, quint16& cil, const CAoVeta& veta,
                         int index, const CAoImportParam* param, quint8 druh);
bool GetVetaPoleCiselnik(const CBoFormKontext& kontext, qint16& cil, const CAoVeta& veta, int index,
                         const CAoImportParam* param, quint8 druh);
// The identifier of the item of kind `druh` with that exchange code in the context's firm; 0 for
// none.
quint16 FindCiselnikPodleVkodu(const CBoFormKontext& kontext, quint8 druh, const QString& vkod);

// While one lives, FindCiselnikPodleVkodu answers a code it was asked before from memory: an
// exchange file names the same few codes for every employee, and nothing the import stores
// writes the code lists. Scopes nest; the innermost one is used.
class VetaCiselnikPamet
{
public:
    VetaCiselnikPamet();
    ~VetaCiselnikPamet();
    VetaCiselnikPamet(const VetaCiselnikPamet&) = delete;
    VetaCiselnikPamet& operator=(const VetaCiselnikPamet&) = delete;

    // The code for (firm, kind, exchange code), found in the data set when not held yet.
    template <typename Najit>
    quint16 Kod(qint32 firma, quint8 druh, const QString& vkod, Najit najit)
    {
        const auto klic = std::make_tuple(firma, druh, vkod);
        const auto nalez = m_kody.find(klic);
        if (nalez != m_kody.end())
            return nalez->second;
        const quint16 kod = najit();
        m_kody.emplace(klic, kod);
        return kod;
    }

    // The innermost living scope, or none.
    static VetaCiselnikPamet* Aktivni();

private:
    std::map<std::tuple<qint32, quint8, QString>, quint16> m_kody;
    VetaCiselnikPamet* m_vnejsi;
};
// The unit, or the cost object of kind 100 (cost centre), 101 (activity) or 102 (job order),
// of the context's firm with exactly that name; 0 for none.
qint32 FindUtvarPodleNazvu(const CBoFormKontext& kontext, const QString& nazev);
qint32 FindObjektPodleNazvu(const CBoFormKontext& kontext, quint8 druh, const QString& nazev);
