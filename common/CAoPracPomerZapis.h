#pragma once

class CAoPomerDovRok;
class CAoPomerDovS;
class CAoPomerMesS;
class CAoPomerOzpS;
class CAoPomerPraxS;
class CAoPomerSumS;
class CAoPracPomerS;

// Where a relation record writes itself and its dependent rows when it is saved: the PPOMER
// row and one row of each of the six row tables, each keyed by the open employee, the
// relation's number and the row's own key. The payroll engine implements it over the
// data-access object, so that the record below the data layer can save itself.
class CAoPracPomerZapis
{
public:
    virtual ~CAoPracPomerZapis() = default;

    virtual void InsertPomer(const CAoPracPomerS& pomer) = 0;
    virtual void UpdatePomer(const CAoPracPomerS& pomer) = 0;
    virtual void DeletePomer(const CAoPracPomerS& pomer) = 0;

    virtual void Insert(const CAoPracPomerS& pomer, const CAoPomerMesS& radek) = 0;
    virtual void Update(const CAoPracPomerS& pomer, const CAoPomerMesS& radek) = 0;
    virtual void Delete(const CAoPracPomerS& pomer, const CAoPomerMesS& radek) = 0;
    virtual void Insert(const CAoPracPomerS& pomer, const CAoPomerSumS& radek) = 0;
    virtual void Update(const CAoPracPomerS& pomer, const CAoPomerSumS& radek) = 0;
    virtual void Delete(const CAoPracPomerS& pomer, const CAoPomerSumS& radek) = 0;
    virtual void Insert(const CAoPracPomerS& pomer, const CAoPomerDovS& radek) = 0;
    virtual void Update(const CAoPracPomerS& pomer, const CAoPomerDovS& radek) = 0;
    virtual void Delete(const CAoPracPomerS& pomer, const CAoPomerDovS& radek) = 0;
    virtual void Insert(const CAoPracPomerS& pomer, const CAoPomerOzpS& radek) = 0;
    virtual void Update(const CAoPracPomerS& pomer, const CAoPomerOzpS& radek) = 0;
    virtual void Delete(const CAoPracPomerS& pomer, const CAoPomerOzpS& radek) = 0;
    virtual void Insert(const CAoPracPomerS& pomer, const CAoPomerPraxS& radek) = 0;
    virtual void Update(const CAoPracPomerS& pomer, const CAoPomerPraxS& radek) = 0;
    virtual void Delete(const CAoPracPomerS& pomer, const CAoPomerPraxS& radek) = 0;
    virtual void Insert(const CAoPracPomerS& pomer, const CAoPomerDovRok& radek) = 0;
    virtual void Update(const CAoPracPomerS& pomer, const CAoPomerDovRok& radek) = 0;
    virtual void Delete(const CAoPracPomerS& pomer, const CAoPomerDovRok& radek) = 0;
};
