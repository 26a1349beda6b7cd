#pragma once

#include "common/CBoVector.h"

#include <QString>
#include <QtGlobal>
#include <map>

class CAoVetnaPolozka;

// The catalogue of the label codes that one family of media offers for the fields of its
// record layouts (1 collecting, 2 accounting, 3 payment media; any other family is empty),
// each with the kind of value it carries (the value kinds of CZuFormat: 1 text, 2 number,
// 5 and 6 amounts, 9 date). A code offered by several families has the same kind in each.
class CAoSBMediaNavesti
{
public:
    explicit CAoSBMediaNavesti(int rodina);
    virtual ~CAoSBMediaNavesti() = default;

    // The value kind of a code; 0 when the family does not offer it.
    quint8 GetTypHodnoty(qint32 kod) const;
    // The label's text; empty for a code no family knows.
    static QString GetNazevNavesti(qint32 kod);

    // The family's codes in ascending order, with their value kinds.
    using const_iterator = std::map<qint32, quint8>::const_iterator;
    const_iterator begin() const { return m_typy.begin(); }
    const_iterator end() const { return m_typy.end(); }
    std::size_t size() const { return m_typy.size(); }

private:
    std::map<qint32, quint8> m_typy;
};

// The default layout of a new collecting medium of kind 1 (Česká spořitelna) or 2 (Česká
// pošta), added to the groups given; any other kind adds nothing. Nothing is written.
void NaplnVychoziPolozkySM(int druh, qint32 medium, CBoVector<CAoVetnaPolozka>& hlavicka,
                           CBoVector<CAoVetnaPolozka>& detail, CBoVector<CAoVetnaPolozka>& pata);
// The default layout of a new accounting medium of kind 3 (TWIST Inspire) or 4 (NOTIA
// System2); any other kind adds nothing.
void NaplnVychoziPolozkyUM(int druh, qint32 medium, CBoVector<CAoVetnaPolozka>& hlavicka,
                           CBoVector<CAoVetnaPolozka>& detail);
