#pragma once

#include <QtGlobal>

class CBoNumIntervals;
class CSeznamyLokator;

// The item reports of the employee monthly lists (the income-tax computation sheet of item
// 3013 in the tax list, the sickness-insurance claim of a benefit absence or of item 2800 in
// the absence list, and the claim of an absence record in the absence records list), which the
// report framework makes, prints and previews.
class ISeznamySestava
{
public:
    virtual ~ISeznamySestava() = default;
    // The report of the item the locator names, for the relation; false when none can be
    // made (other lists, or something it needs missing). A print draws only the pages of a
    // filter that holds intervals.
    virtual bool NahledPolozky(int viewId, const CSeznamyLokator& lokator, qint16 pomer) = 0;
    virtual bool TiskPolozky(int viewId, const CSeznamyLokator& lokator, qint16 pomer,
                             const CBoNumIntervals& stranky) = 0;
    // The claim attachment of the open employee's absence record of number `cislo`.
    virtual bool NahledZaznamu(quint16 cislo) = 0;
    virtual bool TiskZaznamu(quint16 cislo, const CBoNumIntervals& stranky) = 0;
};
