#pragma once

#include "common/CAoFiltrPolozka.h"
#include "common/CBoVector.h"

#include <QtGlobal>
#include <map>

class CBoCasovyStav;

using CBoVecFiltr = CBoVector<CAoFiltrPolozka>;

// The filters of one user label or report as a definition form edits them: the saved map, as
// loaded, and the working map, both by filter type.
class CAoMapTypVecFiltr
{
public:
    CAoMapTypVecFiltr() = default;
    CAoMapTypVecFiltr(const CAoMapTypVecFiltr&) = default;
    CAoMapTypVecFiltr& operator=(const CAoMapTypVecFiltr&) = default;
    virtual ~CAoMapTypVecFiltr() { Clear(); }

    // The working vector of the type, or null.
    CBoVecFiltr* GetVector(quint8 typ);
    // The position a new filter of the type takes in the working map.
    quint8 GetDalsiPoradi(quint8 typ) const;
    // Writes the working map against the saved map in one transaction: a filter only in the
    // working map is inserted, one in both that differs is updated, one only in the saved map
    // is deleted, for the firm of the period state and in its transaction. On a failure nothing
    // is written and the database error is raised.
    void Save(CBoCasovyStav& stav) const;
    void Clear();

    std::map<quint8, CBoVecFiltr> ulozene;
    std::map<quint8, CBoVecFiltr> pracovni;
};

// The writes of filter items for the period state's firm, as the vector save walk takes them.
struct ZapisFiltru
{
    void Insert(const CAoFiltrPolozka& polozka) const;
    void Update(const CAoFiltrPolozka& polozka, const CAoFiltrPolozka& puvodni) const;
    void Delete(const CAoFiltrPolozka& polozka) const;

    CBoCasovyStav& stav;
};

// The vector save walk of the definition forms: the working vector against the saved one, by
// position, written for the period state's firm.
void SaveVecFiltr(CBoCasovyStav& stav, const CBoVecFiltr& pracovni, const CBoVecFiltr& ulozeny);
